// Signals sent to quendral-calc while its NEC-2 engine runs: quendral-calc
// started in the background, so that a test can signal it and wait for its
// end, and the whole of one such test: the command started on the worked
// example with an engine that never ends, the signal sent once the engine
// has started, and how the command ended and whether the engine's private
// folder went with it.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace testutil {

// quendral-calc started with `args`, in the test's environment with `env`
// put before it (so that its entries win), stdout and stderr to /dev/null,
// and SIGINT, SIGTERM and SIGHUP at their default action whatever the test
// runner set; its pid, -1 when it could not be started.
pid_t start_calc(const std::vector<std::string>& args, const std::vector<std::string>& env);

// The status of child `pid` once it has ended (waitpid, EINTR retried); a
// test failure and -1 when it cannot be waited for.
int wait_for(pid_t pid);

// Runs `command` (check, or build --nec) on the worked example with a
// hanging fake engine and sends `signal` while the engine runs. Checks
// (with gtest) that the engine started and its folder existed meanwhile,
// that the command ended by `signal`, and that no folder is left.
void expect_signal_ends_engine_run(const std::string& command, int signal);

}  // namespace testutil
