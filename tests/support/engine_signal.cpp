// The run behind expect_signal_ends_engine_run: quendral-calc started with
// posix_spawn, its output thrown away, so that the test can signal it while
// it waits on the engine.
#include "tests/support/engine_signal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/support/calc_args.h"
#include "tests/support/temp_dir.h"

// Starts the command as a child, polls for a marker file that the fake engine creates, then
// signals the child and reads its wait status. The pid from start_calc must be reaped once through
// wait_for, which expect_signal_ends_engine_run does before it looks at the temporary folder
// again.
extern char** environ;

namespace testutil {

pid_t start_calc(const std::vector<std::string>& args, const std::vector<std::string>& env) {
  std::vector<std::string> all = {QUENDRAL_CALC_EXE};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv, envp;
  // These pointers lead into the strings of `all`, which must not grow or change until the spawn
  // is done.
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment = env;
  // The test's own entries come last because a lookup such as getenv takes the first match.
  for (char** e = environ; *e != nullptr; ++e) environment.emplace_back(*e);
  for (auto& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  // An ignored signal stays ignored across exec, so without this reset the child could outlive the
  // signal.
  for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&defaults, s);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? pid : -1;
}

int wait_for(pid_t pid) {
  int status = 0;
  for (;;) {
    if (waitpid(pid, &status, 0) == pid) return status;
    if (errno != EINTR) {
      ADD_FAILURE() << "waitpid " << pid << ": " << std::strerror(errno);
      return -1;
    }
  }
}

void expect_signal_ends_engine_run(const std::string& command, int signal) {
  // Two folders, so that `tmp` shows only what the command leaves in its TMPDIR, not the script or
  // marker.
  const TempDir bin, tmp;
  const std::string started = bin.path() + "/started";
  // The marker comes before the sleep; exec keeps the sleep in the shell's own process.
  const std::string engine = bin.script("slow", "touch '" + started + "'\nexec sleep 30");
  std::vector<std::string> args;
  std::istringstream words(command);
  for (std::string word; words >> word;) args.push_back(word);
  for (const std::string& a : worked_args({"--nec2c", engine})) args.push_back(a);
  const pid_t pid = start_calc(args, {"TMPDIR=" + tmp.path(), "PATH=/usr/bin:/bin"});
  // Must return here on failure: kill with pid -1 would signal every process the user may signal.
  ASSERT_GT(pid, 0);
  // Polls for at most about 5 s (500 times 10 ms).
  for (int i = 0; i < 500 && !std::filesystem::exists(started); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(std::filesystem::exists(started));
  EXPECT_FALSE(tmp.empty());  // the engine's folder, while it runs
  kill(pid, signal);
  const int status = wait_for(pid);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
  EXPECT_TRUE(tmp.empty());
}

}  // namespace testutil
