// Brent's method on functions whose maximum is known in closed form: a
// smooth peak (found in far fewer steps than golden section needs), a peak
// beside a stretch without values, and a function rising into the end of
// its interval.
#include "search/brent_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace search {
namespace {

constexpr double kTolerance = 1e-8;

TEST(BrentMaximum, FindsAKnownPeak) {
  // A smooth peak is located only to about the square root of the
  // precision of its values, 1e-8; a corner to the tolerance.
  struct Case {
    const char* name;
    double (*f)(double);
    double peak;
    double within;
  };
  const Case cases[] = {
      {"parabola", [](double x) { return 2 - (x - 0.3) * (x - 0.3); }, 0.3, 3e-8},
      {"skewed: x e^-4x", [](double x) { return x * std::exp(-4 * x); }, 0.25, 3e-8},
      {"peak beside a stretch without values",
       [](double x) {
         return x > 0.6 ? -std::numeric_limits<double>::infinity() : -std::fabs(x - 0.55);
       },
       0.55, 4 * kTolerance},
      {"undefined stretch as NaN",
       [](double x) { return x < 0.2 ? std::nan("") : -(x - 0.7) * (x - 0.7); }, 0.7, 3e-8},
      {"rising into the end", [](double x) { return x; }, 1, 4 * kTolerance},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int calls = 0;
    const Peak p = brent_maximum(
        [&](double x) {
          ++calls;
          return c.f(x);
        },
        0, 1, kTolerance);
    EXPECT_NEAR(p.x, c.peak, c.within);
    EXPECT_EQ(p.value, c.f(p.x));
    EXPECT_LT(calls, 120);
  }
}

TEST(BrentMaximum, SmoothPeakNeedsFewSteps) {
  int calls = 0;
  brent_maximum(
      [&](double x) {
        ++calls;
        return std::cos(x - 1.2);
      },
      0, 3, kTolerance);
  // Golden section alone would need about 40 to reach 1e-8 of 3.
  EXPECT_LT(calls, 20);
}

}  // namespace
}  // namespace search
