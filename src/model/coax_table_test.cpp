// The cable table's fits: each cable's coefficients as a least-squares fit
// of its published points worked out on their own (in dB per 100 ft), the
// fit's residuals orthogonal to both terms (or, where the dielectric term
// is held at 0, pushing it no lower), and LMR-400's fit within 0.02 dB of
// its maker's formula 0.12229 sqrt(f) + 0.00026 f from 1.8 to 450 MHz.
#include "model/coax_table.h"

#include <gtest/gtest.h>

#include <cmath>

namespace model {
namespace {

constexpr double kFeet = kMetresPerFoot;

// In dB per 100 ft, from the normal equations of each cable's points worked
// separately (Belden 9913's two-term fit has k2 = -0.000445: the
// dielectric term is held at 0 and k1 is the one-term fit).
struct Expected {
  Coax coax;
  const char* name;
  double k1, k2;
};
constexpr Expected kExpected[] = {
    {Coax::kLmr400, "LMR-400", 0.1246725940, 0.0001210374},
    {Coax::kLmr240, "LMR-240", 0.2395736787, 0.0005074585},
    {Coax::kLmr600, "LMR-600", 0.0739406945, 0.0003409929},
    {Coax::kBelden9913, "Belden 9913", 0.1320971746, 0},
    {Coax::kRg8x, "RG-8X", 0.3260731436, 0.0038035682},
    {Coax::kRg58, "RG-58C/U", 0.4224049934, 0.0061973467},
    {Coax::kRg213, "RG-213/U", 0.2013175055, 0.0015547890},
    {Coax::kRg8Foam, "RG-8 (foam)", 0.1649258798, 0.0010783688},
};

TEST(CoaxTable, EachCableIsTheLeastSquaresFitOfItsPoints) {
  for (const auto& e : kExpected) {
    SCOPED_TRACE(e.name);
    const CoaxFigures& c = coax_figures(e.coax);
    const Attenuation a = fitted_attenuation(c);
    EXPECT_NEAR(a.k1 * kFeet, e.k1, 1e-9);
    EXPECT_NEAR(a.k2 * kFeet, e.k2, 1e-9);
    // Residuals (dB per 100 ft) against the terms they were fitted with.
    double along_root = 0, along_f = 0;
    int points = 0;
    for (std::size_t i = 0; i < kCoaxFrequencies.size(); ++i) {
      if (std::isnan(c.db_per_100ft[i])) continue;
      const double f = kCoaxFrequencies[i];
      const double r = attenuation_db_per_100m(a, f) * kFeet - c.db_per_100ft[i];
      along_root += r * std::sqrt(f);
      along_f += r * f;
      ++points;
    }
    EXPECT_GE(points, 3);
    EXPECT_NEAR(along_root, 0, 1e-9);
    if (a.k2 > 0) {
      EXPECT_NEAR(along_f, 0, 1e-9);
    } else {
      EXPECT_GT(along_f, 0);  // a larger k2 only adds to the error
    }
    EXPECT_EQ(c.z0, 50);
  }
}

TEST(CoaxTable, Lmr400FitsItsMakersFormula) {
  const Attenuation a = fitted_attenuation(coax_figures(Coax::kLmr400));
  for (double f : {1.8, 3.6, 7.1, 10.1, 14.2, 21.2, 29.0, 50.0, 150.0, 220.0, 450.0}) {
    SCOPED_TRACE(f);
    const double maker = 0.12229 * std::sqrt(f) + 0.00026 * f;
    EXPECT_NEAR(attenuation_db_per_100m(a, f) * kFeet, maker, 0.02);
  }
}

TEST(CoaxTable, Rg8xHasNoVelocityFactorOfItsOwn) {
  EXPECT_TRUE(std::isnan(coax_figures(Coax::kRg8x).velocity_factor));
  EXPECT_EQ(coax_figures(Coax::kRg58).velocity_factor, 0.66);
}

}  // namespace
}  // namespace model
