// The line transform against closed forms of a lossless line (no length,
// a quarter and a half wave, a matched load), the coil's current against
// the power the model's coil loss takes at the feedpoint, and the powers of
// a design adding up and scaling with the power.
#include "model/power.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/calculate.h"

namespace model {
namespace {

constexpr double kPi = 3.141592653589793;
using Complex = std::complex<double>;

void expect_close(Complex actual, Complex expected, double relative) {
  EXPECT_NEAR(actual.real(), expected.real(), relative * std::abs(expected));
  EXPECT_NEAR(actual.imag(), expected.imag(), relative * std::abs(expected));
}

TEST(LoadCurrent, ClosedFormsOfALosslessLine) {
  const double z0 = 250;
  const Complex in(2, 0.5);
  const Complex j(0, 1);
  struct Case {
    const char* name;
    Complex load;
    double length;
    Complex expected;
  };
  const Case cases[] = {
      // No line: the load carries the input current.
      {"no length, resistive", {3, 0}, 0, in},
      {"no length, reactive", {3, -900}, 0, in},
      // A quarter wave inverts: Zin = z0^2 / ZL and V_in = j z0 I_L.
      {"quarter wave", {6, -40}, kPi / 2, in * (z0 * z0 / Complex(6, -40)) / (j * z0)},
      // A half wave repeats the load with the current reversed.
      {"half wave", {6, -40}, kPi, -in},
      // A matched line carries a travelling wave: only the phase turns.
      {"matched", {z0, 0}, 0.7, in * std::exp(-j * 0.7)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expect_close(load_current(in, c.load, z0, c.length), c.expected, 1e-12);
  }
}

Design design(double K, double DIA2 = 10) {
  return design_for({3, 25, DIA2, 100, 50, K, 10, 7});
}

// The line is lossless, so the power the coil takes, |I_coil|^2 R3, is the
// power the model's coil loss RIN takes at the feedpoint. RIN comes from
// the reflection-coefficient form of the line, a different formula.
TEST(PowerFigures, CoilCurrentCarriesTheCoilLossPower) {
  struct Case {
    const char* name;
    Design d;
  };
  const Case cases[] = {
      {"worked example", design(50)},
      {"coil near the base", design(5)},
      {"coil near the top", design(95)},
      {"uniform conductor", design(50, 25)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PowerFigures p = power_figures(c.d, 100);
    EXPECT_NEAR(p.coil_current * p.coil_current * c.d.R3, p.in_coil, 1e-9 * p.in_coil);
  }
}

TEST(PowerFigures, CoilAtTheBaseCarriesTheFeedpointCurrent) {
  // Coil height 0.1 %: 2.9 mm of conductor below the coil, A1 = 4.3e-4 rad.
  const PowerFigures p = power_figures(design(0.1), 100);
  EXPECT_NEAR(p.coil_current, p.feed_current, 1e-3 * p.feed_current);
}

TEST(PowerFigures, PowersAddUpAndScale) {
  const Design d = design(50);
  const PowerFigures one = power_figures(d, 1);
  for (double watts : {0.5, 100.0, 1500.0}) {
    SCOPED_TRACE(watts);
    const PowerFigures p = power_figures(d, watts);
    const double sum = p.radiated + p.in_coil + p.in_conductors + p.in_ground;
    EXPECT_NEAR(sum, watts, 1e-9 * watts);
    EXPECT_NEAR(p.radiated, one.radiated * watts, 1e-9 * p.radiated);
    EXPECT_NEAR(p.in_ground, one.in_ground * watts, 1e-9 * p.in_ground);
    const double root = std::sqrt(watts);
    EXPECT_NEAR(p.feed_current, one.feed_current * root, 1e-9 * p.feed_current);
    EXPECT_NEAR(p.coil_current, one.coil_current * root, 1e-9 * p.coil_current);
    EXPECT_NEAR(p.coil_voltage, one.coil_voltage * root, 1e-9 * p.coil_voltage);
  }
  // The radiated share is the radiating efficiency.
  EXPECT_NEAR(one.radiated, d.EFF1, 1e-12);
}

TEST(PowerFigures, NoCurrentWithoutAPositiveFeedpointResistance) {
  Design d = design(50);
  d.RT = -2;  // a ground loss below minus the antenna's own resistance
  const PowerFigures p = power_figures(d, 100);
  EXPECT_TRUE(std::isnan(p.feed_current));
  EXPECT_TRUE(std::isnan(p.radiated));
  EXPECT_TRUE(std::isnan(p.coil_voltage));
}

}  // namespace
}  // namespace model
