// The antenna computation against hand-worked designs: the clamped tangent,
// the conductor bracket, the coil's self-capacitance, the feedpoint
// impedance, the radiation resistance and the whole design calculation, its
// height limit and floors, the designs it cannot evaluate, and the
// invariants over a sweep of random designs.
//
// Figures written as text are the reference worked examples, checked to half
// a unit in their last digit. Other expected numbers were computed by hand
// with python3 from the model's formulas, or come from a different formula
// (complex arithmetic, the closed form of the coil's Q) noted at the case.
#include "model/calculate.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <charconv>
#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <random>
#include <string_view>
#include <vector>

#include "tests/support/random_designs.h"
#include "tests/support/worked_example.h"

namespace model {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Half a unit in the last digit of a figure such as "267.32" (0.005).
double half_unit(std::string_view figure) {
  const auto point = figure.find('.');
  const int decimals = point == std::string_view::npos ? 0 : int(figure.size() - point - 1);
  return 0.5 * std::pow(10.0, -decimals);
}

double parse(std::string_view figure) {
  double value = kNaN;
  std::from_chars(figure.data(), figure.data() + figure.size(), value);
  return value;
}

// A Design holding `in`, calculated; `lowered` tells whether calculate
// lowered the height.
Design calculated(const Inputs& in, bool& lowered) {
  Design d = design_with(in);
  lowered = calculate(d);
  return d;
}

// `actual` equals the rounded figure to the digits it shows.
void expect_figure(double actual, std::string_view figure) {
  const double expected = parse(figure);
  EXPECT_NEAR(actual, expected, half_unit(figure) * (1 + 1e-9)) << "figure " << figure;
}

struct Member {
  const char* name;
  double Design::*member;
};

// Every member calculate or its procedures write.
constexpr Member kDerived[] = {
    {"HC", &Design::HC},           {"RR", &Design::RR},       {"RCOIL", &Design::RCOIL},
    {"RT", &Design::RT},           {"RW", &Design::RW},       {"UHC", &Design::UHC},
    {"EFF1", &Design::EFF1},       {"EFF2", &Design::EFF2},   {"AWG", &Design::AWG},
    {"DB", &Design::DB},           {"ZO1", &Design::ZO1},     {"ZO2", &Design::ZO2},
    {"A1", &Design::A1},           {"A2", &Design::A2},       {"N", &Design::N},
    {"WIREDIA", &Design::WIREDIA}, {"Q3", &Design::Q3},       {"QC", &Design::QC},
    {"WIRELEN", &Design::WIRELEN}, {"L1", &Design::L1},       {"L2", &Design::L2},
    {"R1", &Design::R1},           {"R2", &Design::R2},       {"R3", &Design::R3},
    {"RIN", &Design::RIN},         {"XIN", &Design::XIN},     {"LAMBDA", &Design::LAMBDA},
    {"OMEGA", &Design::OMEGA},     {"XL", &Design::XL},       {"XSELF", &Design::XSELF},
    {"PF", &Design::PF},           {"FSELF", &Design::FSELF}, {"X3", &Design::X3},
};

// The reference worked design.
constexpr Inputs kWorked = testutil::kWorkedExample;

Inputs with_height(Inputs in, double HA) {
  in.HA = HA;
  return in;
}

// ---------------------------------------------------------------------------
// clamped_tangent, cube and the conductor bracket

TEST(Tangent, ClampedFromAboveOnly) {
  const double at_clamp = clamped_tangent(1.570796);
  EXPECT_NEAR(at_clamp, 3060023.306952844, 1e-3);  // python3: tan(1.570796)
  struct Case {
    const char* name;
    double M, expected;
  };
  const Case cases[] = {
      {"above the clamp is the clamp, not tan 1.6", 1.6, at_clamp},
      {"far above the clamp", 1000, at_clamp},
      {"infinity is clamped too", kInf, at_clamp},
      {"no lower bound", -2, 2.185039863261519},  // python3: tan(-2)
      {"ordinary argument", 0.5, std::tan(0.5)},
      {"zero", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(clamped_tangent(c.M), c.expected);
  }
  EXPECT_TRUE(std::isnan(clamped_tangent(kNaN)));
  EXPECT_TRUE(std::isnan(clamped_tangent(-kInf)));
}

TEST(Cube, ThirdPower) {
  EXPECT_EQ(cube(-2), -8);
  EXPECT_EQ(cube(0.5), 0.125);
  EXPECT_EQ(cube(0), 0);
}

TEST(ConductorBracket, KnownValuesAndLimits) {
  expect_figure(conductor_bracket(1), "0.467160");
  expect_figure(conductor_bracket(0.5), "0.245144");
  // Long conductor: ln 2x - 1 + 1/x - 1/(4x^2) + ...; short one: x/2 - x^3/24.
  const double x_long = 1e4, x_short = 1e-3;
  EXPECT_NEAR(conductor_bracket(x_long), std::log(2 * x_long) - 1 + 1 / x_long, 1e-8);
  EXPECT_NEAR(conductor_bracket(x_short), x_short / 2, 1e-10);
  for (double x : {0.0, -1.0, kNaN, -kInf}) {
    SCOPED_TRACE(x);
    EXPECT_TRUE(std::isnan(conductor_bracket(x)));
  }
}

// ---------------------------------------------------------------------------
// coil_self_capacitance

TEST(CoilSelfCapacitance, ReferenceCoils) {
  struct Case {
    const char* name;
    double CL, CD, PF;
    const char* figure;  // PF as rounded in the reference
  };
  const Case cases[] = {
      {"coil as long as twice its diameter", 100, 50, 2.84699, "2.84699"},
      {"very short wide coil nears 0.0532 pF per mm", 5, 1000, 53.2, "53.2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Design d;
    d.CL = c.CL;
    d.CD = c.CD;
    d.OMEGA = 7 * 6.283185307179586;
    coil_self_capacitance(d);
    expect_figure(d.PF, c.figure);
  }
  // CL = CD: 0.0542539 pF per mm of length.
  Design d;
  d.CL = d.CD = 200;
  d.OMEGA = 1;
  coil_self_capacitance(d);
  EXPECT_NEAR(d.PF / 200, 0.0542539, 0.5e-7);
}

TEST(CoilSelfCapacitance, ReactanceFallsWithFrequency) {
  Design d;
  d.CL = 100;
  d.CD = 50;
  d.OMEGA = 7 * 6.283185307179586;
  coil_self_capacitance(d);
  expect_figure(d.XSELF, "7986.13");
  const double pf = d.PF, xself = d.XSELF;
  d.OMEGA *= 2;
  coil_self_capacitance(d);
  EXPECT_EQ(d.PF, pf);
  EXPECT_DOUBLE_EQ(d.XSELF, xself / 2);
}

// ---------------------------------------------------------------------------
// feedpoint_impedance

Design impedance_case(double OMEGA, double UHC, double PF, double RCOIL, double ZO1, double ZO2,
                      double A1, double A2) {
  Design d;
  d.OMEGA = OMEGA;
  d.UHC = UHC;
  d.PF = PF;
  d.RCOIL = RCOIL;
  d.ZO1 = ZO1;
  d.ZO2 = ZO2;
  d.A1 = A1;
  d.A2 = A2;
  return d;
}

TEST(InputImpedance, ReferenceExample) {
  Design d = impedance_case(40, 40, 3, 4, 250, 300, 0.15, 0.15);
  feedpoint_impedance(d);
  expect_figure(d.R3, "6.12685");
  expect_figure(d.Q3 * d.R3, "1980.194");  // the coil's own X3, before the upper section
  expect_figure(d.Q3, "323.19952");
  expect_figure(d.X3, "-4.78307");
  expect_figure(d.RIN, "6.23063");
  expect_figure(d.XIN, "32.8826");
}

// The coil as (R + jwL) in parallel with 1/(jwC), the open upper line as
// -j ZO2 cot A2, and the lower line by the textbook transformation.
TEST(InputImpedance, MatchesTextbookLineFormula) {
  const Design cases[] = {
      impedance_case(40, 40, 3, 4, 250, 300, 0.15, 0.15),
      impedance_case(43.98, 27.64, 2.847, 2.449, 267.3, 322.0, 0.2126, 0.2126),
      impedance_case(6.3, 300, 12, 9, 400, 250, 1.1, 0.05),
      impedance_case(600, 0.5, 1.5, 0.3, 180, 350, 0.02, 1.2),
  };
  for (Design d : cases) {
    SCOPED_TRACE(d.OMEGA);
    using C = std::complex<double>;
    const C winding(d.RCOIL, d.OMEGA * d.UHC);
    const C coil = winding / (1.0 + C(0, d.OMEGA * d.PF / 1e6) * winding);
    const C load = coil - C(0, d.ZO2 / std::tan(d.A2));
    const C j_tan(0, std::tan(d.A1));
    const C feed = d.ZO1 * (load + j_tan * d.ZO1) / (d.ZO1 + j_tan * load);
    feedpoint_impedance(d);
    EXPECT_NEAR(d.Q3, coil.imag() / coil.real(), 1e-9 * std::abs(d.Q3));
    EXPECT_NEAR(d.X3, load.imag(), 1e-9 * std::abs(load));
    EXPECT_NEAR(d.RIN, feed.real(), 1e-9 * std::abs(feed));
    EXPECT_NEAR(d.XIN, feed.imag(), 1e-9 * std::abs(feed));
  }
}

TEST(InputImpedance, SpecialLoadsAndLengths) {
  // No self-capacitance: the coil is just its winding.
  Design plain = impedance_case(40, 40, 0, 4, 250, 300, 0.15, 0.15);
  feedpoint_impedance(plain);
  EXPECT_DOUBLE_EQ(plain.R3, 4);
  EXPECT_DOUBLE_EQ(plain.Q3, 40.0 * 40 / 4);

  // No lower section: the feedpoint sees the load itself (up to rounding).
  Design direct = impedance_case(40, 40, 3, 4, 250, 300, 0, 0.15);
  feedpoint_impedance(direct);
  EXPECT_NEAR(direct.RIN, direct.R3, 1e-12 * direct.R3);
  EXPECT_NEAR(direct.XIN, direct.X3, 1e-12 * std::abs(direct.X3));

  // Load equal to ZO1 (no capacitance, coil cancelling the upper section):
  // the line is matched at every length.
  const double A2 = 0.4, ZO2 = 300, OMEGA = 40;
  Design matched = impedance_case(OMEGA, ZO2 / std::tan(A2) / OMEGA, 0, 250, 250, ZO2, 0.7, A2);
  feedpoint_impedance(matched);
  EXPECT_NEAR(matched.RIN, 250, 1e-9);
  EXPECT_NEAR(matched.XIN, 0, 1e-9);

  // Half a wavelength of lower line (2 A1 = pi) inverts the load about ZO1.
  Design inverted = impedance_case(40, 40, 3, 4, 250, 300, 1.5707963267948966, 0.15);
  feedpoint_impedance(inverted);
  const std::complex<double> feed = 250.0 * 250.0 / std::complex<double>(inverted.R3, inverted.X3);
  EXPECT_NEAR(inverted.RIN, feed.real(), 1e-9 * std::abs(feed));
  EXPECT_NEAR(inverted.XIN, feed.imag(), 1e-9 * std::abs(feed));
}

// ---------------------------------------------------------------------------
// radiation_resistance

Design radiation_case(double HA, double HC, double LAMBDA, double F, double FSELF) {
  Design d;
  d.HA = HA;
  d.HC = HC;
  d.LAMBDA = LAMBDA;
  d.F = F;
  d.FSELF = FSELF;
  return d;
}

TEST(RadiationResistance, ReferenceAndLimitingCoilHeights) {
  struct Case {
    const char* name;
    Design d;
    double RR, tolerance;
  };
  const Case cases[] = {
      {"reference example", radiation_case(2, 1, 40, 7.5, 15), 1.92666, half_unit("1.92666")},
      // 37.5 tan^2(pi HA / LAMBDA) whatever U is: 33.069 at 0.24 wavelength.
      {"coil at the base", radiation_case(9.6, 0, 40, 7.5, 7.5), 33.069, half_unit("33.069")},
      // 37.5 U^2 sin^2(2 pi HA / LAMBDA), U^2 the reference radicand 0.9064
      // (python3: 3.2457561805977684).
      {"coil at the top", radiation_case(2, 2, 40, 7.5, 15), 3.2457561805977684, 1e-12},
      // U = 1: 37.5 (sin B1 + tan(B2/2) cos B1)^2, python3.
      {"self-resonance far away", radiation_case(2, 1, 40, 7.5, 1e9),
       37.5 * std::pow(std::sin(0.15707963267948966) +
                           std::tan(0.15707963267948966 / 2) * std::cos(0.15707963267948966),
                       2),
       1e-12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Design d = c.d;
    radiation_resistance(d);
    EXPECT_NEAR(d.RR, c.RR, c.tolerance);
  }
}

TEST(RadiationResistance, UndefinedWellAboveSelfResonance) {
  // F / FSELF = 4/3: radicand 1 - 0.78 (4/3)^3 0.96 < 0.
  Design d = radiation_case(2, 1, 40, 20, 15);
  radiation_resistance(d);
  EXPECT_TRUE(std::isnan(d.RR));
}

// ---------------------------------------------------------------------------
// calculate

TEST(Calculate, ReferenceDesign) {
  bool lowered = true;
  const Design d = calculated(kWorked, lowered);
  EXPECT_FALSE(lowered);
  EXPECT_EQ(d.HA, 3);
  struct Figure {
    double Design::*member;
    const char* name;
    const char* figure;
  };
  const Figure figures[] = {
      {&Design::HC, "HC", "1.5"},
      {&Design::L1, "L1", "1.45"},
      {&Design::L2, "L2", "1.45"},
      {&Design::ZO1, "ZO1", "267.32"},
      {&Design::ZO2, "ZO2", "321.99"},
      {&Design::A1, "A1", "0.21258"},
      {&Design::A2, "A2", "0.21258"},
      {&Design::PF, "PF", "2.8470"},
      {&Design::XSELF, "XSELF", "7986.1"},
      {&Design::XL, "XL", "1215.76"},
      {&Design::UHC, "UHC", "27.6423"},
      {&Design::N, "N", "37.050"},
      {&Design::WIREDIA, "WIREDIA", "1.7814"},
      {&Design::WIRELEN, "WIRELEN", "11.640"},
      {&Design::RCOIL, "RCOIL", "2.4491"},
      {&Design::QC, "QC", "496.42"},
      {&Design::Q3, "Q3", "420.85"},
      {&Design::RIN, "RIN", "3.2560"},
      {&Design::XIN, "XIN", "0.0034"},
      {&Design::R1, "R1", "0.011439"},
      {&Design::R2, "R2", "0.015273"},
      {&Design::RW, "RW", "0.026712"},
      {&Design::FSELF, "FSELF", "17.941"},
      {&Design::RR, "RR", "3.8683"},
      {&Design::RT, "RT", "17.151"},
      {&Design::EFF1, "EFF1", "0.22554"},
      {&Design::EFF2, "EFF2", "0.78527"},
      {&Design::DB, "DB", "5.4179"},
      {&Design::AWG, "AWG", "13.314"},
  };
  for (const auto& f : figures) {
    SCOPED_TRACE(f.name);
    expect_figure(d.*f.member, f.figure);
  }
  // The inductance before the Q correction, and the required reactance
  // recovered from XL = A XSELF / (A + XSELF).
  expect_figure(d.XL / d.OMEGA, "27.6421");
  expect_figure(d.XL * d.XSELF / (d.XSELF - d.XL), "1434.08");
}

// A coil a quarter of the way up a mast thicker than the top: the two
// sections differ in length, diameter and electrical length. Figures by
// python3 from the model's formulas, checked to 1e-12 relative.
TEST(Calculate, AsymmetricDesignMatchesHandCalculation) {
  bool lowered = true;
  const Design d = calculated({4, 20, 6, 150, 60, 25, 5, 3.8}, lowered);
  EXPECT_FALSE(lowered);
  struct Expected {
    const char* name;
    double Design::*member;
    double value;
  };
  const Expected expected[] = {
      {"HC", &Design::HC, 1.0375},
      {"L1", &Design::L1, 0.9625000000000001},
      {"L2", &Design::L2, 2.8874999999999997},
      {"ZO1", &Design::ZO1, 256.2275267088328},
      {"ZO2", &Design::ZO2, 393.82319627405224},
      {"A1", &Design::A1, 0.07660250087003113},
      {"A2", &Design::A2, 0.22980750261009336},
      {"XL", &Design::XL, 1459.7294364025192},
      {"UHC", &Design::UHC, 61.13826133285638},
      {"N", &Design::N, 55.192250640300934},
      {"WIREDIA", &Design::WIREDIA, 1.7937300771661413},
      {"RCOIL", &Design::RCOIL, 3.2034032077474},
      {"Q3", &Design::Q3, 399.8007325331857},
      {"RIN", &Design::RIN, 4.137199951225487},
      {"XIN", &Design::XIN, 0.011761891336659997},
      {"R1", &Design::R1, 0.007518604783210671},
      {"R2", &Design::R2, 0.038859784473034995},
      {"FSELF", &Design::FSELF, 10.851042807359839},
      {"RR", &Design::RR, 1.4876671558823706},
      {"RT", &Design::RT, 10.671245496364103},
      {"EFF1", &Design::EFF1, 0.139408952440392},
      {"DB", &Design::DB, 8.000644374361139},
      {"AWG", &Design::AWG, 13.254105565498993},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.name);
    // XIN is a small difference of large terms; hold it to the coil's scale.
    const double scale = e.member == &Design::XIN ? d.XL : e.value;
    EXPECT_NEAR(d.*e.member, e.value, 1e-12 * std::abs(scale));
  }
}

struct HeightCase {
  const char* name;
  double HA, F;
  double expected_HA;
  bool expected_lowered;
};

TEST(Calculate, HeightLimitOfQuarterWavelengthShare) {
  const HeightCase cases[] = {
      {"well below the limit", 3, 7, 3, false},
      {"exactly 72 / F passes", 72.0 / 7, 7, 72.0 / 7, false},
      {"above the limit is reduced", 12, 7, 71.999 / 7, true},
      {"above 720 MHz even 0.1 m is too tall", 0.1, 1000, 0.071999, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Inputs in = kWorked;
    in.HA = c.HA;
    in.F = c.F;
    in.CL = 5;
    bool lowered = !c.expected_lowered;
    Design d = calculated(in, lowered);
    EXPECT_DOUBLE_EQ(d.HA, c.expected_HA);
    EXPECT_EQ(lowered, c.expected_lowered);
    // A second pass leaves the height alone and lowers nothing.
    EXPECT_FALSE(calculate(d));
    EXPECT_DOUBLE_EQ(d.HA, c.expected_HA);
  }
  Inputs tall = kWorked;
  tall.HA = 12;
  expect_figure(design_for(tall).HA, "10.2856");
}

TEST(Calculate, ExtremeCoilHeightsLeaveOneTenthPercent) {
  // The coil's bottom 0.001 (HA - CL/1000) above the base, or its top as far
  // below the top.
  const double gap = 0.001 * (kWorked.HA - kWorked.CL / 1000);
  Inputs low = kWorked, high = kWorked;
  low.K = 0.1;
  high.K = 99.9;
  const Design at_base = design_for(low), at_top = design_for(high);
  EXPECT_NEAR(at_base.L1, gap, 1e-15);
  EXPECT_NEAR(at_base.L2, kWorked.HA - kWorked.CL / 1000 - gap, 1e-14);
  EXPECT_NEAR(at_top.L2, gap, 1e-14);
  EXPECT_NEAR(at_top.HC, kWorked.HA - kWorked.CL / 2000 - gap, 1e-14);
  for (const Design& d : {at_base, at_top}) {
    for (const auto& m : kDerived) {
      SCOPED_TRACE(m.name);
      EXPECT_TRUE(std::isfinite(d.*m.member));
    }
  }
}

TEST(Calculate, NegativeRequiredReactanceTakesInductanceFloor) {
  // Thin mast, thick top: the antenna is already inductive enough. Expected
  // values by python3 from the model's formulas.
  const Design d = design_for({8, 1, 1000, 100, 50, 50, 10, 7});
  const double required = d.XL * d.XSELF / (d.XSELF - d.XL);
  EXPECT_NEAR(required, -167.3214213033511, 1e-9);
  EXPECT_LT(-d.XSELF, required);
  EXPECT_NEAR(d.XL, -170.9020786817309, 1e-9);
  EXPECT_NEAR(d.UHC, 0.01000000000053752, 1e-15);
  // The turns follow from 0.01 uH: sqrt(0.01 (100 * 1013 + 50 * 457)) / 50.
  EXPECT_DOUBLE_EQ(d.N, std::sqrt(0.01 * (100 * 1013 + 50 * 457)) / 50);
  EXPECT_NEAR(d.QC, -192893.6794606577, 1e-6);
  EXPECT_NEAR(d.FSELF, 943.2507245783714, 1e-9);
  EXPECT_NEAR(d.RR, 24.292803198210258, 1e-10);
  EXPECT_NEAR(d.DB, 0.5269743157195249, 1e-10);
}

TEST(Calculate, TurnsFloorOnShortWideCoil) {
  // 0.0465 uH needs 0.147 turns of a 1 m coil; it gets 0.2. python3.
  const Design d = design_for({0.1, 10, 10, 5, 1000, 50, 10, 100});
  EXPECT_NEAR(d.XL / d.OMEGA, 0.046472061661309474, 1e-14);
  EXPECT_EQ(d.N, 0.2);
  EXPECT_DOUBLE_EQ(d.WIREDIA, 5 * 3.3);
  EXPECT_DOUBLE_EQ(d.WIRELEN, 0.2 * 2 * 3.141592653589793);
  EXPECT_NEAR(d.RCOIL, 0.10789308103237674, 1e-13);
  EXPECT_NEAR(d.UHC, 0.04647333065534253, 1e-14);
  EXPECT_NEAR(d.RR, 0.4177361587223962, 1e-11);
}

// QC of the winding alone, in closed form: 7920 sqrt(F) CL CD / (1.7 (1013 CL + 457 CD)).
double closed_form_qc(const Design& d) {
  return 7920 * std::sqrt(d.F) * d.CL * d.CD / (1.7 * (1013 * d.CL + 457 * d.CD));
}

TEST(Calculate, CoilQDependsOnlyOnCoilAndFrequency) {
  for (double K : {10.0, 50.0, 90.0}) {
    for (double HA : {2.0, 3.0, 6.0}) {
      SCOPED_TRACE(testing::Message() << "K " << K << " HA " << HA);
      Inputs in = with_height(kWorked, HA);
      in.K = K;
      const Design d = design_for(in);
      EXPECT_NEAR(d.QC, closed_form_qc(d), 1e-10 * d.QC);
      expect_figure(d.QC, "496.42");
    }
  }
}

// ---------------------------------------------------------------------------
// Designs the model cannot evaluate

struct UndefinedCase {
  const char* name;
  Design (*make)();
  std::vector<std::string_view> undefined;  // every other member is a number
};

const std::vector<std::string_view> kAllFromGeometry = {
    "HC",      "L1",      "L2",    "ZO1", "ZO2", "A1",   "A2", "XL", "UHC", "N",
    "WIREDIA", "WIRELEN", "RCOIL", "QC",  "R1",  "R2",   "RW", "R3", "X3",  "Q3",
    "RIN",     "XIN",     "FSELF", "RR",  "RT",  "EFF1", "DB", "AWG"};
const std::vector<std::string_view> kAllFromWinding = {
    "XL", "UHC", "N",   "WIREDIA", "WIRELEN", "RCOIL", "QC",   "R3", "X3",
    "Q3", "RIN", "XIN", "FSELF",   "RR",      "RT",    "EFF1", "DB", "AWG"};

Design with_ground(double RG) {
  Inputs in = kWorked;
  in.RG = RG;
  return design_for(in);
}

const UndefinedCase kUndefinedCases[] = {
    {"coil exactly as long as the antenna", [] { return design_for(with_height(kWorked, 0.1)); },
     kAllFromGeometry},
    {"coil longer than the antenna", [] { return design_for(with_height(kWorked, 0.09)); },
     kAllFromGeometry},
    {"required reactance -XSELF",
     [] {
       Design d = design_for(kWorked);
       design_from_reactance(d, -d.XSELF);
       return d;
     },
     kAllFromWinding},
    {"no winding reactance",
     [] {
       Design d = design_for(kWorked);
       design_from_reactance(d, 0);
       return d;
     },
     {"UHC", "R3", "X3", "Q3", "RIN", "XIN", "FSELF", "RR", "RT", "EFF1", "DB"}},
    {"feedpoint resistance zero",
     [] {
       const Design d = design_for(kWorked);
       return with_ground(-((d.RR + d.RIN) + d.RW));
     },
     {"EFF1", "DB"}},
    {"ground cancels the quarter-wave reference",
     [] { return with_ground(-36.57); },
     {"EFF2", "DB"}},
    {"efficiencies of opposite sign", [] { return with_ground(-30); }, {"DB"}},
    // Required reactance -248.6 ohm beyond -XSELF = -199.4 ohm: the coil works
    // at 2.25 times its self-resonance (python3).
    {"coil far above self-resonance",
     [] {
       return design_for({2, 1, 1000, 5, 500, 50, 10, 30});
     },
     {"RR", "RT", "EFF1", "DB"}},
};

// What follows from the radiation resistance.
const std::vector<std::string_view> kRadiationChain = {"RR", "RT", "EFF1", "DB"};

bool listed(const std::vector<std::string_view>& names, std::string_view name) {
  for (auto n : names)
    if (n == name) return true;
  return false;
}

TEST(CalculateUndefined, EachCaseIsNaNExactlyWhereItFollows) {
  for (const auto& c : kUndefinedCases) {
    SCOPED_TRACE(c.name);
    std::feclearexcept(FE_ALL_EXCEPT);
    const Design d = c.make();
    EXPECT_FALSE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW))
        << "floating-point exception raised";
    for (const auto& m : kDerived) {
      SCOPED_TRACE(m.name);
      const double value = d.*m.member;
      if (listed(c.undefined, m.name)) {
        EXPECT_TRUE(std::isnan(value)) << value;
      } else {
        EXPECT_TRUE(std::isfinite(value)) << value;
      }
    }
  }
}

// Inputs far outside any antenna make some intermediate overflow; the
// affected quantities are undefined, never infinite.
TEST(CalculateUndefined, OverflowGivesNaNNotInfinity) {
  const Inputs cases[] = {
      {3, 1e-310, 10, 100, 50, 50, 10, 7},   // subnormal mast diameter
      {3, 25, 10, 100, 1e300, 50, 10, 7},    // coil diameter beyond reason
      {3, 25, 10, 1e306, 50, 50, 10, 7},     // coil length beyond reason
      {3, 25, 10, 100, 50, 50, 10, 1e-300},  // wavelength near the top of the range
      {3, 25, 10, 100, 50, 50, 1e308, 7},    // ground loss near the top of the range
  };
  for (const auto& in : cases) {
    SCOPED_TRACE(testing::Message() << in.DIA1 << " " << in.CD << " " << in.CL << " " << in.F);
    const Design d = design_for(in);
    for (const auto& m : kDerived) {
      SCOPED_TRACE(m.name);
      EXPECT_FALSE(std::isinf(d.*m.member));
    }
  }
  EXPECT_TRUE(std::isnan(conductor_bracket(1e200)));
  EXPECT_TRUE(std::isnan(conductor_bracket(1e-300)));
}

TEST(CalculateUndefined, CoilThatDoesNotFitKeepsFrequencyAndCoilFigures) {
  bool lowered = true;
  const Design d = calculated(with_height(kWorked, 0.1), lowered);
  EXPECT_FALSE(lowered);
  EXPECT_EQ(d.HA, 0.1);
  expect_figure(d.PF, "2.8470");
  expect_figure(d.XSELF, "7986.1");
  expect_figure(d.EFF2, "0.78527");
  EXPECT_DOUBLE_EQ(d.LAMBDA, 300.0 / 7);
  EXPECT_DOUBLE_EQ(d.OMEGA, 7 * 6.283185307179586);
}

TEST(CalculateUndefined, OppositeSignsReallyOccur) {
  const Design d = with_ground(-30);
  EXPECT_GT(d.EFF2, 0);
  EXPECT_LT(d.EFF1, 0);
  EXPECT_LT(d.RT, 0);
}

// ---------------------------------------------------------------------------
// Invariants over random designs

class RandomDesigns : public testing::Test {
 protected:
  Inputs next() { return designs.next(); }
  testutil::RandomDesigns designs;
};

TEST_F(RandomDesigns, InvariantsHold) {
  int reduced = 0, floored = 0, above_resonance = 0;
  for (int i = 0; i < 20000; ++i) {
    const Inputs in = next();
    bool lowered = false;
    Design d = calculated(in, lowered);
    SCOPED_TRACE(testing::Message() << "design " << i << " HA " << in.HA << " F " << in.F);

    EXPECT_LE(d.HA, 72 / d.F);
    EXPECT_EQ(lowered, in.HA > 72 / in.F);
    EXPECT_EQ(d.HA, lowered ? 71.999 / in.F : in.HA);
    reduced += lowered ? 1 : 0;

    EXPECT_NEAR(d.L1 + d.CL / 1000 + d.L2, d.HA, 1e-13 * d.HA);
    EXPECT_NEAR(d.HC, d.L1 + d.CL / 2000, 1e-13 * d.HA);
    EXPECT_GE(d.UHC, 0.01);
    EXPECT_GE(d.N, 0.2);

    const bool floor_acts = d.XL / d.OMEGA < 0.01 || d.N == 0.2;
    floored += floor_acts;
    if (!floor_acts) {
      EXPECT_NEAR(d.QC, closed_form_qc(d), 1e-9 * std::abs(d.QC));
    }

    // Only the radiation resistance and what follows from it can be
    // undefined, and only when the radicand of the current weight is negative.
    const double quarter = 4 * d.HA / d.LAMBDA;
    const double radicand = 1 - std::pow(d.F / d.FSELF, 3) * 0.78 * (1 - quarter * quarter);
    const bool radiates = radicand >= 0;
    above_resonance += !radiates;
    if (radiates) {
      EXPECT_EQ(d.RT, d.RR + d.RIN + d.RW + d.RG);
      EXPECT_EQ(d.EFF1, d.RR / d.RT);
    }
    for (const auto& m : kDerived) {
      SCOPED_TRACE(m.name);
      const bool may_be_undefined = !radiates && listed(kRadiationChain, m.name);
      EXPECT_EQ(std::isnan(d.*m.member), may_be_undefined);
      EXPECT_FALSE(std::isinf(d.*m.member));
    }
    if (d.F < d.FSELF) {
      EXPECT_TRUE(radiates);
    }
  }
  // The sweep reaches the height limit, the floors and designs above resonance.
  EXPECT_GT(reduced, 100);
  EXPECT_GT(floored, 10);
  EXPECT_GT(above_resonance, 10);
}

}  // namespace
}  // namespace model
