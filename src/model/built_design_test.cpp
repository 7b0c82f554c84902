// The built design: with a plain build it is calculate's design bit for
// bit over many random designs; a section split into pieces of its own
// diameter changes no figure; and each figure the build adds is checked
// against a closed form worked in the test: the hat's required reactance
// as an open line lengthened by atan(OMEGA PF Z / 10^6), its radiation
// resistance from the sine that starts at that angle, the current into the
// hat, a two-section conductor's reactance, the metals' losses, the
// stepped conductor's loss by quadrature of the standing wave, the coil's
// current up a stepped conductor in complex arithmetic; and the limits:
// sections that do not fit, a hat that needs no coil, a wire no coil has.
#include "model/built_design.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>

#include "model/calculate.h"
#include "model/fixed_coil.h"
#include "model/power.h"
#include "tests/support/design_members.h"
#include "tests/support/random_designs.h"
#include "tests/support/worked_example.h"

namespace model {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

using testutil::kDesignMembers;
using testutil::same_bits;

// The members that differ in their bits, by name.
std::string differences(const Design& a, const Design& b) {
  std::string names;
  for (const auto& m : kDesignMembers) {
    if (!same_bits(a.*m.member, b.*m.member)) names += std::string(" ") + m.name;
  }
  return names;
}

constexpr int kRandomDesigns = 200000;

TEST(BuiltDesign, PlainBuildIsCalculateBitForBit) {
  testutil::RandomDesigns random;
  int differing = 0;
  for (int i = 0; i < kRandomDesigns; ++i) {
    const Inputs in = random.next();
    Design plain = design_with(in);
    const bool lowered = calculate(plain);
    BuiltDesign built = built_design_with(in, AntennaBuild{});
    EXPECT_EQ(calculate_extended(built), lowered);
    const std::string diff = differences(built, plain);
    if (!diff.empty() && ++differing <= 5) ADD_FAILURE() << "design " << i << ":" << diff;
  }
  EXPECT_EQ(differing, 0);
}

TEST(BuiltDesign, PlainBuildEvaluatesAsTheModelOffFrequency) {
  // The steps after the coil, at another frequency, against the model's own.
  testutil::RandomDesigns random(7);
  int differing = 0;
  for (int i = 0; i < kRandomDesigns / 10; ++i) {
    BuiltDesign d = built_design_with(random.next(), AntennaBuild{});
    calculate_extended(d);
    d.F *= random.uniform(0.7, 1.3);
    set_frequency(d);
    electrical_lengths(d);
    Design plain = d;
    feedpoint_impedance(plain);
    conductor_loss(plain);
    radiation_resistance(plain);
    rate_design(plain);
    evaluate_built_antenna(d);
    const std::string diff = differences(d, plain);
    if (!diff.empty() && ++differing <= 5) ADD_FAILURE() << "design " << i << ":" << diff;
  }
  EXPECT_EQ(differing, 0);
}

// Builds used below, on the worked example's 25 and 10 mm conductors.
AntennaBuild sections(std::initializer_list<Section> lower, std::initializer_list<Section> upper) {
  AntennaBuild b;
  for (const Section& s : lower) b.lower.at[static_cast<std::size_t>(b.lower.count++)] = s;
  for (const Section& s : upper) b.upper.at[static_cast<std::size_t>(b.upper.count++)] = s;
  if (b.lower.count == 1) b.lower.count = 0;
  if (b.upper.count == 1) b.upper.count = 0;
  return b;
}

BuiltDesign calculated(const Inputs& in, const AntennaBuild& b) {
  BuiltDesign d = built_design_with(in, b);
  calculate_built(d);
  return d;
}

void expect_close(const BuiltDesign& a, const BuiltDesign& b, double tolerance) {
  for (const auto& m : kDesignMembers) {
    const double x = a.*m.member, y = b.*m.member;
    if (std::isnan(x) && std::isnan(y)) continue;
    EXPECT_NEAR(x, y, tolerance * std::max({std::fabs(x), std::fabs(y), 1.0})) << m.name;
  }
  EXPECT_NEAR(a.built.TIP, b.built.TIP, tolerance);
  EXPECT_NEAR(a.built.RHAT, b.built.RHAT, tolerance * std::max(a.built.RHAT, 1.0));
  EXPECT_NEAR(a.built.REQ, b.built.REQ, tolerance * std::fabs(a.built.REQ));
}

TEST(BuiltDesign, SplittingASectionChangesNoFigure) {
  const Inputs worked = testutil::kWorkedExample;            // 3 m, 7 MHz
  const Inputs tall = {30, 60, 25, 300, 150, 25, 12, 1.85};  // 160 m band
  const Inputs whip = {1.5, 10, 5, 75, 38, 60, 8, 28.5};     // 10 m band
  struct Case {
    const char* name;
    Inputs in;
    AntennaBuild whole, split;
  };
  AntennaBuild hat_whole, hat_split;
  hat_whole.hat = hat_split.hat = {4, 0.8, 2, true};
  hat_split.upper = sections({}, {{10, 0.4}, {10, 0}}).upper;
  AntennaBuild metals_whole = sections({{25, 0.5}, {16, 0}}, {{10, 0.5}, {6, 0}});
  metals_whole.conductor = Metal::kStainless;
  metals_whole.winding = Metal::kSilver;
  AntennaBuild metals_split =
      sections({{25, 0.2}, {25, 0.3}, {16, 0}}, {{10, 0.5}, {6, 0.1}, {6, 0}});
  metals_split.conductor = Metal::kStainless;
  metals_split.winding = Metal::kSilver;
  const Case cases[] = {
      {"lower in two", worked, {}, sections({{25, 0.7}, {25, 0}}, {})},
      {"upper in three", worked, {}, sections({}, {{10, 0.2}, {10, 0.9}, {10, 0}})},
      {"stepped upper, its top split", worked, sections({}, {{12, 0.6}, {8, 0.5}, {5, 0}}),
       sections({}, {{12, 0.6}, {8, 0.5}, {5, 0.1}, {5, 0}})},
      {"stepped lower, its base split", tall, sections({{60, 4}, {40, 0}}, {}),
       sections({{60, 1}, {60, 3}, {40, 0}}, {})},
      {"with a hat", worked, hat_whole, hat_split},
      {"metals, both conductors split", worked, metals_whole, metals_split},
      {"short whip, short pieces",
       whip,
       {},
       sections({{10, 0.001}, {10, 0}}, {{5, 0.0005}, {5, 0}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BuiltDesign a = calculated(c.in, c.whole), b = calculated(c.in, c.split);
    ASSERT_EQ(b.built.fault, BuildFault::kNone);
    expect_close(a, b, 1e-9);
    // Off the design frequency with the coil held, and at a power.
    const double f = c.in.F * 1.01;
    expect_close(evaluate_at(a, designed_coil(a), f), evaluate_at(b, designed_coil(b), f), 1e-9);
    EXPECT_NEAR(power_figures(a, 100).coil_current / power_figures(b, 100).coil_current, 1, 1e-9);
  }
}

// The hat of design `d` as an open stub: atan(OMEGA PF Z / 10^6).
double hat_angle(const BuiltDesign& d, double Z) {
  return std::atan(d.OMEGA * d.built.hat.PF * Z / 1e6);
}

TEST(BuiltDesign, HatIsAnOpenLineLengthenedByItsAngle) {
  for (const Hat& hat : {Hat{4, 0.5, 2, false}, Hat{6, 1.2, 3, true}, Hat{2, 0.2, 1, false}}) {
    SCOPED_TRACE(hat.length);
    AntennaBuild b;
    b.hat = hat;
    const BuiltDesign d = calculated(testutil::kWorkedExample, b);
    ASSERT_GT(d.built.hat.PF, 0);
    const double delta = hat_angle(d, d.ZO2);
    const double A = d.ZO2 / std::tan(d.A2 + delta) - d.ZO1 * std::tan(d.A1);
    EXPECT_NEAR(d.built.REQ, A, 1e-9 * A);
    // The radiation resistance: 37.5 (U sin B1 + cos B1 (cos delta - cos(B2 + delta)) /
    // sin(B2 + delta))^2, U as the model has it.
    const double B1 = d.HC * kTwoPi / d.LAMBDA, B2 = (d.HA - d.HC) * kTwoPi / d.LAMBDA;
    const double quarter = d.HA * 4 / d.LAMBDA;
    const double U = std::sqrt(1 - std::pow(d.F / d.FSELF, 3) * 0.78 * (1 - quarter * quarter));
    const double upper = (std::cos(delta) - std::cos(B2 + delta)) / std::sin(B2 + delta);
    const double EH = U * std::sin(B1) + std::cos(B1) * upper;
    EXPECT_NEAR(d.RR, 37.5 * EH * EH, 1e-9 * d.RR);
    // The current into the hat: cos A1 at the coil, then sin delta / sin(A2 + delta).
    EXPECT_NEAR(d.built.TIP, std::cos(d.A1) * std::sin(delta) / std::sin(d.A2 + delta), 1e-12);
    // A hat raises the radiation resistance and shrinks the coil.
    const BuiltDesign open = calculated(testutil::kWorkedExample, {});
    EXPECT_GT(d.RR, open.RR);
    EXPECT_LT(d.UHC, open.UHC);
  }
}

TEST(BuiltDesign, HatSitsOnTheUpperConductor) {
  // The conductor above the coil is the hat's mast: the higher the coil,
  // the shorter the mast and the more the hat adds; its capacitance is the
  // solution on a mast of L2.
  AntennaBuild b;
  b.hat = {4, 0.6, 2, true};
  double last = 0;
  for (double K : {10.0, 50.0, 90.0}) {
    SCOPED_TRACE(K);
    Inputs in = testutil::kWorkedExample;
    in.K = K;
    const BuiltDesign d = calculated(in, b);
    EXPECT_GT(d.built.hat.PF, last);
    last = d.built.hat.PF;
    EXPECT_NEAR(d.built.hat.PF / hat_solution(b.hat, d.HA, d.DIA2, d.L2).PF, 1, 3e-3);
  }
}

TEST(BuiltDesign, VanishingHatIsTheOpenTop) {
  const BuiltDesign open = calculated(testutil::kWorkedExample, {});
  double last = INFINITY;
  for (double L : {0.1, 0.01, 0.001}) {
    SCOPED_TRACE(L);
    AntennaBuild b;
    b.hat = {4, L, 0.5, false};
    const BuiltDesign d = calculated(testutil::kWorkedExample, b);
    const double gap = std::fabs(d.RR / open.RR - 1) + std::fabs(d.built.REQ / open.built.REQ - 1);
    EXPECT_LT(gap, last);
    last = gap;
  }
  EXPECT_LT(last, 3e-4);
}

TEST(BuiltDesign, TwoSectionConductorsByHand) {
  const Inputs in = testutil::kWorkedExample;
  const BuiltDesign d = calculated(in, sections({{25, 0.6}, {16, 0}}, {{12, 0.5}, {6, 0}}));
  ASSERT_EQ(d.built.fault, BuildFault::kNone);
  const double beta = kTwoPi / d.LAMBDA;
  // Lower: 25 mm for 0.6 m, 16 mm for the rest of L1; shorted at the base.
  const double Za = section_impedance(d.L1, 25), Zb = section_impedance(d.L1, 16);
  const double ta = std::tan(0.6 * beta), tb = std::tan((d.L1 - 0.6) * beta);
  const double lower = Zb * (Za * ta + Zb * tb) / (Zb - Za * ta * tb);
  // Upper: 12 mm for 0.5 m, 6 mm to the open top.
  const double Zc = section_impedance(d.L2, 12), Zd = section_impedance(d.L2, 6);
  const double tc = std::tan(0.5 * beta), top = -Zd / std::tan((d.L2 - 0.5) * beta);
  const double upper = Zc * (top + Zc * tc) / (Zc - top * tc);
  EXPECT_NEAR(d.built.REQ, -upper - lower, 1e-9 * d.built.REQ);
  EXPECT_EQ(d.DIA1, 16);
  EXPECT_EQ(d.DIA2, 12);
}

TEST(BuiltDesign, MetalsScaleTheLossesBySquareRootOfResistivity) {
  const BuiltDesign copper = calculated(testutil::kWorkedExample, {});
  struct Case {
    const char* name;
    Metal conductor, winding;
    double conductor_ratio, winding_ratio;  // sqrt(rho / rho copper), python3
  };
  const Case cases[] = {
      {"aluminium conductors", Metal::kAluminium, Metal::kCopper, 1.239758040909596, 1},
      {"stainless conductors", Metal::kStainless, Metal::kCopper, 6.462197768561404, 1},
      {"brass conductors", Metal::kBrass, Metal::kCopper, 1.8963122105813695, 1},
      {"silver winding", Metal::kCopper, Metal::kSilver, 1, 0.9603124491539199},
      {"aluminium winding", Metal::kCopper, Metal::kAluminium, 1, 1.239758040909596},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AntennaBuild b;
    b.conductor = c.conductor;
    b.winding = c.winding;
    const BuiltDesign d = calculated(testutil::kWorkedExample, b);
    EXPECT_NEAR(d.RW / copper.RW, c.conductor_ratio, 1e-12);
    EXPECT_NEAR(d.RCOIL / copper.RCOIL, c.winding_ratio, 1e-12);
    // The turns do not depend on the wire's metal; its Q and so the
    // corrected inductance do, by parts in a million.
    EXPECT_EQ(d.N, copper.N);
    EXPECT_NEAR(d.QC / copper.QC, 1 / c.winding_ratio, 1e-12);
    EXPECT_NEAR(d.UHC / copper.UHC, 1, 1e-4);
  }
}

// The lower conductor's loss of a stepped conductor by quadrature: the
// standing wave I(z) up the sections from a base with no voltage, I^2 / D
// integrated, over the uniform conductor's cos^2 / DIA1.
TEST(BuiltDesign, SteppedLossByQuadrature) {
  const Inputs in = {6, 40, 20, 150, 75, 40, 25, 3.6};
  const BuiltDesign uniform = calculated(in, {});
  const BuiltDesign d = calculated(in, sections({{40, 0.8}, {30, 0.6}, {20, 0}}, {}));
  const double beta = kTwoPi / d.LAMBDA;
  const double dias[] = {40, 30, 20};
  const double lengths[] = {0.8, 0.6, d.L1 - 1.4};
  const int n = 10000;  // steps in each section
  double stepped = 0, reference = 0, I = 1, V = 0, z = 0;
  for (int piece = 0; piece < 3; ++piece) {
    const double Z = section_impedance(d.L1, dias[piece]), dz = lengths[piece] / n;
    const double c = std::cos(beta * dz / 2), s = std::sin(beta * dz / 2);
    for (int k = 0; k < n; ++k) {
      // Midpoint rule, the wave carried half a step to the midpoint and on.
      const double Im = I * c + V / Z * s, Vm = V * c - Z * I * s;
      stepped += Im * Im / dias[piece] * dz;
      const double mid = z + dz / 2;
      reference += std::cos(beta * mid) * std::cos(beta * mid) / 40 * dz;
      I = Im * c + Vm / Z * s;
      V = Vm * c - Z * Im * s;
      z += dz;
    }
  }
  EXPECT_NEAR(d.R1, uniform.R1 * stepped / reference, 1e-7 * d.R1);
  // Thinner sections lose more.
  EXPECT_GT(d.R1, uniform.R1);
}

TEST(BuiltDesign, CoilCurrentUpSteppedConductor) {
  const BuiltDesign d = calculated(testutil::kWorkedExample, sections({{25, 0.5}, {16, 0}}, {}));
  using cplx = std::complex<double>;
  const cplx j(0, 1);
  const double beta = kTwoPi / d.LAMBDA;
  const double Za = section_impedance(d.L1, 25), Zb = section_impedance(d.L1, 16);
  const double la = 0.5, lb = d.L1 - 0.5;
  // The load at the junction: the coil and upper part carried down section b.
  const cplx top(d.R3, d.X3);
  const cplx junction =
      Zb * (top + j * Zb * std::tan(beta * lb)) / (Zb + j * top * std::tan(beta * lb));
  const double feed = std::sqrt(100 / d.RT);
  // I_load = I_in / (cos bl + j (Z_L / Z0) sin bl), section by section.
  const cplx at_junction = feed / (std::cos(beta * la) + j * (junction / Za) * std::sin(beta * la));
  const cplx at_coil = at_junction / (std::cos(beta * lb) + j * (top / Zb) * std::sin(beta * lb));
  EXPECT_NEAR(power_figures(d, 100).coil_current, std::abs(at_coil), 1e-9);
}

TEST(BuiltDesign, SectionsThatDoNotFit) {
  const Inputs in = testutil::kWorkedExample;  // L1 = L2 = 1.45 m
  const BuiltDesign lower = calculated(in, sections({{25, 1.5}, {16, 0}}, {}));
  EXPECT_EQ(lower.built.fault, BuildFault::kLowerDoesNotFit);
  EXPECT_TRUE(std::isnan(lower.UHC));
  EXPECT_TRUE(std::isnan(lower.EFF1));
  const BuiltDesign upper = calculated(in, sections({}, {{10, 0.7}, {8, 0.75}, {5, 0}}));
  EXPECT_EQ(upper.built.fault, BuildFault::kUpperDoesNotFit);
  EXPECT_TRUE(std::isnan(upper.RR));
  // The coil heights where they do: L1 = K (HA - CL) / 100 above 1.2 m of
  // given lower sections, L2 = (1 - K / 100)(HA - CL) above 0.5 m.
  AntennaBuild b = sections({{25, 1.2}, {16, 0}}, {{10, 0.5}, {6, 0}});
  BuiltDesign d = built_design_with(in, b);
  d.CL = 100;
  const CoilHeightFit fit = sections_fit(d);
  EXPECT_NEAR(fit.lowest, 100 * 1.2 / 2.9, 1e-12);
  EXPECT_NEAR(fit.highest, 100 * (1 - 0.5 / 2.9), 1e-12);
  for (const auto& [K, fault] : {std::pair{fit.lowest - 1e-9, BuildFault::kLowerDoesNotFit},
                                 std::pair{fit.lowest + 1e-9, BuildFault::kNone},
                                 std::pair{fit.highest - 1e-9, BuildFault::kNone},
                                 std::pair{fit.highest + 1e-9, BuildFault::kUpperDoesNotFit}}) {
    SCOPED_TRACE(K);
    Inputs at = in;
    at.K = K;
    EXPECT_EQ(calculated(at, b).built.fault, fault);
  }
}

TEST(BuiltDesign, HatSoLargeTheAntennaNeedsNoCoil) {
  // 8 spokes of 3 m with a ring on a 6 m vertical at 7 MHz: the top alone
  // is electrically longer than a quarter wave.
  AntennaBuild b;
  b.hat = {8, 3, 2, true};
  const BuiltDesign d = calculated({6, 40, 20, 150, 75, 50, 10, 7}, b);
  EXPECT_EQ(d.built.fault, BuildFault::kNeedsNoCoil);
  EXPECT_LT(d.built.REQ, 0);
  EXPECT_TRUE(std::isnan(d.UHC));
  EXPECT_TRUE(std::isnan(d.EFF1));
  EXPECT_TRUE(std::isnan(d.RR));
}

TEST(BuiltDesign, CoilLengthForAWire) {
  const BuiltDesign held = calculated(testutil::kWorkedExample, {});
  for (double wire : {1.0, 1.628, 2.588}) {
    SCOPED_TRACE(wire);
    const CoilLengthFit fit = coil_length_for_wire(held, wire, 5, 2999);
    ASSERT_TRUE(std::isfinite(fit.CL));
    BuiltDesign d = held;
    d.CL = fit.CL;
    calculate_built(d);
    EXPECT_NEAR(d.WIREDIA, wire, 1e-12 * wire);
  }
  // The worked example's own coil: 100 mm winds 1.78137 mm wire.
  EXPECT_NEAR(coil_length_for_wire(held, held.WIREDIA, 5, 2999).CL, 100, 1e-9);
  const CoilLengthFit thin = coil_length_for_wire(held, 0.01, 5, 2999);
  EXPECT_TRUE(std::isnan(thin.CL));
  EXPECT_GT(thin.shortest_wire, 0.01);
  const CoilLengthFit thick = coil_length_for_wire(held, 50, 5, 2999);
  EXPECT_TRUE(std::isnan(thick.CL));
  EXPECT_LT(thick.longest_wire, 50);
}

TEST(BuiltDesign, EvaluatedAtItsFrequencyIsTheDesign) {
  AntennaBuild b = sections({{25, 0.5}, {16, 0}}, {{12, 0.4}, {8, 0.5}, {5, 0}});
  b.hat = {4, 0.6, 2, true};
  b.conductor = Metal::kAluminium;
  b.winding = Metal::kSilver;
  const BuiltDesign d = calculated(testutil::kWorkedExample, b);
  const BuiltDesign e = evaluate_at(d, designed_coil(d), d.F);
  EXPECT_EQ(differences(e, d), "");
  // and resonates there, the coil found again by the turns search
  EXPECT_NEAR(resonance(d, designed_coil(d)), d.F, 1e-4 * d.F);
  EXPECT_NEAR(turns_resonant_at(d, d.F), d.N, 1e-3);
}

}  // namespace
}  // namespace model
