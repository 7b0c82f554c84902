// Where quendral-calc's text goes: stdout and stderr, or a string in tests.
// A write that fails is never let pass: it throws WriteFailed with the
// system's error number, so the command stops at once and the tool can
// tell the loss instead of ending as if all had been written.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cli {

class WriteFailed : public std::runtime_error {
 public:
  // what(): "<subject>: <the system's text for `error`>", the line the tool
  // tells after its name, e.g. "cannot write the output: No space left on
  // device".
  explicit WriteFailed(int error, std::string_view subject = "cannot write the output");
  int error() const { return error_; }  // errno: EPIPE, ENOSPC, EBADF, ...

 private:
  int error_;
};

class TextSink {
 public:
  virtual ~TextSink() = default;
  // Appends `text`; it may be held in a buffer until flush. Throws
  // WriteFailed.
  virtual void write(std::string_view text) = 0;
  // Hands on everything written so far. Throws WriteFailed.
  virtual void flush() = 0;
};

// A POSIX file descriptor, written through a buffer of kBufferBytes, each
// write(2) repeated until all is taken or it fails (EINTR retried).
class FdSink final : public TextSink {
 public:
  static constexpr std::size_t kBufferBytes = 64 * 1024;
  explicit FdSink(int fd) : fd_(fd) {}
  void write(std::string_view text) override;
  void flush() override;

 private:
  int fd_;
  std::string buffer_;
};

// The fake: collects the text. With a capacity, a write that would pass it
// takes what fits and then fails with `error`, as a full disk or a closed
// pipe would.
class StringSink final : public TextSink {
 public:
  StringSink() = default;
  StringSink(std::size_t capacity, int error) : capacity_(capacity), error_(error) {}
  void write(std::string_view text) override;
  void flush() override {}
  const std::string& text() const { return text_; }
  bool failed() const { return failed_; }  // a write has failed

 private:
  std::string text_;
  std::size_t capacity_ = std::string::npos;
  int error_ = 0;
  bool failed_ = false;
};

// Writes `text` as the whole content of the file at `path`: the file is
// whole or, on any failure, as it was. A regular file (or a path that does
// not exist yet) is written to a temporary file beside it (beside the file a
// symbolic link names), synced and renamed into place; an existing file's
// permissions carry over, a new one takes 0666 less the umask. On a failure
// the temporary is removed; SIGHUP, SIGINT, SIGTERM and SIGQUIT wait until
// it is renamed or removed, and a file size limit (ulimit -f) fails the
// write instead of ending the process. Anything else that exists (a device,
// a FIFO, a dangling link) or a file open as stdout or stderr is written in
// place. Throws WriteFailed when it cannot be created, written, synced,
// closed or renamed.
void write_file(const std::string& path, std::string_view text);

// Makes sure that file descriptors 0, 1 and 2 are open, so that no file the
// tool opens takes the place of a closed stdout: a closed one becomes
// /dev/null opened for the other direction, on which every write fails
// (EBADF) and every read ends at once.
void reserve_standard_descriptors();

}  // namespace cli
