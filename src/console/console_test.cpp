// The console's window, cursor, attribute, wrap and scroll behaviour, key
// reads and the line editor with its numeric read, cell by cell.
#include "console/console.h"

#include <gtest/gtest.h>

#include <string>

#include "console/headless_terminal.h"
#include "tests/support/grid_text.h"

namespace console {
namespace {

using namespace colour;

// Gives each test a fresh console on a scripted terminal. Tests queue keys in term, call con, and
// then inspect the grid that the console wrote.
class ConsoleTest : public ::testing::Test {
 protected:
  // Text of screen row `row`, columns `from` to `to`.
  std::string row_text(int row, int from = 1, int to = kColumns) const {
    return testutil::row_text(con.grid(), row, from, to);
  }
  Attr attr_at(int col, int row) const { return con.grid().at(col, row).attr; }

  // Declared before con, which keeps a reference to it: members are built in this order and
  // destroyed in reverse.
  HeadlessTerminal term;
  Console con{term};
};

constexpr Attr kGreyOnBlack{kLightGrey, kBlack, false};

TEST_F(ConsoleTest, StartsBlankGreyOnBlackWithWholeScreenWindow) {
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kColumns; ++col) {
      // An assertion that ends the test avoids up to 2000 failure messages, one per cell.
      ASSERT_EQ(con.grid().at(col, row), (Cell{' ', kGreyOnBlack}));
    }
  }
  EXPECT_EQ(con.attr(), kGreyOnBlack);
  // go_to ignores a position outside the window, so reaching (80, 25) shows that the window spans
  // the whole screen.
  con.go_to(80, 25);
  EXPECT_EQ(con.where_x(), 80);
  EXPECT_EQ(con.where_y(), 25);
}

TEST_F(ConsoleTest, WindowIgnoresInvalidRectangles) {
  // A valid window that differs from the default comes first. window() checks the whole rectangle
  // before it assigns anything, so a refused call leaves these bounds in place.
  con.window(3, 4, 10, 6);
  const struct {
    const char* name;
    int x1, y1, x2, y2;
  } bad[] = {
      {"x1 zero", 0, 1, 10, 2}, {"x2 past 80", 1, 1, 81, 2},  {"x1 > x2", 10, 1, 9, 2},
      {"y1 zero", 1, 0, 10, 2}, {"y2 past 25", 1, 1, 10, 26}, {"y1 > y2", 1, 5, 10, 4},
  };
  for (const auto& b : bad) {
    SCOPED_TRACE(b.name);
    con.window(b.x1, b.y1, b.x2, b.y2);
    con.go_to(1, 1);
    con.write("#");
    EXPECT_EQ(con.grid().at(3, 4).ch, '#') << "window must still start at (3,4)";
  }
}

TEST_F(ConsoleTest, ClrscrFillsOnlyTheWindowInTheCurrentAttribute) {
  con.window(5, 2, 8, 3);
  con.set_background(kBlue);
  con.set_foreground(kYellow);
  con.clear();
  const Attr yellow_on_blue{kYellow, kBlue, false};
  // The scan goes one row and two columns beyond the window on each side, so a fill that spills
  // over its edge shows up.
  for (int row = 1; row <= 4; ++row) {
    for (int col = 3; col <= 10; ++col) {
      const bool inside = col >= 5 && col <= 8 && row >= 2 && row <= 3;
      EXPECT_EQ(attr_at(col, row), inside ? yellow_on_blue : kGreyOnBlack) << col << "," << row;
    }
  }
  EXPECT_EQ(con.where_x(), 1);
  EXPECT_EQ(con.where_y(), 1);
}

TEST_F(ConsoleTest, GotoxyIsWindowRelativeAndIgnoredOutside) {
  con.window(11, 6, 20, 8);
  // Column 11 + 3 - 1 = 13 and row 6 + 2 - 1 = 7.
  con.go_to(3, 2);
  con.write("A");
  EXPECT_EQ(con.grid().at(13, 7).ch, 'A');
  // These are the first positions past each edge of a window 10 columns wide and 3 rows high.
  const int outside[][2] = {{0, 1}, {11, 1}, {1, 0}, {1, 4}};
  for (const auto& xy : outside) {
    // Starting from (2, 2) tells an ignored call from one that clamps to the nearest edge.
    con.go_to(2, 2);
    con.go_to(xy[0], xy[1]);
    EXPECT_EQ(con.where_x(), 2);
    EXPECT_EQ(con.where_y(), 2);
  }
}

TEST_F(ConsoleTest, TextcolorAndBackgroundTakeTheirModuli) {
  // 142 is 128 + 14: modulo 16 it gives colour 14, and being at least 16 it turns blinking on.
  // Background 12 modulo 8 is 4. The last case follows a blinking one, so it also shows that a low
  // number turns blinking off.
  const struct {
    int fg_arg, bg_arg;
    Attr expected;
  } cases[] = {
      {14, 1, {14, 1, false}}, {142, 7, {14, 7, true}}, {15, 12, {15, 4, false}},
      {16, 0, {0, 0, true}},   {31, 9, {15, 1, true}},  {0, 8, {0, 0, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fg_arg);
    con.set_foreground(c.fg_arg);
    con.set_background(c.bg_arg);
    EXPECT_EQ(con.attr(), c.expected);
  }
}

TEST_F(ConsoleTest, WriteWrapsAtTheWindowEdgeAndScrollsAtItsBottom) {
  con.window(1, 10, 5, 11);
  con.set_background(kBlue);
  con.clear();
  // The first five letters fill row 10, and "f" finds the cursor past column 5 and moves to row
  // 11.
  con.write("abcdefgh");
  EXPECT_EQ(row_text(10, 1, 6), "abcde ");
  EXPECT_EQ(row_text(11, 1, 6), "fgh   ");
  con.set_background(kGreen);
  con.write("ij");  // fills row 11; the next character scrolls
  EXPECT_EQ(row_text(11, 1, 5), "fghij");
  // "k" meets the pending wrap on the last row, so row 11 is copied to row 10 and blanked before
  // "k" is stored.
  con.write("klmn");
  EXPECT_EQ(row_text(10, 1, 5), "fghij");
  EXPECT_EQ(row_text(11, 1, 5), "klmn ");
  // "klmn" ends in column 4, so the colour of cell 5 comes from the blanking and not from a
  // written character.
  EXPECT_EQ(attr_at(5, 11).bg, kGreen) << "the new row is blank in the current attribute";
  EXPECT_EQ(attr_at(6, 11), kGreyOnBlack) << "scrolling stays inside the window";
}

TEST_F(ConsoleTest, LastCellOfAOneRowWindowStaysVisibleUntilTheNextCharacter) {
  con.window(1, 23, 80, 23);
  con.set_background(kBlue);
  con.clear();
  con.write(std::string(79, '.') + "X");
  EXPECT_EQ(con.grid().at(80, 23).ch, 'X');
  con.set_background(kLightGrey);
  // With one row there is nothing to copy up: the pending wrap just blanks row 23 in the new
  // background, then "Y" goes into column 1.
  con.write("Y");
  EXPECT_EQ(row_text(23), "Y" + std::string(79, ' '));
  EXPECT_EQ(attr_at(2, 23).bg, kLightGrey);
  EXPECT_EQ(row_text(22), std::string(80, ' ')) << "row above the window untouched";
}

TEST_F(ConsoleTest, WritelnMovesToTheNextRowAndScrollsWithoutErasing) {
  con.window(1, 1, 80, 2);
  con.writeln("one");
  con.write("two");
  EXPECT_EQ(row_text(1, 1, 3), "one");
  EXPECT_EQ(row_text(2, 1, 3), "two");
  // Even with no text the line is ended, and on the window's last row that scrolls.
  con.writeln();
  EXPECT_EQ(row_text(1, 1, 3), "two");
  EXPECT_EQ(row_text(2, 1, 3), "   ");
  EXPECT_EQ(con.where_x(), 1);
  EXPECT_EQ(con.where_y(), 2);
}

TEST_F(ConsoleTest, WritelnAfterTheLastCellEndsOnlyOneLine) {
  con.window(1, 1, 4, 3);
  con.write("abcd");
  // The cursor waits at column 5 of a 4-column window. new_line() resets the column and steps down
  // once, which also uses up the pending wrap, so "e" lands in row 2 and not row 3.
  con.writeln();
  con.write("e");
  EXPECT_EQ(row_text(2, 1, 1), "e");
}

TEST_F(ConsoleTest, WriteRealIsRightAlignedAtTheCursor) {
  con.go_to(38, 6);
  con.set_foreground(kYellow);
  // "27.64" has five characters, so three blanks pad it to the 8 columns 38 to 45. The padding is
  // written in the current attribute too, which the check of column 38 relies on.
  con.write_real(27.64231, 8, 2);
  EXPECT_EQ(row_text(6, 38, 45), "   27.64");
  EXPECT_EQ(attr_at(38, 6).fg, kYellow);
  EXPECT_EQ(con.where_x(), 46);
}

TEST_F(ConsoleTest, ReadkeyGivesZeroThenTheScanCode) {
  term.press(Key::ch('a'));
  term.press(Key::scan(scan::kUp));
  term.press(Key::ch('Q'));
  EXPECT_EQ(con.read_key(), 'a');
  EXPECT_EQ(con.read_key(), 0);
  // This call takes no key from the terminal. It returns the scan code kept by the call before, 72
  // for the up arrow, which as a character is 'H'.
  EXPECT_EQ(con.read_key(), 'H');
  EXPECT_EQ(con.read_key(), 'Q');
  EXPECT_THROW(con.read_key(), InputEnded);
}

TEST_F(ConsoleTest, ReadkeySkipsCharactersThatAreNotAscii) {
  // The two forms of a character outside ASCII are a key of its own kind and a plain character
  // code of 128 or more; 0xE9 is 233.
  term.press(Key::not_ascii());
  term.press(Key::ch(0xE9));
  term.press(Key::ch('q'));
  EXPECT_EQ(con.read_key(), 'q');
  EXPECT_EQ(term.keys_left(), 0u);
}

TEST_F(ConsoleTest, ReadkeyDoesNotEcho) {
  term.type("xyz");
  con.read_key();
  EXPECT_EQ(row_text(1, 1, 3), "   ");
}

TEST(Upcase, FoldsOnlyLowerCaseLetters) {
  // The characters just outside the letter ranges are included: '`' and '{' around a to z, '@' and
  // '[' around A to Z. A range that is off by one would change or miss one of them.
  const std::string in = "azAZ09 {`@[\x7f";
  const std::string out = "AZAZ09 {`@[\x7f";
  for (std::size_t i = 0; i < in.size(); ++i) EXPECT_EQ(upcase(in[i]), out[i]) << i;
}

// The numeric read, on a one-row prompt window like the program's.
class ReadRealTest : public ConsoleTest {
 protected:
  void SetUp() override {
    con.window(1, 25, 80, 25);
    con.set_background(kRed);
    con.set_foreground(kLightGreen);
    // Has to follow the colour calls, because clearing fills the row with the attribute current at
    // that moment.
    con.clear();
  }
  // Reads one real; returns the value, or NaN-free sentinel with status.
  struct Read {
    double value;
    int status;
  };
  Read read() {
    // The value must be read before the status, since the status belongs to that read and is reset
    // when fetched.
    const double v = con.read_real();
    return {v, con.error_status()};
  }
};

TEST_F(ReadRealTest, TokensFromTypedLines) {
  const struct {
    const char* typed;
    double value;
    int status;
  } cases[] = {
      {"7\n", 7, 0},      {"  -3.5  \n", -3.5, 0}, {"1e2\n", 100, 0}, {"abc\n", 0, 106},
      {"1,5\n", 0, 106},  {"--2\n", 0, 106},       {"inf\n", 0, 106}, {"nan\n", 0, 106},
      {"0x10\n", 0, 106}, {"1e999\n", 0, 106},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // A new console for each case keeps a line left over from one case from feeding the next.
    HeadlessTerminal t;
    Console fresh(t);
    t.type(c.typed);
    const double v = fresh.read_real();
    EXPECT_EQ(v, c.value);
    EXPECT_EQ(fresh.error_status(), c.status);
    EXPECT_EQ(fresh.error_status(), 0) << "reading the status resets it";
  }
}

TEST_F(ReadRealTest, TwoNumbersOnOneLineFeedTwoReads) {
  term.type("10 20\n");
  EXPECT_EQ(read().value, 10);
  // The first read runs the editor up to Enter and keeps the whole line, so the second read finds
  // "20" there without asking for a key.
  EXPECT_EQ(term.keys_left(), 0u);
  const Read second = read();
  EXPECT_EQ(second.value, 20);
  EXPECT_EQ(second.status, 0);
  term.type("30\n");
  EXPECT_EQ(read().value, 30) << "the line end left over is skipped";
}

TEST_F(ReadRealTest, NumberThenWordFailsOnTheWordAndKeepsTheRest) {
  term.type("10 abc 5\n");
  EXPECT_EQ(read().value, 10);
  // The token is taken out of the line before it is parsed, so a failed read still moves past
  // "abc" and the next one starts at "5".
  const Read bad = read();
  EXPECT_EQ(bad.status, 106);
  EXPECT_EQ(bad.value, 0);
  EXPECT_EQ(read().value, 5);
}

TEST_F(ReadRealTest, EmptyLinesAskForAnotherWithoutFailing) {
  // A line of nothing but blanks yields no token, so the loop asks for another line without trying
  // to parse anything, and the error status stays 0.
  term.type("\n   \n4\n");
  const Read r = read();
  EXPECT_EQ(r.value, 4);
  EXPECT_EQ(r.status, 0);
}

TEST_F(ReadRealTest, EnterEchoesALineEndThatBlanksTheOneRowWindow) {
  con.write("Prompt ");
  term.type("12");
  term.press(Key::ch(13));
  read();
  // Enter moves to a new line, which in a one-row window scrolls the row away, prompt and typed
  // digits included.
  EXPECT_EQ(row_text(25), std::string(80, ' '));
  EXPECT_EQ(attr_at(1, 25).bg, kRed);
}

TEST_F(ReadRealTest, TypedCharactersEchoInTheCurrentColours) {
  con.write("P ");
  term.type("3.5");
  // There is no Enter among the keys, so the editor is still waiting when they run out. The
  // exception leaves the echo on the grid, where it can be examined.
  EXPECT_THROW(con.read_real(), InputEnded);
  EXPECT_EQ(row_text(25, 1, 6), "P 3.5 ");
  EXPECT_EQ(attr_at(3, 25), (Attr{kLightGreen, kRed, false}));
}

TEST_F(ReadRealTest, EditingKeys) {
  // Key 10 counts as an ignored control key here, as the editor ends a line on key 13. The '\n'
  // that other tests pass to type() does end the line.
  const struct {
    const char* name;
    std::vector<Key> keys;
    double value;
    const char* echo;  // prompt row before Enter, first 6 columns
  } cases[] = {
      {"backspace deletes the last character",
       {Key::ch('1'), Key::ch('2'), Key::ch(8), Key::ch('3')},
       13,
       "13    "},
      {"backspace on an empty line does nothing",
       {Key::ch(8), Key::ch(8), Key::ch('4')},
       4,
       "4     "},
      {"escape deletes the whole line",
       {Key::ch('9'), Key::ch('9'), Key::ch(27), Key::ch('5')},
       5,
       "5     "},
      {"control keys are ignored",
       {Key::ch('6'), Key::ch(9), Key::ch(1), Key::ch(10), Key::ch('7')},
       67,
       "67    "},
      {"keys without a character are ignored",
       {Key::ch('8'), Key::scan(scan::kLeft), Key::scan(scan::kDelete), Key::ch('1')},
       81,
       "81    "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The keys are played twice because Enter would wipe the echo from the one-row window: first
    // without it to see the echo, then on another console with it to get the value.
    HeadlessTerminal t(c.keys);
    Console fresh(t);
    fresh.window(1, 25, 80, 25);
    EXPECT_THROW(fresh.read_real(), InputEnded);
    std::string echo;
    for (int col = 1; col <= 6; ++col) echo += fresh.grid().at(col, 25).ch;
    EXPECT_EQ(echo, c.echo);
    t.press(Key::ch(13));
    HeadlessTerminal t2(c.keys);
    t2.press(Key::ch(13));
    Console again(t2);
    EXPECT_EQ(again.read_real(), c.value);
  }
}

TEST_F(ReadRealTest, ACharacterThatIsNotAsciiMakesItsTokenInvalid) {
  // The '?' has to stay in the line. If the character were dropped, a decimal mark typed as a
  // middle dot would turn "2·5" into 25, and a typographic minus would turn -20 into 20, with no
  // error.
  const Key n = Key::not_ascii();
  const struct {
    const char* name;
    std::vector<Key> keys;
    const char* echo;
  } cases[] = {
      {"middle dot as decimal mark", {Key::ch('2'), n, Key::ch('5')}, "2?5"},
      {"minus sign", {n, Key::ch('2'), Key::ch('0')}, "?20"},
      {"a raw byte of 128 or more", {Key::ch('2'), Key::ch(0xE9), Key::ch('2')}, "2?2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessTerminal t(c.keys);
    // Supplies a second token and Enter, to show that the bad token does not spoil the rest of the
    // line.
    t.type(" 7\n");
    Console fresh(t);
    fresh.window(1, 25, 80, 25);
    fresh.write("P ");
    EXPECT_EQ(fresh.read_real(), 0);
    EXPECT_EQ(fresh.error_status(), 106);
    EXPECT_EQ(fresh.read_real(), 7) << "the rest of the line is read as usual";
    EXPECT_EQ(fresh.error_status(), 0);
  }
  // The second pass leaves out Enter, so the echo is still there to compare; it starts in column
  // 3, after "P ".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessTerminal t(c.keys);
    Console fresh(t);
    fresh.window(1, 25, 80, 25);
    fresh.write("P ");
    EXPECT_THROW(fresh.read_real(), InputEnded);
    std::string echo;
    for (int col = 3; col <= 5; ++col) echo += fresh.grid().at(col, 25).ch;
    EXPECT_EQ(echo, c.echo);
  }
}

TEST_F(ReadRealTest, TypedUtf8NumbersAreInvalid) {
  term.type("2\u00b75 \u221220 7\n");  // 2·5, −20 (U+2212), 7
  // Three keys for "2·5", three for "−20", one for "7", two blanks and Enter make 10. Counted in
  // UTF-8 bytes there would be more.
  EXPECT_EQ(term.keys_left(), 10u) << "one key per character";
  // Declarators in one declaration are initialised from left to right, so the three reads take the
  // tokens in the order typed.
  const Read dot = read(), minus = read(), seven = read();
  EXPECT_EQ(dot.status, 106);
  EXPECT_EQ(minus.status, 106);
  EXPECT_EQ(seven.value, 7);
  EXPECT_EQ(seven.status, 0);
}

// The one-row prompt line with a prompt of 44 columns: 36 cells are left,
// one of them for the cursor.
class LongLineTest : public ReadRealTest {
 protected:
  void SetUp() override {
    // Must run before the prompt is written, as it clears the window and sends the cursor back to
    // column 1.
    ReadRealTest::SetUp();
    con.write(kPrompt);
  }
  // Types `keys` and returns the prompt row as it is then.
  std::string after(const std::string& keys) {
    // Pressing character codes one by one lets a test put '\b' in the string as the Backspace key,
    // code 8.
    for (char c : keys) term.press(Key::ch(static_cast<unsigned char>(c)));
    EXPECT_THROW(con.read_real(), InputEnded);
    return row_text(25);
  }
  static constexpr const char* kPrompt = " Enter ground loss resistance, ohms ......  ";
  static constexpr int kField = 45;  // first column after the prompt
};

TEST_F(LongLineTest, WindowShowsTheEndOfTheLine) {
  // 42 characters are typed and 35 fit, so the first 7 ones are hidden and 33 ones with "23"
  // remain. The last cell, column 80, stays blank for the cursor.
  const std::string row = after(std::string(40, '1') + "23");
  EXPECT_EQ(row.substr(0, kField - 1), kPrompt) << "the prompt stays";
  EXPECT_EQ(row.substr(kField - 1), std::string(33, '1') + "23 ");
  EXPECT_EQ(term.cursor_col(), 80);
}

TEST_F(LongLineTest, BackspaceBringsHiddenCharactersBack) {
  // 40 ones less 25 leave 15, and the "2" makes 16 characters. The other 20 of the 36 cells must
  // be blank again, although the longer line had filled 35 of them.
  const std::string typed = std::string(40, '1') + std::string(25, '\b') + "2";
  const std::string row = after(typed);
  EXPECT_EQ(row.substr(kField - 1), std::string(15, '1') + "2" + std::string(20, ' '));
  EXPECT_EQ(term.cursor_col(), kField + 16);
  term.press(Key::ch(13));
  // The typed line outlived the exception in the console's buffer, so this read takes its token
  // from there straight away.
  EXPECT_EQ(con.read_real(), 1111111111111112.0);
  EXPECT_EQ(con.error_status(), 0);
}

// Records the prompt row, the cursor and the edited line at every show.
class RecordingTerminal : public Terminal {
 public:
  struct Frame {
    std::string row;
    int cursor_col;
    std::string line;
  };
  explicit RecordingTerminal(std::string keys) : keys_(std::move(keys)) {}
  // The console shows the grid before it waits for a key, so a frame holds the state after the
  // keys read so far. The row argument is left unnamed because the tests use row 25.
  void show(const Grid& grid, int col, int) override {
    Frame f{"", col, std::string(console->line_being_edited())};
    for (int c = 1; c <= kColumns; ++c) f.row += grid.at(c, 25).ch;
    frames.push_back(f);
  }
  Key read_key() override {
    // Running out of keys has to throw, because the editor loops until it gets Enter.
    if (next_ >= keys_.size()) throw InputEnded();
    return Key::ch(static_cast<unsigned char>(keys_[next_++]));
  }
  // Set after construction, since the console itself needs the terminal first. show() uses it
  // unchecked, so it must be set before anything is shown.
  const Console* console = nullptr;
  std::vector<Frame> frames;

 private:
  std::string keys_;
  std::size_t next_ = 0;
};

// The keys take the line through its cases: 50 characters overflow the field, 33 deletions bring
// it down to 17, 60 more overflow it again and Esc empties it. Then "42" gets five deletions,
// three of them on an empty line. Esc and "42" are separate literals because "\x1b42" would be
// read as one long hex escape.
TEST(LineEditorView, VisibleTextIsAlwaysTheEndOfTheLine) {
  // A 44-column prompt leaves 36 cells, 35 for text and one for the cursor.
  const std::string keys = std::string(50, 'x') + "\b\b\b" + std::string(30, '\b') +
                           std::string(60, 'y') + "\x1b" + "42" + std::string(5, '\b') + "5";
  RecordingTerminal term(keys);
  Console con(term);
  term.console = &con;
  con.window(1, 25, 80, 25);
  con.write(std::string(44, '>'));
  EXPECT_THROW(con.read_real(), InputEnded);
  // One frame comes before each key, plus one before the wait that finds no key left.
  ASSERT_EQ(term.frames.size(), keys.size() + 1);
  std::string line;  // the line typed so far, kept here from the keys
  for (std::size_t i = 0; i < term.frames.size(); ++i) {
    const RecordingTerminal::Frame& f = term.frames[i];
    SCOPED_TRACE("after " + std::to_string(i) + " keys: " + line);
    EXPECT_EQ(f.line, line);
    const std::size_t shown = line.size() < 35 ? line.size() : 35;
    EXPECT_EQ(f.cursor_col, 45 + static_cast<int>(shown));
    EXPECT_EQ(f.row, std::string(44, '>') + line.substr(line.size() - shown) +
                         std::string(36 - shown, ' '));
    // The last frame has no key after it, and it has been checked by now.
    if (i == keys.size()) break;
    const char c = keys[i];
    // Repeats the editor's rules independently. The line peaks at 77 characters, so the limit of
    // 126 needs no place here.
    if (c == '\b') {
      if (!line.empty()) line.pop_back();
    } else if (c == '\x1b') {
      line.clear();
    } else {
      line += c;
    }
  }
}

TEST_F(ReadRealTest, PromptFillingTheRowPutsTheFieldOnTheNextRow) {
  // Fills the row and leaves a wrap pending. Starting the field carries that wrap out, and in a
  // one-row window this scrolls the prompt away and begins the field in column 1.
  con.write(std::string(80, '.'));
  term.type("75");
  EXPECT_THROW(con.read_real(), InputEnded);
  EXPECT_EQ(row_text(25), "75" + std::string(78, ' '));
}

TEST_F(ReadRealTest, LineHoldsAtMost126Characters) {
  // The last four ones are dropped, but Enter is accepted on a full line because the length limit
  // applies to characters alone.
  term.type(std::string(130, '1') + "\n");
  const double v = con.read_real();
  EXPECT_EQ(con.error_status(), 0);
  EXPECT_DOUBLE_EQ(v, 1.1111111111111111e125);  // 126 ones
}

TEST_F(ReadRealTest, BackspaceAcrossAWrappedRowErasesThePreviousRow) {
  con.window(1, 20, 5, 21);
  con.clear();
  // In a window 5 columns wide the "6" falls on row 21. The two deletions then cross back, so cell
  // 5 of row 20 has to be blanked as well.
  term.type("123456");
  term.press(Key::ch(8));
  term.press(Key::ch(8));
  EXPECT_THROW(con.read_real(), InputEnded);
  EXPECT_EQ(row_text(20, 1, 5), "1234 ");
  EXPECT_EQ(row_text(21, 1, 5), "     ");
}

}  // namespace
}  // namespace console
