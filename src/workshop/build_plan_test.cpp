// The build of the worked example against a hand calculation (python, from
// the written steps of the design calculation and the fixed-coil scaling:
// inductance with the turns squared, wire loss with turns over wire
// diameter), the trimming from the coil as wound against searches of the
// test's own, and each warning on a design that needs it and on one that
// does not.
#include "workshop/build_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>

#include "model/calculate.h"
#include "model/fixed_coil.h"
#include "model/matching.h"
#include "tests/support/worked_example.h"

namespace workshop {
namespace {

bool has_line(const std::vector<std::string>& lines, const std::string& text) {
  for (const auto& w : lines) {
    if (w.find(text) != std::string::npos) return true;
  }
  return false;
}

bool has_warning(const BuildPlan& p, const std::string& text) {
  return has_line(p.warnings, text);
}

// The turns of the design's wire with which the model's antenna of `d`
// resonates at f (MHz): a bisection of the resonance over the turns from
// lo to hi, more turns resonating lower.
double turns_resonant(const model::BuiltDesign& d, double f, double lo, double hi) {
  for (int i = 0; i < 100; ++i) {
    const double mid = (lo + hi) / 2;
    (model::resonance(d, model::coil_with_turns(d, mid)) > f ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

// The change of the top section (mm) with which the antenna of `d` wound
// with `turns` of the nearest wire resonates at f: a bisection over the
// change from lo to hi (m), a longer top resonating lower.
double top_change(const model::BuiltDesign& d, double turns, double wire, double f, double lo,
                  double hi) {
  const model::FixedCoil coil = model::rewound_coil(d, turns, wire);
  for (int i = 0; i < 100; ++i) {
    const double mid = (lo + hi) / 2;
    (model::resonance(model::with_top_change(d, mid), coil) > f ? lo : hi) = mid;
  }
  return (lo + hi) / 2 * 1000;
}

BuildOptions with_bias(double b) {
  BuildOptions o;
  o.bias = TrimBias{b, b, false, {"the bias"}};
  return o;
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
  EXPECT_NEAR(p.gap, 100.0 / 37 - 1.828, 1e-12);           // 0.8747 mm
  EXPECT_NEAR(p.wire_to_pitch, 1.828 * 37 / 100, 1e-12);   // 0.6764
  EXPECT_NEAR(p.winding_length, 37 * 1.828 / 0.66, 1e-9);  // 102.48 mm
  EXPECT_NEAR(p.former, 48.172, 1e-12);
  // A helix of 37 turns of 2.7027 mm pitch on a 50 mm circle: 5.8128 m;
  // two turns more 0.31422 m.
  EXPECT_NEAR(p.winding_wire, 5.812807, 1e-6);
  EXPECT_NEAR(p.spare_wire, 2 * 5.812807 / 37, 1e-6);
  EXPECT_NEAR(p.wire_to_buy, 5.812807 + 0.2 + 2 * 5.812807 / 37, 1e-6);
  EXPECT_TRUE(p.nearest.enamelled);
  EXPECT_EQ(diameter_unit(p.nearest, p.tubing), "mm, 13 AWG, enamelled");
  // The conductors to cut: 1.45 m below the coil and 1.45 m above it.
  ASSERT_EQ(p.cuts.size(), 2u);
  EXPECT_FALSE(p.cuts[0].upper);
  EXPECT_DOUBLE_EQ(p.cuts[0].dia, 25);
  EXPECT_NEAR(p.cuts[0].length, 1.45, 1e-12);
  EXPECT_TRUE(p.cuts[1].upper);
  EXPECT_DOUBLE_EQ(p.cuts[1].dia, 10);
  EXPECT_NEAR(p.cuts[1].length, 1.45, 1e-12);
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
  // The stepped designs on record: 4.6 to 6.1 % below the 7.00902 MHz of
  // the 37 turns wound, 6.58147 to 6.68661 MHz. The model must resonate at
  // 7 / 0.939 and 7 / 0.954 MHz for the antenna to come to 7 MHz.
  EXPECT_DOUBLE_EQ(p.bias.low, -0.061);
  EXPECT_DOUBLE_EQ(p.bias.high, -0.046);
  EXPECT_NEAR(p.expected_low, 7.009022 * 0.939, 1e-5);
  EXPECT_NEAR(p.expected_high, 7.009022 * 0.954, 1e-5);
  EXPECT_NEAR(p.turns_low, turns_resonant(d, 7 / 0.939, 30, 37) - 37, 1e-6);
  EXPECT_NEAR(p.turns_high, turns_resonant(d, 7 / 0.954, 30, 37) - 37, 1e-6);
  // About 2.3 and 1.7 turns, as the 180.27 kHz a turn suggests.
  EXPECT_NEAR(p.turns_low, -(7 - 6.58147) * 1000 / 180.273, 0.1);
  EXPECT_NEAR(p.turns_high, -(7 - 6.68661) * 1000 / 180.273, 0.1);
  EXPECT_NEAR(p.top_low, top_change(d, 37, 1.828, 7 / 0.939, -1, 0), 1e-3);
  EXPECT_NEAR(p.top_high, top_change(d, 37, 1.828, 7 / 0.954, -1, 0), 1e-3);
  EXPECT_EQ(p.advice[0],
            "Wind 37 turns (the design's 37.05): with them the model resonates at 7.0090 MHz, 9.0 "
            "kHz above 7 MHz.");
  EXPECT_TRUE(has_line(p.advice, "NEC-2 itself is uncertain at the step (25 to 10 mm)"));
  EXPECT_TRUE(has_line(p.advice,
                       "So expect 6.581 to 6.687 MHz with the coil as wound, 4.6 to 6.1 % below "
                       "the model's 7.0090 MHz."));
  EXPECT_TRUE(has_line(p.advice, "Be ready to remove 1.7 to 2.3 turns, about 180 kHz each."));
  // The model against NEC-2, and the mount: both said.
  EXPECT_TRUE(has_line(p.advice, "the model against NEC-2, for the antenna alone"));
  EXPECT_TRUE(has_line(p.advice, "On a vehicle the body's capacitance to ground"));
}

TEST(BuildPlan, WorkedExampleMatch) {
  // 17.151 + j0.0034 ohms at 7 MHz to 50 ohms, by the L-network's closed
  // form: in series the reactance that brings the antenna to
  // R + jX with X = sqrt(R (50 - R)) = 23.737 ohm, whose conductance is
  // 1 / 50 (0.5397 uH); across the feeder the susceptance X / (50 R) that
  // cancels what is left (629.3 pF).
  const model::Design d = model::design_for(testutil::kWorkedExample);
  const BuildPlan p = plan_build(d, {});
  const double R = d.RT, omega = 2 * std::numbers::pi * 7;
  const double X = std::sqrt(R * (50 - R));
  const double B = X / (50 * R);
  EXPECT_EQ(p.match_kind, model::MatchKind::series_on_antenna_side);
  EXPECT_EQ(p.network.series.part, model::Part::inductor);
  EXPECT_NEAR(p.network.series.value, (X - d.XIN) / omega, 1e-9);
  EXPECT_EQ(p.network.shunt.part, model::Part::capacitor);
  EXPECT_NEAR(p.network.shunt.value, B / omega * 1e6, 1e-6);
  // The matched 2:1 band, 49.6 kHz as response gives it (README).
  EXPECT_NEAR(p.bandwidth, 49.6, 0.05);
}

// Two whips whose advice must start from the coil as wound, with the
// uniform conductors' 3 % low given as the bias.
TEST(BuildPlan, TrimmingStartsFromTheCoilAsWound) {
  // A 2.4 m whip of 16 and 4 mm for 7.15 MHz: 42.59 turns, 43 wound, the
  // model 66.7 kHz low with them; 3 % below that, 6.8708 MHz, is 279 kHz
  // short of 7.15 MHz, about 1.7 turns at 163 kHz a turn, not the 1.3 that
  // 3 % of 7.15 MHz alone suggests.
  const model::Design hf = model::design_for({2.4, 16, 4, 110, 50, 45, 15, 7.15});
  const BuildPlan h = plan_build(hf, with_bias(-0.03));
  EXPECT_EQ(h.nearest.turns, 43);
  EXPECT_NEAR(h.shift, -66.65, 0.01);
  EXPECT_NEAR(h.turns_low, turns_resonant(hf, 7.15 / 0.97, 35, 43) - 43, 1e-6);
  EXPECT_EQ(h.turns_low, h.turns_high);
  EXPECT_NEAR(h.turns_low, (7.15 - h.resonance * 0.97) * 1000 / h.khz_per_turn, 0.1);
  EXPECT_NEAR(h.turns_low, -1.7, 0.1);
  EXPECT_TRUE(has_line(h.advice, "Be ready to remove 1.7 turns, about 163 kHz each."));

  // A 0.8 m whip of 10 and 3 mm for 50 MHz: 15.48 turns, 15 wound, the
  // model 1.375 MHz high with them; 3 % below that is 49.834 MHz, 0.06 of a
  // 2.8 MHz turn: right as wound, not half a turn to remove. A turn is
  // three times the 971 kHz 2:1 band, so the top section comes first.
  const model::Design vhf = model::design_for({0.8, 10, 3, 40, 22, 70, 15, 50});
  const BuildPlan v = plan_build(vhf, with_bias(-0.03));
  EXPECT_EQ(v.nearest.turns, 15);
  EXPECT_NEAR(v.shift, 1375.2, 0.1);
  EXPECT_NEAR(v.turns_low, turns_resonant(vhf, 50 / 0.97, 12, 16) - 15, 1e-6);
  EXPECT_LT(std::fabs(v.turns_low), 0.1);
  EXPECT_NEAR(v.top_low, top_change(vhf, 15, v.nearest.diameter, 50 / 0.97, -0.1, 0.1), 1e-3);
  EXPECT_TRUE(has_line(v.advice, "That is within half a turn: keep the 15 turns."));
  EXPECT_TRUE(has_line(v.advice,
                       "A turn moves the resonance 2816 kHz, more than the 2:1 bandwidth of 971 "
                       "kHz: a whole turn oversteps the band."));
  EXPECT_TRUE(has_line(v.advice, "So trim the top section (cut "));
  EXPECT_TRUE(has_line(v.advice, "first, or unwind a fraction of a turn at the lead."));
  EXPECT_FALSE(has_line(v.advice, "Be ready to remove"));

  // With the stepped designs on record (4.6 to 6.1 % low) a third to
  // two thirds of a turn comes off the VHF whip: still less than a turn,
  // still the top first.
  const BuildPlan r = plan_build(vhf, {});
  EXPECT_NEAR(r.turns_low, turns_resonant(vhf, 50 / 0.939, 12, 16) - 15, 1e-6);
  EXPECT_NEAR(r.turns_high, turns_resonant(vhf, 50 / 0.954, 12, 16) - 15, 1e-6);
  EXPECT_TRUE(has_line(r.advice, "Be ready to remove 0.3 to 0.6 turns"));
  EXPECT_TRUE(has_line(r.advice, "So trim the top section (cut "));
  EXPECT_TRUE(has_line(r.advice, "The step here (3.3:1) is larger than any on record"));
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
  EXPECT_NEAR(p.wire_to_buy - p.winding_wire - p.spare_wire, 0.5, 1e-12);
  EXPECT_TRUE(p.nearest.enamelled);
}

TEST(BuildPlan, EnamelledOrBare) {
  struct Case {
    const char* name;
    model::Inputs in;
    WireSystem system;
    const char* unit;
  };
  const Case cases[] = {
      // 1.7814 mm: 13 AWG magnet wire, 1.80 mm enamelled winding wire.
      {"AWG", testutil::kWorkedExample, WireSystem::kAwg, "mm, 13 AWG, enamelled"},
      {"metric", testutil::kWorkedExample, WireSystem::kMetric, "mm, metric wire, enamelled"},
      // 6.69 mm: 6.30 mm, above the enamelled series' 5.00 mm.
      {"thick metric",
       {3, 25, 10, 140, 70, 50, 10, 14},
       WireSystem::kMetric,
       "mm, metric wire, bare"},
      // 14.29 mm: tube.
      {"tube",
       {3, 25, 10, 300, 100, 50, 10, 14},
       WireSystem::kAwg,
       "mm outer diameter, 5/8 in tube, bare"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildOptions o;
    o.system = c.system;
    const BuildPlan p = plan_build(model::design_for(c.in), o);
    EXPECT_EQ(diameter_unit(p.nearest, p.tubing), c.unit);
  }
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
  EXPECT_EQ(
      worked.warnings[0],
      "at 100 W: 3385 V RMS across the coil, 4787 V peak (CW or PEP), 129.4 V per turn; 19.0 W "
      "heat in it");
}

TEST(BuildPlan, UniformConductorsGetTheirRange) {
  model::Inputs in = testutil::kWorkedExample;
  in.DIA2 = in.DIA1;
  const BuildPlan p = plan_build(model::design_for(in), {});
  EXPECT_TRUE(p.uniform);
  EXPECT_DOUBLE_EQ(p.bias.low, -0.033);
  EXPECT_DOUBLE_EQ(p.bias.high, -0.027);
  for (const auto& line : p.advice) EXPECT_EQ(line.find("uncertain"), std::string::npos) << line;
  EXPECT_EQ(
      p.advice[1],
      "With uniform conductors NEC-2 puts a coil wound to the model 2.7 to 3.3 % low (README, "
      "Accuracy on record).");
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
  EXPECT_TRUE(p.cuts.empty());
  EXPECT_TRUE(std::isnan(p.turns_low));
}

}  // namespace
}  // namespace workshop
