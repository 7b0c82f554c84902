// Runs the built quendral-calc (or another program) as a child process and
// collects its exit code, stdout and stderr, for the end-to-end tests. The child gets the
// test's environment with LC_ALL=C and without COLUMNS unless `env` sets
// them; an entry "NAME=" with an empty value removes NAME.
#pragma once

#include <string>
#include <vector>

namespace cli_test {

struct CalcRun {
  int exit_code = -1;  // -1 when the child did not exit normally
  std::string out;
  std::string err;
};

CalcRun run_calc(const std::vector<std::string>& args, const std::vector<std::string>& env = {});

// The same for the program at `path`, such as a NEC-2 engine.
CalcRun run_program(const std::string& path, const std::vector<std::string>& args,
                    const std::vector<std::string>& env = {});

// The executable `name` in a directory of PATH; empty when there is none.
std::string find_in_path(const std::string& name);

// The lines of `text` without their line ends.
std::vector<std::string> lines_of(const std::string& text);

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

}  // namespace cli_test
