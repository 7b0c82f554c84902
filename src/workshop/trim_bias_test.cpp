// The bias a design is told to trim for: the range on record that its
// conductors and hat choose (the figures of the README's accuracy tables,
// typed from them here), the caution where its step in diameter is larger
// than any on record, and NEC-2's own figure for it widened by the spread
// of the refinements, against a hand calculation from the worked example's
// shift per turn.
#include "workshop/trim_bias.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/calculate.h"
#include "tests/support/worked_example.h"

namespace workshop {
namespace {

bool has_line(const TrimBias& b, const std::string& text) {
  for (const auto& line : b.basis) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

model::BuiltDesign with_hat(model::Inputs in, double length) {
  model::AntennaBuild b;
  b.hat.spokes = 4;
  b.hat.length = length;
  b.hat.ring = true;
  model::BuiltDesign d = model::built_design_with(in, b);
  model::calculate_built(d);
  return d;
}

TEST(TrimBias, RecordedRangeChosenByTheConductorsAndTheHat) {
  model::Inputs uniform = testutil::kWorkedExample;
  uniform.DIA1 = uniform.DIA2 = 10;
  model::Inputs under = uniform;
  under.HA = 6;
  under.DIA1 = under.DIA2 = 20;
  under.F = 3.6;
  under.K = 99.42;
  struct Case {
    const char* name;
    model::BuiltDesign d;
    double low, high;
    const char* line;
  };
  const Case cases[] = {
      // The worked example's 25 to 10 mm: the stepped designs' -6.1 to -4.6 %.
      {"stepped", model::design_for(testutil::kWorkedExample), -0.061, -0.046,
       "With stepped conductors NEC-2 puts a coil wound to the model 4.6 to 6.1 % low"},
      // -3.3 to -2.7 % with one diameter throughout.
      {"uniform", model::design_for(uniform), -0.033, -0.027,
       "With uniform conductors NEC-2 puts a coil wound to the model 2.7 to 3.3 % low"},
      // A hat widens the uniform range to -5.0 % (its largest), keeping
      // -2.7 % for a hat small enough to leave the antenna as it was.
      {"a hat", with_hat(uniform, 0.6), -0.050, -0.027,
       "With a hat NEC-2 puts it 3.1 to 5.0 % low"},
      // Right under the hat NEC-2 found the coil 1.7 % high.
      {"coil under the hat", with_hat(under, 1.5), -0.050, 0.017,
       "(more with a larger hat), up to 1.7 % high with the coil under it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TrimBias b = recorded_bias(c.d);
    EXPECT_FALSE(b.from_nec);
    EXPECT_DOUBLE_EQ(b.low, c.low);
    EXPECT_DOUBLE_EQ(b.high, c.high);
    EXPECT_TRUE(has_line(b, c.line)) << b.basis.front();
    for (const auto& line : b.basis) EXPECT_LE(line.size(), 110u) << line;
  }
}

TEST(TrimBias, StepsLargerThanOnRecordAreTold) {
  // 25 to 10 mm is the largest on record, 2.5:1; 16 to 4 mm is 4:1.
  const model::BuiltDesign worked = model::design_for(testutil::kWorkedExample);
  EXPECT_DOUBLE_EQ(largest_step(worked), 2.5);
  EXPECT_FALSE(has_line(recorded_bias(worked), "larger than any on record"));
  EXPECT_TRUE(
      has_line(recorded_bias(worked), "NEC-2 itself is uncertain at the step (25 to 10 mm)"));
  const model::BuiltDesign whip = model::design_for({2.4, 16, 4, 110, 50, 45, 15, 7.15});
  EXPECT_DOUBLE_EQ(largest_step(whip), 4);
  EXPECT_TRUE(has_line(recorded_bias(whip), "The step here (4.0:1) is larger than any on record"));
  model::Inputs uniform = testutil::kWorkedExample;
  uniform.DIA1 = uniform.DIA2;
  EXPECT_DOUBLE_EQ(largest_step(model::design_for(uniform)), 1);
}

TEST(TrimBias, NecFigureWidenedByItsRefinements) {
  const model::BuiltDesign d = model::design_for(testutil::kWorkedExample);
  nec::NecStudy s;
  s.resonance = 6.5744;  // the worked example's coil in NEC-2 (README)
  s.spread = 0.0138;     // its refinements' spread
  s.tuned.reactance = 1227.72;
  s.others = {{nec::CoilRadius::kLower, 1, 993.95, NAN, NAN},
              {nec::CoilRadius::kUpper, 1, 1402.60, NAN, NAN}};
  // By hand: a turn moves the resonance 180.273 kHz of 7 MHz and the
  // reactance 2 / 37.05 of itself, so a share of 0.477085 of the spread
  // reaches the resonance: 0.6584 % either side of 6.5744 / 7 - 1.
  const double centre = 6.5744 / 7 - 1, half = 180.273 / 7000 * 37.05 / 2 * 0.0138;
  const TrimBias b = nec_bias(d, s);
  EXPECT_TRUE(b.from_nec);
  EXPECT_NEAR(b.low, centre - half, 2e-6);
  EXPECT_NEAR(b.high, centre + half, 2e-6);
  EXPECT_TRUE(has_line(b, "puts the design's 37.05 turns at 6.5744 MHz: 6.08 % low")) << b.basis[0];
  EXPECT_TRUE(
      has_line(b, "spread by 1.38 % of the coil reactance (not converged): 5.4 to 6.7 % low"));
  EXPECT_TRUE(has_line(b, "move that reactance by -19 to +14 %"));

  // A converged study narrower than the convergence limit, or of one
  // level, is as wide as the limit.
  s.converged = true;
  s.spread = 0.001;
  EXPECT_NEAR(nec_bias(d, s).high - nec_bias(d, s).low, 2 * half / 0.0138 * nec::kConverged, 2e-6);
  s.spread = NAN;
  EXPECT_NEAR(nec_bias(d, s).high - nec_bias(d, s).low, 2 * half / 0.0138 * nec::kConverged, 2e-6);

  // No resonance in NEC-2: the range on record, saying so.
  s.resonance = NAN;
  const TrimBias none = nec_bias(d, s);
  EXPECT_FALSE(none.from_nec);
  EXPECT_DOUBLE_EQ(none.low, kSteppedRecord.low);
  EXPECT_TRUE(has_line(none, "NEC-2 found no resonance of the model's coil"));
}

}  // namespace
}  // namespace workshop
