// The whole program run headless from key scripts: the entry sequence, the
// data screen after each pass, the step keys and their limits, both
// warnings, the command keys, and the ways out.
#include "flow/program.h"

#include <gtest/gtest.h>

#include <string>

#include "console/headless_terminal.h"
#include "screens/regions.h"
#include "tests/support/grid_text.h"
#include "tests/support/worked_example.h"

namespace flow {
namespace {

using console::Attr;
using console::Key;
using namespace console::colour;

// The worked example as a user types it: height, lower and upper diameter,
// coil length and diameter, coil height, ground ohms, frequency.
constexpr const char* kWorkedExample = testutil::kWorkedExampleTyped;

// Every run starts a new terminal, console and design, so a script has to hold all keys from the
// introduction on. When the keys run out, the program is stopped at its next read, and the tests
// look at the screen as it stood at that moment.
class ProgramTest : public ::testing::Test {
 protected:
  // kWaiting means that the program asked for more keys than the script has, kQuit that run()
  // returned by itself.
  enum class Outcome { kWaiting, kQuit };

  // Runs the program on everything typed so far; a fresh run each time.
  Outcome run_script(const std::string& keys, std::vector<Key> extra = {}) {
    console::HeadlessTerminal t;
    t.type(keys);
    // The extra keys come after all the typed text; they are for keys such as Page Up that have no
    // character to type.
    for (Key k : extra) t.press(k);
    return run_on(t);
  }
  Outcome run_on(console::HeadlessTerminal& t) {
    con_ = std::make_unique<console::Console>(t);
    // A design left over from the run before would hide an input that was not read. `exit_code` is
    // not reset here and keeps its old value when the run ends in kWaiting.
    design = model::Design{};
    try {
      exit_code = run(*con_, design);
    } catch (const console::InputEnded&) {
      return Outcome::kWaiting;
    }
    return Outcome::kQuit;
  }

  const console::Grid& grid() const { return con_->grid(); }
  // Column first, then row, then a width; row_text in the support code takes the row first and an
  // inclusive last column, hence the - 1.
  std::string text(int col, int row, int width) const {
    return testutil::row_text(grid(), row, col, col + width - 1);
  }
  std::string row_text(int row) const { return testutil::row_text(grid(), row); }
  static std::string padded(std::string s) { return testutil::padded(std::move(s)); }

  model::Design design;
  int exit_code = -1;

 private:
  // Empty until the first run, so grid(), text() and row_text() may be called only after
  // run_script or run_on. Each run replaces the console, and references to the old grid end with
  // it.
  std::unique_ptr<console::Console> con_;
};

// The menu lines as the data screen shows them.
constexpr const char* kStepMenu =
    " Vary Ant height: 1,2   Coil ht: 3,4   Coil len: 5,6   Coil dia: 7,8  Freq: 9,0";
constexpr const char* kCommandMenu =
    " Hit H,L,U,C,J,P,G,F to change data.   I(ntroduction) or Q(uit) program ... ";

TEST_F(ProgramTest, WorkedExampleShowsEveryResultInPlace) {
  // E leaves the introduction and the example answers all eight fields, so one full pass is drawn
  // and the program waits at the command menu.
  ASSERT_EQ(run_script(std::string("E") + kWorkedExample), Outcome::kWaiting);
  // Results rounded from the worked example's figures.
  const struct {
    const char* name;
    int row, col;
    const char* text;
  } results[] = {
      {"height in wavelengths", 2, 38, "   0.070"},
      {"coil midpoint", 3, 38, "    1.50"},
      {"inductance", 4, 38, "   27.64"},
      {"turns", 5, 38, "      37"},
      {"wire diameter", 6, 38, "    1.78"},
      {"gauge", 6, 62, " 13"},
      {"self-resonance", 7, 38, "   17.94"},
      {"coil Q", 8, 38, "     421"},
      {"radiation resistance", 10, 38, "    3.87"},
      {"coil loss", 11, 38, "    3.26"},
      {"conductor loss", 12, 38, "    0.03"},
      {"feedpoint resistance", 13, 38, "   17.15"},
      {"feedpoint reactance", 14, 38, "     0.0"},
      {"efficiency", 16, 38, "   22.55"},
      {"loss against quarter wave", 17, 38, "     5.4"},
      {"quarter-wave efficiency", 18, 38, "    78.5"},
  };
  // The figures hang together: 3.8683 + 3.2560 + 0.0267 + 10 ground ohms = 17.151 at the
  // feedpoint, 3.8683 / 17.151 = 22.55 %, and 10 * log10(78.5 / 22.55) = 5.4 dB.
  for (const auto& r : results) {
    SCOPED_TRACE(r.name);
    const int width = static_cast<int>(std::string(r.text).size());
    // Rows in the table count within the results area, whose row 1 is screen row 5, so the height
    // in row 2 is looked up in screen row 6.
    EXPECT_EQ(text(r.col, r.row + 4, width), r.text);
    // The blanks in front of a number must have the value colour as well, so each cell of the
    // field is checked.
    for (int c = r.col; c < r.col + width; ++c) {
      EXPECT_EQ(grid().at(c, r.row + 4).attr, (Attr{kYellow, kBlue, false}));
    }
  }
  const struct {
    int col, row;
    const char* text;
  } echoes[] = {
      {27, 1, "    3.00"}, {27, 2, "    25.0"}, {27, 3, "    10.0"}, {27, 4, "     100"},
      {70, 1, "    50.0"}, {70, 2, "    50.0"}, {70, 3, "    10.0"}, {70, 4, "    7.00"},
  };
  for (const auto& e : echoes) {
    SCOPED_TRACE(e.text);
    EXPECT_EQ(text(e.col, e.row, 8), e.text);
    EXPECT_EQ(grid().at(e.col, e.row).attr, (Attr{kWhite, kRed, false}));
  }
  EXPECT_EQ(text(1, 1, 26), " H. Height overall, metres");
  EXPECT_EQ(grid().at(2, 1).attr, (Attr{kLightGreen, kRed, false}));
  // The 22 characters of the caption end in column 37 and so start in column 16; column 20 below
  // lies inside them.
  EXPECT_EQ(text(1, 6, 37), "               Overall antenna height");
  EXPECT_EQ(grid().at(20, 6).attr, (Attr{kLightCyan, kBlue, false}));
  // No warning is due: the 100 mm coil is far below a third of 3 m, and 3 m at 7 MHz is only 0.07
  // wavelengths.
  EXPECT_EQ(row_text(23), std::string(80, ' '));
  EXPECT_EQ(grid().at(1, 23).attr, (Attr{kWhite, kBlue, false}));
  EXPECT_EQ(row_text(24), padded(kStepMenu));
  EXPECT_EQ(grid().at(80, 24).attr, (Attr{kBlack, kLightGrey, false}));
  EXPECT_EQ(row_text(25), padded(kCommandMenu));
  EXPECT_EQ(grid().at(1, 25).attr, (Attr{kLightGreen, kRed, false}));
}

TEST_F(ProgramTest, EachStepKeyOnceFromTheWorkedExample) {
  const struct {
    char key;
    int col, row;
    const char* echo;
  } steps[] = {
      {'1', 27, 1, "    2.97"},                            // 3 / 1.01
      {'2', 27, 1, "    3.03"},                            // 3 * 1.01
      {'3', 70, 2, "    49.9"},                            // 49.85 stored just above the tie
      {'4', 70, 2, "    50.1"},                            // 50.15 stored just below the tie
      {'5', 27, 4, "      99"},                            // 99.0099
      {'6', 27, 4, "     101"}, {'7', 70, 1, "    49.5"},  // 49.50495
      {'8', 70, 1, "    50.5"}, {'9', 70, 4, "    6.99"},  // 6.98603
      {'0', 70, 4, "    7.01"},                            // 7.014
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.key);
    // The whole example is run again for each key, so every step starts from the typed values and
    // not from the step before.
    ASSERT_EQ(run_script(std::string("E") + kWorkedExample + s.key), Outcome::kWaiting);
    EXPECT_EQ(text(s.col, s.row, 8), s.echo);
  }
}

TEST_F(ProgramTest, StepKeyChangesTheResults) {
  run_script(std::string("E") + kWorkedExample + "4");
  // The sum is written out because the comparison is exact: the expected value goes through the
  // same addition as the step.
  EXPECT_EQ(design.K, 50 + 0.15);
  // The coil's midpoint moves up: 0.05 + 0.5015 * (3 - 0.1) m.
  EXPECT_NEAR(design.HC, 1.50435, 1e-12);
}

TEST_F(ProgramTest, StepsPastALimitAreHeldAtTheNextPass) {
  const struct {
    const char* name;
    std::string keys;
    int col, row;
    const char* echo;
  } cases[] = {
      {"coil height 0.1 then down", "E3\n25\n10\n100\n50\n0.1\n10\n7\n3", 70, 2, "     0.1"},
      {"coil height 99.9 then up", "E3\n25\n10\n100\n50\n99.9\n10\n7\n4", 70, 2, "    99.9"},
      {"height pushed below 0.1 m", "E0.1\n25\n10\n5\n50\n50\n10\n7\n1", 27, 1, "    0.10"},
      {"coil length pushed below 5 mm", "E3\n25\n10\n5\n50\n50\n10\n7\n5", 27, 4, "       5"},
      {"coil diameter pushed below 5 mm", "E3\n25\n10\n100\n5\n50\n10\n7\n7", 70, 1, "     5.0"},
      {"frequency pushed below 0.1 MHz", "E3\n25\n10\n100\n50\n50\n10\n0.1\n9", 70, 4, "    0.10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(run_script(c.keys), Outcome::kWaiting);
    EXPECT_EQ(text(c.col, c.row, 8), c.echo);
  }
  run_script("E3\n25\n10\n100\n50\n0.1\n10\n7\n3");
  // The echo has just one decimal, so the stored number is checked too.
  EXPECT_EQ(design.K, 0.1) << "held before the calculation";
}

// Two lower limits apply to the height in turn: 0.05 m when it is typed and 0.1 m at each pass.
// The first script stops in the entry sequence and shows the former; the second answers all
// fields, so a pass has raised the value.
TEST_F(ProgramTest, TypedHeightZeroShowsFiveCentimetresThenTenOnTheDataScreen) {
  run_script("E0\n");
  EXPECT_EQ(text(27, 1, 8), "    0.05");
  run_script("E0\n25\n10\n5\n50\n50\n10\n7\n");
  EXPECT_EQ(text(27, 1, 8), "    0.10");
  EXPECT_EQ(design.HA, 0.1);
}

// Both values have also been through a pass when they are read here. The percentage stays at its
// typed limit of 99.9, and the ground resistance has no lower limit, so -3 is kept.
TEST_F(ProgramTest, TypedLimitsInTheEntrySequence) {
  run_script("E3\n25\n10\n100\n50\n100\n-3\n7\n");
  EXPECT_EQ(text(70, 2, 8), "    99.9");
  EXPECT_EQ(text(70, 3, 8), "    -3.0");
}

TEST_F(ProgramTest, BadNumberAsksAgainWithoutAMessage) {
  run_script("E3\n2x5\n");
  // 2x5 is refused as a whole, neither 2 nor 5 is used, and the script ends with the same field
  // asking again.
  EXPECT_EQ(row_text(25),
            padded(" Enter diameter of conductor or mast below the coil, millimetres ....  "));
  EXPECT_EQ(row_text(23), std::string(80, ' '));
  run_script("E3\n2x5\n25\n10\n100\n50\n50\n10\n7\n");
  EXPECT_EQ(design.DIA1, 25);
}

TEST_F(ProgramTest, TwoNumbersOnOneLineFeedTheNextField) {
  run_script("E3 25\n");
  EXPECT_EQ(text(27, 1, 8), "    3.00");
  EXPECT_EQ(text(27, 2, 8), "    25.0");
  // Two numbers have answered two fields, so the prompt is already that of the third.
  EXPECT_EQ(row_text(25),
            padded(" Enter diameter of antenna wire, rod or whip above the coil, mm ...  "));
}

TEST_F(ProgramTest, HeightAboveTheLimitIsReducedEchoedAndWarned) {
  run_script("E12\n25\n10\n100\n50\n50\n10\n7\n");
  // 12 m at 7 MHz is 12 * 7 / 300 = 0.28 wavelengths. The height becomes 71.999 / 7 = 10.2856 m,
  // which is 0.239997 wavelengths and so just inside the limit.
  EXPECT_EQ(text(27, 1, 8), "   10.29");
  EXPECT_EQ(design.HA, 71.999 / 7);
  EXPECT_EQ(row_text(23),
            padded("     Overall height has been reduced to 0.24 wavelengths.   Now continue."));
  // Column 6 holds the first letter, behind the five blanks that start the text.
  EXPECT_EQ(grid().at(6, 23).attr, (Attr{kYellow, kBlue, true}));
  // The next pass at the same height and frequency has no warning.
  run_script(std::string("E12\n25\n10\n100\n50\n50\n10\n7\n") + "4");
  // The reduced height is stored in the design and lies below 0.24 wavelengths, so the pass after
  // the step has nothing to lower and the line is cleared.
  EXPECT_EQ(row_text(23), std::string(80, ' '));
}

TEST_F(ProgramTest, BothWarningsLeaveTheHeightWarningFromColumnTwo) {
  // The coil is measured against the reduced height: 4 m is exactly a third of the typed 12 m,
  // which would give no coil warning, but it is more than 10.29 / 3 = 3.43 m.
  run_script("E12\n25\n10\n4000\n50\n50\n10\n7\n");
  EXPECT_EQ(row_text(23),
            padded(" Overall height has been reduced to 0.24 wavelengths.   Now continue."));
  // The grey background is that of the coil warning, whose words are gone; alone, the height
  // warning is yellow on blue and starts in column 6.
  EXPECT_EQ(grid().at(2, 23).attr, (Attr{kYellow, kLightGrey, true}));
  EXPECT_EQ(grid().at(80, 23).attr.bg, kLightGrey);
}

// A third of 3 m is 1000 mm, which is still accepted; one millimetre more brings the warning.
TEST_F(ProgramTest, CoilLengthWarningIsStrict) {
  const struct {
    const char* name;
    const char* keys;
    bool warned;
  } cases[] = {
      {"exactly a third", "E3\n25\n10\n1000\n50\n50\n10\n7\n", false},
      {"just over a third", "E3\n25\n10\n1001\n50\n50\n10\n7\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    run_script(c.keys);
    if (c.warned) {
      EXPECT_EQ(row_text(23),
                padded("  Coil length > 1/3 overall height.  Decreased accuracy near top of "
                       "antenna."));
      // Column 3 has the first letter of the warning, behind two blanks; without a warning the
      // same cell shows the blue of the cleared line.
      EXPECT_EQ(grid().at(3, 23).attr, (Attr{kBlack, kLightGrey, false}));
    } else {
      EXPECT_EQ(row_text(23), std::string(80, ' '));
      EXPECT_EQ(grid().at(3, 23).attr, (Attr{kWhite, kBlue, false}));
    }
  }
}

// Commands are upcased before the look-up and act without Enter, so each script ends with the
// field already waiting. J stands for the coil diameter, as C is taken by the coil length.
TEST_F(ProgramTest, LetterKeysReenterTheirInputInEitherCase) {
  const struct {
    char key;
    const char* prompt;
  } letters[] = {
      {'h', " Enter overall antenna height, metres ....   "},
      {'L', " Enter diameter of conductor or mast below the coil, millimetres ....  "},
      {'u', " Enter diameter of antenna wire, rod or whip above the coil, mm ...  "},
      {'C', " Enter length of loading coil, millimetres ....   "},
      {'j', " Enter coil diameter, millimetres ....  "},
      {'P', " Enter coil height as a percent of antenna height available ....  "},
      {'g', " Enter input resistance of ground electrode system, ohms .... "},
      {'F', " Enter operating frequency, MHz ....  "},
  };
  for (const auto& l : letters) {
    SCOPED_TRACE(l.key);
    run_script(std::string("E") + kWorkedExample + l.key);
    EXPECT_EQ(row_text(25), padded(l.prompt));
  }
  run_script(std::string("E") + kWorkedExample + "g-2\n");
  // The command menu comes back only after a complete pass, so the new ground resistance has been
  // limited, calculated and displayed by then.
  EXPECT_EQ(text(70, 3, 8), "    -2.0");
  EXPECT_EQ(row_text(25), padded(kCommandMenu)) << "a new pass follows the re-entry";
}

// E, B and M have a meaning on the introduction and notes pages but none on the data screen. The
// loop reads on without starting a pass, so text and colours must all stay as they were.
TEST_F(ProgramTest, KeysOutsideTheSetAreIgnored) {
  run_script(std::string("E") + kWorkedExample);
  // This has to be a copy: the next run_script replaces the console that grid() refers to.
  const console::Grid before = grid();
  for (const char* keys : {"E", "B", "M", "e", "x", " ", "\x1b", "/"}) {
    SCOPED_TRACE(keys);
    run_script(std::string("E") + kWorkedExample + keys);
    EXPECT_EQ(grid(), before);
  }
}

// The PC scan codes of these keys equal the codes of capital letters: Page Down is 81 or Q, Up is
// 72 or H, Page Up is 73 or I. F1 is 59, a semicolon, which no command uses.
TEST_F(ProgramTest, ExtendedKeysActAsTheirScanCodes) {
  EXPECT_EQ(run_script(std::string("E") + kWorkedExample, {Key::scan(console::scan::kPageDown)}),
            Outcome::kQuit);
  run_script(std::string("E") + kWorkedExample, {Key::scan(console::scan::kUp)});
  EXPECT_EQ(row_text(25), padded(" Enter overall antenna height, metres ....   "));
  run_script(std::string("E") + kWorkedExample, {Key::scan(console::scan::kPageUp)});
  EXPECT_EQ(row_text(25), padded(" E(nter data now),  M(ore notes),  Q(uit program) ....  "));
  run_script(std::string("E") + kWorkedExample, {Key::scan(console::scan::kF1)});
  EXPECT_EQ(row_text(25), padded(kCommandMenu)) << "F1's scan code is not a command";
}

TEST_F(ProgramTest, IntroductionThenEnterAsksForAllEightAgain) {
  run_script(std::string("E") + kWorkedExample + "I");
  EXPECT_EQ(row_text(25), padded(" E(nter data now),  M(ore notes),  Q(uit program) ....  "));
  run_script(std::string("E") + kWorkedExample + "IE");
  EXPECT_EQ(row_text(25), padded(" Enter overall antenna height, metres ....   "));
  // The design itself still has the old numbers, as run() never resets it; only the screen is
  // drawn afresh, and each value appears again once its field has been answered.
  EXPECT_EQ(text(27, 1, 8), "        ") << "values are not shown again";
  EXPECT_EQ(text(38, 10, 8), "        ");
  run_script(std::string("E") + kWorkedExample + "IE" + "4\n25\n10\n100\n50\n50\n10\n7\n");
  EXPECT_EQ(text(27, 1, 8), "    4.00");
}

// Q on a page ends the start loop and Q on the data screen ends the pass loop; both ways must
// reach the same clearing of the screen. Each M goes one notes page further, so zero to four of
// them cover the five menus.
TEST_F(ProgramTest, QuitLeavesAClearedScreenAndExitCodeZero) {
  const std::string on_data_screen = std::string("E") + kWorkedExample;
  // The data screen and each of the five page menus.
  for (const std::string& keys :
       {on_data_screen + "Q", on_data_screen + "q", std::string("Q"), std::string("Mq"),
        std::string("MMQ"), std::string("MMMq"), std::string("MMMMQ")}) {
    SCOPED_TRACE(keys);
    // Set to a value that run() does not return, so that the 0 below must come from this script.
    exit_code = -1;
    ASSERT_EQ(run_script(keys), Outcome::kQuit);
    EXPECT_EQ(exit_code, 0);
    for (int row = 1; row <= console::kRows; ++row) {
      for (int col = 1; col <= console::kColumns; ++col) {
        // Stops the test at the first wrong cell, as a screen that was not cleared would otherwise
        // report up to 80 * 25 = 2000 failures.
        ASSERT_EQ(grid().at(col, row), (console::Cell{' ', Attr{kLightGrey, kBlack, false}}));
      }
    }
  }
}

TEST_F(ProgramTest, DesignsTheModelCannotEvaluateShowDashesAndGoOn) {
  // A 4 m coil on a 3 m antenna: no conductor is left below or above it.
  run_script("E3\n25\n10\n4000\n50\n50\n10\n7\n");
  // Results that depend on the conductors show dashes, while those that need only height,
  // frequency or ground are still given: 3 * 7 / 300 = 0.070 wavelengths.
  EXPECT_EQ(text(38, 7, 8), "     ---") << "coil midpoint";
  EXPECT_EQ(text(38, 8, 8), "     ---") << "inductance";
  EXPECT_EQ(text(38, 6, 8), "   0.070") << "height in wavelengths is still known";
  EXPECT_EQ(text(38, 22, 8), "    78.5") << "quarter-wave efficiency is still known";
  for (int row = 1; row <= console::kRows; ++row) {
    // The blank put in front lets a word in column 1 be found as well. The searches need a blank
    // before the word because the caption "Self-resonant" contains the letters nan.
    const std::string line = " " + row_text(row);
    EXPECT_EQ(line.find(" nan"), std::string::npos) << row;
    EXPECT_EQ(line.find(" inf"), std::string::npos) << row;
  }
  // Key 6 lengthens the coil further and forces a second pass on the impossible design before Q is
  // read.
  EXPECT_EQ(run_script("E3\n25\n10\n4000\n50\n50\n10\n7\n6Q"), Outcome::kQuit)
      << "the program goes on working";
  // Ground loss of -36.57 ohms: the quarter-wave reference divides by zero.
  // RT = 3.8683 + 3.2560 + 0.0267 - 36.57 = -29.419, so EFF1 = -13.15 %.
  run_script("E3\n25\n10\n100\n50\n50\n-36.57\n7\n");
  // Both the quarter-wave efficiency and the loss relative to it lack their reference and show
  // dashes. The efficiency of the antenna itself can be calculated, and its negative value is
  // shown as it is.
  EXPECT_EQ(text(38, 22, 8), "     ---");
  EXPECT_EQ(text(38, 21, 8), "     ---");
  EXPECT_EQ(text(38, 20, 8), "  -13.15");
}

}  // namespace
}  // namespace flow
