// SWR of complex loads worked by hand, and the band finder and the Q against
// the closed forms of a textbook series RLC circuit.
#include "model/bandwidth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace model {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(Swr, OfComplexLoads) {
  struct Case {
    const char* name;
    std::complex<double> z;
    double z0, reflection, swr;
  };
  const Case cases[] = {
      {"matched", {50, 0}, 50, 0, 1},
      {"twice the line", {100, 0}, 50, 1.0 / 3, 2},
      {"half the line", {25, 0}, 50, 1.0 / 3, 2},
      // |j50| / |100 + j50| = 1 / sqrt 5.
      {"50 + j50", {50, 50}, 50, 1 / std::sqrt(5.0), (std::sqrt(5.0) + 1) / (std::sqrt(5.0) - 1)},
      {"on a 75-ohm line", {50, 0}, 75, 0.2, 1.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(reflection(c.z, c.z0), c.reflection, 1e-15);
    EXPECT_NEAR(swr(c.z, c.z0), c.swr, 1e-14);
  }
  EXPECT_DOUBLE_EQ(swr({100, 0}), 2);  // the default line is 50 ohms
  const Case undefined[] = {
      {"pure reactance", {0, 50}, 50, 1, kNaN}, {"negative resistance", {-10, 0}, 50, 1.5, kNaN},
      {"short circuit", {0, 0}, 50, 1, kNaN},   {"no line", {50, 0}, 0, kNaN, kNaN},
      {"NaN load", {kNaN, 0}, 50, kNaN, kNaN},
  };
  for (const auto& c : undefined) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(std::isnan(swr(c.z, c.z0)));
  }
}

// R + j (w L - 1 / (w C)) with f in MHz, L in uH and C in pF.
struct SeriesRlc {
  double R, L, C;
  std::complex<double> operator()(double f) const {
    const double w = 2 * std::numbers::pi * f;
    return {R, w * L - 1e6 / (w * C)};
  }
  double f0() const { return 1e3 / (2 * std::numbers::pi * std::sqrt(L * C)); }
  // The frequency (MHz) at which the reactance is X: w L - 1/(w C) = X
  // solved for w > 0.
  double at_reactance(double X) const {
    const double c = C * 1e-6;
    return (X + std::sqrt(X * X + 4 * L / c)) / (2 * L) / (2 * std::numbers::pi);
  }
};

TEST(SwrBand, SeriesRlcInClosedForm) {
  struct Case {
    const char* name;
    SeriesRlc rlc;
    double z0, level;
    // The reactance at each edge: from |G|^2 = ((R - z0)^2 + X^2) /
    // ((R + z0)^2 + X^2) set to g^2, g = (s - 1) / (s + 1).
  };
  const Case cases[] = {
      {"40 m, matched, 2:1", {50, 10, 51.69}, 50, 2},
      {"40 m, matched, 1.5:1", {50, 10, 51.69}, 50, 1.5},
      {"80 m, low Q, 3:1", {50, 2, 1000}, 50, 3},
      {"high Q, 2:1", {12, 40, 12.9}, 12, 2},
      {"mismatched, 30 ohms on 50, 2:1", {30, 10, 51.69}, 50, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const double g = (c.level - 1) / (c.level + 1);
    const double R = c.rlc.R, z0 = c.z0;
    const double X = std::sqrt((g * g * (R + z0) * (R + z0) - (R - z0) * (R - z0)) / (1 - g * g));
    const double low = c.rlc.at_reactance(-X), high = c.rlc.at_reactance(X);
    const Band b = swr_band([&](double f) { return swr(c.rlc(f), z0); }, c.rlc.f0(), c.level);
    EXPECT_NEAR(b.low, low, 1e-12 * low);
    EXPECT_NEAR(b.high, high, 1e-12 * high);
    // The width, X / (2 pi L): for the matched case R (s - 1) / (sqrt(s) 2 pi L).
    EXPECT_NEAR(width_khz(b), X / (2 * std::numbers::pi * c.rlc.L) * 1000, 1e-7);
    if (R == z0) {
      EXPECT_NEAR(X, R * (c.level - 1) / std::sqrt(c.level), 1e-12 * X);
    }
  }
}

TEST(SwrBand, EdgesThatAreNotThere) {
  const SeriesRlc rlc{50, 10, 51.69};
  // 50 ohms on 75: 1.5:1 at the best; the band below 1.4 is empty.
  const Band empty = swr_band([&](double f) { return swr(rlc(f), 75); }, rlc.f0(), 1.4);
  EXPECT_TRUE(std::isnan(empty.low));
  EXPECT_TRUE(std::isnan(empty.high));
  EXPECT_TRUE(std::isnan(width_khz(empty)));
  // A curve that stays below the level within reach.
  const Band flat = swr_band([](double) { return 1.2; }, 7, 2);
  EXPECT_TRUE(std::isnan(flat.low) && std::isnan(flat.high));
  // A curve undefined above 7.01 MHz: only the lower edge.
  const Band half = swr_band([&](double f) { return f > 7.01 ? kNaN : swr(rlc(f)); }, rlc.f0(), 2);
  EXPECT_TRUE(std::isfinite(half.low));
  EXPECT_TRUE(std::isnan(half.high));
  // No centre, no reach.
  EXPECT_TRUE(std::isnan(swr_band([](double) { return 1.0; }, 0, 2).low));
  EXPECT_TRUE(std::isnan(swr_band([](double) { return 1.0; }, 7, 2, 1).high));
}

TEST(ImpedanceQ, SeriesRlcIsOmegaLOverR) {
  const SeriesRlc cases[] = {{50, 10, 51.69}, {12, 40, 12.9}, {1, 0.5, 100}};
  for (const auto& rlc : cases) {
    SCOPED_TRACE(rlc.R);
    const double f0 = rlc.f0();
    const double Q = 2 * std::numbers::pi * f0 * rlc.L / rlc.R;
    EXPECT_NEAR(impedance_q(rlc, f0), Q, 1e-8 * Q);
  }
  EXPECT_TRUE(std::isnan(impedance_q([](double) { return std::complex<double>(0, 1); }, 7)));
  EXPECT_TRUE(std::isnan(impedance_q([](double) { return std::complex<double>(50, 0); }, 0)));
}

TEST(Covers, AllOfTheInnerBandEdgesIncluded) {
  struct Case {
    const char* name;
    Band outer, inner;
    bool covered;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {"wider", {6.9, 7.3}, {7.0, 7.2}, true},
      {"the same edges", {7.0, 7.2}, {7.0, 7.2}, true},
      {"short at the top", {6.9, 7.1}, {7.0, 7.2}, false},
      {"short at the bottom", {7.05, 7.3}, {7.0, 7.2}, false},
      {"no lower edge", {nan, 7.3}, {7.0, 7.2}, false},
      {"no upper edge", {6.9, nan}, {7.0, 7.2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(covers(c.outer, c.inner), c.covered);
  }
}

}  // namespace
}  // namespace model
