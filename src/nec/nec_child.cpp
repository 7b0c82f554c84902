// posix_spawn with POSIX_SPAWN_SETPGROUP: the child is its group's leader
// before it runs a single instruction of the program, so kill(-pid) reaches
// it and all it forks. The child's end is seen through a pidfd, in one poll
// with the descriptors that wake the wait; waitid(WNOWAIT) tells whether it
// has ended without reaping it, so its pid, and with it the group's id,
// stays reserved until the group has been killed.
#include "nec/nec_child.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace nec {
namespace {

// Milliseconds a wait sleeps between looks at a child when there is no pidfd.
constexpr int kPollMillis = 5;

std::vector<char*> pointers(const std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (const auto& t : texts) out.push_back(const_cast<char*>(t.c_str()));
  out.push_back(nullptr);
  return out;
}

int open_pidfd(pid_t pid) {
#ifdef SYS_pidfd_open
  return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
  (void)pid;
  return -1;
#endif
}

// Milliseconds from now to `deadline`, rounded up, from 0 to a minute.
int millis_until(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return static_cast<int>(std::clamp<long long>(left, 0, 60'000));
}

}  // namespace

void Child::signal_all(int signal) const {
  kill(-pid_, signal);
  kill(pid_, signal);  // should the group be gone
}

Child::Child(const ChildLaunch& launch) {
  const std::vector<char*> argv = pointers(launch.args), envp = pointers(launch.env);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addfchdir_np(&actions, launch.dir_fd);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, launch.log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  short flags = POSIX_SPAWN_SETPGROUP;
  posix_spawnattr_setpgroup(&attributes, 0);
  if (launch.mask != nullptr) {
    flags |= POSIX_SPAWN_SETSIGMASK;
    posix_spawnattr_setsigmask(&attributes, launch.mask);
  }
  posix_spawnattr_setflags(&attributes, flags);
  const int spawned =
      posix_spawn(&pid_, launch.program.c_str(), &actions, &attributes, argv.data(), envp.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::system_error(spawned, std::generic_category(), "posix_spawn");
  pidfd_ = open_pidfd(pid_);
}

Child::~Child() {
  if (!reaped_) reap();
  if (pidfd_ >= 0) close(pidfd_);
}

bool Child::ended() const {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == pid_;
}

bool Child::wait(Clock::time_point deadline, std::span<const int> wake) {
  std::vector<pollfd> fds = {{pidfd_, POLLIN, 0}};
  for (int fd : wake) fds.push_back({fd, POLLIN, 0});
  for (;;) {
    if (ended()) return true;
    if (Clock::now() >= deadline) return false;
    const int millis =
        pidfd_ >= 0 ? millis_until(deadline) : std::min(millis_until(deadline), kPollMillis);
    const int ready = poll(fds.data(), fds.size(), std::max(millis, 1));
    if (ready < 0 && errno != EINTR) usleep(kPollMillis * 1000);
    if (ready <= 0) continue;
    for (std::size_t i = 1; i < fds.size(); ++i) {
      if (fds[i].revents != 0) return ended();
    }
  }
}

int Child::reap() {
  signal_all(SIGKILL);
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  reaped_ = true;
  return status;
}

void Child::stop(std::chrono::milliseconds grace) {
  signal_all(SIGTERM);
  signal_all(SIGCONT);
  wait(Clock::now() + grace, {});
  reap();
}

}  // namespace nec
