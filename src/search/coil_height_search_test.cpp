// The coil-height search against a brute-force scan of the model at 0.001 %
// steps (100,000 designs), on designs whose best height lies inside the
// range and at its ends and on random designs over the whole input range,
// VHF and UHF ones with coils near self-resonance among them: the same best
// height within 0.01 percentage points (unless the search's is more
// efficient than every scan value: the scan stepped over the top of a
// narrower peak), and the same band edges within one scan step. Where the
// search ends a band earlier than the scan, the scan has stepped over a
// stretch of undefined or out-of-band designs narrower than its step, and
// the model must show one just beyond the search's edge.
#include "search/coil_height_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/number_text.h"
#include "tests/support/band_limit_beyond.h"
#include "tests/support/brute_force.h"
#include "tests/support/design_within_limits.h"
#include "tests/support/worked_example.h"

namespace search {
namespace {

using testutil::as_beyond;
using testutil::Counting;
using testutil::Scan;
using testutil::ScanAxis;
using testutil::ScanBand;

const ScanAxis kHeights = {model::Input::kK, 0.1, 99.9, 99800};
constexpr double kScanStep = 0.001;
// Beyond the search's edge, within its tolerance (1e-9 of the range).
constexpr double kEdgeReach = 2e-7;

void expect_same_edge(const model::Design& held, double edge, double scanned, int direction,
                      double limit_db) {
  if (std::fabs(edge - scanned) <= kScanStep + 1e-9) return;
  EXPECT_GT((scanned - edge) * direction, 0) << "the band ends beyond the scan's: " << edge;
  EXPECT_TRUE(testutil::out_of_band_beyond(held, kHeights, edge, direction * kEdgeReach, limit_db,
                                           Counting::kDefined))
      << "no design out of the band just beyond " << edge << " (scan: " << scanned << ")";
}

// The band's end at `edge` is ended by what the model shows just beyond it.
void expect_ended_by(const model::Design& held, double edge, int direction, double limit_db,
                     BandLimit limit) {
  EXPECT_EQ(testutil::out_of_band_why(held, kHeights, edge, direction * kEdgeReach, limit_db,
                                      Counting::kDefined),
            as_beyond(limit))
      << "beyond " << edge;
}

void expect_agrees_with_scan(const model::Design& held) {
  const Optimum o = optimize_coil_height(held);
  const Scan s = testutil::scan_coil_height(held);
  if (s.best < 0) {
    EXPECT_TRUE(std::isnan(o.best.K));
    return;
  }
  ASSERT_FALSE(std::isnan(o.best.K));
  // Near a flat peak the model's rounding scatters the efficiency by parts
  // in 1e8; a wrong peak would differ by far more.
  EXPECT_GE(o.best.EFF1, s.eff[s.best] * (1 - 1e-7));
  // Elsewhere only where the scan stepped over the top of a narrower peak.
  if (!(o.best.EFF1 > s.eff[s.best])) {
    EXPECT_NEAR(o.best.K, s.x[s.best], 0.01);
  }
  const double limit = o.best.DB + kNearBestDb;
  expect_ended_by(held, o.within_from, -1, limit, o.limits.from);
  expect_ended_by(held, o.within_to, +1, limit, o.limits.to);
  const ScanBand band = testutil::band_around(s, o.best.K, limit);
  if (std::isnan(band.from)) {  // a peak between two scan values
    EXPECT_LT(o.within_to - o.within_from, kScanStep);
    return;
  }
  expect_same_edge(held, o.within_from, band.from, -1, limit);
  expect_same_edge(held, o.within_to, band.to, +1, limit);
  EXPECT_NEAR(o.gain_db, s.db.front() - o.best.DB, 1e-9);
}

TEST(OptimizeCoilHeight, AgreesWithABruteForceScan) {
  struct Case {
    const char* name;
    model::Inputs inputs;
  };
  const Case cases[] = {
      {"worked example, best inside the range", testutil::kWorkedExample},
      {"best at the top of the range", {10, 200, 200, 50, 60, 50, 30, 7}},
      {"best at the bottom, a second peak higher up", {10, 5, 50, 50, 60, 50, 0, 7}},
      {"short antenna, low frequency", {2, 2, 200, 50, 50, 50, 0, 1.8}},
      {"UHF, coil near self-resonance: a narrow peak far above the rest",
       {0.0638, 9.49, 18.33, 5.36, 18.47, 50, 2.88, 1129}},
      {"UHF: an undefined stretch inside the band",
       {0.027, 12.95, 13.68, 9.13, 6.5, 50, 48.2, 2675}},
      {"VHF: an undefined stretch inside the band",
       {0.231, 19.43, 46.33, 45.48, 9.03, 50, 2.44, 308}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expect_agrees_with_scan(testutil::design_within_limits(c.inputs));
  }
}

TEST(OptimizeCoilHeight, AgreesWithABruteForceScanOnRandomDesigns) {
  testutil::Random r(1);
  for (int i = 0; i < 6; ++i) {
    const model::Design held = testutil::random_design(r);
    SCOPED_TRACE("random design " + std::to_string(i) + ", " + base::shortest_text(held.F) +
                 " MHz");
    expect_agrees_with_scan(held);
  }
  for (int i = 0; i < 6; ++i) {
    const model::Design held = testutil::random_vhf_design(r);
    SCOPED_TRACE("random VHF/UHF design " + std::to_string(i) + ", " + base::shortest_text(held.F) +
                 " MHz");
    expect_agrees_with_scan(held);
  }
}

TEST(OptimizeCoilHeight, TellsABandCutByAnIsolatedHeight) {
  // 10 m at 7 MHz resonates without a coil near 74.03 %, where the model
  // cannot evaluate the design; the scan steps over it.
  const model::Design held = testutil::design_within_limits({10, 200, 200, 50, 60, 50, 30, 7});
  const Optimum cut = optimize_coil_height(held);
  EXPECT_NEAR(cut.within_from, 74.03, 0.005);
  EXPECT_TRUE(cut.from_cut_narrowly);
  EXPECT_FALSE(cut.to_cut_narrowly);
  EXPECT_TRUE(testutil::out_of_band_beyond(held, kHeights, cut.within_from, -kEdgeReach,
                                           cut.best.DB + kNearBestDb, Counting::kDefined));
  const double beyond = cut.within_from - kNarrowCut;
  EXPECT_LE(design_at(held, beyond).DB, cut.best.DB + kNearBestDb);
  const Optimum whole =
      optimize_coil_height(testutil::design_within_limits(testutil::kWorkedExample));
  EXPECT_FALSE(whole.from_cut_narrowly);
  EXPECT_FALSE(whole.to_cut_narrowly);
}

// The worked example with its upper conductor 10 mm for 1.2 m and 6 mm
// above: the sections fit while the coil's top leaves the 10 mm section
// its 1.2 m, below a coil height the model gives; the best height lies at
// it, and the band ends there.
TEST(OptimizeCoilHeight, TellsWhereTheSectionsStopFitting) {
  model::AntennaBuild b;
  b.upper.count = 2;
  b.upper.at[0] = {10, 1.2};
  b.upper.at[1] = {6, 0};
  model::BuiltDesign held = model::built_design_with(testutil::kWorkedExample, b);
  model::calculate_built(held);
  const Optimum o = optimize_coil_height(held);
  const double highest = model::sections_fit(held).highest;
  // Conductor of 3 m less the coil's 0.1 m: the top 1.2 m of the 2.9 m the
  // coil's midpoint leaves above it.
  EXPECT_NEAR(highest, 100 * (2.9 - 1.2) / 2.9, 1e-9);
  EXPECT_NEAR(o.within_to, highest, 1e-6);
  EXPECT_EQ(o.limits.to, BandLimit::kSections);
  EXPECT_EQ(o.limits.from, BandLimit::kLoss);
  EXPECT_TRUE(std::isnan(design_at(held, o.within_to + 1e-6).EFF1));
}

TEST(OptimizeCoilHeight, NothingDefinedGivesNaN) {
  const model::Inputs too_long_coil = {3, 25, 10, 3000, 50, 50, 10, 7};
  const Optimum o = optimize_coil_height(testutil::design_within_limits(too_long_coil));
  EXPECT_TRUE(std::isnan(o.best.K));
  EXPECT_TRUE(std::isnan(o.best.EFF1));
  EXPECT_TRUE(std::isnan(o.within_from));
  EXPECT_TRUE(std::isnan(o.within_to));
  EXPECT_TRUE(std::isnan(o.gain_db));
}

}  // namespace
}  // namespace search
