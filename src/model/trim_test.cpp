// The trim of a measurement: the round trip through the fixed-coil model
// (a coil changed by n turns resonates where trim asks for -n turns), the
// worked example against a hand calculation, and the top-section change
// against the design calculation of the antenna with that top.
#include "model/trim.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/calculate.h"
#include "tests/support/worked_example.h"

namespace model {
namespace {

struct NamedInputs {
  const char* name;
  Inputs in;
};

const NamedInputs kDesigns[] = {
    {"worked example", testutil::kWorkedExample},
    {"uniform conductors", {3, 12, 12, 100, 50, 50, 10, 7}},
    {"coil low on a thin mast", {4, 8, 3, 75, 60, 20, 5, 3.6}},
    {"whip, coil high", {2.4, 12, 6, 100, 50, 80, 8, 7.1}},
    {"160 m", {12, 50, 20, 300, 110, 30, 15, 1.85}},
};

TEST(Trim, RoundTripThroughTheFixedCoilModel) {
  for (const auto& design : kDesigns) {
    const Design d = design_for(design.in);
    for (const double n : {-3.0, -1.0, -0.25, 0.5, 2.0}) {
      SCOPED_TRACE(std::string(design.name) + ", turns changed by " + std::to_string(n));
      const double measured = resonance(d, coil_with_turns(d, d.N + n));
      ASSERT_TRUE(std::isfinite(measured));
      const TrimFit t = fit_trim(d, measured);
      EXPECT_NEAR(t.acting_turns, d.N + n, 1e-9 * d.N);
      // -n, but for the designed coil's own small miss of the design
      // frequency (its feed reactance is not exactly zero there).
      EXPECT_NEAR(t.turns_to_add, -n, 1e-3);
      const double trimmed_turns = t.acting_turns + t.turns_to_add;
      EXPECT_NEAR(resonance(d, coil_with_turns(d, trimmed_turns)), d.F, 1e-9 * d.F);
      // The same shift from the top section: with that coil and that top
      // the antenna resonates at the design frequency again.
      ASSERT_TRUE(std::isfinite(t.top_change));
      EXPECT_EQ(n<0, t.top_change> 0);  // fewer turns, a longer top
      const Design trimmed = with_top_change(d, t.top_change / 1000);
      EXPECT_NEAR(resonance(trimmed, coil_with_turns(d, d.N + n)), d.F, 1e-9 * d.F);
      EXPECT_NEAR(t.top_length, d.L2 + t.top_change / 1000, 1e-12);
    }
  }
}

TEST(Trim, WorkedExampleMeasuredLow) {
  // By hand: the antenna resonating at 6.8 MHz acts as 38.1914 turns, 1.1413
  // to remove; or, keeping them, a top shorter by 114.650 mm.
  const Design d = design_for(testutil::kWorkedExample);
  const TrimFit t = fit_trim(d, 6.8);
  EXPECT_NEAR(t.acting_turns, 38.19138, 1e-4);
  EXPECT_NEAR(t.turns_to_add, -1.14135, 1e-4);
  EXPECT_NEAR(t.top_change, -114.650, 1e-2);
  EXPECT_NEAR(t.khz_per_turn, -180.273, 2e-2);
}

TEST(Trim, TopChangeAgreesWithTheDesignOfThatAntenna) {
  // The design calculation of the antenna with the changed top, its coil
  // midpoint kept, designs the coil that resonates it: the turns the
  // measured coil acts as, but for that coil's own wire, whose loss shifts
  // the resonance a little.
  for (const auto& design : kDesigns) {
    SCOPED_TRACE(design.name);
    const Design d = design_for(design.in);
    const double measured = d.F * 0.97;
    const TrimFit t = fit_trim(d, measured);
    ASSERT_TRUE(std::isfinite(t.top_change));
    const double HA = d.HA + t.top_change / 1000;
    const double K = (d.HC - d.CL / 2000) * 100 / (HA - d.CL / 1000);
    Inputs in = design.in;
    in.HA = HA;
    in.K = K;
    const Design redesigned = design_for(in);
    EXPECT_NEAR(redesigned.HC, d.HC, 1e-12);
    EXPECT_NEAR(redesigned.N, t.acting_turns, 2e-4 * t.acting_turns);
  }
}

TEST(Trim, ResonantAtTheDesignNeedsNothing) {
  const Design d = design_for(testutil::kWorkedExample);
  const TrimFit t = fit_trim(d, d.F);
  EXPECT_EQ(t.turns_to_add, 0);
  EXPECT_NEAR(t.top_change, 0, 1e-9);
  // The designed coil itself misses 7 MHz by some 7 Hz (XIN 0.0034 ohm),
  // a few 1e-5 turns.
  const TrimFit designed = fit_trim(d, resonance(d, designed_coil(d)));
  EXPECT_NEAR(designed.turns_to_add, 0, 1e-4);
}

TEST(Trim, UnreachableMeasurements) {
  const Design d = design_for(testutil::kWorkedExample);
  // Taller than a quarter wave at 30 MHz: nothing to evaluate.
  const TrimFit tall = fit_trim(d, 30);
  EXPECT_TRUE(std::isnan(tall.turns_to_add));
  EXPECT_TRUE(std::isnan(tall.top_change));
  // At 1.5 MHz only a coil of more than 4 times the turns would do.
  EXPECT_TRUE(std::isnan(fit_trim(d, 1.5).turns_to_add));
}

}  // namespace
}  // namespace model
