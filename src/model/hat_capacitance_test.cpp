// The electrostatic solution against closed forms: a thin ring (its charge
// is uniform, C = 4 pi^2 eps0 b / ln(8 b / a)), a long horizontal wire over
// ground (its middle is the infinite line over ground, C' = 2 pi eps0 /
// acosh(h / a)), a disc (8 eps0 R) and a disc's image (1 / C = 1 / C0 -
// 1 / (8 pi eps0 h) far above the ground); the hat's symmetric solution
// against the same wires solved one by one; and what the mast does to the
// hat.
#include "model/hat_capacitance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace model {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kEpsilon0 = kFourPiEpsilon0 / (4 * kPi);  // pF/m

TEST(HatCapacitance, ThinRingIsItsClosedForm) {
  struct Case {
    const char* name;
    double b, a;
    int chords;
  };
  const Case cases[] = {
      {"1 m ring of 2 mm wire", 1, 0.001, 256},
      {"0.3 m ring of 6 mm wire", 0.3, 0.003, 256},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<StraightWire> wires;
    for (int k = 0; k < c.chords; ++k) {
      const double a0 = 2 * kPi * k / c.chords, a1 = 2 * kPi * (k + 1) / c.chords;
      wires.push_back({c.b * std::cos(a0), c.b * std::sin(a0), 0, c.b * std::cos(a1),
                       c.b * std::sin(a1), 0, c.a, 1});
    }
    const double closed = 4 * kPi * kPi * kEpsilon0 * c.b / std::log(8 * c.b / c.a);
    EXPECT_NEAR(wires_capacitance(wires, false) / closed, 1, 2e-4);
  }
}

TEST(HatCapacitance, LongWireOverGroundIsTheInfiniteLine) {
  // Two opposite spokes and no mast: one horizontal wire 2L long, 2 m up,
  // of 2 mm wire. Its ends add a little charge, less the longer it is.
  const double h = 2, a = 0.001;
  const double per_metre = 2 * kPi * kEpsilon0 / std::acosh(h / a);
  double last_excess = INFINITY;
  for (double L : {25.0, 50.0, 100.0}) {
    SCOPED_TRACE(L);
    const double C = hat_solution({2, L, 2 * a * 1000, false}, h, 0).PF;
    const double excess = C / (per_metre * 2 * L) - 1;
    EXPECT_GT(excess, 0);
    EXPECT_LT(excess, last_excess);
    last_excess = excess;
  }
  EXPECT_LT(last_excess, 0.002);
}

TEST(HatCapacitance, DenseHatIsADisc) {
  // 64 spokes and a ring of 1 m, of wire with the disc's area per spoke at
  // the rim (2 pi a = the spokes' spacing there), far above the ground.
  const double R = 1;
  const Hat dense{64, R, 2000 * R / 64, true};
  const double C = hat_solution(dense, 1e4, 0).PF;
  EXPECT_NEAR(C / (8 * kEpsilon0 * R), 1, 0.04);
  // A sparser hat of the same wire holds less charge.
  EXPECT_LT(hat_solution({16, R, 2000 * R / 64, true}, 1e4, 0).PF, C);
}

TEST(HatCapacitance, ImageOfADiscFarAboveGround) {
  const Hat disc{64, 1, 10, true};
  const double C0 = hat_solution(disc, 1e5, 0).PF;
  for (double h : {5.0, 10.0, 20.0}) {
    SCOPED_TRACE(h);
    const double expected = 1 / (1 / C0 - 1 / (kFourPiEpsilon0 * 2 * h));
    // The next term of the image's potential goes with (R / h)^3.
    EXPECT_NEAR(hat_solution(disc, h, 0).PF / expected, 1, 2 / (h * h * h) + 1e-5);
  }
}

TEST(HatCapacitance, SymmetryGivesTheWiresOneByOne) {
  struct Case {
    const char* name;
    Hat hat;
    double height, mast;
  };
  const Case cases[] = {
      {"four spokes on a mast", {4, 1.2, 2, false}, 6, 20},
      {"three spokes and a ring", {3, 0.8, 3, true}, 2.5, 0},
      {"six spokes, a ring and a mast", {6, 0.5, 2, true}, 4, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double a = c.hat.wire_dia / 2000, L = c.hat.length;
    const int M = spoke_segments(L, a);
    std::vector<StraightWire> wires;
    for (int k = 0; k < c.hat.spokes; ++k) {
      const double angle = 2 * kPi * k / c.hat.spokes;
      wires.push_back({0, 0, c.height, L * std::cos(angle), L * std::sin(angle), c.height, a, M});
    }
    if (c.hat.ring) {
      const double arc = 2 * kPi / c.hat.spokes;
      const int chords = std::clamp(static_cast<int>(std::ceil(L * arc / (L / M))), 1, 8);
      for (int k = 0; k < c.hat.spokes * chords; ++k) {
        const double a0 = arc * k / chords, a1 = arc * (k + 1) / chords;
        wires.push_back({L * std::cos(a0), L * std::sin(a0), c.height, L * std::cos(a1),
                         L * std::sin(a1), c.height, a, 1});
      }
    }
    const double alone = wires_capacitance(wires, true);
    if (c.mast == 0) {
      EXPECT_NEAR(hat_solution(c.hat, c.height, 0).PF, alone, 1e-9 * alone);
    } else {
      // The mast shields the hat's middle: the hat adds less than it holds alone.
      EXPECT_LT(hat_solution(c.hat, c.height, c.mast).PF, alone);
      EXPECT_GT(hat_solution(c.hat, c.height, c.mast).PF, 0.5 * alone);
    }
  }
}

TEST(HatCapacitance, MastShieldsMoreTheThickerItIs) {
  const Hat hat{4, 1, 2, false};
  const double none = hat_solution(hat, 6, 0).PF;
  const double thin = hat_solution(hat, 6, 5).PF;
  const double thick = hat_solution(hat, 6, 50).PF;
  EXPECT_LT(thin, none);
  EXPECT_LT(thick, thin);
  // A vanishing hat adds nothing.
  EXPECT_LT(hat_solution({4, 0.01, 2, false}, 6, 10).PF, 0.01 * thin);
}

TEST(HatCapacitance, LossLengthBetweenUniformAndLinearCurrent) {
  // Without a ring a spoke's current falls from the hub to zero at the tip:
  // linearly for uniform charge (L / 3 per spoke, over N^2), more slowly for
  // the charge that gathers at the tip, never more than uniformly (L / N).
  for (int N : {2, 4, 8}) {
    SCOPED_TRACE(N);
    const HatSolution s = hat_solution({N, 1, 2, false}, 6, 10);
    EXPECT_GT(s.loss_length, 1.0 / (3 * N));
    EXPECT_LT(s.loss_length, 1.0 / N);
    // With a ring the spokes carry their current out to the rim.
    EXPECT_GT(hat_solution({N, 1, 2, true}, 6, 10).loss_length, s.loss_length);
  }
}

TEST(HatCapacitance, TableFollowsTheMastsLength) {
  for (const Hat& hat : {Hat{4, 0.6, 2, true}, Hat{6, 1.5, 3, false}}) {
    SCOPED_TRACE(hat.spokes);
    const double height = 6, mast = 20;
    const HatTable table = hat_table(hat, height, mast);
    EXPECT_EQ(table.PF.front(), hat_solution(hat, height, 0).PF);  // no mast
    double last = INFINITY;
    for (int i = 0; i <= 40; ++i) {
      const double length = height * std::pow(10.0, -3.0 * (40 - i) / 40);
      const HatSolution direct = hat_solution(hat, height, mast, length);
      EXPECT_NEAR(hat_on_mast(table, length).PF / direct.PF, 1, 3e-3) << length;
      // A longer mast at the hat's potential shields it more.
      EXPECT_LE(direct.PF, last * (1 + 1e-3)) << length;
      last = direct.PF;
    }
    EXPECT_EQ(hat_on_mast(table, 2 * height).PF, table.PF.back());
  }
}

TEST(HatCapacitance, NoSolutionWithoutAHat) {
  EXPECT_TRUE(std::isnan(hat_solution({4, 0.0015, 2, false}, 6, 10).PF));  // under 2 radii
  EXPECT_TRUE(std::isnan(hat_solution({4, 1, 2, false}, 0, 10).PF));
  EXPECT_TRUE(std::isnan(hat_solution({0, 1, 2, false}, 6, 10).PF));
  const StraightWire dot{0, 0, 1, 0, 0, 1, 0.001, 1};
  EXPECT_TRUE(std::isnan(wires_capacitance({&dot, 1}, true)));
}

}  // namespace
}  // namespace model
