// The conventions of quendral-calc's --help, over every command: one
// placeholder per option and per kind of value, descriptions that start in
// lower case, the same line of results at the end of every help, and no
// help that sends the reader to itself.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/support/calc_process.h"

namespace testutil {
namespace {

struct OptionLine {
  std::string name, placeholder, description;
};

// The option lines of a --help: "  --power POWER REQUIRED   what it is".
std::vector<OptionLine> option_lines(const std::string& help) {
  std::vector<OptionLine> options;
  for (const std::string& line : lines_of(help)) {
    if (line.rfind("  -", 0) != 0) continue;
    const std::size_t gap = line.find("  ", 2);
    if (gap == std::string::npos) continue;
    const std::vector<std::string> signature = fields_of(line.substr(0, gap));
    OptionLine o;
    o.name = signature[0].substr(signature[0].rfind(',') + 1);
    if (signature.size() > 1 && signature[1] != "REQUIRED") o.placeholder = signature[1];
    o.description = line.substr(line.find_first_not_of(' ', gap));
    options.push_back(o);
  }
  return options;
}

// A word written in capitals or with a digit ("NEC-2", "N", "CSV") may
// start a description; any other word starts in lower case.
bool starts_in_lower_case(const std::string& description) {
  const std::string first = description.substr(0, description.find(' '));
  bool lower_letter = false, digit = false;
  for (char c : first) {
    lower_letter = lower_letter || (c >= 'a' && c <= 'z');
    digit = digit || (c >= '0' && c <= '9');
  }
  return !(first[0] >= 'A' && first[0] <= 'Z') || !lower_letter || digit;
}

TEST(CalcHelpConventions, HoldForEveryCommand) {
  const std::vector<std::string> names = calc_commands();
  ASSERT_GE(names.size(), 12u);
  const std::string top = run_calc({"--help"}).out;
  const std::string results = lines_of(top).back();
  ASSERT_EQ(results.rfind("Results, as named in CSV, JSON and sweep --y: ", 0), 0u) << results;
  // Values with a unit have one placeholder for their kind; these said a
  // unit or nothing about what the value is.
  const std::set<std::string> retired = {"QUANTITY", "NUMBER", "MM", "KHZ", "WATTS"};
  std::map<std::string, std::string> placeholder_of;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const CalcRun help = run_calc({name, "--help"});
    ASSERT_EQ(help.exit_code, 0);
    EXPECT_EQ(lines_of(help.out).back(), results);
    EXPECT_EQ(help.out.find(name + " --help"), std::string::npos);
    for (const OptionLine& o : option_lines(help.out)) {
      SCOPED_TRACE(o.name);
      EXPECT_EQ(retired.count(o.placeholder), 0u) << o.placeholder;
      const auto [it, first] = placeholder_of.emplace(o.name, o.placeholder);
      EXPECT_EQ(it->second, o.placeholder) << "another command shows " << it->second;
      EXPECT_TRUE(starts_in_lower_case(o.description)) << o.description;
    }
  }
}

}  // namespace
}  // namespace testutil
