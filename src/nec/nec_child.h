// A program run as a child process that leads its own process group, so
// that it can be ended together with everything it starts: waited for with
// a deadline and with file descriptors that wake the wait, ended by SIGTERM
// to the group and, after a grace, SIGKILL. Whatever is left of the group
// when its leader ends is killed too, so no process of the engine outlives
// its run.
#pragma once

#include <signal.h>
#include <sys/types.h>

#include <chrono>
#include <span>
#include <string>
#include <vector>

namespace nec {

using Clock = std::chrono::steady_clock;

struct ChildLaunch {
  std::string program;            // an absolute path, run without a shell
  std::vector<std::string> args;  // its argument vector, args[0] included
  std::vector<std::string> env;   // its whole environment, NAME=value
  int dir_fd = -1;                // its working directory
  std::string log;  // a file name in that directory for its stdout and stderr (stdin: /dev/null)
  const sigset_t* mask = nullptr;  // its signal mask; nullptr for the caller's
};

class Child {
 public:
  // Starts the child. Throws std::system_error (the errno of posix_spawn)
  // when it cannot be run.
  explicit Child(const ChildLaunch& launch);
  // Ends the group if it still runs (SIGKILL) and reaps the child.
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // Waits until the child ends (true), `deadline` passes or one of `wake`
  // becomes readable (false; negative descriptors are left out).
  bool wait(Clock::time_point deadline, std::span<const int> wake);
  // Once it has ended: kills what is left of its group, reaps it and gives
  // its wait status.
  int reap();
  // SIGTERM to the group (and SIGCONT, so a stopped member gets it), up to
  // `grace` for the child to end, then SIGKILL to the group; reaps it.
  void stop(std::chrono::milliseconds grace);

 private:
  bool ended() const;
  void signal_all(int signal) const;  // to the group and to the child
  pid_t pid_ = -1;
  int pidfd_ = -1;  // -1 where the kernel has no pidfd: the wait then polls
  bool reaped_ = false;
};

}  // namespace nec
