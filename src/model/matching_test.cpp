// The match to the feeder: the L-networks against their closed forms and
// the impedance they present (a chain of ABCD matrices, worked here); the
// power balance of a lossy network against that chain, and its
// reciprocity; the networks a design calls for, with the coil made part of
// them.
#include "model/matching.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "model/calculate.h"
#include "model/fixed_coil.h"
#include "tests/support/worked_example.h"

namespace model {
namespace {

using cplx = std::complex<double>;
constexpr double kTwoPi = 2 * std::numbers::pi;

// ---------------------------------------------------------------------------
// A two-port as its ABCD matrix: [V1 I1] = M [V2 I2], port 1 the feeder.

struct Abcd {
  cplx A, B, C, D;
  Abcd operator*(const Abcd& o) const {
    return {A * o.A + B * o.C, A * o.B + B * o.D, C * o.A + D * o.C, C * o.B + D * o.D};
  }
  cplx input(cplx load) const { return (A * load + B) / (C * load + D); }
};

Abcd series_z(cplx z) {
  return {1, z, 0, 1};
}
Abcd shunt_z(cplx z) {
  return {1, 0, 1.0 / z, 1};
}

// The element's impedance at f worked from its part: an inductor's
// reactance grows with f, a capacitor's falls; loss |X| / Q in series.
cplx part_impedance(const Element& e, double F, double f, ComponentQ q) {
  if (e.part == Part::none) return 0;
  const double X = e.part == Part::inductor ? e.X * f / F : e.X * F / f;
  return {std::fabs(X) / (e.part == Part::inductor ? q.inductor : q.capacitor), X};
}

// The network from the feeder to the antenna.
Abcd chain(const LNetwork& n, double F, double f, ComponentQ q) {
  const Abcd s = series_z(part_impedance(n.series, F, f, q));
  if (n.shunt.part == Part::none) return s;
  const Abcd p = shunt_z(part_impedance(n.shunt, F, f, q));
  return n.layout == Layout::series_on_antenna_side ? p * s : s * p;
}

constexpr double kF = 7;  // MHz
constexpr double kOmega = kTwoPi * kF;

void expect_matched(cplx z_in, double z0) {
  EXPECT_NEAR(z_in.real(), z0, 1e-9);
  EXPECT_NEAR(z_in.imag(), 0, 1e-9);
}

TEST(LNetwork, TransformsTheLoadToTheFeeder) {
  struct Case {
    const char* name;
    cplx z;
    double z0;
    Layout layout;
    Part series, shunt;
  };
  const Case cases[] = {
      {"typical short vertical",
       {17.15, 0.0034},
       50,
       Layout::series_on_antenna_side,
       Part::inductor,
       Part::capacitor},
      {"capacitive, low R",
       {10, -30},
       50,
       Layout::series_on_antenna_side,
       Part::inductor,
       Part::capacitor},
      {"very inductive: a series capacitor",
       {12, 80},
       50,
       Layout::series_on_antenna_side,
       Part::capacitor,
       Part::capacitor},
      {"R equal to z0: only a series element",
       {50, 20},
       50,
       Layout::series_on_antenna_side,
       Part::capacitor,
       Part::none},
      {"high R, resonant",
       {150, 0},
       50,
       Layout::shunt_on_antenna_side,
       Part::inductor,
       Part::capacitor},
      {"high R, capacitive",
       {200, -100},
       50,
       Layout::shunt_on_antenna_side,
       Part::inductor,
       Part::capacitor},
      {"high R on a 75-ohm line",
       {80, 60},
       75,
       Layout::shunt_on_antenna_side,
       Part::inductor,
       Part::capacitor},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LNetwork n = l_network(c.z, c.z0, kF);
    EXPECT_EQ(n.layout, c.layout);
    EXPECT_EQ(n.series.part, c.series);
    EXPECT_EQ(n.shunt.part, c.shunt);
    expect_matched(network_input_impedance(n, c.z, kF, kF, kLossless), c.z0);
    expect_matched(chain(n, kF, kF, kLossless).input(c.z), c.z0);
  }
}

TEST(LNetwork, ResistiveLoadsInClosedForm) {
  // Textbook L-network of a resistance R: Q = sqrt(max / min - 1), the
  // series reactance Q min, the shunt reactance max / Q.
  struct Case {
    double R, z0;
  };
  for (const Case c : {Case{17.15, 50}, Case{5, 50}, Case{150, 50}, Case{300, 75}}) {
    SCOPED_TRACE(c.R);
    const double lo = std::fmin(c.R, c.z0), hi = std::fmax(c.R, c.z0);
    const double Q = std::sqrt(hi / lo - 1);
    const LNetwork n = l_network(c.R, c.z0, kF);
    EXPECT_NEAR(n.series.X, Q * lo, 1e-12 * hi);
    EXPECT_NEAR(n.shunt.X, -hi / Q, 1e-12 * hi);
    EXPECT_NEAR(n.series.value, Q * lo / kOmega, 1e-12 * hi);   // uH
    EXPECT_NEAR(n.shunt.value, 1e6 * Q / (kOmega * hi), 1e-9);  // pF
  }
}

TEST(LNetwork, NoNetworkNeededOrPossible) {
  const LNetwork none = l_network({50, 0}, 50, kF);
  EXPECT_EQ(match_kind({50, 0}, 50), MatchKind::already_matched);
  EXPECT_EQ(none.series.part, Part::none);
  EXPECT_EQ(none.shunt.part, Part::none);
  EXPECT_EQ(network_input_impedance(none, {50, 0}, kF, 6, ComponentQ{}), cplx(50, 0));
  for (const cplx z : {cplx(0, 30), cplx(-5, 0), cplx(NAN, 0), cplx(20, INFINITY)}) {
    SCOPED_TRACE(testing::Message() << z);
    EXPECT_EQ(match_kind(z, 50), MatchKind::not_possible);
    const LNetwork n = l_network(z, 50, kF);
    EXPECT_TRUE(std::isnan(n.series.X) && std::isnan(n.shunt.value));
    EXPECT_TRUE(std::isnan(network_input_impedance(n, z, kF, kF, kLossless).real()));
  }
  EXPECT_EQ(match_kind({20, 0}, 0), MatchKind::not_possible);
}

TEST(LNetwork, ReactancesScaleWithFrequency) {
  const LNetwork n = l_network({17.15, 0}, 50, kF);
  const ComponentQ q{};
  for (double f : {6.9, 7.0, 7.3}) {
    SCOPED_TRACE(f);
    EXPECT_EQ(element_impedance(n.series, kF, f, q.inductor).imag(), n.series.X * (f / kF));
    EXPECT_EQ(element_impedance(n.shunt, kF, f, q.capacitor).imag(), n.shunt.X * (kF / f));
    // Against the component values: w L and -1 / (w C).
    const double w = kTwoPi * f;
    EXPECT_NEAR(element_impedance(n.series, kF, f, q.inductor).imag(), w * n.series.value,
                1e-12 * n.series.X);
    EXPECT_NEAR(element_impedance(n.shunt, kF, f, q.capacitor).imag(), -1e6 / (w * n.shunt.value),
                -1e-12 * n.shunt.X);
    const cplx z(17.3, 2 * (f - kF));
    const cplx via_chain = chain(n, kF, f, q).input(z);
    const cplx direct = network_input_impedance(n, z, kF, f, q);
    EXPECT_NEAR(std::abs(direct - via_chain), 0, 1e-12 * std::abs(via_chain));
  }
  EXPECT_EQ(element_impedance(n.series, kF, kF, 200).real(), n.series.X / 200);
  EXPECT_EQ(element_impedance(n.series, kF, kF, INFINITY).real(), 0);
  EXPECT_TRUE(std::isnan(element_impedance(n.series, kF, kF, 0).real()));
  EXPECT_TRUE(std::isnan(element_impedance(n.shunt, kF, 0, 200).imag()));
}

// ---------------------------------------------------------------------------
// Power balance

struct LossCase {
  const char* name;
  cplx z;
  double z0;
  ComponentQ q;
  double f;
};
const LossCase kLossCases[] = {
    {"short vertical, default Q", {17.15, 0.0034}, 50, ComponentQ{}, 7},
    {"short vertical, off frequency", {17.3, 14}, 50, ComponentQ{}, 7.03},
    {"lossy parts", {10, -30}, 50, ComponentQ{30, 80}, 7},
    {"high R, default Q", {150, 0}, 50, ComponentQ{}, 7},
    {"high R, reactive, off frequency", {200, -100}, 75, ComponentQ{50, 300}, 6.8},
};

// The load's power through the chain: V2 = I2 z, I2 from the input.
TEST(NetworkPower, PowerInIsPowerToTheLoadPlusPowerLost) {
  for (const auto& c : kLossCases) {
    SCOPED_TRACE(c.name);
    const LNetwork n = l_network(c.z, c.z0, kF);
    const Abcd m = chain(n, kF, c.f, c.q);
    const cplx z_in = m.input(c.z);
    const double power = 100;
    // [V1 I1] = M [I2 z, I2], with V1 conj(I1) real part = power.
    const cplx I2_unit = 1.0 / (m.C * c.z + m.D);  // for I1 = 1 A
    const double I1 = std::sqrt(power / z_in.real());
    const double P_load = std::norm(I1 * I2_unit) * c.z.real();
    const NetworkPower p = network_power(n, c.z, kF, c.f, c.q, power);
    EXPECT_NEAR(std::abs(p.Z_in - z_in), 0, 1e-12 * std::abs(z_in));
    EXPECT_EQ(p.P_in, power);
    EXPECT_NEAR(p.P_load, P_load, 1e-10 * power);
    EXPECT_NEAR(p.P_lost, power - P_load, 1e-10 * power);
    EXPECT_NEAR(p.P_load + p.P_lost, p.P_in, 1e-10 * power);
    EXPECT_GT(p.series.P, 0);
    EXPECT_GT(p.shunt.P, 0);
    EXPECT_DOUBLE_EQ(p.efficiency, p.P_load / power);
    EXPECT_NEAR(p.loss_db, 10 * std::log10(power / p.P_load), 1e-12);
  }
}

// The transducer gain of a reciprocal two-port is the same both ways: from
// a z0 source into the antenna, and from the antenna as a source into z0
// through the same components in mirror order.
double transducer_gain(const NetworkPower& p, cplx source) {
  const cplx z = p.Z_in;
  return p.efficiency * 4 * source.real() * z.real() / std::norm(source + z);
}

TEST(NetworkPower, ReciprocalBothWays) {
  for (const auto& c : kLossCases) {
    SCOPED_TRACE(c.name);
    const LNetwork forward = l_network(c.z, c.z0, kF);
    LNetwork mirror = forward;
    mirror.layout = forward.layout == Layout::series_on_antenna_side
                        ? Layout::shunt_on_antenna_side
                        : Layout::series_on_antenna_side;
    const double ahead = transducer_gain(network_power(forward, c.z, kF, c.f, c.q, 100), c.z0);
    const double back = transducer_gain(network_power(mirror, c.z0, kF, c.f, c.q, 100), c.z);
    EXPECT_NEAR(ahead, back, 1e-12);
    EXPECT_LT(ahead, 1);
  }
}

TEST(NetworkPower, ClosedFormsAtTheDesignFrequency) {
  const double R = 17.15, z0 = 50, power = 100;
  const LNetwork n = l_network(R, z0, kF);
  // Lossless: the feeder's voltage across the capacitor, all the power in R.
  const NetworkPower lossless = network_power(n, R, kF, kF, kLossless, power);
  EXPECT_NEAR(lossless.shunt.V, std::sqrt(power * z0), 1e-9);
  EXPECT_NEAR(lossless.shunt.I, std::sqrt(power * z0) / -n.shunt.X, 1e-9);
  EXPECT_NEAR(lossless.series.I, std::sqrt(power / R), 1e-9);
  EXPECT_NEAR(lossless.series.V, std::sqrt(power / R) * n.series.X, 1e-9);
  EXPECT_NEAR(lossless.P_lost, 0, 1e-12);
  EXPECT_NEAR(lossless.loss_db, 0, 1e-12);
  // Only the inductor lossy: its loss Xs / Q in series with R takes its share.
  const ComponentQ coil_only{200, INFINITY};
  const NetworkPower p = network_power(n, R, kF, kF, coil_only, power);
  const double r = n.series.X / 200;
  EXPECT_NEAR(p.efficiency, R / (R + r), 1e-12);
  EXPECT_EQ(p.shunt.P, 0);
  EXPECT_TRUE(std::isnan(network_power(n, R, kF, kF, coil_only, 0).P_load));
}

// ---------------------------------------------------------------------------
// The match of a design

constexpr Inputs kWorked = testutil::kWorkedExample;

TEST(MatchDesign, LowResistanceThreeWays) {
  const Design d = design_for(kWorked);  // feedpoint about 17.15 ohms
  const Match m = match_design(d);
  EXPECT_EQ(m.kind, MatchKind::series_on_antenna_side);
  EXPECT_EQ(m.separate.Z_ant, feed_impedance(d));
  EXPECT_EQ(m.separate.turns_change, 0);
  ASSERT_TRUE(m.extra_turns && m.shunt_coil);
  struct Case {
    const char* name;
    MatchOption option;
    Part series, shunt;
  };
  const Case cases[] = {
      {"separate inductor and capacitor", m.separate, Part::inductor, Part::capacitor},
      {"extra turns and a capacitor", *m.extra_turns, Part::none, Part::capacitor},
      {"turns removed and a shunt coil", *m.shunt_coil, Part::none, Part::inductor},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const MatchOption& o = c.option;
    EXPECT_EQ(o.network.series.part, c.series);
    EXPECT_EQ(o.network.shunt.part, c.shunt);
    // The antenna as built with the option's coil, at F: the network makes it z0.
    const cplx z_ant = feed_impedance(evaluate_at(d, o.coil, d.F));
    EXPECT_EQ(o.Z_ant, z_ant);
    expect_matched(matched_impedance(d, o, d.F, kLossless), 50);
    expect_matched(chain(o.network, d.F, d.F, kLossless).input(z_ant), 50);
    EXPECT_NEAR(o.coil.N, d.N + o.turns_change, 1e-12 * d.N);
    // Off F the reactances are scaled and the antenna is evaluated there.
    const double f = d.F * 1.004;
    const cplx z_f = feed_impedance(evaluate_at(d, o.coil, f));
    const cplx expected = chain(o.network, d.F, f, ComponentQ{}).input(z_f);
    EXPECT_NEAR(std::abs(matched_impedance(d, o, f, ComponentQ{}) - expected), 0, 1e-9);
    EXPECT_GT(swr(expected), 1.2);
  }
  // The turns change the feed reactance by about the series element's
  // reactance, more than the coil's own reactance change: the coil is not at
  // the base (the lower section steps its impedance up).
  const double Xs = m.separate.network.series.X;
  EXPECT_NEAR(m.extra_turns->Z_ant.imag(), Xs, 0.05 * Xs);
  EXPECT_GT(m.extra_turns->turns_change, 0);
  EXPECT_LT(m.shunt_coil->turns_change, 0);
  const FixedCoil added = m.extra_turns->coil;
  const double coil_change =
      (added.UHC - d.UHC) * d.OMEGA;  // the winding's own reactance change, roughly
  EXPECT_LT(coil_change, m.extra_turns->Z_ant.imag());
}

TEST(MatchDesign, EfficiencyFromTheFeeder) {
  const Design d = design_for(kWorked);
  const Match m = match_design(d);
  const MatchPower separate = match_power(d, m.separate, ComponentQ{}, 100);
  EXPECT_NEAR(separate.efficiency_from_feeder, separate.network.efficiency * d.EFF1, 1e-15);
  EXPECT_GT(separate.network.P_lost, 0);
  // With extra turns only the capacitor is a network component; the longer
  // wire's loss belongs to the antenna, whose own efficiency drops.
  const MatchPower turns = match_power(d, *m.extra_turns, ComponentQ{}, 100);
  const Design built = evaluate_at(d, m.extra_turns->coil, d.F);
  EXPECT_LT(built.EFF1, d.EFF1);
  EXPECT_NEAR(turns.efficiency_from_feeder, turns.network.efficiency * built.EFF1, 1e-15);
  EXPECT_EQ(turns.network.series.P, 0);
  const MatchPower ideal = match_power(d, *m.extra_turns, kLossless, 100);
  EXPECT_NEAR(ideal.network.shunt.V, std::sqrt(100.0 * 50), 1e-9);
}

TEST(MatchDesign, HighResistanceHasTheShuntAcrossTheAntenna) {
  Inputs lossy = kWorked;
  lossy.RG = 60;  // feedpoint about 67 ohms
  const Design d = design_for(lossy);
  ASSERT_GT(d.RT, 50);
  const Match m = match_design(d);
  EXPECT_EQ(m.kind, MatchKind::shunt_on_antenna_side);
  EXPECT_EQ(m.separate.network.layout, Layout::shunt_on_antenna_side);
  EXPECT_FALSE(m.extra_turns);
  EXPECT_FALSE(m.shunt_coil);
  expect_matched(matched_impedance(d, m.separate, d.F, kLossless), 50);
  // On a 75-ohm line the same antenna is below the line.
  const Match m75 = match_design(d, 75);
  EXPECT_EQ(m75.kind, MatchKind::series_on_antenna_side);
  expect_matched(matched_impedance(d, *m75.extra_turns, d.F, kLossless), 75);
}

}  // namespace
}  // namespace model
