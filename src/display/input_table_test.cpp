// The table of inputs: the typed limits of each field, the limits held
// before every calculation, their strict tests, the member each input names,
// and the header labels, places and option names each row carries.
#include "display/input_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "model/calculate.h"

namespace display {
namespace {

using model::Design;
using model::Input;
using model::kInputCount;

// The comparisons can be exact because hold returns either the value it was given or the limit
// stored in the row, with no arithmetic on either.
TEST(TypedLimits, EachFieldHoldsItsOwnBounds) {
  struct Case {
    const char* name;
    Input input;
    double typed, held;
  };
  // Cases sit below, on and above a bound, since the tests in hold are strict. Height 0.07 lies
  // between the typed limit 0.05 and the pass limit 0.1, so it would change if hold_typed read the
  // wrong set of limits.
  const Case cases[] = {
      {"height 0 becomes 0.05", Input::kHA, 0, 0.05},
      {"height 0.07 stays", Input::kHA, 0.07, 0.07},
      {"height has no upper limit", Input::kHA, 1e6, 1e6},
      {"lower diameter 0.5 becomes 1", Input::kDIA1, 0.5, 1.0},
      {"lower diameter at its limit stays", Input::kDIA1, 1.0, 1.0},
      {"upper diameter negative becomes 1", Input::kDIA2, -4, 1.0},
      {"coil length 3 becomes 5", Input::kCL, 3, 5.0},
      {"coil length at its limit stays", Input::kCL, 5, 5},
      {"coil diameter 4.9 becomes 5", Input::kCD, 4.9, 5.0},
      {"coil height 0 becomes 0.1", Input::kK, 0, 0.1},
      {"coil height negative becomes 0.1", Input::kK, -20, 0.1},
      {"coil height 100 becomes 99.9", Input::kK, 100, 99.9},
      {"coil height at its upper limit stays", Input::kK, 99.9, 99.9},
      {"coil height inside stays", Input::kK, 42.5, 42.5},
      {"ground ohms negative stays", Input::kRG, -3, -3},
      {"ground ohms zero stays", Input::kRG, 0, 0},
      {"ground ohms huge stays", Input::kRG, 1e300, 1e300},
      {"frequency 0 becomes 0.1", Input::kF, 0, 0.1},
      {"frequency at its limit stays", Input::kF, 0.1, 0.1},
      {"frequency has no upper limit", Input::kF, 5000, 5000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(hold_typed(c.input, c.typed), c.held);
  }
}

// Comparing an optional with a number is false when the optional is empty, so a missing bound on K
// fails the expectation instead of throwing.
TEST(TypedLimits, TableOnlyCoilHeightHasTwoBoundsAndGroundNone) {
  EXPECT_EQ(input_row(Input::kK).typed.lower, 0.1);
  EXPECT_EQ(input_row(Input::kK).typed.upper, 99.9);
  EXPECT_FALSE(input_row(Input::kRG).typed.lower.has_value());
  EXPECT_FALSE(input_row(Input::kRG).typed.upper.has_value());
  for (Input input : {Input::kHA, Input::kDIA1, Input::kDIA2, Input::kCL, Input::kCD, Input::kF}) {
    SCOPED_TRACE(static_cast<int>(input));
    EXPECT_TRUE(input_row(input).typed.lower.has_value());
    EXPECT_FALSE(input_row(input).typed.upper.has_value());
  }
}

// A NaN fails both isless and isgreater in hold and falls through unchanged, also in the row
// without limits. It needs isnan here because NaN never equals itself.
TEST(TypedLimits, NaNStaysNaN) {
  for (const InputRow& row : kInputRows) {
    SCOPED_TRACE(row.option);
    EXPECT_TRUE(std::isnan(hold_typed(row.input, std::numeric_limits<double>::quiet_NaN())));
  }
}

// The arguments follow the row order of kInputRows. All are doubles, so two swapped values would
// compile silently.
Design design_with(double HA, double DIA1, double DIA2, double CL, double CD, double K, double RG,
                   double F) {
  Design d;
  d.HA = HA;
  d.DIA1 = DIA1;
  d.DIA2 = DIA2;
  d.CL = CL;
  d.CD = CD;
  d.K = K;
  d.RG = RG;
  d.F = F;
  return d;
}

// An empty pass entry in the table means the input is left alone: a lower diameter of 0.5 survives
// here although typing it would give 1.
TEST(PassLimits, HoldStepKeyInputsAndLeaveTheOthers) {
  struct Case {
    const char* name;
    Design before, after;
  };
  // Several starting values are what one step key leaves behind at a limit: 0.1 - 0.15 = -0.05 and
  // 99.9 + 0.15 = 100.05 for K, about 5 / 1.01 = 4.95 for the coil sizes, and about 0.1 / 1.002 =
  // 0.0998 for F.
  const Case cases[] = {
      {"inside every limit", design_with(3, 25, 10, 100, 50, 50, 10, 7),
       design_with(3, 25, 10, 100, 50, 50, 10, 7)},
      {"coil height stepped below 0.1", design_with(3, 25, 10, 100, 50, -0.05, 10, 7),
       design_with(3, 25, 10, 100, 50, 0.1, 10, 7)},
      {"coil height stepped above 99.9", design_with(3, 25, 10, 100, 50, 100.05, 10, 7),
       design_with(3, 25, 10, 100, 50, 99.9, 10, 7)},
      {"typed height 0.07 raised to 0.1", design_with(0.07, 25, 10, 100, 50, 50, 10, 7),
       design_with(0.1, 25, 10, 100, 50, 50, 10, 7)},
      {"every limit at once, diameters and ground untouched",
       design_with(0.01, 0.5, 0.2, 4.95, 4.95, -1, -50, 0.0998),
       design_with(0.1, 0.5, 0.2, 5.0, 5.0, 0.1, -50, 0.1)},
      {"values equal to the limits stay", design_with(0.1, 1, 1, 5, 5, 0.1, 0, 0.1),
       design_with(0.1, 1, 1, 5, 5, 0.1, 0, 0.1)},
      {"upper coil height equal to its limit stays", design_with(3, 25, 10, 100, 50, 99.9, 10, 7),
       design_with(3, 25, 10, 100, 50, 99.9, 10, 7)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Work on a copy, because hold_pass_limits changes the design in place and the cases are
    // const.
    Design d = c.before;
    hold_pass_limits(d);
    EXPECT_EQ(d.HA, c.after.HA);
    EXPECT_EQ(d.DIA1, c.after.DIA1);
    EXPECT_EQ(d.DIA2, c.after.DIA2);
    EXPECT_EQ(d.CL, c.after.CL);
    EXPECT_EQ(d.CD, c.after.CD);
    EXPECT_EQ(d.K, c.after.K);
    EXPECT_EQ(d.RG, c.after.RG);
    EXPECT_EQ(d.F, c.after.F);
  }
}

// Above 720 MHz the pass raises the height to 0.1 m and every calculation
// lowers it again below 72 / F, flagging it each time.
TEST(PassLimits, HeightLimitActsOnEveryPassAboveSevenHundredTwentyMegahertz) {
  // At 1000 MHz, 72 / F is 0.072, below the 0.1 m pass limit; the two meet at 720 MHz. The same
  // design is carried through the loop, so each pass starts from the height the previous
  // calculation left.
  Design d = design_with(0.05, 2, 2, 5, 5, 50, 5, 1000);
  for (int pass = 0; pass < 3; ++pass) {
    SCOPED_TRACE(pass);
    hold_pass_limits(d);
    EXPECT_EQ(d.HA, 0.1);
    EXPECT_TRUE(model::calculate(d));
    // This height is computed rather than copied from a table, so it is compared with a tolerance
    // of a few units in the last place.
    EXPECT_DOUBLE_EQ(d.HA, 0.071999);
  }
}

TEST(InputMembers, EachInputNamesItsOwnMember) {
  struct Case {
    Input input;
    double Design::*member;
  };
  const Case cases[] = {
      {Input::kHA, &Design::HA}, {Input::kDIA1, &Design::DIA1}, {Input::kDIA2, &Design::DIA2},
      {Input::kCL, &Design::CL}, {Input::kCD, &Design::CD},     {Input::kK, &Design::K},
      {Input::kRG, &Design::RG}, {Input::kF, &Design::F},
  };
  // A new input without a case here stops the build instead of going untested.
  static_assert(std::size(cases) == kInputCount);
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.input));
    // A fresh design for each input keeps earlier writes out of the check below, which relies on
    // the other members starting at zero.
    Design d;
    display::input_ref(d, c.input) = 123.25;
    EXPECT_EQ(d.*c.member, 123.25);
    EXPECT_EQ(display::input_value(d, c.input), 123.25);
    // No other input was touched.
    for (const auto& other : cases) {
      if (other.input != c.input) {
        EXPECT_EQ(d.*other.member, 0);
      }
    }
  }
}

// The header area: each label begins with the input's own key and ends
// before its value field; the fields of one column line up and no two
// inputs share a field; option names are unique.
TEST(InputRows, LabelsFieldsAndNamesFitTogether) {
  // Insertion into these sets reports false for a value already present, which is how a duplicate
  // in a later row is caught.
  std::set<std::pair<int, int>> fields;
  std::set<std::string_view> options;
  std::set<char> keys;
  for (const InputRow& row : kInputRows) {
    SCOPED_TRACE(row.option);
    // Left-hand labels start with a space and right-hand ones do not, so leading spaces are
    // skipped before the key is compared. A label of spaces alone would make substr throw.
    const std::string_view label = row.label.substr(row.label.find_first_not_of(' '));
    EXPECT_EQ(label.front(), row.key);
    EXPECT_EQ(label.substr(1, 2), ". ");
    // The label's last column must lie left of the value field. The height label has 26 characters
    // from column 1, so it ends at 26, just before 27; the coil diameter label has 31 from column
    // 39 and ends at 69, just before 70.
    EXPECT_LT(row.label_col + static_cast<int>(row.label.size()) - 1, row.echo_col);
    EXPECT_TRUE(row.echo_col == 27 || row.echo_col == 70);
    EXPECT_TRUE(fields.insert({row.echo_col, row.echo_row}).second);
    EXPECT_TRUE(options.insert(row.option).second);
    EXPECT_TRUE(keys.insert(row.key).second);
    // Compares addresses, so the loop must bind rows by reference; a copy would never match the
    // table entry that find_input returns.
    EXPECT_EQ(find_input(row.option), &row);
  }
  // One letter longer than a real option: the look-up must match the whole name, not a prefix.
  EXPECT_EQ(find_input("heights"), nullptr);
}

}  // namespace
}  // namespace display
