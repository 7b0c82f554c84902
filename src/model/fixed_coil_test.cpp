// The built antenna evaluated off its design frequency: at the design
// frequency it is the design, bit for bit; elsewhere it is the same
// two-section line model worked independently in complex arithmetic with
// the coil's figures fixed; the resonance and the turns searches invert each
// other and agree with the implicit derivative of the feed reactance; a
// changed top section keeps the coil where it is.
#include "model/fixed_coil.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>

#include "model/bandwidth.h"
#include "model/calculate.h"
#include "tests/support/design_members.h"
#include "tests/support/worked_example.h"

namespace model {
namespace {

using testutil::kDesignMembers;
using testutil::same_bits;

// Equal to the last bit, or both NaN.
void expect_identical(const Design& actual, const Design& expected) {
  for (const auto& m : kDesignMembers) {
    EXPECT_TRUE(same_bits(actual.*m.member, expected.*m.member))
        << m.name << ": " << actual.*m.member << " vs " << expected.*m.member;
  }
}

constexpr Inputs kWorked = testutil::kWorkedExample;

struct NamedInputs {
  const char* name;
  Inputs in;
};

// Designs of every kind calculate makes, its floors and NaN cases included.
const NamedInputs kDesigns[] = {
    {"reference design", kWorked},
    {"coil low on a thin mast", {4, 8, 3, 75, 60, 20, 5, 3.6}},
    {"whip, coil high", {2.4, 12, 6, 100, 50, 80, 8, 7.1}},
    {"height lowered to 0.24 wavelength", {12, 25, 10, 100, 50, 50, 10, 7}},
    {"inductance floor", {8, 1, 1000, 100, 50, 50, 10, 7}},
    {"turns floor", {3, 25, 10, 5, 1000, 50, 10, 7}},
    {"coil above self-resonance", {2, 1, 1000, 5, 500, 50, 10, 30}},
    {"coil longer than the antenna", {0.1, 25, 10, 100, 50, 50, 10, 7}},
    {"negative ground", {3, 25, 10, 100, 50, 50, -30, 7}},
};

TEST(FixedCoil, AtTheDesignFrequencyIsTheDesign) {
  for (const auto& c : kDesigns) {
    SCOPED_TRACE(c.name);
    const Design d = design_for(c.in);
    std::feclearexcept(FE_ALL_EXCEPT);
    expect_identical(evaluate_at(d, designed_coil(d), d.F), d);
    EXPECT_FALSE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW));
    // The same coil described by its turns or its inductance.
    expect_identical(evaluate_at(d, coil_with_turns(d, d.N), d.F), d);
    expect_identical(evaluate_at(d, rewound_coil(d, d.N, d.WIREDIA), d.F), d);
    expect_identical(evaluate_at(d, coil_with_inductance(d, d.UHC), d.F), d);
  }
}

// The feedpoint impedance at f worked the textbook way: the coil as
// (R + j w L) in parallel with 1 / (j w C), the open upper line as
// -j ZO2 cot(beta L2), the lower line by Z0 (Z + j Z0 t) / (Z0 + j Z t).
std::complex<double> textbook_feed(const Design& d, const FixedCoil& c, double f) {
  using C = std::complex<double>;
  const double w = 2 * std::numbers::pi * f;  // rad/us
  const double beta = w / 300;                // rad/m, light at 300 m/us
  const C winding(c.RCOIL * std::sqrt(f / c.F), w * c.UHC);
  const C coil = winding / (1.0 + C(0, w * c.PF * 1e-6) * winding);
  const C load = coil - C(0, d.ZO2 / std::tan(beta * d.L2));
  const C jt(0, std::tan(beta * d.L1));
  const C feed = d.ZO1 * (load + jt * d.ZO1) / (d.ZO1 + jt * load);
  // Radiation resistance with the coil's self-resonance fixed, conductor
  // loss with its sqrt(f) skin depth, and the ground.
  const double B1 = beta * d.HC, B2 = beta * (d.HA - d.HC), q = 4 * d.HA * f / 300;
  const double U = std::sqrt(1 - std::pow(f / c.FSELF, 3) * 0.78 * (1 - q * q));
  const double RR = 37.5 * std::pow(U * std::sin(B1) + std::tan(B2 / 2) * std::cos(B1), 2);
  const double a1 = beta * d.L1;
  const double RW =
      std::sqrt(f) / 12 *
      (d.L1 / d.DIA1 * (1 - 0.5 * std::sin(a1)) + d.L2 / d.DIA2 * std::cos(a1) * std::cos(a1) / 2);
  return {feed.real() + RR + RW + d.RG, feed.imag()};
}

TEST(FixedCoil, OffFrequencyIsTheLineModelWithTheCoilFixed) {
  const Design d = design_for(kWorked);
  struct Case {
    const char* name;
    FixedCoil coil;
  };
  const Case coils[] = {
      {"designed coil", designed_coil(d)},
      {"three turns more", coil_with_turns(d, d.N + 3)},
      {"two turns fewer of thicker wire", rewound_coil(d, d.N - 2, 2.5)},
  };
  for (const auto& c : coils) {
    for (double f : {5.0, 6.9, 7.0, 7.2, 9.0}) {
      SCOPED_TRACE(testing::Message() << c.name << " at " << f << " MHz");
      const Design e = evaluate_at(d, c.coil, f);
      const std::complex<double> expected = textbook_feed(d, c.coil, f);
      EXPECT_NEAR(e.RT, expected.real(), 1e-9 * std::abs(expected));
      EXPECT_NEAR(e.XIN, expected.imag(), 1e-9 * std::abs(expected));
      EXPECT_EQ(feed_impedance(e), std::complex<double>(e.RT, e.XIN));
      EXPECT_NEAR(e.EFF1, e.RR / e.RT, 1e-15);
      // What does not depend on frequency stays.
      EXPECT_EQ(e.ZO1, d.ZO1);
      EXPECT_EQ(e.ZO2, d.ZO2);
      EXPECT_EQ(e.HC, d.HC);
      EXPECT_EQ(e.PF, d.PF);
      EXPECT_EQ(e.UHC, c.coil.UHC);
      EXPECT_EQ(e.FSELF, c.coil.FSELF);
    }
  }
}

TEST(FixedCoil, ChangedCoils) {
  const Design d = design_for(kWorked);
  // Wheeler: twice the turns on the same former, four times the inductance;
  // the same wire twice as long, twice the loss.
  const FixedCoil doubled = coil_with_turns(d, 2 * d.N);
  EXPECT_DOUBLE_EQ(doubled.UHC, 4 * d.UHC);
  EXPECT_DOUBLE_EQ(doubled.RCOIL, 2 * d.RCOIL);
  EXPECT_DOUBLE_EQ(doubled.WIRELEN, 2 * d.WIRELEN);
  EXPECT_DOUBLE_EQ(doubled.FSELF, d.FSELF / 2);  // 1 / sqrt(L C)
  // Wire of twice the diameter: half the loss, the same inductance.
  const FixedCoil thick = rewound_coil(d, d.N, 2 * d.WIREDIA);
  EXPECT_EQ(thick.UHC, d.UHC);
  EXPECT_DOUBLE_EQ(thick.RCOIL, d.RCOIL / 2);
  // By inductance: the turns that Wheeler's N^2 law asks for.
  const FixedCoil nine = coil_with_inductance(d, 9 * d.UHC);
  EXPECT_EQ(nine.UHC, 9 * d.UHC);
  EXPECT_DOUBLE_EQ(nine.N, 3 * d.N);
  EXPECT_DOUBLE_EQ(nine.RCOIL, 3 * d.RCOIL);
  for (double bad : {0.0, -1.0, std::nan("")}) {
    SCOPED_TRACE(bad);
    EXPECT_TRUE(std::isnan(coil_with_turns(d, bad).UHC));
    EXPECT_TRUE(std::isnan(rewound_coil(d, d.N, bad).RCOIL));
    EXPECT_TRUE(std::isnan(coil_with_inductance(d, bad).N));
  }
}

TEST(FixedCoil, SkinEffectScalesTheWireLoss) {
  const Design d = design_for(kWorked);
  const Design e = evaluate_at(d, designed_coil(d), 4 * d.F / 9);  // still below a quarter wave
  EXPECT_DOUBLE_EQ(e.RCOIL, d.RCOIL * 2 / 3);
  EXPECT_DOUBLE_EQ(e.XL, d.XL * 4 / 9);
  EXPECT_DOUBLE_EQ(e.XSELF, d.XSELF * 9 / 4);
}

TEST(FixedCoil, NothingAboveAQuarterWavelengthOrAtNoFrequency) {
  const Design d = design_for(kWorked);  // 3 m: a quarter wave at 25 MHz
  const Design below = evaluate_at(d, designed_coil(d), 24.99);
  EXPECT_TRUE(std::isfinite(below.XIN));
  for (double f : {25.01, 0.0, -7.0, std::nan("")}) {
    SCOPED_TRACE(f);
    std::feclearexcept(FE_ALL_EXCEPT);
    const Design e = evaluate_at(d, designed_coil(d), f);
    EXPECT_FALSE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW));
    for (double v : {e.OMEGA, e.LAMBDA, e.A1, e.A2, e.RCOIL, e.XIN, e.RIN, e.RR, e.RW, e.RT, e.EFF1,
                     e.DB, e.QC, e.XSELF}) {
      EXPECT_TRUE(std::isnan(v));
    }
    EXPECT_TRUE(same_bits(e.F, f));
    EXPECT_EQ(e.UHC, d.UHC);
  }
}

// dF/dN = -(dX/dN) / (dX/df) at the resonance, both by central differences
// of the feed reactance: no root search involved.
double implicit_khz_per_turn(const Design& d, double f0) {
  const double hN = 1e-3, hf = 1e-6 * f0;
  auto x = [&](double N, double f) { return evaluate_at(d, coil_with_turns(d, N), f).XIN; };
  const double dX_dN = (x(d.N + hN, f0) - x(d.N - hN, f0)) / (2 * hN);
  const double dX_df = (x(d.N, f0 + hf) - x(d.N, f0 - hf)) / (2 * hf);
  return -dX_dN / dX_df * 1000;
}

TEST(FixedCoilResonance, TheDesignedCoilResonatesAtTheDesignFrequency) {
  for (const auto& c : kDesigns) {
    const Design d = design_for(c.in);
    // Only where the model resonated the antenna: no floor, a radiating coil.
    if (!(std::isfinite(d.RR) && d.XL / d.OMEGA >= 0.01 && d.N > 0.2)) continue;
    SCOPED_TRACE(c.name);
    const FixedCoil coil = designed_coil(d);
    const double f0 = resonance(d, coil);
    // XIN at F is the model's small residue; the resonance lies where one
    // Newton step on that residue puts it.
    const double slope = (evaluate_at(d, coil, d.F * 1.0001).XIN - d.XIN) / (d.F * 1e-4);
    const double offset = d.XIN / slope;
    EXPECT_NEAR(f0, d.F - offset, 0.01 * std::abs(offset) + 1e-12 * d.F);
    EXPECT_NEAR(evaluate_at(d, coil, f0).XIN, 0, 1e-9 * d.XL);
    EXPECT_LT(evaluate_at(d, coil, f0 * (1 - 1e-9)).XIN, 0);
    EXPECT_GT(evaluate_at(d, coil, f0 * (1 + 1e-9)).XIN, 0);
  }
}

TEST(FixedCoilResonance, TurnsMoveItAndTrimMapsItBack) {
  const Design d = design_for(kWorked);
  const double per_turn = resonance_khz_per_turn(d);
  EXPECT_LT(per_turn, 0);
  EXPECT_NEAR(per_turn, implicit_khz_per_turn(d, resonance(d, designed_coil(d))),
              1e-3 * std::abs(per_turn));
  for (double n : {-5.0, -1.0, 1.0, 2.0, 5.0}) {
    SCOPED_TRACE(n);
    const double f = resonance(d, coil_with_turns(d, d.N + n));
    EXPECT_EQ((f < d.F), (n > 0));
    EXPECT_NEAR(evaluate_at(d, coil_with_turns(d, d.N + n), f).XIN, 0, 1e-9 * d.XL);
    // What a trim from that measured resonance reports: n turns too many.
    EXPECT_NEAR(turns_resonant_at(d, f) - d.N, n, 1e-9);
  }
}

TEST(FixedCoilResonance, NeverAPoleOfTheFeedReactance) {
  const Design d = design_for(kWorked);
  // With 30 % more turns the antenna is anti-resonant just below F: XIN at F
  // is large and negative, yet the resonance lies below F, past the pole.
  const FixedCoil big = coil_with_turns(d, 1.3 * d.N);
  EXPECT_LT(evaluate_at(d, big, d.F).XIN, -1000);
  EXPECT_LT(resonance(d, big), d.F);
  // From half to twice the turns (the coil's self-resonance down to 9 MHz),
  // every resonance found is a zero of XIN, rising.
  for (int tenths = 5; tenths <= 20; ++tenths) {
    const double scale = tenths / 10.0;
    SCOPED_TRACE(scale);
    const FixedCoil coil = coil_with_turns(d, d.N * scale);
    const double f0 = resonance(d, coil);
    ASSERT_FALSE(std::isnan(f0));
    if (tenths != 10) {
      EXPECT_EQ((f0 < d.F), (tenths > 10));
    }
    EXPECT_NEAR(evaluate_at(d, coil, f0).XIN, 0, 1e-6 * coil.XL);
    EXPECT_LT(evaluate_at(d, coil, f0 * (1 - 1e-7)).XIN, 0);
    EXPECT_GT(evaluate_at(d, coil, f0 * (1 + 1e-7)).XIN, 0);
  }
  EXPECT_TRUE(std::isnan(turns_resonant_at(d, 100)));  // far above a quarter wave
}

// The Q of the antenna and the 2:1 bandwidth it would have matched at F:
// for a single resonance, bandwidth = f0 (s - 1) / (Q sqrt s).
TEST(FixedCoilResonance, QAgreesWithTheMatchedBandwidth) {
  const Design d = design_for(kWorked);
  const double Q = antenna_q(d);
  const FixedCoil coil = designed_coil(d);
  const double f0 = resonance(d, coil);
  const std::complex<double> z0 = feed_impedance(evaluate_at(d, coil, f0));
  // Fed from a line of the antenna's own resistance, the match is perfect at f0.
  const Band b = swr_band(
      [&](double f) { return swr(feed_impedance(evaluate_at(d, coil, f)), z0.real()); }, f0, 2);
  EXPECT_NEAR(width_khz(b) / 1000, f0 / (Q * std::sqrt(2.0)), 0.02 * width_khz(b) / 1000);
}

TEST(FixedCoilTopChange, KeepsTheCoilWhereItIs) {
  const Design d = design_for(kWorked);
  const Design e = with_top_change(d, 0.25);
  EXPECT_DOUBLE_EQ(e.HA, 3.25);
  EXPECT_DOUBLE_EQ(e.L2, 1.70);
  EXPECT_EQ(e.HC, d.HC);
  EXPECT_EQ(e.L1, d.L1);
  EXPECT_GT(e.ZO2, d.ZO2);
  EXPECT_EQ(with_top_change(d, 0).ZO2, d.ZO2);
  EXPECT_TRUE(std::isnan(with_top_change(d, -d.L2).ZO2));
}

}  // namespace
}  // namespace model
