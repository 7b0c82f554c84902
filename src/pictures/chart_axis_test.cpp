// Axis scaling: round ticks that enclose the values, the two ends as ticks
// where round ones would need indices beyond a long, and positions that stay
// finite and within the axis whatever the value.
#include "pictures/chart_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pictures {
namespace {

TEST(AxisTicks, RoundTicksEncloseTheValues) {
  const struct {
    const char* name;
    AxisRange range;
    int target;
    AxisRange widened;
    std::vector<std::string> labels;
  } cases[] = {
      // span 9.4 / 4 = 2.35 -> step 5
      {"efficiency", {0.3, 9.7}, 4, {0, 10}, {"0", "5", "10"}},
      // span 7e-15 / 2 -> step 5e-15, 15 decimals
      {"reactance noise",
       {-3e-15, 4e-15},
       2,
       {-5e-15, 5e-15},
       {"-0.000000000000005", "0.000000000000000", "0.000000000000005"}},
      // step 2 at 1e16 needs index 5e15: the ends are the ticks
      {"far from zero",
       {1e16, 1e16 + 4},
       2,
       {1e16, 1e16 + 4},
       {"10000000000000000", "10000000000000004"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AxisRange r = c.range;
    const AxisTicks t = outer_ticks(r, c.target, "y");
    EXPECT_DOUBLE_EQ(r.lo, c.widened.lo);
    EXPECT_DOUBLE_EQ(r.hi, c.widened.hi);
    std::vector<std::string> labels;
    for (long k = t.first; k <= t.last; ++k) labels.push_back(t.label(k));
    EXPECT_EQ(labels, c.labels);
  }
}

TEST(AxisTicks, InnerTicksStayInside) {
  const AxisTicks t = inner_ticks({0.1, 99.9}, 5, "x");
  EXPECT_EQ(t.step, 20);
  EXPECT_EQ(t.value(t.first), 20);
  EXPECT_EQ(t.value(t.last), 80);
}

TEST(AxisPosition, FiniteAndBoundedForEveryValue) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kMax = std::numeric_limits<double>::max();
  const AxisRange r{-1, 1};
  EXPECT_EQ(axis_fraction(std::nan(""), r), 0);
  EXPECT_EQ(axis_fraction(kInf, r), 1);
  EXPECT_EQ(axis_fraction(-kInf, r), 0);
  EXPECT_EQ(axis_fraction(0, r), 0.5);
  EXPECT_EQ(axis_fraction(kMax, {-kMax / 2, kMax / 2}), 1);
  EXPECT_EQ(axis_position(kInf, r), 1e6);
  EXPECT_EQ(axis_position(-kMax, {0, 1e-300}), -1e6);
  EXPECT_EQ(axis_position(kMax, {-kMax, -kMax / 2}), 1e6);  // kMax + kMax overflows
  EXPECT_EQ(axis_position(2, r), 1.5);
  EXPECT_TRUE(std::isnan(axis_position(std::nan(""), r)));
  EXPECT_EQ(axis_index(kInf, r, 10), 9);
  EXPECT_EQ(axis_index(-kInf, r, 10), 0);
  EXPECT_EQ(axis_index(0.5, r, 1), 0);
  EXPECT_EQ(axis_index(0, r, 11), 5);
}

}  // namespace
}  // namespace pictures
