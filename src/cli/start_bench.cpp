// The start of quendral-calc: the whole process of `quendral-calc design`
// with the worked example, started and waited for (posix_spawn, its output
// to /dev/null), beside the floor of any process, /bin/true started the
// same way (BM_ProcessDesign and BM_ProcessFloor, real time); and inside
// the process, the command line parsed and the design written into a sink
// that counts, with only the chosen command's options declared as the tool
// does and with every command's (BM_RunDesignChosenParser and
// BM_RunDesignEveryParser), which shows what declaring the options of every
// command would cost. Goal:
// the whole process within 1.2 ms, against the floor's 0.6 ms.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "cli/app.h"
#include "tests/support/calc_args.h"

extern char** environ;

namespace {

class CountingSink final : public cli::TextSink {
 public:
  void write(std::string_view text) override { bytes_ += text.size(); }
  void flush() override {}

 private:
  std::size_t bytes_ = 0;
};

std::vector<std::string> design_args() {
  std::vector<std::string> args = {"quendral-calc", "design"};
  for (auto& a : testutil::worked_args()) args.push_back(a);
  return args;
}

// Runs `args` as a process with stdout and stderr on /dev/null; its exit
// status, or -1 when it could not be started.
int run_process(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void process(benchmark::State& state, std::vector<std::string> args) {
  for (auto _ : state) {
    if (run_process(args) != 0) {
      state.SkipWithError("the process failed");
      return;
    }
  }
}

void BM_ProcessFloor(benchmark::State& state) {
  process(state, {"/bin/true"});
}
BENCHMARK(BM_ProcessFloor)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);

void BM_ProcessDesign(benchmark::State& state) {
  std::vector<std::string> args = design_args();
  args[0] = QUENDRAL_CALC_EXE;
  process(state, args);
}
BENCHMARK(BM_ProcessDesign)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);

void run_design(benchmark::State& state, cli::Parsers parsers) {
  const std::vector<std::string> args = design_args();
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  for (auto _ : state) {
    CountingSink out, err;
    if (cli::run(static_cast<int>(argv.size()), argv.data(), out, err, {}, parsers) != 0) {
      state.SkipWithError("the design failed");
      return;
    }
  }
}

void BM_RunDesignChosenParser(benchmark::State& state) {
  run_design(state, cli::Parsers::kChosen);
}
BENCHMARK(BM_RunDesignChosenParser)->Unit(benchmark::kMicrosecond);

void BM_RunDesignEveryParser(benchmark::State& state) {
  run_design(state, cli::Parsers::kEvery);
}
BENCHMARK(BM_RunDesignEveryParser)->Unit(benchmark::kMicrosecond);

}  // namespace
