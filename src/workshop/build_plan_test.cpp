// The build of the worked example against a hand calculation (python, from
// the written steps of the design calculation and the fixed-coil scaling:
// inductance with the turns squared, wire loss with turns over wire
// diameter), and each warning on a design that needs it and on one that
// does not.
#include "workshop/build_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>

#include "model/calculate.h"
#include "tests/support/worked_example.h"

namespace workshop {
namespace {

bool has_warning(const BuildPlan& p, const std::string& text) {
  for (const auto& w : p.warnings) {
    if (w.find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(BuildPlan, WorkedExampleWinding) {
  const model::Design d = model::design_for(testutil::kWorkedExample);
  const BuildPlan p = plan_build(d, {});
  // 1.7814 mm lies between 14 AWG (1.628) and 13 AWG (1.828), above their
  // geometric mean 1.7252: 13 AWG, with 14 AWG the other size.
  ASSERT_NE(p.nearest.wire, nullptr);
  EXPECT_EQ(p.nearest.wire->name, "13 AWG");
  ASSERT_NE(p.next.wire, nullptr);
  EXPECT_EQ(p.next.wire->name, "14 AWG");
  EXPECT_FALSE(p.tubing);
  EXPECT_FALSE(p.beyond_table);
  EXPECT_NEAR(p.design_turns, 37.0500, 5e-5);
  EXPECT_EQ(p.nearest.turns, 37);
  EXPECT_NEAR(p.pitch, 100.0 / 37, 1e-12);
  EXPECT_NEAR(p.wire_to_pitch, 1.828 * 37 / 100, 1e-12);   // 0.6764
  EXPECT_NEAR(p.winding_length, 37 * 1.828 / 0.66, 1e-9);  // 102.48 mm
  EXPECT_NEAR(p.former, 48.172, 1e-12);
  // A helix of 37 turns of 2.7027 mm pitch on a 50 mm circle: 5.8128 m.
  EXPECT_NEAR(p.winding_wire, 5.812807, 1e-6);
  EXPECT_NEAR(p.wire_to_buy, 5.812807 + 0.2, 1e-6);
  // 14 AWG on the 48.172 mm former: a 49.8 mm coil, resonant with 37.195 turns.
  EXPECT_NEAR(p.next_coil_dia, 49.8, 1e-12);
  EXPECT_NEAR(p.next_turns_exact, 37.1952, 5e-4);
  EXPECT_EQ(p.next.turns, 37);
}

TEST(BuildPlan, WorkedExampleBuiltAntenna) {
  const model::Design d = model::design_for(testutil::kWorkedExample);
  const BuildPlan p = plan_build(d, {});
  // 37 turns of 13 AWG resonate at 7.00902 MHz, 9.0 kHz above 7 MHz, with
  // 17.075 ohms and 22.712 % there; a turn moves the resonance 180.27 kHz.
  EXPECT_NEAR(p.resonance, 7.009022, 2e-6);
  EXPECT_NEAR(p.shift, 9.022, 2e-3);
  EXPECT_NEAR(p.feed_r, 17.0749, 2e-4);
  EXPECT_NEAR(p.efficiency, 22.7122, 2e-4);
  EXPECT_NEAR(p.khz_per_turn, -180.273, 2e-2);
  EXPECT_FALSE(p.uniform);
  // The bias: 3 % of 7 MHz low, 210 kHz, about 1.16 turns to remove.
  EXPECT_NEAR(p.expected_shift, -210, 1e-9);
  EXPECT_NEAR(p.expected_turns, -210 / 180.273, 2e-4);
  ASSERT_EQ(p.advice.size(), 5u);
  EXPECT_EQ(p.advice[2],
            "With the step in conductor diameter here (25 to 10 mm) NEC-2 itself is unreliable: "
            "no better figure.");
  EXPECT_EQ(p.advice[3], "3 % low is 210 kHz here: about 1.2 turns to remove at 180 kHz per turn.");
}

TEST(BuildPlan, WorkedExampleAtAPower) {
  const model::Design d = model::design_for(testutil::kWorkedExample);
  BuildOptions o;
  o.power = 400;
  const BuildPlan p = plan_build(d, o);
  // The coil's current is the one that dissipates RIN's share of the power
  // in the coil's own resistance R3: |I|^2 R3 = P RIN / RT.
  const double omega = 2 * std::numbers::pi * 7, UHC = 27.64229, PF = 2.846990, RCOIL = 2.449062;
  const std::complex<double> winding(RCOIL, omega * UHC), cap(0, -1e6 / (omega * PF));
  const std::complex<double> coil = winding * cap / (winding + cap);
  const double in_coil = 400 * 3.255959 / 17.150983;
  const double volts = std::sqrt(in_coil / coil.real()) * std::abs(coil);
  EXPECT_NEAR(p.coil_loss, in_coil, 1e-5 * in_coil);
  EXPECT_NEAR(p.coil_voltage, volts, 1e-5 * volts);
  EXPECT_NEAR(p.coil_peak, volts * std::sqrt(2.0), 1e-5 * volts);
  EXPECT_NEAR(p.volts_per_turn, volts * std::sqrt(2.0) / 37, 1e-5 * volts);
  EXPECT_TRUE(has_warning(p, "at 400 W: "));
}

TEST(BuildPlan, MetricWireAndLeads) {
  const model::Design d = model::design_for(testutil::kWorkedExample);
  BuildOptions o;
  o.system = WireSystem::kMetric;
  o.lead = 250;
  const BuildPlan p = plan_build(d, o);
  // 1.7814 mm: 1.80 mm is nearest, 1.60 mm the other side.
  EXPECT_EQ(p.nearest.wire->name, "1.80 mm");
  EXPECT_EQ(p.next.wire->name, "1.60 mm");
  EXPECT_NEAR(p.former, 48.2, 1e-12);
  EXPECT_NEAR(p.wire_to_buy - p.winding_wire, 0.5, 1e-12);
}

TEST(BuildPlan, Warnings) {
  struct Case {
    const char* name;
    model::Inputs in;
    WireSystem system;
    const char* warning;
  };
  // Each design's figures from the hand calculation.
  const Case cases[] = {
      // 14.29 mm of wire: 5/8 in tube (15.875 mm) is nearer than 1/2 in (12.7 mm).
      {"tubing, inch",
       {3, 25, 10, 300, 100, 50, 10, 14},
       WireSystem::kAwg,
       "tubing: 14.29 mm is thicker than 8.25 mm (gauge below 0): wind from copper tube, "
       "nearest 5/8 in tube (15.875 mm)"},
      {"tubing, metric",
       {3, 25, 10, 300, 100, 50, 10, 14},
       WireSystem::kMetric,
       "nearest 15 mm tube (15 mm)"},
      // 0.013 mm of wire, 5179 turns.
      {"thinner than any wire",
       {3, 25, 10, 100, 5, 50, 10, 0.5},
       WireSystem::kAwg,
       "no standard awg wire is as thin as 0.0127"},
      // N 0.2 (the floor) wants 66 mm tube, more than 2 1/8 in; one turn of
      // that needs 54 mm of a 20 mm coil.
      {"thicker than any tube",
       {10, 1, 200, 20, 200, 90, 10, 7},
       WireSystem::kAwg,
       "no standard awg tube is as thick as 66 mm"},
      {"under half a turn",
       {10, 1, 200, 20, 200, 90, 10, 7},
       WireSystem::kAwg,
       "the design asks for 0.2 turns"},
      {"cannot be wound",
       {10, 1, 200, 20, 200, 90, 10, 7},
       WireSystem::kAwg,
       "1 x 53.975 mm turns do not fit the coil: 54.0 mm close-wound, the coil is 20 mm"},
      // 2.636 turns of 5.008 mm: 3 turns of 5.189 mm (4 AWG) in 20 mm, 0.778.
      {"nearly close-wound",
       {3, 50, 50, 20, 30, 50, 10, 28},
       WireSystem::kAwg,
       "3 x 5.189 mm turns come nearly close-wound (wire to pitch 0.78, above 0.72)"},
      {"coil shorter than a third of its diameter",
       {3, 25, 10, 10, 50, 50, 10, 7},
       WireSystem::kAwg,
       "shorter (10 mm) than a third of its diameter (50 mm): Wheeler's formula"},
      // A 200 mm coil: 9.685 turns, 10 wound, self-resonant at 10.68 MHz.
      {"near self-resonance",
       {3, 25, 10, 100, 200, 50, 10, 7},
       WireSystem::kAwg,
       "the coil works at 0.66 of its self-resonant frequency (10.68 MHz), above 0.6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BuildOptions o;
    o.system = c.system;
    const BuildPlan p = plan_build(model::design_for(c.in), o);
    EXPECT_TRUE(has_warning(p, c.warning)) << (p.warnings.empty() ? "" : p.warnings.front());
  }
  // The worked example is only warned about its voltage.
  const BuildPlan worked = plan_build(model::design_for(testutil::kWorkedExample), {});
  ASSERT_EQ(worked.warnings.size(), 1u) << worked.warnings.front();
  // By hand, at 100 W: 3385 V RMS, 4787 V peak, 129.4 V a turn, 18.98 W.
  EXPECT_EQ(worked.warnings[0],
            "at 100 W: 3385 V RMS across the coil, 4787 V peak as PEP, 129.4 V per turn; 19.0 W "
            "heat in it");
}

TEST(BuildPlan, UniformConductorsGetTheNecFigure) {
  model::Inputs in = testutil::kWorkedExample;
  in.DIA2 = in.DIA1;
  const BuildPlan p = plan_build(model::design_for(in), {});
  EXPECT_TRUE(p.uniform);
  ASSERT_EQ(p.advice.size(), 4u);
  for (const auto& line : p.advice) EXPECT_EQ(line.find("unreliable"), std::string::npos) << line;
  EXPECT_NE(p.advice[1].find("about 7 % too much inductance, resonance about 3 % low"),
            std::string::npos)
      << p.advice[1];
}

TEST(BuildPlan, UndefinedDesignGivesUndefinedFigures) {
  model::Inputs in = testutil::kWorkedExample;
  in.CL = 3000;  // as long as the antenna
  const BuildPlan p = plan_build(model::design_for(in), {});
  EXPECT_EQ(p.nearest.wire, nullptr);
  EXPECT_TRUE(std::isnan(p.nearest.turns));
  EXPECT_TRUE(std::isnan(p.pitch));
  EXPECT_TRUE(std::isnan(p.resonance));
  EXPECT_TRUE(std::isnan(p.coil_voltage));
  EXPECT_TRUE(p.advice.empty());
  EXPECT_TRUE(p.warnings.empty());
}

}  // namespace
}  // namespace workshop
