// The chain of line pieces against closed forms: pieces of one impedance
// add their lengths (the tangent's addition theorem), a two-section line
// against its hand-worked reactance, an impedance carried through a piece
// against the transmission-line formula in complex arithmetic, and the
// standing wave's integrals against numerical quadrature of the
// telegrapher's solution.
#include "model/stepped_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

namespace model {
namespace {

TEST(SteppedLine, PiecesOfOneImpedanceAreOnePiece) {
  const double Z = 350;
  struct Case {
    const char* name;
    std::vector<double> thetas;
  };
  const Case cases[] = {
      {"two halves", {0.2, 0.2}},
      {"three unequal", {0.05, 0.3, 0.12}},
      {"a short first piece", {1e-4, 0.6}},
      {"eight pieces", {0.1, 0.05, 0.2, 0.01, 0.15, 0.07, 0.03, 0.09}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<LinePiece> pieces;
    double total = 0;
    for (double t : c.thetas) {
      pieces.push_back({Z, t});
      total += t;
    }
    EXPECT_NEAR(shorted_reactance(pieces) / (Z * std::tan(total)), 1, 1e-13);
    EXPECT_NEAR(open_reactance(pieces) / (-Z / std::tan(total)), 1, 1e-13);
    // A capacitive load X = -Z cot(delta) is an open piece delta long.
    const double delta = 0.3;
    EXPECT_NEAR(loaded_reactance(pieces, -Z / std::tan(delta)) / (-Z / std::tan(total + delta)), 1,
                1e-12);
  }
}

TEST(SteppedLine, TwoSectionsByHand) {
  // A 40 mm base section under a 20 mm one: Z0 = 300, Z1 = 380 ohm,
  // 0.2 and 0.3 rad. Shorted at the bottom: X = Z1 (Z0 t0 + Z1 t1) /
  // (Z1 - Z0 t0 t1) with t0 = tan 0.2, t1 = tan 0.3 (python3):
  // 380 * (300 * 0.2027100355 + 380 * 0.3093362496) / (380 - 300 * 0.2027100355 *
  // 0.3093362496) = 187.6502993...
  const std::vector<LinePiece> pieces = {{300, 0.2}, {380, 0.3}};
  EXPECT_NEAR(shorted_reactance(pieces), 187.6502993, 1e-6);
  // Open at the top: -Z1 cot 0.3 = -1228.436..., through the lower piece:
  // 300 (-1228.436 + 300 t0) / (300 + 1228.436 t0) = -638.0266...
  const double x1 = -380 / std::tan(0.3);
  const double t0 = std::tan(0.2);
  EXPECT_NEAR(open_reactance(pieces), 300 * (x1 + 300 * t0) / (300 - x1 * t0), 1e-9);
  EXPECT_NEAR(open_reactance(pieces), -638.0266161, 1e-6);
}

TEST(SteppedLine, CarryDownIsTheLineFormula) {
  using cplx = std::complex<double>;
  struct Case {
    const char* name;
    cplx load;
    std::vector<LinePiece> pieces;
  };
  const Case cases[] = {
      {"coil load on one piece", {6.1, -1980}, {{250, 0.15}}},
      {"two pieces", {3.4, 200}, {{300, 0.2}, {450, 0.1}}},
      {"resistive load", {50, 0}, {{200, 0.5}, {200, 0.2}, {600, 0.05}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cplx z = c.load;
    for (std::size_t i = c.pieces.size(); i-- > 0;) {
      const double Z = c.pieces[i].Z, t = std::tan(c.pieces[i].theta);
      z = Z * (z + cplx(0, Z * t)) / (Z + cplx(0, 1) * z * t);
    }
    double R = c.load.real(), X = c.load.imag();
    carry_down(R, X, c.pieces);
    EXPECT_NEAR(R, z.real(), 1e-9 * std::abs(z));
    EXPECT_NEAR(X, z.imag(), 1e-9 * std::abs(z));
  }
}

// Simpson's rule over the piece of c(u) = c cos u + (v / Z) sin u.
double simpson(const Wave& w, const LinePiece& p, int power) {
  const int n = 2000;
  const double h = p.theta / n;
  double sum = 0;
  for (int k = 0; k <= n; ++k) {
    const double u = k * h;
    const double c = w.c * std::cos(u) + w.v / p.Z * std::sin(u);
    const double f = power == 1 ? c : c * c;
    sum += (k == 0 || k == n ? 1 : (k % 2 == 1 ? 4 : 2)) * f;
  }
  return sum * h / 3;
}

TEST(SteppedLine, WaveIntegralsAgainstQuadrature) {
  struct Case {
    const char* name;
    Wave w;
    LinePiece p;
  };
  const Case cases[] = {
      {"from a shorted base", {1, 0}, {300, 0.4}},
      {"from an open top", {0, 1}, {420, 0.7}},
      {"from a hat's current", {0.002, 1}, {380, 0.25}},
      {"short piece", {0.7, -40}, {500, 1e-3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double one = simpson(c.w, c.p, 1), two = simpson(c.w, c.p, 2);
    EXPECT_NEAR(current_integral(c.w, c.p), one, 1e-10 * (std::fabs(one) + 1e-12));
    EXPECT_NEAR(current_square_integral(c.w, c.p), two, 1e-9 * two);
    // The wave at the far end is the telegrapher's solution there.
    const Wave end = walk(c.w, c.p);
    EXPECT_NEAR(end.c, c.w.c * std::cos(c.p.theta) + c.w.v / c.p.Z * std::sin(c.p.theta), 1e-12);
    EXPECT_NEAR(end.v, c.w.v * std::cos(c.p.theta) - c.p.Z * c.w.c * std::sin(c.p.theta), 1e-9);
  }
}

TEST(SteppedLine, SplitPieceWalksAlike) {
  const Wave start{0.01, 1};
  const LinePiece whole{400, 0.5}, first{400, 0.2}, second{400, 0.3};
  const Wave mid = walk(start, first);
  EXPECT_NEAR(walk(mid, second).c, walk(start, whole).c, 1e-15);
  EXPECT_NEAR(current_integral(start, first) + current_integral(mid, second),
              current_integral(start, whole), 1e-15);
  EXPECT_NEAR(current_square_integral(start, first) + current_square_integral(mid, second),
              current_square_integral(start, whole), 1e-15);
}

TEST(SteppedLine, XLessSineHoldsItsDigits) {
  // x - sin x from the series in long double, and the direct difference
  // where it is exact enough.
  for (double x : {1e-8, 1e-4, 0.01, 0.3, 0.999, 1.0, 2.0, -0.5}) {
    SCOPED_TRACE(x);
    long double t = x, sum = 0, xl = x;
    for (int n = 3; n < 41; n += 2) {
      t = t * xl * xl / ((n - 1) * n);  // x^n / n!
      sum += ((n - 3) / 2 % 2 == 0 ? t : -t);
    }
    EXPECT_NEAR(x_less_sine(x), static_cast<double>(sum),
                2e-16 * std::fabs(static_cast<double>(sum)));
  }
}

}  // namespace
}  // namespace model
