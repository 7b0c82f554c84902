// The coil-height search against a brute-force scan of the model at a
// hundred times finer spacing than the search's own scan, for designs whose
// best height lies inside the range and at its ends; and a design without
// any defined efficiency.
#include "cli/optimize.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cli/held_design.h"
#include "model/calculate.h"
#include "tests/cli/coil_height_scan.h"

namespace cli {
namespace {

using cli_test::Scan;

// K from 0.1 to 99.9 by 0.005, every design straight through the model.
Scan brute_force(const InputValues& v) {
  return cli_test::scan_coil_height({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]}, 200);
}

TEST(OptimizeCoilHeight, AgreesWithABruteForceScan) {
  struct Case {
    const char* name;
    InputValues inputs;
  };
  const Case cases[] = {
      {"worked example, best inside the range", {3, 25, 10, 100, 50, 50, 10, 7}},
      {"best at the top of the range", {10, 200, 200, 50, 60, 50, 30, 7}},
      {"best at the bottom, a second peak higher up", {10, 5, 50, 50, 60, 50, 0, 7}},
      {"short antenna, low frequency", {2, 2, 200, 50, 50, 50, 0, 1.8}},
  };
  const double tolerance = kHeightTolerance * 99.8 + 0.005;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Scan s = brute_force(c.inputs);
    const Optimum o = optimize_coil_height(limited_design(c.inputs).design);
    EXPECT_NEAR(o.best.K, s.best_k, tolerance);
    // Within the search tolerance of a flat peak the efficiency differs by
    // parts in 1e8; a wrong peak would differ by far more.
    EXPECT_GE(o.best.EFF1, s.best_eff * (1 - 1e-7));
    EXPECT_NEAR(o.within_from, s.band_from, tolerance);
    EXPECT_NEAR(o.within_to, s.band_to, tolerance);
    EXPECT_NEAR(o.gain_db, s.db_at_lowest - s.best_db, 1e-6);
  }
}

TEST(OptimizeCoilHeight, NothingDefinedGivesNaN) {
  const InputValues too_long_coil = {3, 25, 10, 3000, 50, 50, 10, 7};
  const Optimum o = optimize_coil_height(limited_design(too_long_coil).design);
  EXPECT_TRUE(std::isnan(o.best.K));
  EXPECT_TRUE(std::isnan(o.best.EFF1));
  EXPECT_TRUE(std::isnan(o.within_from));
  EXPECT_TRUE(std::isnan(o.within_to));
  EXPECT_TRUE(std::isnan(o.gain_db));
}

}  // namespace
}  // namespace cli
