// The POSIX side of the sinks: write(2) on a descriptor, open(2) and
// close(2) for a file; a close that fails (as on some network file systems,
// where a full disk is told late) is a failed write.
#include "cli/text_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace cli {

WriteFailed::WriteFailed(int error) : std::runtime_error(std::strerror(error)), error_(error) {}

namespace {

void write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throw WriteFailed(errno);
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

void FdSink::write(std::string_view text) {
  if (buffer_.size() + text.size() > kBufferBytes) flush();
  if (text.size() >= kBufferBytes) {
    write_all(fd_, text);
  } else {
    buffer_.append(text);
  }
}

void FdSink::flush() {
  if (buffer_.empty()) return;
  // Emptied first: after a failure nothing is written twice.
  const std::string pending = std::move(buffer_);
  buffer_.clear();
  write_all(fd_, pending);
}

void StringSink::write(std::string_view text) {
  if (failed_) throw WriteFailed(error_);
  const std::size_t room = capacity_ - std::min(capacity_, text_.size());
  if (text.size() > room) {
    text_.append(text.substr(0, room));
    failed_ = true;
    throw WriteFailed(error_);
  }
  text_.append(text);
}

void write_file(const std::string& path, std::string_view text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throw WriteFailed(errno);
  try {
    write_all(fd, text);
  } catch (const WriteFailed&) {
    ::close(fd);
    throw;
  }
  if (::close(fd) != 0 && errno != EINTR) throw WriteFailed(errno);
}

void reserve_standard_descriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int opened = ::open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
    if (opened >= 0 && opened != fd) {
      ::dup2(opened, fd);
      ::close(opened);
    }
  }
}

}  // namespace cli
