// The quendral-calc application: the command line parsed with CLI11 into an
// Invocation, the named command (or `design`) run on it, and its outcome
// written. Exit codes: 0 for a result (also one with undefined values),
// for --help and --version; 2 for any mistake on the command line or in an
// input file, reported as one line on `err` with nothing on `out`; 1 for a
// fault of the tool itself.
#pragma once

#include <ostream>

#include "cli/commands.h"

namespace cli {

// argv[0] is the program name. Writes results to `out` and notes and errors
// to `err`, one line each.
int run(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
        const Surroundings& surroundings);

}  // namespace cli
