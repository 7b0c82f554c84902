// Sweep values: no drift and no binary noise in decimal steps, descending
// sweeps, a step that does not land on TO, and the steps that never reach
// it.
#include "cli/sweep.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cli/usage_error.h"

namespace cli {
namespace {

// EXPECT_EQ compares doubles exactly, so plain arithmetic would fail here: in binary 3 * 0.1 is
// 0.30000000000000004 and 7 * 0.1 is 0.7000000000000001.
TEST(SweepValues, DecimalStepsGiveTheDecimals) {
  const std::vector<double> v = sweep_values(0, 1, 0.1, {"0", "1", "0.1"});
  ASSERT_EQ(v.size(), 11u);
  EXPECT_EQ(v[3], 0.3);
  EXPECT_EQ(v[7], 0.7);
  EXPECT_EQ(v.back(), 1.0);
}

// Adding 0.1 to -1 ten times leaves about -1.4e-16. Since -0.0 == 0.0 holds, the sign bit needs
// its own check.
TEST(SweepValues, CrossingZeroGivesExactZero) {
  const std::vector<double> v = sweep_values(-1, 1, 0.1, {"-1", "1", "0.1"});
  ASSERT_EQ(v.size(), 21u);
  EXPECT_EQ(v[10], 0.0);
  EXPECT_FALSE(std::signbit(v[10]));
}

TEST(SweepValues, ShapesOfRange) {
  struct Case {
    const char* name;
    double from, to, step;
    std::vector<double> expected;
  };
  // From 0 by 3 the rows end at 9, as 12 would pass 10. Where FROM equals TO, the step's sign does
  // not matter.
  const Case cases[] = {
      {"descending", 10, 0, -2.5, {10, 7.5, 5, 2.5, 0}},
      {"step past TO stops before it", 0, 10, 3, {0, 3, 6, 9}},
      {"single value", 5, 5, 1, {5}},
      {"single value, any sign of step", 5, 5, -1, {5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sweep_values(c.from, c.to, c.step, {"f", "t", "s"}), c.expected);
  }
}

TEST(SweepValues, StepsThatDoNotReachTheEndAreRefused) {
  struct Case {
    const char* name;
    double from, to, step;
    const char* message;
  };
  // The last case spans 1 / 1e-6 steps, about a million rows against the limit of 100000.
  const Case cases[] = {
      {"zero step", 0, 10, 0, "sweep: STEP 's' does not reach TO 't' from FROM 'f'"},
      {"away from TO", 0, 10, -1, "sweep: STEP 's' does not reach TO 't' from FROM 'f'"},
      {"away from TO, descending", 10, 0, 1, "sweep: STEP 's' does not reach TO 't' from FROM 'f'"},
      {"too many rows", 0, 1, 1e-6, "sweep: STEP 's' gives more than 100000 rows from 'f' to 't'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      // The letters stand in for typed bounds, proving that the message quotes those texts and not
      // the numbers.
      sweep_values(c.from, c.to, c.step, {"f", "t", "s"});
      // Reached only when nothing was thrown; it does not end the test, so later cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const UsageError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace cli
