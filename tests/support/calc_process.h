// Runs the built quendral-calc (or another program) as a child process and
// collects its exit code or signal, stdout, stderr and peak memory, for the
// end-to-end tests; stdout may instead go where a write fails. The child
// gets the test's environment with LC_ALL=C and without COLUMNS unless
// `env` sets them; an entry "NAME=" with an empty value removes NAME. Beside
// it, the reading of what the programs print and write, nec2c's included.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testutil {

struct CalcRun {
  int exit_code = -1;  // -1 when the child did not exit normally
  int signal = 0;      // the signal that ended the child, if one did
  std::string out;     // empty unless stdout was captured
  std::string err;
  long max_rss_kb = 0;  // the child's peak resident memory
};

// Where the child's stdout goes.
enum class Stdout {
  kCaptured,    // a temporary file, read back into CalcRun::out
  kDevFull,     // /dev/full: every write fails with ENOSPC
  kDevNull,     // /dev/null
  kClosed,      // no file descriptor 1 at all
  kClosedPipe,  // a pipe whose reading end is closed: EPIPE or SIGPIPE
};

struct RunOptions {
  std::vector<std::string> env;  // as for run_calc
  Stdout out = Stdout::kCaptured;
  bool ignore_sigpipe = false;  // the child starts with SIGPIPE ignored
};

CalcRun run_calc(const std::vector<std::string>& args, const std::vector<std::string>& env = {});
CalcRun run_calc(const std::vector<std::string>& args, const RunOptions& options);

// The same for the program at `path`, such as a NEC-2 engine.
CalcRun run_program(const std::string& path, const std::vector<std::string>& args,
                    const std::vector<std::string>& env = {});
CalcRun run_program(const std::string& path, const std::vector<std::string>& args,
                    const RunOptions& options);

// The commands the top-level --help lists under "Subcommands:", in order.
std::vector<std::string> calc_commands();

// The executable `name` in a directory of PATH; empty when there is none.
std::string find_in_path(const std::string& name);

// The lines of `text` without their line ends.
std::vector<std::string> lines_of(const std::string& text);

// The fields of `line`, split at whitespace.
std::vector<std::string> fields_of(const std::string& line);

// The bytes of the file at `path`; empty when it cannot be read.
std::string slurp(const std::string& path);

// The JSON quendral-calc prints for `args`; the run must exit with 0
// (checked), else an empty object.
nlohmann::json json_of(const std::vector<std::string>& args);

struct Nec2cRun {
  CalcRun run;         // nec2c's exit code, stdout and stderr
  std::string report;  // the text of its output file
};

// nec2c at `nec2c` run as "-i DECK -o OUTPUT" on temporary files holding
// `deck` and receiving the report.
Nec2cRun run_nec2c(const std::string& nec2c, const std::string& deck);

// The fields of the feedpoint row of nec2c's `report`: the third line below
// its first "ANTENNA INPUT PARAMETERS" (tag, segment, voltage, current, then
// the impedance's R and X as the seventh and eighth field). Empty when the
// report has no such line.
std::vector<std::string> feedpoint_row(const std::string& report);

// Checks a refused run: exit code 2, nothing on stdout and one line on
// stderr that contains `message`.
void expect_usage_error(const CalcRun& run, const std::string& message);

// A file under the temporary directory holding `content`; removed when the
// object goes.
class TempFile {
 public:
  explicit TempFile(const std::string& content);
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace testutil
