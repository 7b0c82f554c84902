// The taps of the worked example wound for 7.1 MHz, checked with the
// fixed-coil model: each tap, as set to a tenth of a turn, resonates the
// antenna within a tenth of a turn's shift of its frequency; a higher band
// shorts more turns and leaves fewer in circuit; the shorted turns cost a
// little, so a coil wound for the band alone does a little better.
#include "workshop/band_taps.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/calculate.h"
#include "tests/support/worked_example.h"

namespace workshop {
namespace {

TEST(BandTaps, EachTapResonatesWithinATenthOfATurnsShift) {
  model::Inputs in = testutil::kWorkedExample;
  in.F = 7.1;
  const model::Design d = model::design_for(in);
  const double others[] = {10.12, 14.2, 18.1};
  const std::vector<BandTap> taps = plan_band_taps(d, others);
  ASSERT_EQ(taps.size(), 3u);
  double shorted = 0;
  for (const BandTap& t : taps) {
    SCOPED_TRACE(t.f);
    EXPECT_GT(t.khz_per_turn, 0);
    EXPECT_LE(std::fabs(t.resonance - t.f) * 1000, 0.1 * t.khz_per_turn);
    EXPECT_NEAR(t.tap, t.exact, kTapStep / 2 + 1e-12);
    EXPECT_NEAR(t.tap * 10, std::round(t.tap * 10), 1e-9);  // tenths of a turn
    EXPECT_GT(t.tap, shorted);
    shorted = t.tap;
    EXPECT_NEAR(t.active + t.tap, d.N, 1e-12);
    EXPECT_GT(t.shorted_loss, 0);
    EXPECT_GT(t.efficiency, 0);
    EXPECT_LT(t.efficiency, t.own_efficiency);
    EXPECT_GT(t.efficiency, 0.9 * t.own_efficiency);
  }
}

TEST(BandTaps, AFrequencyNoTapReachesHasNoFigures) {
  const model::Design d = model::design_for(testutil::kWorkedExample);
  const double below[] = {6.5};
  const std::vector<BandTap> taps = plan_band_taps(d, below);
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_TRUE(std::isnan(taps[0].tap));
  EXPECT_TRUE(std::isnan(taps[0].resonance));
  EXPECT_TRUE(std::isnan(taps[0].efficiency));
}

}  // namespace
}  // namespace workshop
