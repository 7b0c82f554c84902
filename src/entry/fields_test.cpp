// The eight input fields: texts and colours of the bottom lines, limits,
// the echo in the header area, and read-and-retry on bad numbers.
#include "entry/fields.h"

#include <gtest/gtest.h>

#include <string>

#include "console/headless_terminal.h"
#include "display/input_table.h"
#include "tests/support/grid_text.h"

namespace entry {
namespace {

using console::Attr;
using model::Input;
using namespace console::colour;

class FieldsTest : public ::testing::Test {
 protected:
  // Columns count from 1 and `to` is included, so 1 to 10 gives ten characters. The row comes
  // first here, but the column comes first in attr_at.
  std::string row_text(int row, int from = 1, int to = console::kColumns) const {
    return testutil::row_text(con.grid(), row, from, to);
  }
  static std::string padded(std::string s) { return testutil::padded(std::move(s)); }
  Attr attr_at(int col, int row) const { return con.grid().at(col, row).attr; }

  // Members are built in the order they are declared, so `term` has to stand before `con`, which
  // is constructed from it.
  console::HeadlessTerminal term;
  console::Console con{term};
  model::Design d;
};

struct FieldText {
  Input input;
  const char* hint;
  const char* prompt;
};

// The texts are written out in full instead of being read from the table of inputs, so a changed
// word there fails here. Trailing blanks count too: the cursor column is worked out from the
// prompt's length.
const FieldText kTexts[] = {
    {Input::kHA, " 1 foot = 0.305 metres.  Overall height includes length of loading coil.",
     " Enter overall antenna height, metres ....   "},
    {Input::kDIA1, " 1 inch = 25.4 mm.  If not circular enter an approximate equivalent diameter.",
     " Enter diameter of conductor or mast below the coil, millimetres ....  "},
    {Input::kDIA2, " 1 inch = 25.4 mm.  If an antenna element tapers enter its average diameter.",
     " Enter diameter of antenna wire, rod or whip above the coil, mm ...  "},
    {Input::kCL, " Coil lengths greater than 1/4 of antenna height not recommended.",
     " Enter length of loading coil, millimetres ....   "},
    {Input::kCD, " Coil diameter is the distance between diametrically opposite wire centres.",
     " Enter coil diameter, millimetres ....  "},
    {Input::kK, " Coil height is height of its midpoint above ground.  Enter from 0 to 100%",
     " Enter coil height as a percent of antenna height available ....  "},
    {Input::kRG, " Excellent < 2,   Good = 4,   Mediocre = 8,   Poor = 16,   Bad > 32 ohms.",
     " Enter input resistance of ground electrode system, ohms .... "},
    {Input::kF, " Lowest frequency accepted is 0.1 MHz.", " Enter operating frequency, MHz ....  "},
};

// No key is typed, so the read inside enter_field ends with InputEnded and the grid stays as the
// user would see it while the field waits.
TEST_F(FieldsTest, HintPromptAndColoursWhileWaiting) {
  for (const FieldText& t : kTexts) {
    SCOPED_TRACE(t.prompt);
    // Each field gets a screen of its own; on a shared one the height field's note or an earlier
    // prompt could hide a line that was not drawn.
    console::HeadlessTerminal keys;
    console::Console c(keys);
    model::Design design;
    EXPECT_THROW(enter_field(c, design, t.input), console::InputEnded);
    auto text = [&](int row) { return testutil::row_text(c.grid(), row); };
    if (t.input == Input::kHA) {
      EXPECT_EQ(text(23),
                padded(" The program automatically limits overall height to 0.24 wavelengths."));
      // Column 80 lies beyond the end of the text, so this proves that the notice colours the
      // whole line and not just its words.
      EXPECT_EQ(c.grid().at(80, 23).attr, (Attr{kBlack, kLightGrey, false}));
    } else {
      EXPECT_EQ(text(23), std::string(80, ' '));
      EXPECT_EQ(c.grid().at(1, 23).attr, (Attr{kWhite, kBlue, false}));
    }
    EXPECT_EQ(text(24), padded(t.hint));
    EXPECT_EQ(c.grid().at(80, 24).attr, (Attr{kBlack, kLightGrey, false}));
    EXPECT_EQ(text(25), padded(t.prompt));
    EXPECT_EQ(c.grid().at(1, 25).attr, (Attr{kLightGreen, kRed, false}));
    // The cursor waits right behind the prompt, trailing blanks included: the height prompt has 45
    // characters, so the cursor stands in column 46.
    EXPECT_EQ(keys.cursor_col(), static_cast<int>(std::string(t.prompt).size()) + 1);
    EXPECT_EQ(keys.cursor_row(), 25);
  }
}

// Each case types one number into a fresh design and checks both results of the field: the value
// stored after the typed limits, and the text echoed in the header. The two can differ, as the
// echo is rounded: 100.5 is stored as typed but shown as 101.
TEST_F(FieldsTest, LimitsAndEchoes) {
  const struct {
    const char* name;
    Input input;
    const char* typed;
    double stored;
    // Place of the echo's first character, leading blanks included. At 1e9 the text 1000000000.0
    // would need columns 70 to 81, so the row holds ten digits and a > in column 80.
    int col, row;
    const char* echo;
  } cases[] = {
      {"height typed", Input::kHA, "3", 3, 27, 1, "    3.00"},
      {"height 0 becomes 0.05", Input::kHA, "0", 0.05, 27, 1, "    0.05"},
      {"height 0.07 kept", Input::kHA, "0.07", 0.07, 27, 1, "    0.07"},
      {"height 0.05 kept", Input::kHA, "0.05", 0.05, 27, 1, "    0.05"},
      {"lower dia 0.5 becomes 1", Input::kDIA1, "0.5", 1, 27, 2, "     1.0"},
      {"lower dia 1.0 kept", Input::kDIA1, "1.0", 1, 27, 2, "     1.0"},
      {"upper dia typed", Input::kDIA2, "10", 10, 27, 3, "    10.0"},
      {"upper dia negative", Input::kDIA2, "-4", 1, 27, 3, "     1.0"},
      {"coil length 3 becomes 5", Input::kCL, "3", 5, 27, 4, "       5"},
      {"coil length 5 kept", Input::kCL, "5", 5, 27, 4, "       5"},
      {"coil length rounds", Input::kCL, "100.5", 100.5, 27, 4, "     101"},
      {"coil dia 4.9 becomes 5", Input::kCD, "4.9", 5, 70, 1, "     5.0"},
      {"coil height 0 becomes 0.1", Input::kK, "0", 0.1, 70, 2, "     0.1"},
      {"coil height 100 becomes 99.9", Input::kK, "100", 99.9, 70, 2, "    99.9"},
      {"coil height negative", Input::kK, "-20", 0.1, 70, 2, "     0.1"},
      {"coil height 99.9 kept", Input::kK, "99.9", 99.9, 70, 2, "    99.9"},
      {"ground -3 kept", Input::kRG, "-3", -3, 70, 3, "    -3.0"},
      {"ground 0 kept", Input::kRG, "0", 0, 70, 3, "     0.0"},
      {"ground huge kept, cut at the row's end", Input::kRG, "1e9", 1e9, 70, 3, "1000000000>"},
      {"frequency 0 becomes 0.1", Input::kF, "0", 0.1, 70, 4, "    0.10"},
      {"frequency 0.1 kept", Input::kF, "0.1", 0.1, 70, 4, "    0.10"},
      {"frequency typed", Input::kF, "7.1", 7.1, 70, 4, "    7.10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    console::HeadlessTerminal keys;
    console::Console cn(keys);
    model::Design design;
    keys.type(std::string(c.typed) + "\n");
    enter_field(cn, design, c.input);
    // Compared exactly: a value within the limits must come back as the very number typed, and a
    // held one as the limit itself.
    EXPECT_EQ(display::input_value(design, c.input), c.stored);
    const std::string echo(c.echo);
    // Cell by cell over the length of the expected text, as one echo is wider than the usual eight
    // characters; the leading blanks must carry the field's colours too.
    for (int i = 0; i < static_cast<int>(echo.size()); ++i) {
      const console::Cell& cell = cn.grid().at(c.col + i, c.row);
      EXPECT_EQ(cell.ch, echo[i]) << i;
      EXPECT_EQ(cell.attr, (Attr{kWhite, kRed, false}));
    }
    EXPECT_EQ(cn.grid().at(c.col - 1, c.row).ch, ' ') << "nothing left of the field";
  }
}

// enter_field clears the bottom lines when it starts, not when it ends, so the note and hint
// outlive the read. The prompt is gone after the typed line end, but its red background stays.
TEST_F(FieldsTest, AfterASuccessfulReadThePromptLineIsBlankAndTheHintsStay) {
  term.type("3\n");
  enter_field(con, d, Input::kHA);
  EXPECT_EQ(row_text(23, 1, 10), " The progr");
  EXPECT_EQ(row_text(24, 1, 10), " 1 foot = ");
  EXPECT_EQ(row_text(25), std::string(80, ' '));
  EXPECT_EQ(attr_at(1, 25).bg, kRed);
}

// The comma makes the whole word invalid; 3 is not taken as the number. The first script ends at
// the repeated prompt, the second goes on to a valid number, which alone reaches the design.
TEST_F(FieldsTest, BadNumberPromptsAgainWithoutAMessage) {
  term.type("3,5\n");
  EXPECT_THROW(enter_field(con, d, Input::kCD), console::InputEnded);
  EXPECT_EQ(row_text(25), padded(" Enter coil diameter, millimetres ....  "));
  EXPECT_EQ(row_text(23), std::string(80, ' ')) << "no message";
  console::HeadlessTerminal again;
  console::Console c2(again);
  again.type("3,5\n60\n");
  model::Design d2;
  enter_field(c2, d2, Input::kCD);
  EXPECT_EQ(d2.CD, 60);
}

// Both words come from one typed line, so the second read need not wait and no line end parts the
// two repeated prompts. Their 2 * 45 = 90 characters run past column 80, and the last 10 are what
// the line shows.
TEST_F(FieldsTest, TwoBadWordsWriteThePromptTwiceBehindEachOther) {
  term.type("abc def\n");
  EXPECT_THROW(enter_field(con, d, Input::kHA), console::InputEnded);
  const std::string prompt = " Enter overall antenna height, metres ....   ";
  const std::string twice = prompt + prompt;  // 90 characters on an 80-column line
  EXPECT_EQ(row_text(25), padded(twice.substr(80)));
}

// The rest of a typed line is kept in the console between fields. The second field therefore takes
// 20 without a new key, and only the third has to wait.
TEST_F(FieldsTest, TwoNumbersOnOneLineFeedTheNextField) {
  term.type("10 20\n");
  enter_field(con, d, Input::kHA);
  enter_field(con, d, Input::kDIA1);
  EXPECT_EQ(d.HA, 10);
  EXPECT_EQ(d.DIA1, 20);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_THROW(enter_field(con, d, Input::kDIA2), console::InputEnded)
      << "the line end left over is skipped and the next field waits";
}

// The word left behind the 10 is refused by the next field as soon as it has written its prompt,
// and the repeated prompt follows directly: 2 * 71 = 142 characters, of which the last 62 are left
// on the line.
TEST_F(FieldsTest, NumberThenWordMakesTheNextFieldAskTwice) {
  term.type("10 abc\n");
  enter_field(con, d, Input::kHA);
  EXPECT_THROW(enter_field(con, d, Input::kDIA1), console::InputEnded);
  const std::string prompt =
      " Enter diameter of conductor or mast below the coil, millimetres ....  ";
  const std::string twice = prompt + prompt;
  EXPECT_EQ(row_text(25), padded(twice.substr(80)));
}

// An empty line is skipped and not refused: the read goes on waiting, so the prompt that the line
// end removed is not written again.
TEST_F(FieldsTest, EnterOnAnEmptyLineWaitsOnABlankLine) {
  term.type("\n");
  EXPECT_THROW(enter_field(con, d, Input::kF), console::InputEnded);
  EXPECT_EQ(row_text(25), std::string(80, ' '));
}

// 42 lies within the typed limits of all eight inputs and comes back unchanged. The others must
// still have the 0 of a new design, which also shows that a field does not apply the limits of its
// neighbours: a held height would read 0.05.
TEST(FieldTable, EachFieldWritesItsOwnInputOnly) {
  for (int i = 0; i < model::kInputCount; ++i) {
    const auto input = static_cast<Input>(i);
    SCOPED_TRACE(i);
    console::HeadlessTerminal keys;
    console::Console c(keys);
    model::Design design;
    keys.type("42\n");
    enter_field(c, design, input);
    for (int other = 0; other < model::kInputCount; ++other) {
      EXPECT_EQ(display::input_value(design, static_cast<Input>(other)), other == i ? 42 : 0)
          << other;
    }
  }
}

}  // namespace
}  // namespace entry
