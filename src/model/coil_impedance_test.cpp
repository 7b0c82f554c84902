// The coil's own impedance against the feedpoint calculation's reference
// figures, against the parallel circuit worked in complex arithmetic, and
// against what a full design calculation keeps of it (R3, Q3 and the load
// at the top of the lower section), and without loss.
#include "model/coil_impedance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/calculate.h"
#include "tests/support/worked_example.h"

namespace model {
namespace {

Design coil(double OMEGA, double UHC, double PF, double RCOIL) {
  Design d;
  d.OMEGA = OMEGA;
  d.UHC = UHC;
  d.PF = PF;
  d.RCOIL = RCOIL;
  return d;
}

TEST(CoilImpedance, ReferenceFigures) {
  // OMEGA 40, UHC 40, PF 3, RCOIL 4: R3 6.12685, the coil's X3 1980.194.
  const std::complex<double> z = coil_impedance(coil(40, 40, 3, 4));
  EXPECT_NEAR(z.real(), 6.12685, 5e-6);
  EXPECT_NEAR(z.imag(), 1980.194, 5e-4);
  // Without self-capacitance the winding is left: RCOIL + j OMEGA UHC.
  const std::complex<double> bare = coil_impedance(coil(40, 40, 0, 4));
  EXPECT_EQ(bare.real(), 4);
  EXPECT_EQ(bare.imag(), 1600);
}

TEST(CoilImpedance, EqualsTheParallelCircuit) {
  struct Case {
    const char* name;
    double OMEGA, UHC, PF, RCOIL;
  };
  const Case cases[] = {
      {"far below self-resonance", 43.98, 27.64, 2.847, 2.449},
      {"near self-resonance", 100, 30, 3.2, 5},
      {"above self-resonance (capacitive)", 200, 30, 3.2, 5},
      {"lossy", 10, 5, 20, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // (R + j w L) in parallel with 1 / (j w C); w L and 1 / (w C) in ohms.
    const std::complex<double> winding(c.RCOIL, c.OMEGA * c.UHC);
    const std::complex<double> capacitance(0, -1e6 / (c.OMEGA * c.PF));
    const std::complex<double> expected = winding * capacitance / (winding + capacitance);
    const std::complex<double> z = coil_impedance(coil(c.OMEGA, c.UHC, c.PF, c.RCOIL));
    EXPECT_NEAR(z.real(), expected.real(), 1e-10 * std::abs(expected));
    EXPECT_NEAR(z.imag(), expected.imag(), 1e-10 * std::abs(expected));
  }
}

TEST(CoilImpedance, IsWhatTheDesignCalculationLoadsTheLineWith) {
  const Design d = design_for(testutil::kWorkedExample);
  const std::complex<double> z = coil_impedance(d);
  EXPECT_EQ(z.real(), d.R3);
  EXPECT_EQ(z.imag() / z.real(), d.Q3);
  // The final X3 is the coil's plus the open upper section's -ZO2 cot A2.
  EXPECT_EQ(z.imag() - d.ZO2 / clamped_tangent(d.A2), d.X3);
}

TEST(CoilImpedance, LosslessCoil) {
  // RCOIL 0: a pure reactance OMEGA UHC / (1 - OMEGA^2 UHC PF / 10^6).
  const std::complex<double> z = coil_impedance(coil(40, 40, 3, 0));
  EXPECT_EQ(z.real(), 0);
  EXPECT_NEAR(z.imag(), 1600 / 0.808, 1e-9);  // B = 1 - 192000 / 10^6
  // At its self-resonance (OMEGA^2 UHC PF = 10^6) it has no finite impedance.
  const std::complex<double> resonant = coil_impedance(coil(100, 100, 1, 0));
  EXPECT_TRUE(std::isnan(resonant.real()));
  EXPECT_TRUE(std::isnan(resonant.imag()));
}

TEST(CoilImpedanceAt, AtTheDesignFrequencyIsTheDesignsOwn) {
  const Design d = design_for(testutil::kWorkedExample);
  const std::complex<double> z = coil_impedance_at(d, 7);
  EXPECT_NEAR(z.real(), coil_impedance(d).real(), 1e-9);
  EXPECT_NEAR(z.imag(), coil_impedance(d).imag(), 1e-9);
  // The winding alone at twice the frequency, its loss sqrt(2) times.
  Design alone = d;
  alone.PF = 1e-12;
  EXPECT_NEAR(coil_impedance_at(alone, 14).imag(), 2 * d.OMEGA * d.UHC, 1e-3);
  EXPECT_NEAR(coil_impedance_at(alone, 14).real(), std::sqrt(2) * d.RCOIL, 1e-6);
}

}  // namespace
}  // namespace model
