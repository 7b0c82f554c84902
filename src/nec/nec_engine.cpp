// nec2c in a mkdtemp folder, on files named by a run counter (d1.nec,
// o1.txt, e1.log), so that nec2c's limit on the length of its file names
// never meets a long TMPDIR. Every run waits in one poll for the child's
// end, for the signal descriptor and for the engine's eventfd, which the
// first run to see a signal or the deadline writes, so that every other run
// ends at once too. A run ended is ended with its whole process group.
#include "nec/nec_engine.h"

#include <fcntl.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "base/message.h"
#include "base/number_text.h"
#include "nec/nec_listing.h"

extern char** environ;

namespace nec {
namespace {

constexpr std::array<int, 3> kWatchedSignals = {SIGINT, SIGTERM, SIGHUP};
// Bytes of the engine's log looked at for its first line.
constexpr std::size_t kLogBytes = 64 * 1024;

// The environment with LC_ALL=C, so the engine writes its numbers with a
// decimal point.
std::vector<std::string> c_locale_environment() {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::string_view(*e).rfind("LC_ALL=", 0) != 0) env.emplace_back(*e);
  }
  env.emplace_back("LC_ALL=C");
  return env;
}

struct FileText {
  bool found = false;     // a regular file of that name exists
  bool too_long = false;  // it holds more than was to be read
  std::string text;       // its first bytes, up to the cap
};

// The regular file `name` in folder `dir`, at most `cap` bytes of it. A
// name that is not a regular file (a FIFO, a link) is not found.
FileText read_capped(int dir, const std::string& name, std::size_t cap) {
  FileText file;
  const int fd = openat(dir, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return file;
  struct stat st {};
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    file.found = true;
    file.text.reserve(std::min(static_cast<std::size_t>(st.st_size), cap + 1));
    char buffer[1 << 16];
    while (file.text.size() <= cap) {
      const ssize_t got = read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      file.text.append(buffer, static_cast<std::size_t>(got));
    }
    if (file.text.size() > cap) {
      file.too_long = true;
      file.text.resize(cap);
    }
  }
  close(fd);
  return file;
}

// Whether the file `name` in folder `dir` is already longer than `cap`
// bytes. Such an output is refused unread: with runs side by side, reading
// each to the cap would hold the cap once for every run.
bool longer_than(int dir, const std::string& name, std::size_t cap) {
  struct stat st {};
  return fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
         static_cast<std::uintmax_t>(st.st_size) > cap;
}

bool write_file(int dir, const std::string& name, std::string_view text) {
  const int fd =
      openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  bool ok = true;
  while (ok && !text.empty()) {
    const ssize_t put = write(fd, text.data(), text.size());
    if (put < 0 && errno == EINTR) continue;
    ok = put > 0;
    if (ok) text.remove_prefix(static_cast<std::size_t>(put));
  }
  return close(fd) == 0 && ok;
}

std::string first_line(std::string_view text) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    if (line.find_first_not_of(" \t\r") != std::string_view::npos) return std::string(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return "";
}

// The files of one run, removed when it ends however it ends.
struct RunFiles {
  int dir;
  std::string deck, output, log;
  RunFiles(int dir_fd, int number)
      : dir(dir_fd),
        deck("d" + std::to_string(number) + ".nec"),
        output("o" + std::to_string(number) + ".txt"),
        log("e" + std::to_string(number) + ".log") {}
  ~RunFiles() {
    for (const std::string* name : {&deck, &output, &log}) unlinkat(dir, name->c_str(), 0);
  }
  RunFiles(const RunFiles&) = delete;
  RunFiles& operator=(const RunFiles&) = delete;
};

// "16 MB" for a whole number of MiB, else "1000 bytes".
std::string bytes_text(std::size_t bytes) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  return bytes % kMiB == 0 ? std::to_string(bytes / kMiB) + " MB"
                           : std::to_string(bytes) + " bytes";
}

std::string seconds_text(std::chrono::milliseconds time) {
  return base::note_text(static_cast<double>(time.count()) / 1000);
}

}  // namespace

bool is_executable_file(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::optional<std::string> nec2c_on_path() {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path != nullptr ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::string candidate = (dir.empty() ? "." : dir) + "/nec2c";
    if (is_executable_file(candidate)) return candidate;
  }
  return std::nullopt;
}

SignalWatch::SignalWatch() {
  sigemptyset(&watched_);
  for (int signal : kWatchedSignals) {
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    if (current.sa_handler != SIG_IGN) sigaddset(&watched_, signal);  // as under nohup
  }
  pthread_sigmask(SIG_BLOCK, &watched_, &former_);
  fd_ = signalfd(-1, &watched_, SFD_NONBLOCK | SFD_CLOEXEC);
}

SignalWatch::~SignalWatch() {
  if (fd_ >= 0) close(fd_);
  pthread_sigmask(SIG_SETMASK, &former_, nullptr);
}

int SignalWatch::take() {
  const timespec now{};
  for (int signal; (signal = sigtimedwait(&watched_, nullptr, &now)) > 0;) {
    int none = 0;
    taken_.compare_exchange_strong(none, signal);
  }
  return taken_;
}

Nec2cEngine::Nec2cEngine(std::string path, const EngineLimits& limits, SignalWatch* signals)
    : shown_(base::excerpt(path)),
      limits_(limits),
      signals_(signals),
      deadline_(Clock::now() + limits.time),
      env_(c_locale_environment()) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  program_ = error ? path : absolute.string();
  const char* tmp = std::getenv("TMPDIR");
  const std::string parent = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
  std::string pattern = parent + "/quendral-calc-nec-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    throw EngineError("no private folder for the NEC-2 engine's files under '" +
                      base::excerpt(parent) + "': " + std::strerror(errno));
  }
  folder_ = pattern;
  dir_fd_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  wake_fd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (dir_fd_ < 0 || wake_fd_ < 0) {
    const int why = errno;
    release();
    throw EngineError("no private folder for the NEC-2 engine's files under '" +
                      base::excerpt(parent) + "': " + std::strerror(why));
  }
}

Nec2cEngine::~Nec2cEngine() {
  release();
}

void Nec2cEngine::release() {
  if (dir_fd_ >= 0) close(dir_fd_);
  if (wake_fd_ >= 0) close(wake_fd_);
  dir_fd_ = wake_fd_ = -1;
  std::error_code ignored;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  folder_.clear();
}

void Nec2cEngine::set_stop(int reason) {
  int none = 0;
  if (stop_.compare_exchange_strong(none, reason)) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wake_fd_, &one, sizeof one);
  }
}

int Nec2cEngine::stop_reason() {
  if (stop_ == 0 && signals_ != nullptr) {
    if (const int signal = signals_->take(); signal != 0) set_stop(signal);
  }
  if (stop_ == 0 && Clock::now() >= deadline_) set_stop(kTimeUp);
  return stop_;
}

void Nec2cEngine::throw_stop(int reason) const {
  if (reason != kTimeUp) throw EngineInterrupted{reason};
  throw EngineTimedOut("the NEC-2 engine '" + shown_ + "' did not end within " +
                       seconds_text(limits_.time) + " s and was stopped");
}

std::string Nec2cEngine::run(const std::string& deck) {
  if (const int reason = stop_reason(); reason != 0) throw_stop(reason);
  return run_in_folder(deck, ++runs_);
}

std::string Nec2cEngine::run_in_folder(const std::string& deck, int number) {
  const RunFiles files(dir_fd_, number);
  if (!write_file(dir_fd_, files.deck, deck)) {
    throw EngineError("the deck cannot be written in '" + base::excerpt(folder_) +
                      "': " + std::strerror(errno));
  }
  ChildLaunch launch;
  launch.program = program_;
  launch.args = {program_, "-i", files.deck, "-o", files.output};
  launch.env = env_;
  launch.dir_fd = dir_fd_;
  launch.log = files.log;
  if (signals_ != nullptr) launch.mask = &signals_->former_mask();
  std::optional<Child> child;
  try {
    child.emplace(launch);
  } catch (const std::system_error&) {
    throw EngineError("the NEC-2 engine '" + shown_ + "' cannot be run; " +
                      std::string(kNec2cPackageHint));
  }
  const int signal_fd = signals_ != nullptr ? signals_->fd() : -1;
  const std::array<int, 2> wake = {wake_fd_, signal_fd};
  // Without a signal descriptor the deadline of each wait is near, to look.
  const auto next_look = [&] {
    return signals_ != nullptr && signal_fd < 0
               ? std::min(deadline_, Clock::now() + std::chrono::milliseconds(20))
               : deadline_;
  };
  while (!child->wait(next_look(), wake)) {
    if (const int reason = stop_reason(); reason != 0) {
      child->stop(limits_.grace);
      throw_stop(reason);
    }
  }
  const int status = child->reap();
  if (const int reason = stop_reason(); reason != 0) throw_stop(reason);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    const std::string why = WIFEXITED(status)
                                ? "exit status " + std::to_string(WEXITSTATUS(status))
                                : "ended by signal " + std::to_string(WTERMSIG(status));
    const std::string said = first_line(read_capped(dir_fd_, files.log, kLogBytes).text);
    throw EngineError("the NEC-2 engine '" + shown_ + "' failed (" + why + ")" +
                      (said.empty() ? "" : ": " + base::excerpt(said, kEngineLineBytes)));
  }
  FileText out;
  if (longer_than(dir_fd_, files.output, limits_.output_bytes)) {
    out.too_long = true;
  } else {
    out = read_capped(dir_fd_, files.output, limits_.output_bytes);
  }
  if (out.too_long) {
    throw EngineError("the NEC-2 engine '" + shown_ + "' wrote more than " +
                      bytes_text(limits_.output_bytes) +
                      " of output, far more than any listing of check's decks");
  }
  if (out.text.empty()) {
    throw EngineError("the NEC-2 engine '" + shown_ + "' wrote no output");
  }
  return std::move(out.text);
}

}  // namespace nec
