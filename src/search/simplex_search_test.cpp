// The simplex method in a box on functions whose maximum is known: inside
// the box (a curved valley), on a face of the box, in a corner, and next
// to points without a value.
#include "search/simplex_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace search {
namespace {

TEST(SimplexMaximum, FindsAKnownPeak) {
  struct Case {
    const char* name;
    double (*f)(const std::vector<double>&);
    std::vector<double> start, peak;
  };
  const Case cases[] = {
      {"curved valley inside the box",
       [](const std::vector<double>& x) {
         return -((1 - x[0]) * (1 - x[0]) + 10 * (x[1] - x[0] * x[0]) * (x[1] - x[0] * x[0]));
       },
       {-1, 1.5},
       {1, 1}},
      {"on a face",
       [](const std::vector<double>& x) { return x[0] - (x[1] - 0.4) * (x[1] - 0.4); },
       {0, 0},
       {2, 0.4}},
      {"in a corner",
       [](const std::vector<double>& x) { return -x[0] + x[1]; },
       {0.5, 0.5},
       {-2, 2}},
      {"beside points without a value",
       [](const std::vector<double>& x) {
         if (x[0] + x[1] > 1.5) return -std::numeric_limits<double>::infinity();
         return -(x[0] - 0.5) * (x[0] - 0.5) - (x[1] + 0.5) * (x[1] + 0.5);
       },
       {1, -1},
       {0.5, -0.5}},
  };
  const std::vector<double> lo = {-2, -2}, hi = {2, 2};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BoxPeak p = simplex_maximum(c.f, lo, hi, c.start, 0.3, 1e-9, 2000);
    ASSERT_EQ(p.x.size(), 2u);
    EXPECT_NEAR(p.x[0], c.peak[0], 1e-6);
    EXPECT_NEAR(p.x[1], c.peak[1], 1e-6);
    EXPECT_EQ(p.value, c.f(p.x));
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_GE(p.x[i], lo[i]);
      EXPECT_LE(p.x[i], hi[i]);
    }
  }
}

TEST(SimplexMaximum, OneVariable) {
  const BoxPeak p =
      simplex_maximum([](const std::vector<double>& x) { return -std::fabs(x[0] - 3); }, {0}, {10},
                      {9}, 0.2, 1e-10, 500);
  EXPECT_NEAR(p.x[0], 3, 1e-7);
}

}  // namespace
}  // namespace search
