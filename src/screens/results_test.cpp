// The results display: every field at its place, width and decimals, yellow
// on blue over the labels; undefined values as dashes; wide values whole.
#include "screens/results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console/headless_terminal.h"
#include "screens/frames.h"

namespace screens {
namespace {

using console::Attr;
using namespace console::colour;

class ResultsTest : public ::testing::Test {
 protected:
  void SetUp() override { draw_result_labels(con); }
  // Text of results-area row `row` (screen row row + 4), columns from-to.
  std::string area_text(int row, int from, int to) const {
    std::string s;
    for (int col = from; col <= to; ++col) s += con.grid().at(col, row + 4).ch;
    return s;
  }
  // A design with distinct, hand-picked values in every displayed member.
  static model::Design sample() {
    model::Design d;
    d.HA = 3;
    d.F = 7;  // 3 * 7 / 300 = 0.07 wavelength
    d.HC = 1.505;
    d.UHC = 27.64231;
    d.N = 37.5;
    d.WIREDIA = 1.78142;
    d.AWG = 13.31;
    d.FSELF = 17.9412;
    d.Q3 = 420.85;
    d.RR = 3.86832;
    d.RIN = 3.25601;
    d.RW = 0.026712;
    d.RT = 17.1509;
    d.XIN = -0.04;
    d.EFF1 = 0.225541;
    d.DB = 5.41792;
    d.EFF2 = 0.785272;
    return d;
  }
  console::HeadlessTerminal term;
  console::Console con{term};
};

TEST_F(ResultsTest, EveryFieldRoundedInPlace) {
  show_results(con, sample());
  const struct {
    const char* name;
    int row, col;
    const char* text;
  } expected[] = {
      {"wavelengths", 2, 38, "   0.070"}, {"HC", 3, 38, "    1.50"},
      {"UHC", 4, 38, "   27.64"},         {"N", 5, 38, "      38"},
      {"WIREDIA", 6, 38, "    1.78"},     {"AWG", 6, 62, " 13"},
      {"FSELF", 7, 38, "   17.94"},       {"Q3", 8, 38, "     421"},
      {"RR", 10, 38, "    3.87"},         {"RIN", 11, 38, "    3.26"},
      {"RW", 12, 38, "    0.03"},         {"RT", 13, 38, "   17.15"},
      {"XIN", 14, 38, "    -0.0"},        {"EFF1", 16, 38, "   22.55"},
      {"DB", 17, 38, "     5.4"},         {"EFF2", 18, 38, "    78.5"},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.name);
    const int width = static_cast<int>(std::string(e.text).size());
    EXPECT_EQ(area_text(e.row, e.col, e.col + width - 1), e.text);
    for (int col = e.col; col < e.col + width; ++col) {
      EXPECT_EQ(con.grid().at(col, e.row + 4).attr, (Attr{kYellow, kBlue, false}));
    }
  }
  EXPECT_EQ(area_text(6, 38, 68), "    1.78  milli-metres = 13 AWG")
      << "labels around the fields untouched";
  EXPECT_EQ(con.attr(), (Attr{kYellow, kBlue, false})) << "left selected in yellow";
}

TEST_F(ResultsTest, UndefinedValuesShowDashesRightAligned) {
  model::Design d = sample();
  d.HC = std::nan("");
  d.AWG = std::nan("");
  d.DB = std::nan("");
  d.EFF1 = std::nan("");
  show_results(con, d);
  EXPECT_EQ(area_text(3, 38, 45), "     ---");
  EXPECT_EQ(area_text(6, 62, 64), "---");
  EXPECT_EQ(area_text(17, 38, 45), "     ---");
  EXPECT_EQ(area_text(16, 38, 45), "     ---");
}

TEST_F(ResultsTest, NegativeGaugeAndWideValues) {
  model::Design d = sample();
  d.AWG = -2.4;  // wire thicker than 8.25 mm
  d.Q3 = 123456789012;
  show_results(con, d);
  EXPECT_EQ(area_text(6, 62, 68), " -2 AWG");
  EXPECT_EQ(area_text(8, 38, 51), "123456789012cl") << "wider value covers the unit text";
  draw_result_labels(con);
  EXPECT_EQ(area_text(8, 46, 52), "  incl ") << "labels come back on redraw";
}

// After a value wider than its field, a narrower one brings back the label
// characters the wider one covered.
TEST_F(ResultsTest, NarrowerValueLeavesNothingOfAWiderOneBehind) {
  model::Design d = sample();
  d.UHC = 141923.06;
  show_results(con, d);
  EXPECT_EQ(area_text(4, 38, 52), "141923.06 micro");
  d.UHC = 27.64;
  show_results(con, d);
  EXPECT_EQ(area_text(4, 38, 59), "   27.64  micro-Henrys");
  EXPECT_EQ(con.grid().at(46, 8).attr, (Attr{kLightCyan, kBlue, false})) << "in label colours";
  EXPECT_EQ(con.grid().at(48, 8).attr, (Attr{kLightCyan, kBlue, false}));
}

// A value that its row cannot hold is cut at the next field or the row's
// end with a mark; no other row or field changes.
TEST_F(ResultsTest, ValueTooWideForItsRowIsCutWithAMark) {
  model::Design d = sample();
  show_results(con, d);
  const console::Grid before = con.grid();
  d.WIREDIA = 3.3e300;  // 301 digits and two decimals
  d.RT = -1e300;
  show_results(con, d);
  // 3.3e300 is 3299999999999999875862...; -1e300 is -1000000000000000052504...
  EXPECT_EQ(area_text(6, 38, 61), "32999999999999998758623>") << "cut before the gauge field";
  EXPECT_EQ(area_text(6, 62, 68), " 13 AWG");
  EXPECT_EQ(area_text(13, 38, 80), "-10000000000000000525047602552044202487044>");
  for (int row = 5; row <= 22; ++row) {
    if (row == 6 + 4 || row == 13 + 4) continue;
    SCOPED_TRACE(row);
    for (int col = 1; col <= console::kColumns; ++col) {
      ASSERT_EQ(con.grid().at(col, row), before.at(col, row)) << col;
    }
  }
}

TEST_F(ResultsTest, OverwritesInPlaceWithoutClearing) {
  model::Design d = sample();
  show_results(con, d);
  d.RR = 12.345;
  show_results(con, d);
  EXPECT_EQ(area_text(10, 38, 45), "   12.35");
  EXPECT_EQ(area_text(10, 46, 53), "  ohms t");
}

}  // namespace
}  // namespace screens
