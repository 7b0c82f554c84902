// The lossy line against the closed forms of transmission-line theory: a
// matched line loses exactly its attenuation; a lossless half-wave line
// repeats its load, a quarter-wave one inverts it, and an open or shorted
// one is -j z0 cot(beta l) or j z0 tan(beta l). Off those, the input
// impedance and the loss agree with the line's ABCD (cosh, sinh) matrix
// worked here on its own; the load found from an input impedance gives it
// back; the standing wave's highest voltage and current agree with a scan
// along the line. The fit of k1 sqrt(f) + k2 f recovers exact coefficients
// and keeps both terms at 0 or more.
#include "model/feeder_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace model {
namespace {

using cplx = std::complex<double>;

constexpr double kC = 299.792458;  // m/us

// A lossless line of vf 0.66 and 50 ohms, `wavelengths` long at f MHz.
FeederLine lossless(double wavelengths, double f) {
  return {{0, 0}, 0.66, 50, wavelengths * 0.66 * kC / f};
}

void expect_close(cplx actual, cplx expected, double tolerance) {
  EXPECT_NEAR(actual.real(), expected.real(), tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.imag(), expected.imag(), tolerance) << actual << " vs " << expected;
}

TEST(FeederLine, AMatchedLineLosesExactlyItsAttenuation) {
  // 1 dB x sqrt(9) + 0.01 dB x 9 = 3.09 dB per 100 m, over 50 m: 1.545 dB.
  const FeederLine line{{1, 0.01}, 0.8, 50, 50};
  EXPECT_DOUBLE_EQ(attenuation_db_per_100m(line.attenuation, 9), 3.09);
  const LineLoss loss = line_loss(line, 50, 9);
  EXPECT_DOUBLE_EQ(loss.matched_db, 1.545);
  EXPECT_NEAR(loss.total_db, 1.545, 1e-13);
  EXPECT_NEAR(loss.extra_db, 0, 1e-13);
  EXPECT_NEAR(loss.efficiency, std::pow(10, -0.1545), 1e-15);
  expect_close(line_input_impedance(line, 50, 9), 50, 1e-12);
}

TEST(FeederLine, LosslessClosedForms) {
  const double f = 7.1;
  const cplx loads[] = {{17.15, 0}, {17, -28}, {300, 450}, {0.5, 0}, {50, 50}};
  for (const cplx z : loads) {
    SCOPED_TRACE(z);
    // A half wave (and a whole one) repeat the load.
    expect_close(line_input_impedance(lossless(0.5, f), z, f), z, 1e-9 * std::abs(z));
    expect_close(line_input_impedance(lossless(1.0, f), z, f), z, 1e-9 * std::abs(z));
    // A quarter wave inverts it about z0.
    const cplx inverted = 2500.0 / z;
    expect_close(line_input_impedance(lossless(0.25, f), z, f), inverted,
                 1e-9 * std::abs(inverted));
  }
  for (const double wavelengths : {0.05, 0.13, 0.3, 0.61, 1.9}) {
    SCOPED_TRACE(wavelengths);
    const FeederLine line = lossless(wavelengths, f);
    const double bl = 2 * std::numbers::pi * wavelengths;
    expect_close(line_input_impedance(line, 0, f), cplx(0, 50 * std::tan(bl)), 1e-9);
    const cplx open(std::numeric_limits<double>::infinity(), 0);
    expect_close(line_input_impedance(line, open, f), cplx(0, -50 / std::tan(bl)), 1e-9);
  }
  // An open end a half wave away is infinite at the input, to rounding.
  const cplx pole =
      line_input_impedance(lossless(0.5, f), cplx(std::numeric_limits<double>::infinity(), 0), f);
  EXPECT_TRUE(std::isnan(pole.real()) || std::abs(pole) > 1e12) << pole;
}

// The input of a line from its ABCD matrix: V_in = V cosh gl + I z0 sinh gl,
// I_in = V / z0 sinh gl + I cosh gl, for load current I = 1.
struct Ends {
  cplx v_in, i_in;
};
Ends abcd(double alpha, double beta, double z0, double l, cplx z_load) {
  const cplx gl = cplx(alpha, beta) * l;
  return {z_load * std::cosh(gl) + z0 * std::sinh(gl), z_load / z0 * std::sinh(gl) + std::cosh(gl)};
}

constexpr double kNepersPerDb = 0.11512925464970229;  // ln 10 / 20

TEST(FeederLine, LossyLineAgreesWithItsAbcdMatrix) {
  // RG-58-like: 4 dB per 100 m at 7 MHz, vf 0.66; 30 m.
  const FeederLine line{{4 / std::sqrt(7.0), 0}, 0.66, 50, 30};
  const double f = 7;
  const double alpha = 4 * kNepersPerDb / 100;
  const double beta = 2 * std::numbers::pi * f / (0.66 * kC);
  const cplx gamma = propagation(line, f);
  EXPECT_NEAR(gamma.real(), alpha, 1e-15);
  EXPECT_NEAR(gamma.imag(), beta, 1e-14);
  const cplx loads[] = {{17.15, 0}, {17, 30}, {10, -400}, {120, 0}, {50, 0}};
  for (const cplx z : loads) {
    SCOPED_TRACE(z);
    const Ends e = abcd(alpha, beta, 50, 30, z);
    const cplx z_in = e.v_in / e.i_in;
    expect_close(line_input_impedance(line, z, f), z_in, 1e-9 * std::abs(z_in));
    // The power in and the power delivered, from the voltages and currents.
    const double p_in = (e.v_in * std::conj(e.i_in)).real();
    const double p_load = z.real();
    const LineLoss loss = line_loss(line, z, f);
    EXPECT_NEAR(loss.efficiency, p_load / p_in, 1e-12);
    EXPECT_NEAR(loss.matched_db, 1.2, 1e-12);
    EXPECT_NEAR(loss.total_db, 10 * std::log10(p_in / p_load), 1e-10);
    EXPECT_GE(loss.extra_db, -1e-12);
    // And back from the input to the load.
    expect_close(line_load_impedance(line, z_in, f), z, 1e-9 * std::abs(z));
  }
}

TEST(FeederLine, AMeasurementTheLossCannotExplainHasNoLoad) {
  // 30 m losing 1.2 dB each way: the input's reflection is at most
  // 10^(-2.4 / 20) = 0.759; a short at the input (reflection 1) and a load
  // of reflection 0.8 there need a load reflecting more than all.
  const FeederLine line{{4 / std::sqrt(7.0), 0}, 0.66, 50, 30};
  for (const cplx z_in : {cplx(0, 0), cplx(450, 0), cplx(5.5, 0)}) {
    SCOPED_TRACE(z_in);
    const cplx z = line_load_impedance(line, z_in, 7);
    EXPECT_TRUE(std::isnan(z.real()) && std::isnan(z.imag()));
  }
  // Reflection 0.7 at the input is a load of reflection 0.92.
  const cplx z = line_load_impedance(line, 50 * 1.7 / 0.3, 7);
  EXPECT_GT(z.real(), 0);
  EXPECT_NEAR(std::abs(reflection_of(z, 50)), 0.7 * std::pow(10, 2.4 / 20), 1e-12);
}

TEST(FeederLine, TheStandingWavesHighestAgreesWithAScan) {
  const double f = 7, P = 100;
  struct Case {
    const char* name;
    FeederLine line;
    cplx z;
  };
  const Case cases[] = {
      {"lossy, long", {{4 / std::sqrt(7.0), 0}, 0.66, 50, 30}, {17.15, 0}},
      {"lossy, short", {{4 / std::sqrt(7.0), 0}, 0.66, 50, 3}, {10, -80}},
      {"lossless, long", {{0, 0}, 0.66, 50, 40}, {150, 0}},
      {"matched", {{4 / std::sqrt(7.0), 0}, 0.66, 50, 30}, {50, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const cplx g = propagation(c.line, f);
    const Ends in = abcd(g.real(), g.imag(), 50, c.line.length, c.z);
    // The load current that makes P enter the line.
    const double scale = std::sqrt(P / (in.v_in * std::conj(in.i_in)).real());
    double v = 0, i = 0;
    for (int k = 0; k <= 20000; ++k) {
      const Ends e = abcd(g.real(), g.imag(), 50, c.line.length * k / 20000, c.z);
      v = std::max(v, std::abs(e.v_in) * scale);
      i = std::max(i, std::abs(e.i_in) * scale);
    }
    const LineStress s = line_stress(c.line, c.z, f, P);
    EXPECT_NEAR(s.v_max, v, 1e-6 * v);
    EXPECT_NEAR(s.i_max, i, 1e-6 * i);
  }
  // Lossless, more than a half wave: sqrt(P z0 s) and sqrt(P s / z0).
  const LineStress s = line_stress({{0, 0}, 0.66, 50, 40}, 150, f, P);
  EXPECT_NEAR(s.v_max, std::sqrt(P * 50 * 3), 1e-9);
  EXPECT_NEAR(s.i_max, std::sqrt(P * 3 / 50), 1e-12);
}

TEST(FeederLine, FitRecoversExactCoefficientsAndKeepsThemPositive) {
  struct Case {
    const char* name;
    std::vector<LossPoint> points;
    double k1, k2;
  };
  // 0.4 sqrt(f) + 0.002 f at 4, 25 and 100 MHz: 0.808, 2.05, 4.2.
  const Case cases[] = {
      {"exact two-term points", {{4, 0.808}, {25, 2.05}, {100, 4.2}}, 0.4, 0.002},
      // 1, 2, 2.5 at 1, 4, 9 MHz bend over: a negative dielectric term is
      // refused, and sqrt(f) alone fits best: k1 = (1 + 4 + 7.5) / 14.
      {"falling curve", {{1, 1}, {4, 2}, {9, 2.5}}, 12.5 / 14, 0},
      // 1, 4, 9 at 1, 4, 9 MHz is f itself.
      {"dielectric alone", {{1, 1}, {4, 4}, {9, 9}}, 0, 1},
      {"one point", {{16, 2}}, 0.5, 0},
      {"one frequency twice", {{16, 2}, {16, 3}}, 0.625, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Attenuation a = fit_attenuation(c.points);
    EXPECT_NEAR(a.k1, c.k1, 1e-12);
    EXPECT_NEAR(a.k2, c.k2, 1e-12);
  }
  const Attenuation none = fit_attenuation({});
  EXPECT_TRUE(std::isnan(none.k1) && std::isnan(none.k2));
  EXPECT_TRUE(std::isnan(attenuation_db_per_100m({1, 0}, 0)));
}

}  // namespace
}  // namespace model
