// The data screen's label frames: exact rows, colours, blank value fields,
// and no scrolling.
#include "screens/frames.h"

#include <gtest/gtest.h>

#include <string>

#include "console/headless_terminal.h"
#include "tests/support/grid_text.h"

namespace screens {
namespace {

using console::Attr;
using namespace console::colour;

// Each test runs on its own fixture object, so it starts with a new terminal and grid and sees
// nothing drawn by another test.
class FramesTest : public ::testing::Test {
 protected:
  std::string row_text(int row) const { return testutil::row_text(con.grid(), row); }
  static std::string padded(std::string s) { return testutil::padded(std::move(s)); }

  // Must stay declared before con: members are built in order of declaration, and con is built on
  // term.
  console::HeadlessTerminal term;
  console::Console con{term};
};

TEST_F(FramesTest, HeaderLabelsLightGreenOnRedWithBlankValueFields) {
  draw_header_labels(con);
  const char* rows[] = {
      " H. Height overall, metres            J. Coil diameter, mm ..........",
      " L. Lower antenna dia, mm.            P. Coil height as percent of Ht",
      " U. Upper antenna dia, mm.            G. Ground loss resistance, ohms",
      " C. Coil length, mm ......            F. Frequency, megahertz .......",
  };
  for (int r = 1; r <= 4; ++r) {
    SCOPED_TRACE(r);
    // Whole rows are compared, so this also catches scrolling: a line end after the fourth label
    // line would move every label up one row.
    EXPECT_EQ(row_text(r), padded(rows[r - 1]));
    // All 80 columns are checked because the clear has to colour the cells beyond the text as
    // well.
    for (int col = 1; col <= 80; ++col) {
      EXPECT_EQ(con.grid().at(col, r).attr, (Attr{kLightGreen, kRed, false})) << col;
    }
    // Offsets count from 0 and columns from 1, so offset 26 is column 27 and offset 69 below is
    // column 70.
    EXPECT_EQ(row_text(r).substr(26, 8), "        ") << "left value field";
    EXPECT_EQ(row_text(r).substr(69, 8), "        ") << "right value field";
  }
  EXPECT_EQ(con.grid().at(1, 5).attr, (Attr{kLightGrey, kBlack, false})) << "row 5 untouched";
}

TEST_F(FramesTest, ResultLabelsLightCyanOnBlueInTheirColumns) {
  draw_result_labels(con);
  const char* captions[] = {
      "",
      "Overall antenna height",
      "Height of coil midpoint",
      "Coil inductance",
      "Number of turns on coil",
      "Coil wire diameter",
      "Self-resonant frequency of coil",
      "Coil Q",
      "",
      "Radiation resistance",
      "Coil wire loss",
      "Antenna conductor loss",
      "Feedpoint resistance",
      "Feedpoint reactance",
      "",
      "Radiating efficiency",
      "Loss relative to 1/4-wave vertical",
      "Efficiency of 1/4-wave vertical",
  };
  // Unit texts start at column 48, so the four blanks before AWG are columns 62-65; the wire gauge
  // is later written into 62-64.
  const char* units[] = {
      "",
      "wavelengths.",
      "metres above antenna base.",
      "micro-Henrys",
      "",
      "milli-metres =    AWG",
      "MHz, with self-capacitance.",
      "incl effect of self-capacitance.",
      "",
      "ohms transformed to feedpoint.",
      "ohms      ..     ..    ..",
      "ohms      ..     ..    ..",
      "ohms",
      "ohms",
      "",
      "percent.",
      "dB when both above same ground.",
      "percent when   ..   ..    ..",
  };
  for (int r = 1; r <= 18; ++r) {
    SCOPED_TRACE(r);
    const std::string caption = captions[r - 1];
    // For example, "Overall antenna height" has 22 characters, so 15 blanks make it end at column
    // 37. The ten blanks added below cover the value field, 38-45, and the two columns before the
    // unit.
    std::string expected = std::string(37 - caption.size(), ' ') + caption;
    if (caption.empty()) expected = std::string(37, ' ');
    expected += std::string(10, ' ') + units[r - 1];
    EXPECT_EQ(row_text(r + 4), padded(expected));
    for (int col = 1; col <= 80; ++col) {
      EXPECT_EQ(con.grid().at(col, r + 4).attr, (Attr{kLightCyan, kBlue, false})) << col;
    }
  }
  EXPECT_EQ(con.grid().at(1, 23).attr, (Attr{kLightGrey, kBlack, false})) << "row 23 untouched";
}

TEST_F(FramesTest, DrawingTwiceGivesTheSameScreen) {
  draw_header_labels(con);
  draw_result_labels(con);
  // A copy, not a reference, so the second round cannot alter it. That round starts with the
  // results area still selected, so the grids match only if each procedure selects its own area
  // and colours.
  const console::Grid once = con.grid();
  draw_header_labels(con);
  draw_result_labels(con);
  EXPECT_EQ(con.grid(), once);
}

TEST_F(FramesTest, DrawingClearsOldValues) {
  draw_header_labels(con);
  con.go_to(27, 1);
  con.write("   12.00");
  draw_result_labels(con);
  // Positions count within the selected area: row 4 of the results area is screen row 8, which is
  // read back below.
  con.go_to(38, 4);
  con.write("   27.64");
  draw_header_labels(con);
  draw_result_labels(con);
  EXPECT_EQ(row_text(1).substr(26, 8), "        ");
  EXPECT_EQ(row_text(8).substr(37, 8), "        ");
}

}  // namespace
}  // namespace screens
