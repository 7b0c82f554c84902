/*
 * Holds the help parser to exact parts on a fixed text in CLI11's layout, and more loosely on what
 * the tool itself prints, where the usage line and the presence of one option are enough. The
 * names drawn from a signature are tested apart from parsing, on items built by hand.
 */
#include "docs/help_text.h"

#include <gtest/gtest.h>

namespace docs {
namespace {

// The last line is indented by two blanks like a list item, but it comes after an unindented line
// and so belongs to the footer.
constexpr const char* kHelp =
    "What the command does\n"
    "Usage: quendral-calc sweep [OPTIONS] VAR\n"
    "\n"
    "Positionals:\n"
    "  VAR INPUT REQUIRED          the input to vary\n"
    "\n"
    "Options:\n"
    "  -h,--help                   Print this help message and exit\n"
    "  --plot                      draw a chart\n"
    "  --y RESULT                  result to chart\n"
    "\n"
    "A note after the options.\n"
    "  an indented line of it\n";

TEST(ParseHelp, SplitsCli11HelpIntoItsParts) {
  const HelpText h = parse_help(kHelp);
  ASSERT_EQ(h.description.size(), 1u);
  EXPECT_EQ(h.description[0], "What the command does");
  EXPECT_EQ(h.usage, "quendral-calc sweep [OPTIONS] VAR");
  ASSERT_EQ(h.positionals.size(), 1u);
  EXPECT_EQ(h.positionals[0].signature, "VAR INPUT REQUIRED");
  EXPECT_EQ(h.positionals[0].text, "the input to vary");
  ASSERT_EQ(h.options.size(), 3u);
  EXPECT_EQ(h.options[2].signature, "--y RESULT");
  EXPECT_EQ(h.options[2].text, "result to chart");
  // The blank line before the note is not counted, and the indented line keeps its two blanks, by
  // which the manual page tells it from a paragraph.
  ASSERT_EQ(h.after.size(), 2u);
  EXPECT_EQ(h.after[1], "  an indented line of it");
}

TEST(HelpItem, NamesAreTheOptionsBeforeTheType) {
  struct Case {
    const char* signature;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"-h,--help", {"-h", "--help"}},
      {"--power WATTS REQUIRED", {"--power"}},
      {"--plot", {"--plot"}},
      {"VAR INPUT REQUIRED", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.signature);
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ((HelpItem{c.signature, ""}.names()), c.names);
  }
}

TEST(ToolHelp, IsWhatTheToolPrints) {
  const HelpText h = parse_help(calc_output({"power", "--help"}));
  EXPECT_EQ(h.usage, "quendral-calc power [OPTIONS]");
  bool power = false;
  for (const HelpItem& item : h.options) power = power || item.signature.rfind("--power", 0) == 0;
  EXPECT_TRUE(power);
}

}  // namespace
}  // namespace docs
