// A signal sent to quendral-calc while its NEC-2 engine runs: the command
// is started on the worked example with an engine that never ends, the
// signal is sent once the engine has started, and the test is told how
// the command ended and whether the engine's private folder went with it.
#pragma once

#include <string>

namespace testutil {

// Runs `command` (check, or build --nec) on the worked example with a
// hanging fake engine and sends `signal` while the engine runs. Checks
// (with gtest) that the engine started and its folder existed meanwhile,
// that the command ended by `signal`, and that no folder is left.
void expect_signal_ends_engine_run(const std::string& command, int signal);

}  // namespace testutil
