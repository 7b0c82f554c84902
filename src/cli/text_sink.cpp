// The POSIX side of the sinks: write(2) on a descriptor, and a file
// written whole or not at all through a temporary beside it, fsync(2) and
// rename(2); a sync or close that fails (as on some network file systems,
// where a full disk is told late) is a failed write.
#include "cli/text_sink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace cli {

WriteFailed::WriteFailed(int error, std::string_view subject)
    : std::runtime_error(std::string(subject) + ": " + std::strerror(error)), error_(error) {}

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

namespace {

// Writes `text` to `fd` and closes it; throws WriteFailed (fd closed).
void write_and_close(int fd, std::string_view text, bool sync) {
  try {
    write_all(fd, text);
    if (sync && ::fsync(fd) != 0) throw WriteFailed(errno);
  } catch (const WriteFailed&) {
    ::close(fd);
    throw;
  }
  if (::close(fd) != 0 && errno != EINTR) throw WriteFailed(errno);
}

void write_in_place(const std::string& path, std::string_view text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throw WriteFailed(errno);
  write_and_close(fd, text, false);
}

bool same_file(const struct stat& a, int fd) {
  struct stat b {};
  return ::fstat(fd, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The regular file to replace for `path`: `path` itself, or what a link
// names; empty when the path is to be written in place.
std::string file_to_replace(const std::string& path, struct stat& existing, bool& exists) {
  exists = false;
  if (path.empty() || path.back() == '/') return "";
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0) return errno == ENOENT ? path : "";
  if (::stat(path.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode)) return "";
  if (same_file(existing, STDOUT_FILENO) || same_file(existing, STDERR_FILENO)) return "";
  exists = true;
  if (!S_ISLNK(link.st_mode)) return path;
  const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                         &std::free);
  return real ? std::string(real.get()) : "";
}

// Bytes of the file's own name that its temporary's name keeps, so that the
// temporary's name stays within the 255 bytes a name may have.
constexpr std::size_t kNameBytesInTemporary = 200;

// Creates a new temporary file beside `target`, 0666 less the umask;
// returns its descriptor and sets `temporary`. Throws WriteFailed.
int create_temporary(const std::string& target, std::string& temporary) {
  const std::size_t slash = target.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string name = target.substr(slash == std::string::npos ? 0 : slash + 1);
  const std::string stem =
      dir + "." + name.substr(0, kNameBytesInTemporary) + "." + std::to_string(::getpid()) + ".";
  for (int attempt = 0;; ++attempt) {
    temporary = stem + std::to_string(attempt) + ".tmp";
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST || attempt >= 100) throw WriteFailed(errno);
  }
}

// While alive: the ending signals a terminal sends wait, and a write beyond
// the file size limit fails with EFBIG instead of raising SIGXFSZ.
class HeldSignals {
 public:
  HeldSignals() {
    sigset_t ending;
    sigemptyset(&ending);
    for (int s : {SIGHUP, SIGINT, SIGTERM, SIGQUIT}) sigaddset(&ending, s);
    ::sigprocmask(SIG_BLOCK, &ending, &old_mask_);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, &old_xfsz_);
  }
  ~HeldSignals() {
    ::sigaction(SIGXFSZ, &old_xfsz_, nullptr);
    ::sigprocmask(SIG_SETMASK, &old_mask_, nullptr);
  }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  sigset_t old_mask_;
  struct sigaction old_xfsz_ {};
};

void replace_file(const std::string& target, const struct stat* existing, std::string_view text) {
  const HeldSignals held;
  std::string temporary;
  const int fd = create_temporary(target, temporary);
  try {
    if (existing != nullptr) {
      // The owner is kept where the system lets it be; the permissions must.
      [[maybe_unused]] const int owned = ::fchown(fd, existing->st_uid, existing->st_gid);
      if (::fchmod(fd, existing->st_mode & 07777) != 0) {
        const int error = errno;
        ::close(fd);
        throw WriteFailed(error);
      }
    }
    write_and_close(fd, text, true);
    if (::rename(temporary.c_str(), target.c_str()) != 0) throw WriteFailed(errno);
  } catch (const WriteFailed&) {
    ::unlink(temporary.c_str());
    throw;
  }
}

}  // namespace

void write_file(const std::string& path, std::string_view text) {
  struct stat existing {};
  bool exists = false;
  const std::string target = file_to_replace(path, existing, exists);
  if (target.empty()) {
    write_in_place(path, text);
  } else {
    replace_file(target, exists ? &existing : nullptr, text);
  }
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
