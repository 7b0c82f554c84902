// The encoder's bytes, read back by an ANSI terminal: every frame of long
// random runs is shown exactly (each character in its look, a blank in its
// background), on a terminal of exactly 80 x 25, a larger one, one without
// colour or background colour erase; and the bytes are the few a change
// needs: a move, one combined attribute code, the characters and the
// cursor's move back, with no reset after the update.
#include "console/frame_encoder.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/support/ansi_screen.h"

namespace console {
namespace {

struct TerminalSetup {
  const char* name;
  TerminalCodes codes;
  ColourMode mode;
  int rows, cols;
};

std::vector<TerminalSetup> setups() {
  TerminalCodes eight = testutil::ansi_codes();
  eight.back_colour_erase = false;
  return {
      {"sixteen colours, 80 x 25", testutil::ansi_codes(), ColourMode::kSixteen, 25, 80},
      {"sixteen colours, 100 x 30", testutil::ansi_codes(), ColourMode::kSixteen, 30, 100},
      {"eight colours, no bce, 80 x 25", eight, ColourMode::kEight, 25, 80},
      {"no colour, plain moves, 81 x 26", testutil::plain_codes(), ColourMode::kNone, 26, 81},
  };
}

// A grid changed at random: a few cells, a row, a rectangle or everything,
// from a small alphabet (blanks common) in any attribute.
class GridChanger {
 public:
  explicit GridChanger(unsigned seed) : random_(seed) {}
  void change(Grid& grid) {
    switch (pick(0, 9)) {
      case 0:
        for (int row = 1; row <= kRows; ++row) {
          for (int col = 1; col <= kColumns; ++col) grid.at(col, row) = cell();
        }
        break;
      case 1: {
        const int row = pick(1, kRows);
        const Cell c = cell();
        for (int col = pick(1, kColumns); col <= kColumns; ++col) grid.at(col, row) = c;
        break;
      }
      default:
        for (int n = pick(1, 12); n > 0; --n) grid.at(pick(1, kColumns), pick(1, kRows)) = cell();
    }
  }
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

 private:
  Cell cell() {
    static constexpr char kAlphabet[] = "    ab.7|-";
    Cell c;
    c.ch = kAlphabet[pick(0, sizeof kAlphabet - 2)];
    c.attr.fg = static_cast<std::uint8_t>(pick(0, 15));
    c.attr.bg = static_cast<std::uint8_t>(pick(0, 3) == 0 ? pick(0, 7) : 0);
    c.attr.blink = pick(0, 20) == 0;
    return c;
  }
  std::mt19937 random_;
};

TEST(FrameEncoder, EveryFrameIsShownExactly) {
  for (const TerminalSetup& s : setups()) {
    SCOPED_TRACE(s.name);
    FrameEncoder encoder(s.codes, s.mode);
    encoder.resize(s.rows, s.cols);
    const bool bce = s.codes.back_colour_erase;
    testutil::AnsiScreen screen(s.rows, s.cols, bce);
    GridChanger changer(7);
    Grid grid;
    for (int i = 0; i < 250; ++i) {
      SCOPED_TRACE(i);
      changer.change(grid);
      if (changer.pick(0, 50) == 0) encoder.forget();
      if (changer.pick(0, 80) == 0) screen.feed(encoder.text_page({"a notice", "of two lines"}));
      const int col = changer.pick(1, kColumns), row = changer.pick(1, kRows);
      screen.feed(encoder.frame(grid, col, row));
      ASSERT_EQ(screen.error(), "");
      ASSERT_EQ(screen.differences(grid, s.mode), "");
      ASSERT_EQ(screen.cursor_row(), row - 1);
      ASSERT_EQ(screen.cursor_col(), col - 1);
    }
    // Past the grid a larger terminal keeps its cleared look.
    for (int row = 0; row < s.rows; ++row) {
      for (int col = row < kRows ? kColumns : 0; col < s.cols; ++col) {
        const auto& cell = screen.at(row, col);
        EXPECT_EQ(cell.ch, ' ');
        EXPECT_EQ(cell.look.bg, bce && s.mode != ColourMode::kNone ? 0 : -1);
      }
    }
  }
}

// One cell in a new colour on the blank screen: the move there, the colour
// in one code, the character and the move back home; nothing more.
TEST(FrameEncoder, OneCellCostsAMoveOneCodeAndTheCharacter) {
  FrameEncoder encoder(testutil::ansi_codes(), ColourMode::kSixteen);
  Grid grid;
  const std::string first = encoder.frame(grid, 1, 1);
  EXPECT_EQ(first, "\x1b(B\x1b[m\x1b[37;40m\x1b[H\x1b[2J");  // drawn whole: cleared
  grid.at(10, 5) = Cell{'x', Attr{15, 1, false}};
  EXPECT_EQ(encoder.frame(grid, 1, 1), "\x1b[5;10H\x1b[97;44mx\x1b[H");
  EXPECT_EQ(encoder.frame(grid, 1, 1), "");  // nothing changed, nothing sent
  // The cells next to it in the same colour: a move and the characters, in
  // the colour still on.
  grid.at(11, 5) = Cell{'y', Attr{15, 1, false}};
  grid.at(12, 5) = Cell{'z', Attr{15, 1, false}};
  EXPECT_EQ(encoder.frame(grid, 13, 5), "\x1b[5;11Hyz");
}

// Attributes that go off need a reset, sent in the same code as the
// colours that follow it; a blank's foreground costs nothing.
TEST(FrameEncoder, AttributesChangeInOneCode) {
  FrameEncoder encoder(testutil::ansi_codes(), ColourMode::kEight);
  Grid grid;
  encoder.frame(grid, 1, 1);
  grid.at(1, 1) = Cell{'A', Attr{15, 4, false}};  // white on red: bold light grey
  EXPECT_EQ(encoder.frame(grid, 2, 1), "\x1b[1;41mA");
  grid.at(2, 1) = Cell{'b', Attr{7, 0, false}};  // light grey on black: bold goes off
  EXPECT_EQ(encoder.frame(grid, 3, 1), "\x1b[0;37;40mb");
  grid.at(3, 1) = Cell{' ', Attr{14, 0, false}};  // a yellow blank on black shows as before
  grid.at(40, 10) = Cell{' ', Attr{2, 0, true}};
  EXPECT_EQ(encoder.frame(grid, 3, 1), "");
}

// A row's end of blanks goes with one erase; on a wider terminal only when
// what the erase paints past column 80 looks as it did.
TEST(FrameEncoder, RowEndsOfBlanksAreErased) {
  for (const int cols : {80, 100}) {
    SCOPED_TRACE(cols);
    FrameEncoder encoder(testutil::ansi_codes(), ColourMode::kSixteen);
    encoder.resize(25, cols);
    Grid grid;
    for (int col = 1; col <= kColumns; ++col) grid.at(col, 3) = Cell{'a', Attr{7, 4, false}};
    encoder.frame(grid, 1, 1);
    for (int col = 5; col <= kColumns; ++col) grid.at(col, 3) = Cell{' ', Attr{7, 0, false}};
    EXPECT_EQ(encoder.frame(grid, 1, 1), "\x1b[3;5H\x1b[40m\x1b[K\x1b[H");
    for (int col = 5; col <= kColumns; ++col) grid.at(col, 3) = Cell{' ', Attr{7, 4, false}};
    const std::string red = encoder.frame(grid, 1, 1);
    EXPECT_EQ(red.find("\x1b[K") != std::string::npos, cols == 80) << red;
  }
}

// With auto margins that wrap at once, the bottom-right cell of a terminal
// of exactly 80 x 25 is never written: the screen would scroll.
TEST(FrameEncoder, TheLastCellOfAScreenThatWouldScrollIsLeftAlone) {
  TerminalCodes codes = testutil::ansi_codes();
  codes.wraps_late = false;
  FrameEncoder encoder(codes, ColourMode::kSixteen);
  Grid grid;
  encoder.frame(grid, 1, 1);
  grid.at(80, 25) = Cell{'x', Attr{7, 0, false}};
  grid.at(79, 25) = Cell{'w', Attr{7, 0, false}};
  EXPECT_EQ(encoder.frame(grid, 1, 1), "\x1b[25;79Hw\x1b[H");
}

}  // namespace
}  // namespace console
