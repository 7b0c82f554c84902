// The frequencies of a response: evenly spaced, centred on the design
// frequency and holding it exactly, on a clean decimal grid; and the default
// span: round, covering the 3:1 band with room, never reaching 0 Hz.
#include "model/response.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace model {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(ResponseFrequencies, EvenlyAroundTheDesignFrequency) {
  struct Case {
    const char* name;
    double F, span_khz;
    int points;
    double first, second, last;
  };
  const Case cases[] = {
      {"default points", 7, 120, 101, 6.94, 6.9412, 7.06},
      {"even points leave F out", 7, 100, 4, 6.95, 6.95 + 0.1 / 3, 7.05},
      {"two points", 14.2, 50, 2, 14.175, 14.225, 14.225},
      {"steps of a tenth of a hertz", 3.6, 0.01, 101, 3.599995, 3.5999951, 3.600005},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<double> f = response_frequencies(c.F, c.span_khz, c.points);
    ASSERT_EQ(f.size(), static_cast<std::size_t>(c.points));
    const double step = c.span_khz / 1000 / (c.points - 1);
    // On the decimal grid: exactly the double of the decimal where it is one.
    EXPECT_EQ(f.front(), c.first);
    EXPECT_NEAR(f[1], c.second, 1e-6 * step);
    EXPECT_EQ(f.back(), c.last);
    for (std::size_t i = 1; i < f.size(); ++i) EXPECT_NEAR(f[i] - f[i - 1], step, 1e-5 * step);
  }
}

TEST(ResponseFrequencies, HoldTheDesignFrequencyBitForBit) {
  // A frequency typed with every digit a double has stays in the middle.
  const double F = 7.123456789012345;
  const std::vector<double> f = response_frequencies(F, 33.3, 11);
  EXPECT_EQ(f[5], F);
  // The others on the grid of a millionth of the step, 3.33 kHz.
  EXPECT_NEAR(f[0], F - 0.01665, 0.00333e-6);
  EXPECT_EQ(f[0], 7.106806789);
}

TEST(DefaultSpan, RoundAndCoveringTheThreeToOneBand) {
  struct Case {
    const char* name;
    Band band;
    double F, span_khz;
  };
  // The wider side of the band, times 2.5, up to 1, 1.2, 1.5, 2, 2.5, 3, 4,
  // 5, 6 or 8 times a power of ten (kHz).
  const Case cases[] = {
      {"40 kHz each side: 100 is round", {6.96, 7.04}, 7, 100},
      {"41 kHz: 102.5 up to 120", {6.959, 7.041}, 7, 120},
      {"the wider side counts", {6.99, 7.2}, 7, 500},
      {"narrow", {13.9999, 14.0001}, 14, 0.25},
      {"an edge not known: a tenth of F", {kNaN, 7.04}, 7, 800},
      {"no band at all", {kNaN, kNaN}, 3.6, 400},
      {"wider than the frequency allows: below 2 F", {0.02, 0.18}, 0.1, 150},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(default_span_khz(c.band, c.F), c.span_khz);
  }
}

}  // namespace
}  // namespace model
