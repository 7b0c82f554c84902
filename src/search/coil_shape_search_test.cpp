// The coil-shape search against brute force on random designs over the
// whole input range, on VHF and UHF designs whose best coil is the narrowest
// allowed, and on subsets of the inputs: no design on a grid over
// the varied inputs (refined around its best cell) that keeps to the limits
// is more efficient than the optimum; none on a fine scan along each varied
// input through the optimum is either, and the scan's band around the
// optimum has the search's edges. Also: the limits hold the optimum where
// they should, and a frequency no coil can serve gives no optimum.
#include "search/coil_shape_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "base/number_text.h"
#include "display/input_table.h"
#include "search/coil_height_search.h"
#include "tests/support/band_limit_beyond.h"
#include "tests/support/brute_force.h"
#include "tests/support/design_within_limits.h"
#include "tests/support/worked_example.h"

namespace search {
namespace {

using model::Input;
using testutil::as_beyond;
using testutil::Counting;
using testutil::ScanAxis;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
const std::vector<Input> kAllThree = {Input::kCL, Input::kCD, Input::kK};
constexpr model::Inputs kWorked = testutil::kWorkedExample;

ShapeLimits default_limits(const model::Design& held) {
  return {third_of_height(held), kInfinity};
}

// A scan of `v`'s range at `steps` steps; diameters no wider than 1e6 mm,
// so that the grid has cells where coils are.
ScanAxis axis_of(const VariedInput& v, int steps) {
  if (v.input == Input::kK) return {v.input, v.range.lo, v.range.hi, steps, false};
  return {v.input, v.range.lo, std::min(v.range.hi, 1e6), steps, true};
}

void expect_no_better_on_a_grid(const model::Design& held, const ShapeOptimum& o) {
  std::vector<ScanAxis> axes;
  for (const VariedInput& v : o.varied) {
    axes.push_back(axis_of(v, v.input == Input::kK ? 40 : v.input == Input::kCL ? 24 : 60));
  }
  const testutil::GridBest g = testutil::grid_best(held, axes, 20, Counting::kSelfResonanceLimited);
  if (g.eff < 0) return;
  EXPECT_GE(o.best.EFF1, g.eff * (1 - 1e-9)) << "grid best " << g.eff;
}

// Beyond the search's edge, within its tolerance (1e-9 of the range).
double edge_reach(const ScanAxis& axis) {
  return 2e-9 * (axis.logarithmic ? std::log(axis.hi / axis.lo) : axis.hi - axis.lo);
}

// The band's end at `edge` is ended by what the model shows just beyond it.
void expect_ended_by(const model::Design& at, const ScanAxis& axis, double edge, int direction,
                     double limit_db, BandLimit limit, Counting counting) {
  EXPECT_EQ(
      testutil::out_of_band_why(at, axis, edge, direction * edge_reach(axis), limit_db, counting),
      as_beyond(limit))
      << "beyond " << edge;
}

void expect_same_edge(const model::Design& at, const ScanAxis& axis, double edge, double scanned,
                      int direction, double limit_db,
                      Counting counting = Counting::kSelfResonanceLimited) {
  const double step = axis.logarithmic ? std::log(axis.hi / axis.lo) / axis.steps
                                       : (axis.hi - axis.lo) / axis.steps;
  const double apart =
      axis.logarithmic ? std::fabs(std::log(edge / scanned)) : std::fabs(edge - scanned);
  if (apart <= step * (1 + 1e-6)) return;
  EXPECT_GT((scanned - edge) * direction, 0) << "the band ends beyond the scan's: " << edge;
  EXPECT_TRUE(testutil::out_of_band_beyond(at, axis, edge, direction * edge_reach(axis), limit_db,
                                           counting))
      << "no design out of the band just beyond " << edge << " (scan: " << scanned << ")";
}

void expect_best_along_each_input(const ShapeOptimum& o) {
  const double limit = o.best.DB + kNearBestDb;
  for (const VariedInput& v : o.varied) {
    SCOPED_TRACE(std::string("along input ") + std::to_string(static_cast<int>(v.input)));
    const ScanAxis axis = axis_of(v, v.input == Input::kK ? 9980 : 20000);
    const testutil::Scan s = testutil::scan(o.best, axis, Counting::kSelfResonanceLimited);
    if (s.best < 0) {  // acceptable on a stretch narrower than a scan step
      const double width =
          axis.logarithmic ? std::log(v.band.to / v.band.from) : v.band.to - v.band.from;
      EXPECT_LT(width, axis.logarithmic ? std::log(axis.hi / axis.lo) / axis.steps
                                        : (axis.hi - axis.lo) / axis.steps);
      continue;
    }
    EXPECT_LE(s.eff[s.best], o.best.EFF1 * (1 + 1e-9)) << "better at " << s.x[s.best];
    expect_ended_by(o.best, axis, v.band.from, -1, limit, v.band_limits.from,
                    Counting::kSelfResonanceLimited);
    expect_ended_by(o.best, axis, v.band.to, +1, limit, v.band_limits.to,
                    Counting::kSelfResonanceLimited);
    const testutil::ScanBand band = testutil::band_around(s, v.best, limit);
    if (std::isnan(band.from)) continue;  // the optimum sits between two scan values
    expect_same_edge(o.best, axis, v.band.from, band.from, -1, limit);
    expect_same_edge(o.best, axis, v.band.to, band.to, +1, limit);
  }
}

// With the coil height and another input varied, the band of heights with
// the coil as found held and no self-resonance limit against a scan of the
// heights through the optimum that counts every defined design.
void expect_held_coil_band(const ShapeOptimum& o) {
  const bool k = std::any_of(o.varied.begin(), o.varied.end(),
                             [](const VariedInput& v) { return v.input == Input::kK; });
  if (!k || o.varied.size() < 2) {
    EXPECT_TRUE(std::isnan(o.held_coil_band.from));
    return;
  }
  const double limit = o.best.DB + kNearBestDb;
  const ScanAxis axis = {Input::kK, 0.1, 99.9, 9980};
  EXPECT_LE(o.held_coil_band.from, o.best.K);
  EXPECT_GE(o.held_coil_band.to, o.best.K);
  expect_ended_by(o.best, axis, o.held_coil_band.from, -1, limit, o.held_coil_limits.from,
                  Counting::kDefined);
  expect_ended_by(o.best, axis, o.held_coil_band.to, +1, limit, o.held_coil_limits.to,
                  Counting::kDefined);
  const testutil::Scan s = testutil::scan(o.best, axis, Counting::kDefined);
  const testutil::ScanBand band = testutil::band_around(s, o.best.K, limit);
  if (std::isnan(band.from)) return;  // the optimum sits between two scan values
  expect_same_edge(o.best, axis, o.held_coil_band.from, band.from, -1, limit, Counting::kDefined);
  expect_same_edge(o.best, axis, o.held_coil_band.to, band.to, +1, limit, Counting::kDefined);
  // Without the limit the band is no narrower than with it.
  for (const VariedInput& v : o.varied) {
    if (v.input != Input::kK) continue;
    EXPECT_LE(o.held_coil_band.from, v.band.from + 1e-6);
    EXPECT_GE(o.held_coil_band.to, v.band.to - 1e-6);
  }
}

void expect_optimum(const model::Design& held, const std::vector<Input>& varied,
                    const ShapeLimits& limits) {
  const ShapeOptimum o = optimize_coil_shape(held, varied, limits);
  ASSERT_EQ(o.varied.size(), varied.size());
  if (std::isnan(o.best.EFF1)) {
    // Then not even the smallest coil keeps to the limit anywhere.
    for (const VariedInput& v : o.varied) EXPECT_TRUE(std::isnan(v.best));
    return;
  }
  EXPECT_GE(o.best.FSELF, kMinSelfResonanceRatio * o.best.F);
  if (std::count(varied.begin(), varied.end(), Input::kCL)) {
    EXPECT_LE(o.best.CL, limits.max_coil_length);
  }
  if (std::count(varied.begin(), varied.end(), Input::kCD)) {
    EXPECT_LE(o.best.CD, limits.max_coil_dia);
  }
  EXPECT_EQ(o.self_resonance_at_limit, o.best.FSELF < 2 * o.best.F * (1 + 1e-6));
  for (const VariedInput& v : o.varied) {
    EXPECT_EQ(v.best, display::input_value(o.best, v.input));
    EXPECT_EQ(v.at_limit == -1, v.best == v.range.lo);
    EXPECT_EQ(v.at_limit == +1, v.best == v.range.hi);
    EXPECT_LE(v.band.from, v.best);
    EXPECT_GE(v.band.to, v.best);
  }
  expect_no_better_on_a_grid(held, o);
  expect_best_along_each_input(o);
  expect_held_coil_band(o);
}

TEST(OptimizeCoilShape, AgreesWithBruteForceOnRandomDesigns) {
  testutil::Random r(7);
  for (int i = 0; i < 7; ++i) {
    const model::Design held = i < 4 ? testutil::random_design(r) : testutil::random_vhf_design(r);
    SCOPED_TRACE("random design " + std::to_string(i) + ", " + base::shortest_text(held.F) +
                 " MHz");
    expect_optimum(held, kAllThree, default_limits(held));
  }
}

TEST(OptimizeCoilShape, AgreesWithBruteForceWhereTheNarrowestCoilIsBest) {
  // VHF and UHF antennas whose best coil is 5 mm across, on the
  // self-resonance limit: the outer search climbs along the limit into a
  // corner of its box, where a climb that stops short loses up to parts in
  // a thousand of the efficiency.
  struct Case {
    const char* name;
    model::Inputs inputs;
  };
  const Case cases[] = {
      {"433 MHz whip: shortest and narrowest coil", {0.15, 10, 2, 10, 10, 50, 5, 433}},
      {"528 MHz, 0.1 m: shortest and narrowest coil",
       {0.1, 3.955, 1.708, 23.53, 38.37, 50, 6.838, 528}},
      {"886 MHz: narrowest coil at the top",
       {0.08127, 10.08, 12.63, 40.73, 391.4, 50, 25.8, 885.9}},
      {"157 MHz: narrowest coil, a little longer than the shortest",
       {0.1917, 67.16, 1.144, 11.54, 8.977, 50, 42.27, 157}},
      {"246 MHz: narrowest coil, a little longer than the shortest",
       {0.1083, 207.1, 3.286, 21.45, 47.37, 50, 13.98, 245.6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const model::Design held = testutil::design_within_limits(c.inputs);
    expect_optimum(held, kAllThree, default_limits(held));
  }
}

TEST(OptimizeCoilShape, AgreesWithBruteForceOnSubsets) {
  const model::Design held = testutil::design_within_limits(kWorked);
  const std::vector<std::vector<Input>> subsets = {{Input::kCL},
                                                   {Input::kCD},
                                                   {Input::kCD, Input::kK},
                                                   {Input::kCL, Input::kK},
                                                   {Input::kCL, Input::kCD}};
  for (const auto& varied : subsets) {
    SCOPED_TRACE("subset of " + std::to_string(varied.size()));
    expect_optimum(held, varied, default_limits(held));
  }
}

TEST(OptimizeCoilShape, LimitsHoldTheOptimum) {
  const model::Design held = testutil::design_within_limits(kWorked);
  // Unlimited the best coil is about 71 mm wide and 130 mm long.
  const ShapeOptimum narrow = optimize_coil_shape(held, kAllThree, {1000, 40});
  ASSERT_EQ(narrow.varied.size(), 3u);
  EXPECT_EQ(narrow.best.CD, 40);
  EXPECT_EQ(narrow.varied[1].at_limit, +1);
  EXPECT_EQ(narrow.varied[0].at_limit, 0);
  expect_optimum(held, kAllThree, {1000, 40});
  const ShapeOptimum shorter = optimize_coil_shape(held, kAllThree, {60, kInfinity});
  EXPECT_EQ(shorter.best.CL, 60);
  EXPECT_EQ(shorter.varied[0].at_limit, +1);
  expect_optimum(held, kAllThree, {60, kInfinity});
}

// A 6 m vertical of 25 mm at 3.65 MHz over 10 ohms: the best coil sits on
// the self-resonance limit, which ends its band of heights at the optimum;
// held as found, the same coil stays within 0.1 dB some ten points higher.
TEST(OptimizeCoilShape, TellsTheSelfResonanceLimitEndingTheBand) {
  const model::Design held = testutil::design_within_limits({6, 25, 25, 100, 50, 50, 10, 3.65});
  const ShapeOptimum o = optimize_coil_shape(held, kAllThree, default_limits(held));
  ASSERT_EQ(o.varied.size(), 3u);
  const VariedInput& k = o.varied[2];
  ASSERT_EQ(k.input, Input::kK);
  EXPECT_TRUE(o.self_resonance_at_limit);
  EXPECT_NEAR(k.band.to, k.best, 1e-4);  // the band tolerates kBandSlack beyond the limit
  EXPECT_EQ(k.band_limits.to, BandLimit::kSelfResonance);
  EXPECT_EQ(k.band_limits.from, BandLimit::kLoss);
  EXPECT_GT(o.held_coil_band.to, k.best + 5);
  EXPECT_EQ(o.held_coil_limits.to, BandLimit::kLoss);
  // Just above the optimum the held coil's self-resonance is below the limit.
  model::Design above = o.best;
  above.K = k.best + 1;
  model::calculate(above);
  EXPECT_LT(above.FSELF, kMinSelfResonanceRatio * above.F);
  EXPECT_LE(above.DB, o.best.DB + kNearBestDb);
  expect_optimum(held, kAllThree, default_limits(held));
}

TEST(OptimizeCoilShape, NoCoilServesTheFrequency) {
  // At 3 GHz even a 5 mm coil with the least inductance resonates below 6 GHz.
  const model::Design held = testutil::design_within_limits({0.02, 5, 5, 5, 5, 50, 10, 3000});
  EXPECT_LT(widest_coil_dia(3000, kMinSelfResonanceRatio), 5);
  const ShapeOptimum o = optimize_coil_shape(held, kAllThree, default_limits(held));
  EXPECT_TRUE(std::isnan(o.best.EFF1));
  EXPECT_TRUE(std::isnan(o.gain_db));
  for (const VariedInput& v : o.varied) {
    EXPECT_TRUE(std::isnan(v.best));
    EXPECT_TRUE(std::isnan(v.band.from));
  }
}

}  // namespace
}  // namespace search
