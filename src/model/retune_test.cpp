// Retuning across a band: an adjustment whose SWR is a V about its setting
// (setting p resonant at f = p, SWR 1 + 40 |f - p|) covers a band in as
// many settings as its width over the V's, each taking up where the last
// left off; the worked example's coil, retuned by its turns across 7.0 to
// 7.2 MHz, covers the band with no gap, the SWR at the level at each
// setting's edges and below it inside; and the faults are told.
#include "model/retune.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/calculate.h"
#include "model/fixed_coil.h"
#include "model/matching.h"
#include "tests/support/worked_example.h"

namespace model {
namespace {

Adjustment v_shaped(double slope) {
  Adjustment a;
  a.swr = [slope](double p, double f) { return 1 + slope * std::fabs(f - p); };
  a.resonant_setting = [](double f) { return f; };
  a.raises = +1;
  a.scale = 7;
  return a;
}

TEST(Retune, AVShapedSwrCoversInWidthOverWidthSettings) {
  // Level 2: each setting covers 2 / 40 = 0.05 MHz; 7.0 to 7.2 takes 4, the
  // first at 7.025.
  const RetunePlan plan = plan_retune(v_shaped(40), {7.0, 7.2}, 2);
  ASSERT_EQ(plan.fault, RetuneFault::kNone);
  ASSERT_EQ(plan.settings.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(plan.settings[i].p, 7.025 + 0.05 * i, 1e-12);
    EXPECT_NEAR(plan.settings[i].covers.low, 7.0 + 0.05 * i, 1e-12);
    EXPECT_NEAR(plan.settings[i].covers.high, 7.05 + 0.05 * i, 1e-12);
  }
  // 7.0 to 7.21 takes a fifth that reaches past it.
  const RetunePlan past = plan_retune(v_shaped(40), {7.0, 7.21}, 2);
  ASSERT_EQ(past.settings.size(), 5u);
  EXPECT_NEAR(past.settings.back().covers.high, 7.25, 1e-12);
}

TEST(Retune, FaultsAreTold) {
  Adjustment never = v_shaped(40);
  never.swr = [](double, double) { return 2.5; };
  const RetunePlan high = plan_retune(never, {7.0, 7.2}, 2);
  EXPECT_EQ(high.fault, RetuneFault::kLevelNotMet);
  EXPECT_EQ(high.at, 7.0);
  EXPECT_EQ(high.swr_found, 2.5);
  Adjustment none = v_shaped(40);
  none.resonant_setting = [](double f) { return f < 7.1 ? f : NAN; };
  const RetunePlan part = plan_retune(none, {7.0, 7.2}, 2);
  EXPECT_EQ(part.fault, RetuneFault::kNoSetting);
  EXPECT_EQ(part.settings.size(), 2u);
  EXPECT_NEAR(part.at, 7.1, 1e-12);
  const RetunePlan many = plan_retune(v_shaped(4e6), {7.0, 7.2}, 2);
  EXPECT_EQ(many.fault, RetuneFault::kTooManySettings);
  EXPECT_EQ(many.settings.size(), static_cast<std::size_t>(kMaxRetuneSettings));
}

TEST(Retune, TheWorkedExamplesTurnsCoverTheBandWithoutAGap) {
  const Design d = design_for(testutil::kWorkedExample);
  const LNetwork network = match_design(d).separate.network;
  Adjustment a;
  a.swr = [&](double N, double f) {
    const MatchOption o{coil_with_turns(d, N), 0, {}, network};
    return swr(matched_impedance(d, o, f, kLossless), 50);
  };
  a.resonant_setting = [&](double f) { return turns_resonant_at(d, f); };
  a.raises = -1;
  a.scale = d.N;
  const RetunePlan plan = plan_retune(a, {7.0, 7.2}, 2);
  ASSERT_EQ(plan.fault, RetuneFault::kNone);
  ASSERT_GE(plan.settings.size(), 2u);
  double from = 7.0;
  for (const RetuneSetting& s : plan.settings) {
    SCOPED_TRACE(s.p);
    EXPECT_EQ(s.covers.low, from);
    EXPECT_NEAR(a.swr(s.p, s.covers.low), 2, 1e-9);
    EXPECT_NEAR(a.swr(s.p, s.covers.high), 2, 1e-9);
    for (int k = 1; k < 100; ++k) {
      const double f = s.covers.low + (s.covers.high - s.covers.low) * k / 100;
      EXPECT_LT(a.swr(s.p, f), 2) << f;
    }
    from = s.covers.high;
  }
  EXPECT_GE(from, 7.2);
  // Fewer settings would leave a gap: each covers less than the band over
  // one fewer.
  for (const RetuneSetting& s : plan.settings) {
    EXPECT_LT(width_khz(s.covers), 200.0 / (plan.settings.size() - 1));
  }
}

}  // namespace
}  // namespace model
