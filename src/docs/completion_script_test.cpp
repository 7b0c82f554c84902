/*
 * Runs the generated completion script in a real bash and compares what it offers with what is
 * expected. For each case the script is written to a temporary file and sourced in a new shell,
 * where COMP_WORDS and COMP_CWORD are set by hand and _quendral_calc is called directly, so no
 * interactive shell is needed.
 */
#include "docs/completion_script.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace docs {
namespace {

// What bash completes for `words` (the last one the word being typed), with
// the script loaded: the completions, one a line, sorted.
std::string completed(const std::vector<std::string>& words) {
  const std::string script = ::testing::TempDir() + "/quendral-calc.bash";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before bash sources it.
  std::ofstream(script) << bash_completion();
  std::string array;
  for (const auto& w : words) array += " '" + w + "'";
  // COMP_CWORD equals the number of words because index 0 holds quendral-calc: for "sweep",
  // "coil-h" it is 2, the word being typed.
  const std::string command = "bash --norc --noprofile -c 'source " + script +
                              "; COMP_WORDS=(quendral-calc" + array +
                              "); COMP_CWORD=" + std::to_string(words.size()) +
                              "; _quendral_calc; printf \"%s\\n\" \"${COMPREPLY[@]}\" | sort'";
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  // This text equals no expected completion, so a shell that cannot be started fails the case.
  if (pipe == nullptr) return "popen failed";
  char buf[4096];
  while (std::fgets(buf, sizeof buf, pipe) != nullptr) out += buf;
  pclose(pipe);
  return out;
}

TEST(BashCompletion, CompletesCommandsOptionsAndTheirValues) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    std::string expected;
  };
  // The last case expects a lone newline because printf writes its format once even when COMPREPLY
  // is empty.
  const Case cases[] = {
      {"a command", {"sw"}, "sweep\n"},
      {"an option of a command", {"response", "--net"}, "--network\n"},
      {"a result for --y", {"sweep", "--y", "coil-l"}, "coil-loss\n"},
      {"sweep's VAR", {"sweep", "coil-h"}, "coil-height\n"},
      {"sweep's VAR after an option and its value", {"sweep", "--y", "db", "fr"}, "freq\n"},
      {"the next item of --vary",
       {"optimize", "--vary", "coil-height,coil-l"},
       "coil-height,coil-length\n"},
      {"a ground model", {"nec", "--ground-model", "ve"}, "very-poor\n"},
      {"a wire system", {"build", "--wire", "m"}, "metric\n"},
      {"a cable", {"response", "--feeder", "rg-2"}, "rg-213\n"},
      {"a metal every command takes", {"trim", "--coil-wire", "s"}, "silver\n"},
      {"a band", {"retune", "--band", "16"}, "160m\n"},
      {"no value for a number", {"--height", ""}, "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(completed(c.words), c.expected);
  }
}

}  // namespace
}  // namespace docs
