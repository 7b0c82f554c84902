// The tapped coil: Wheeler's inductance is the design's own winding formula;
// with nothing shorted the tap is the designed coil; the shorted turns act
// as the secondary of a transformer of the two sections (worked here from
// Wheeler's inductances on their own), couple less than fully and cost a
// little loss; and each tap found resonates the antenna at its frequency,
// checked with the fixed-coil model's own resonance search.
#include "model/tapped_coil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "model/calculate.h"
#include "tests/support/worked_example.h"

namespace model {
namespace {

Design design_at(double F) {
  Inputs in = testutil::kWorkedExample;
  in.F = F;
  return design_for(in);
}

const Design kD = design_at(7.1);

TEST(TappedCoil, WheelersInductanceIsTheWindingStepsFormula) {
  // The winding step takes N = sqrt(UHC (1013 CL + 457 CD)) / CD, then
  // corrects UHC by sqrt(4 / QC^2 + 1).
  const double raw = kD.UHC / std::sqrt(4 / (kD.QC * kD.QC) + 1);
  EXPECT_NEAR(winding_inductance(kD.N, kD.CL, kD.CD), raw, 1e-12 * raw);
  EXPECT_EQ(winding_inductance(0, 0, 50), 0);
}

TEST(TappedCoil, WithNothingShortedItIsTheDesignedCoil) {
  const FixedCoil c = tapped_coil(kD, 0, kD.F);
  const FixedCoil designed = designed_coil(kD);
  EXPECT_NEAR(c.UHC, designed.UHC, 1e-12 * designed.UHC);
  EXPECT_NEAR(c.RCOIL, designed.RCOIL, 1e-15);
  EXPECT_EQ(c.PF, designed.PF);
  EXPECT_EQ(c.N, designed.N);
  EXPECT_EQ(shorted_turns_loss(kD, 0, kD.F), 0);
  // At another frequency the wire's loss grows with sqrt(f).
  EXPECT_NEAR(tapped_coil(kD, 0, 4 * kD.F).RCOIL, 2 * designed.RCOIL, 1e-14);
}

TEST(TappedCoil, TheShortedTurnsAreATransformersSecondary) {
  const double f = 14.2, w = 2 * M_PI * f;
  const double q = kD.UHC / winding_inductance(kD.N, kD.CL, kD.CD);
  const double R = kD.RCOIL * std::sqrt(f / kD.F);
  for (double s : {1.0, 5.0, 12.5, 25.0, 35.0}) {
    SCOPED_TRACE(s);
    const double a = kD.N - s;
    const double La = q * winding_inductance(a, kD.CL * a / kD.N, kD.CD);
    const double Ls = q * winding_inductance(s, kD.CL * s / kD.N, kD.CD);
    const double M = (kD.UHC - La - Ls) / 2;
    // Coupled less than fully, and in the winding's sense.
    EXPECT_GT(M, 0);
    EXPECT_LT(M * M, La * Ls);
    const std::complex<double> Zs(R * s / kD.N, w * Ls);
    const std::complex<double> Z =
        std::complex<double>(R * a / kD.N, w * La) + (w * M) * (w * M) / Zs;
    const FixedCoil c = tapped_coil(kD, s, f);
    EXPECT_NEAR(c.UHC, Z.imag() / w, 1e-12 * c.UHC);
    EXPECT_NEAR(c.RCOIL, Z.real(), 1e-12 * c.RCOIL);
    EXPECT_NEAR(shorted_turns_loss(kD, s, f), Z.real() - R * a / kD.N, 1e-12);
    EXPECT_GT(shorted_turns_loss(kD, s, f), 0);
    // Less inductance than the active turns alone.
    EXPECT_LT(c.UHC, La);
    EXPECT_EQ(c.N, a);
  }
}

TEST(TappedCoil, BelowOneTurnTheShortedLoopCountsInProportion) {
  const double f = 7.3;
  const double one = shorted_turns_loss(kD, 1, f);
  EXPECT_GT(one, 0);
  EXPECT_DOUBLE_EQ(shorted_turns_loss(kD, 0.25, f), 0.25 * one);
  // Continuous at one turn, from below and above.
  EXPECT_NEAR(shorted_turns_loss(kD, 1 - 1e-9, f), one, 1e-6 * one);
  EXPECT_NEAR(shorted_turns_loss(kD, 1 + 1e-9, f), one, 1e-6 * one);
  EXPECT_NEAR(tapped_coil(kD, 1 - 1e-9, f).UHC, tapped_coil(kD, 1 + 1e-9, f).UHC, 1e-6);
  // More shorted, less inductance, all the way from none.
  double previous = tapped_coil(kD, 0, f).UHC;
  for (double s = 0.05; s < kD.N - 1; s += 0.05) {
    const double L = tapped_coil(kD, s, f).UHC;
    ASSERT_LT(L, previous) << s;
    previous = L;
  }
}

TEST(TappedCoil, EachTapResonatesTheAntennaAtItsFrequency) {
  double previous = 0;
  for (double f : {10.12, 14.2, 18.1}) {
    SCOPED_TRACE(f);
    const double s = shorted_turns_for_resonance(kD, f);
    ASSERT_TRUE(std::isfinite(s));
    EXPECT_GT(s, previous);  // a higher band shorts more turns
    previous = s;
    // The fixed-coil model's resonance search, from f, with the tap's coil.
    Design start = kD;
    start.F = f;
    const double found = resonance(start, tapped_coil(kD, s, f));
    const double per_turn = resonance(start, tapped_coil(kD, s + 0.5, f)) -
                            resonance(start, tapped_coil(kD, s - 0.5, f));
    EXPECT_GT(per_turn, 0);
    EXPECT_LT(std::fabs(found - f), 1e-6 * per_turn);
  }
  // Below the whole coil's resonance no tap does.
  EXPECT_TRUE(std::isnan(shorted_turns_for_resonance(kD, 6.5)));
  // Out of range.
  EXPECT_TRUE(std::isnan(tapped_coil(kD, -1, 7).UHC));
  EXPECT_TRUE(std::isnan(tapped_coil(kD, kD.N + 1, 7).UHC));
}

}  // namespace
}  // namespace model
