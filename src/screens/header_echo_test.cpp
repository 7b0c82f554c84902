// The header echo: each input at its field with its decimals; a value wider
// than its field takes the row only up to the next field or the row's end,
// cut there with a mark, and a narrower value brings the labels back.
#include "screens/header_echo.h"

#include <gtest/gtest.h>

#include <string>

#include "console/headless_terminal.h"
#include "screens/frames.h"
#include "tests/support/grid_text.h"

namespace screens {
namespace {

using console::Attr;
using model::Input;
using namespace console::colour;
using testutil::row_text;

class HeaderEchoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    draw_header_labels(con);
    d.HA = 3;
    d.DIA1 = 25;
    d.DIA2 = 10;
    d.CL = 100;
    d.CD = 50;
    d.K = 50;
    d.RG = 10;
    d.F = 7;
    for (int i = 0; i < model::kInputCount; ++i) echo_input(con, d, static_cast<Input>(i));
  }
  console::HeadlessTerminal term;
  console::Console con{term};
  model::Design d;
};

TEST_F(HeaderEchoTest, EveryInputAtItsField) {
  EXPECT_EQ(row_text(con.grid(), 1),
            testutil::padded(
                " H. Height overall, metres    3.00    J. Coil diameter, mm ..........    50.0"));
  EXPECT_EQ(row_text(con.grid(), 3),
            testutil::padded(
                " U. Upper antenna dia, mm.    10.0    G. Ground loss resistance, ohms    10.0"));
  EXPECT_EQ(con.grid().at(27, 1).attr, (Attr{kWhite, kRed, false}));
}

TEST_F(HeaderEchoTest, HugeValuesAreCutAndTouchNoOtherRowOrField) {
  const console::Grid before = con.grid();
  d.RG = 1e308;  // 309 digits and one decimal
  echo_input(con, d, Input::kRG);
  d.CL = 1e300;
  echo_input(con, d, Input::kCL);
  EXPECT_EQ(row_text(con.grid(), 3, 70, 80), "1000000000>");
  // 1e300 is 1000000000000000052504760255204420248704468581108159154915854115...
  EXPECT_EQ(row_text(con.grid(), 4, 27, 69), "100000000000000005250476025520442024870446>");
  EXPECT_EQ(row_text(con.grid(), 4, 70, 80), "    7.00   ") << "the field to its right stays";
  for (int row : {1, 2}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(row_text(con.grid(), row), row_text(before, row));
  }
  EXPECT_EQ(row_text(con.grid(), 3, 1, 69), row_text(before, 3, 1, 69));
}

TEST_F(HeaderEchoTest, NarrowerValueBringsTheLabelsBack) {
  const console::Grid before = con.grid();
  d.DIA1 = 123456789012.5;
  echo_input(con, d, Input::kDIA1);
  EXPECT_EQ(row_text(con.grid(), 2, 27, 44), "123456789012.5 Coi");
  d.DIA1 = 25;
  echo_input(con, d, Input::kDIA1);
  for (int col = 1; col <= console::kColumns; ++col) {
    ASSERT_EQ(con.grid().at(col, 2), before.at(col, 2)) << col;
  }
}

}  // namespace
}  // namespace screens
