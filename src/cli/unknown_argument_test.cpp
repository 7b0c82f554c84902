/*
 * Checks the name guessing directly, then the whole messages built on it, comparing exact texts.
 * Both tables run through a loop that names the failing row. The last test feeds in
 * hostile-looking text and looks only at what must not reach the message and at its length.
 */
#include "cli/unknown_argument.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

TEST(NearestName, OneOrTwoTypingSlipsAway) {
  const std::vector<std::string> options = {"--height", "--lower-dia", "--upper-dia",
                                            "--freq",   "--feeder",    "--feeder-length"};
  struct Case {
    const char* word;
    const char* nearest;
  };
  // "--feeder-len" is three letters short of the long name, beyond the two edits allowed, so only
  // the beginning rule finds it. "--fe" stays empty because two names begin with it.
  const Case cases[] = {
      {"--hieght", "--height"},       // two letters swapped
      {"--heigt", "--height"},        // one dropped
      {"--heightt", "--height"},      // one added
      {"--lowr-dya", "--lower-dia"},  // two changed
      {"--frq", "--freq"},
      {"--feeder-len", "--feeder-length"},  // a unique beginning
      {"--feede", "--feeder"},              // nearer than the longer one it begins
      {"--colour", ""},                     // nothing near
      {"--fe", ""},                         // too short to mean one
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(nearest_name(c.word, options), c.nearest);
  }
}

TEST(UnexpectedArgumentMessage, SaysWhatWasMeantOrWhereItBelongs) {
  // Shared by all the cases; words and command are filled in for each one.
  const UnexpectedArguments base{{},
                                 "sweep",
                                 {"--height", "--plot", "--y", "--help"},
                                 {"design", "sweep", "power"},
                                 {{"--power", {"power", "build", "match"}}, {"--plot", {"sweep"}}}};
  struct Case {
    const char* name;
    std::vector<std::string> words;
    std::string command;
    const char* message;
  };
  // "--plot" with no command shows the order of the checks: it is among the options listed, yet
  // the takers are looked up first. "swep" has four letters, so just one edit is allowed, and one
  // is enough.
  const Case cases[] = {
      {"a mistyped option",
       {"--hieght", "3"},
       "sweep",
       "unknown option --hieght; did you mean --height?"},
      {"with its value joined",
       {"--hieght=3"},
       "sweep",
       "unknown option --hieght; did you mean --height?"},
      {"another command's option",
       {"--power", "100"},
       "sweep",
       "--power is not an option of sweep (power, build and match take it)"},
      {"another command's option, no command named",
       {"--plot"},
       "",
       "--plot is not an option of design, the default command (sweep takes it)"},
      {"an option nobody has",
       {"--colour", "red"},
       "sweep",
       "unknown option --colour (quendral-calc sweep --help lists the options)"},
      {"a mistyped command", {"swep"}, "", "unknown command 'swep'; did you mean sweep?"},
      {"a stray value",
       {"10"},
       "sweep",
       "unexpected argument '10' (every value follows its option)"},
      {"a negative number is a value",
       {"-3"},
       "sweep",
       "unexpected argument '-3' (every value follows its option)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case, so no case sees the words of the one before.
    UnexpectedArguments u = base;
    u.words = c.words;
    u.command = c.command;
    EXPECT_EQ(unexpected_argument_message(u), c.message);
  }
}

TEST(UnexpectedArgumentMessage, QuotesAnExcerptOfWhatWasTyped) {
  // The word is 306 characters long with an escape character in it, and too long for any
  // suggestion, so the message has to quote it.
  UnexpectedArguments u{{"--\x1b[2J" + std::string(300, 'x')}, "sweep", {"--height"}, {}, {}};
  const std::string message = unexpected_argument_message(u);
  EXPECT_EQ(message.find('\x1b'), std::string::npos);
  // Below half the length of the word, so quoting it whole would fail.
  EXPECT_LT(message.size(), 150u);
}

}  // namespace
}  // namespace cli
