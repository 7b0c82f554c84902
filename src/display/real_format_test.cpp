// Fixed-point formatting of reals: rounding half away from zero on the
// stored value, widths, negative zero, overlong text and undefined values.
#include "display/real_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace display {
namespace {

struct FormatCase {
  const char* name;
  double value;
  int width, decimals;
  const char* expected;
};

TEST(FormatReal, FixedPointRoundedHalfAwayFromZero) {
  const FormatCase cases[] = {
      {"tie rounds up", 2.5, 8, 0, "       3"},
      {"negative tie rounds down", -2.5, 8, 0, "      -3"},
      {"exact binary tie at two decimals", 0.125, 8, 2, "    0.13"},
      {"negative rounding to zero keeps sign", -0.01, 8, 1, "    -0.0"},
      {"stored 2.675 lies below the tie", 2.675, 8, 2, "    2.67"},
      {"stored 1.005 lies below the tie", 1.005, 8, 2, "    1.00"},
      {"stored 0.45 lies above the tie", 0.45, 8, 1, "     0.5"},
      {"stored 0.15 lies below the tie", 0.15, 8, 1, "     0.1"},
      {"carry through nines", 9.995, 8, 2, "    9.99"},
      {"carry through nines exact", 9.5, 8, 0, "      10"},
      {"carry adds a digit", 99.96, 8, 1, "   100.0"},
      {"zero", 0.0, 8, 2, "    0.00"},
      {"negative zero shows no sign", -0.0, 8, 1, "     0.0"},
      {"below half rounds to zero", 0.4999999, 3, 0, "  0"},
      {"three columns with minus", -2.4, 3, 0, " -2"},
      {"wider than the field is whole", 123456789.5, 8, 2, "123456789.50"},
      {"width zero", 3.14159, 0, 3, "3.142"},
      {"exactly the width", 12345.678, 8, 2, "12345.68"},
      {"large power of two", 1099511627776.0, 8, 0, "1099511627776"},
      {"tiny positive", 1e-300, 8, 2, "    0.00"},
      {"tiny negative", -1e-300, 8, 2, "   -0.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(format_real(c.value, c.width, c.decimals), c.expected);
  }
}

TEST(FormatReal, UndefinedValuesShowDashes) {
  EXPECT_EQ(format_real(std::nan(""), 8, 2), "     ---");
  EXPECT_EQ(format_real(std::numeric_limits<double>::infinity(), 8, 2), "     ---");
  EXPECT_EQ(format_real(-std::numeric_limits<double>::infinity(), 3, 0), "---");
  EXPECT_EQ(format_real(std::nan(""), 2, 0), "---");
}

TEST(FormatReal, LargestDoubleIsWrittenWhole) {
  const std::string text = format_real(std::numeric_limits<double>::max(), 8, 0);
  EXPECT_EQ(text.size(), 309u);
  EXPECT_EQ(text.substr(0, 6), "179769");
}

}  // namespace
}  // namespace display
