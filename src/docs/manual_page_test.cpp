/*
 * Checks the escaping on small texts and then both manual pages as whole strings, by searching for
 * the pieces they must contain. The calc page is compared with help fetched afresh from the tool,
 * and the screen page with the key table and some step texts written out here. One page is built
 * from made-up help to bring in lines that start with control characters.
 */
#include "docs/manual_page.h"

#include <gtest/gtest.h>

#include "cli/commands.h"
#include "display/data_keys.h"

namespace docs {
namespace {

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(RoffText, EscapesWhatRoffWouldTakeAsMarkup) {
  struct Case {
    const char* text;
    const char* roff;
  };
  // C++ doubles each backslash: the second case turns the three characters a\b into the four
  // characters a\eb.
  const Case cases[] = {
      {"--height", "\\-\\-height"},
      {"a\\b", "a\\eb"},
      {"plain words", "plain words"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(roff_text(c.text), c.roff);
  }
}

TEST(ManualPageOfCalc, HasEveryCommandAndEveryOptionAsHelpSaysIt) {
  const std::string page = calc_manual_page();
  EXPECT_EQ(page.rfind(".TH QUENDRAL\\-CALC 1", 0), 0u);
  for (const cli::Command* command : cli::commands()) {
    const std::string name(command->name);
    SCOPED_TRACE(name);
    EXPECT_TRUE(contains(page, ".SS " + roff_text(name) + "\n"));
    const HelpText help = parse_help(calc_output({name, "--help"}));
    for (const HelpItem& item : help.options) {
      // The whole page is searched, so an option shared by the commands is found in the OPTIONS
      // section, where it is listed once. The text must match there too, although the page leaves
      // shared options out by signature alone.
      EXPECT_TRUE(contains(page, ".B " + roff_text(item.signature) + "\n" + roff_text(item.text)))
          << item.signature;
    }
    for (const std::string& line : help.after) {
      EXPECT_TRUE(contains(page, roff_text(line))) << line;
    }
  }
  // The newlines on both sides keep "1" from being found within "141".
  for (const char* code : {"\n.B 0\n", "\n.B 1\n", "\n.B 2\n", "\n.B 141\n"}) {
    EXPECT_TRUE(contains(page, code)) << code;
  }
}

TEST(ManualPageOfCalc, NoLineStartsWithAStrayControlCharacter) {
  // The fields are filled in order, so the two lines are the description and the lists and notes
  // stay empty.
  const HelpText top{{".starts with a dot", "'and a quote"}, "quendral-calc", {}, {}, {}, {}};
  const std::string page = calc_manual_page(top, {}, "quendral-calc 1");
  EXPECT_TRUE(contains(page, "\n\\&.starts with a dot\n"));
  EXPECT_TRUE(contains(page, "\n\\&'and a quote\n"));
}

TEST(ScreenManualPage, ListsEveryKeyWithItsStep) {
  const std::string page = screen_manual_page();
  EXPECT_EQ(page.rfind(".TH QUENDRAL 1", 0), 0u);
  for (const display::DataKey& key : display::kDataKeys) {
    // The key is searched for unescaped, which holds as long as no key is a hyphen or a backslash.
    EXPECT_TRUE(contains(page, ".TP\n.B " + std::string(1, key.key) + "\n")) << key.key;
  }
  // The steps the data screen takes, as the README's key table gives them.
  for (const char* step :
       {"the height overall down by 1 %", "the coil height up by 0.15 percentage points",
        "the coil length up by 1 %", "the coil diameter down by 1 %", "the frequency up by 0.2 %",
        "enter the ground loss resistance again"}) {
    EXPECT_TRUE(contains(page, step)) << step;
  }
}

}  // namespace
}  // namespace docs
