// The calc fuzz target reaches every command: its dictionary names every
// command and every option that quendral-calc's --help lists, and its
// corpus has a seed for every command, so that a command or option added
// later is fuzzed from the start. What the harness refuses (check and
// build --nec, whose engine runs outside the process, and the options that
// name files) is left out of both.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "tests/support/calc_process.h"

namespace testutil {
namespace {

const std::set<std::string> kRefusedByTheHarness = {"check",   "--svg",  "--output",
                                                    "--nec2c", "--jobs", "--nec"};

// The long options listed by `args` --help: the first word of each option
// line, "-h,--help" read as --help.
std::set<std::string> options_of(std::vector<std::string> args) {
  args.push_back("--help");
  std::set<std::string> options;
  for (const std::string& line : lines_of(run_calc(args).out)) {
    if (line.rfind("  -", 0) != 0) continue;
    std::string first = fields_of(line)[0];
    const std::size_t comma = first.rfind(',');
    if (comma != std::string::npos) first = first.substr(comma + 1);
    if (first.rfind("--", 0) == 0) options.insert(first);
  }
  return options;
}

// The entries of the dictionary, unquoted, with \x00 read as a NUL.
std::set<std::string> dictionary_entries() {
  std::set<std::string> entries;
  for (const std::string& line : lines_of(slurp(QUENDRAL_FUZZ_DIR "/calc.dict"))) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t open = line.find('"'), close = line.rfind('"');
    std::string entry;
    for (std::size_t i = open + 1; i < close; ++i) {
      if (line.compare(i, 4, "\\x00") == 0) {
        entry += '\0';
        i += 3;
      } else if (line[i] == '\\') {
        entry += line[++i];
      } else {
        entry += line[i];
      }
    }
    entries.insert(entry);
  }
  return entries;
}

TEST(CalcFuzzDictionary, NamesEveryCommandAndOption) {
  const std::vector<std::string> names = calc_commands();
  ASSERT_GE(names.size(), 11u);
  const std::set<std::string> entries = dictionary_entries();
  const auto has = [&](const std::string& word) {
    return entries.count(word + std::string(1, '\0')) == 1;
  };
  std::set<std::string> words = options_of({});
  for (const std::string& name : names) {
    words.insert(name);
    const std::set<std::string> own = options_of({name});
    words.insert(own.begin(), own.end());
  }
  for (const std::string& word : words) {
    SCOPED_TRACE(word);
    EXPECT_EQ(has(word), kRefusedByTheHarness.count(word) == 0);
  }
}

TEST(CalcFuzzCorpus, SeedsEveryCommand) {
  std::set<std::string> seeded;
  for (const auto& entry : std::filesystem::directory_iterator(QUENDRAL_FUZZ_DIR "/corpus/calc")) {
    const std::string seed = slurp(entry.path().string());
    seeded.insert(seed.substr(0, seed.find('\0')));
  }
  for (const std::string& name : calc_commands()) {
    SCOPED_TRACE(name);
    EXPECT_EQ(seeded.count(name), kRefusedByTheHarness.count(name) == 0 ? 1u : 0u);
  }
}

}  // namespace
}  // namespace testutil
