// The data-screen regions: rows, colours, clearing, the message-line notice,
// clear_for_exit and write_heading.
#include "screens/regions.h"

#include <gtest/gtest.h>

#include "console/headless_terminal.h"

namespace screens {
namespace {

using console::Attr;
using console::Cell;
using namespace console::colour;

// Checks each region procedure by its effect on a screen of marked cells: an x that survives shows
// what was left alone, a blank in new colours shows what was cleared. Every test starts from that
// screen, selects a window or region, calls the procedure and reads back cells, cursor and current
// colours. Grid positions are screen positions, while cursor positions count from the window's top
// left corner.
class RegionsTest : public ::testing::Test {
 protected:
  // Fills the screen with 'x' on magenta, so clearing and colours show.
  void SetUp() override {
    con.set_background(kMagenta);
    con.clear();
    for (int row = 1; row <= console::kRows; ++row) {
      con.go_to(1, row);
      // The last row gets 79 characters, because filling its last cell would move the cursor on
      // and scroll the screen.
      con.write(std::string(row == console::kRows ? 79 : 80, 'x'));
    }
  }
  // Declared before the console, which is built on it: members are constructed in this order and
  // destroyed in reverse.
  console::HeadlessTerminal term;
  console::Console con{term};
};

TEST_F(RegionsTest, EachRegionSelectsItsRowsAndColours) {
  const struct {
    const char* name;
    void (*select)(console::Console&);
    int first, last, fg, bg;
    bool clears;
  } regions[] = {
      {"select_header_area", select_header_area, 1, 4, kWhite, kRed, false},
      {"select_results_area", select_results_area, 5, 22, kLightCyan, kBlue, false},
      {"select_message_line", select_message_line, 23, 23, kWhite, kBlue, true},
      {"select_hint_line", select_hint_line, 24, 24, kBlack, kLightGrey, true},
      {"select_prompt_line", select_prompt_line, 25, 25, kLightGreen, kRed, true},
  };
  for (const auto& r : regions) {
    SCOPED_TRACE(r.name);
    // Repaints what the previous region changed. That region's window still applies, so its rows
    // are refilled while the others keep their x.
    SetUp();
    r.select(con);
    EXPECT_EQ(con.attr(),
              (Attr{static_cast<std::uint8_t>(r.fg), static_cast<std::uint8_t>(r.bg), false}));
    EXPECT_EQ(con.where_x(), 1);
    EXPECT_EQ(con.where_y(), 1);
    for (int row = 1; row <= console::kRows; ++row) {
      const bool inside = row >= r.first && row <= r.last;
      const Cell& cell = con.grid().at(40, row);
      if (inside && r.clears) {
        EXPECT_EQ(cell, (Cell{' ', con.attr()})) << row;
      } else {
        // Selecting without clearing recolours nothing; the new colours apply to later writes.
        EXPECT_EQ(cell.ch, 'x') << row;
        EXPECT_EQ(cell.attr.bg, kMagenta) << row;
      }
    }
    con.write("#");
    EXPECT_EQ(con.grid().at(1, r.first).ch, '#');
    // For the header area this is 4 - 1 + 2 = 5, in a window of 4 rows.
    con.go_to(1, r.last - r.first + 2);  // one row past the region: ignored
    EXPECT_EQ(con.where_y(), 1);
  }
}

TEST_F(RegionsTest, NoticeFillsTheMessageLineBlackOnLightGrey) {
  select_message_line(con);
  show_notice(con, " Note");
  const Attr notice{kBlack, kLightGrey, false};
  EXPECT_EQ(con.grid().at(1, 23), (Cell{' ', notice}));
  EXPECT_EQ(con.grid().at(2, 23), (Cell{'N', notice}));
  EXPECT_EQ(con.grid().at(5, 23), (Cell{'e', notice}));
  EXPECT_EQ(con.grid().at(6, 23), (Cell{' ', notice}));
  EXPECT_EQ(con.grid().at(80, 23), (Cell{' ', notice}));
  EXPECT_EQ(con.grid().at(1, 22).ch, 'x') << "the results area is left alone";
  EXPECT_EQ(con.grid().at(1, 24).ch, 'x') << "the hint line is left alone";
  EXPECT_EQ(con.attr(), notice);
  EXPECT_EQ(con.where_x(), 6);
}

TEST_F(RegionsTest, ClearForExitClearsTheWholeScreen) {
  // With a one-row window in force, the whole screen clears only if the window is widened first.
  select_message_line(con);
  clear_for_exit(con);
  for (int row = 1; row <= console::kRows; ++row) {
    for (int col = 1; col <= console::kColumns; ++col) {
      ASSERT_EQ(con.grid().at(col, row), (Cell{' ', Attr{kLightGrey, kBlack, false}}));
    }
  }
  EXPECT_EQ(term.shows(), 1) << "the cleared screen is shown before the end";
}

TEST_F(RegionsTest, PrintlnWritesAYellowHeadingAndAnEmptyLine) {
  con.window(1, 1, 80, 24);
  con.set_background(kBlack);
  con.set_foreground(kLightCyan);
  con.clear();
  write_heading(con, "  Heading");
  con.write("body");
  EXPECT_EQ(con.grid().at(3, 1), (Cell{'H', Attr{kYellow, kBlack, false}}));
  EXPECT_EQ(con.grid().at(1, 2).ch, ' ');
  EXPECT_EQ(con.grid().at(1, 3), (Cell{'b', Attr{kLightCyan, kBlack, false}}));
}

TEST_F(RegionsTest, PrintlnOfAnEmptyStringGivesTwoEmptyLines) {
  // Setting the window also homes the cursor, which the fill left on row 25; two line ends then
  // take it from row 1 to row 3.
  con.window(1, 1, 80, 24);
  con.set_foreground(kWhite);
  write_heading(con, "");
  EXPECT_EQ(con.where_y(), 3);
  EXPECT_EQ(con.attr().fg, kLightCyan);
  EXPECT_EQ(con.grid().at(1, 1).ch, 'x') << "nothing is erased";
}

}  // namespace
}  // namespace screens
