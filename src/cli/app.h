// The quendral-calc application: the command line parsed with CLI11 into
// the shared options and the named command's arguments, the command (or
// `design`) run on them, its output written
// as it is made and its notes after it. Exit codes:
//   0  a result (also one with undefined values), --help and --version;
//   1  the output could not be written (told in one line on stderr), or a
//      fault of the tool itself;
//   2  a mistake on the command line or in an input file, told in one line
//      on stderr, with nothing on stdout;
//   141 stdout is a pipe that was closed (a reader such as `head` has
//      stopped): nothing more is said, as when SIGPIPE ends a program,
//      whose status a shell shows as 141.
// Every line on stderr is made safe by one_line.
#pragma once

#include "cli/commands.h"
#include "cli/text_sink.h"

namespace cli {

inline constexpr int kFaultExit = 1;
inline constexpr int kUsageExit = 2;
inline constexpr int kBrokenPipeExit = 141;

// Which commands' options the parser is given: only those of the command
// the command line names (kChosen), or every command's (kEvery, for the
// tests that compare the two). Both give the same output, --help and
// messages for every command line; kChosen starts sooner.
enum class Parsers { kChosen, kEvery };

// argv[0] is the program name. Writes results to `out` and notes and errors
// to `err`, one line each, and flushes both.
int run(int argc, const char* const* argv, TextSink& out, TextSink& err,
        const Surroundings& surroundings, Parsers parsers = Parsers::kChosen);

}  // namespace cli
