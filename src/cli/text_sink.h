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
  explicit WriteFailed(int error);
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

// Writes `text` as the whole content of the file at `path`, created or
// truncated. Throws WriteFailed when it cannot be opened, written or closed.
void write_file(const std::string& path, std::string_view text);

// Makes sure that file descriptors 0, 1 and 2 are open, so that no file the
// tool opens takes the place of a closed stdout: a closed one becomes
// /dev/null opened for the other direction, on which every write fails
// (EBADF) and every read ends at once.
void reserve_standard_descriptors();

}  // namespace cli
