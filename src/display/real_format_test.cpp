// Fixed-point formatting of reals: rounding half away from zero on the
// stored value, widths, negative zero, overlong text and undefined values;
// and the same text as rounding the double's whole exact expansion, for
// many random doubles and for every kind of tie.
#include "display/real_format.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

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

// The reference: every digit of the double (1100 decimals hold any double
// exactly), then half-away-from-zero rounding by decimal carrying.
std::string exact_format(double value, int width, int decimals) {
  if (!std::isfinite(value)) return std::string(std::max(width - 3, 0), ' ') + "---";
  std::array<char, 1500> buf;
  const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value),
                                       std::chars_format::fixed, 1100);
  const std::string exact(buf.data(), end);
  const std::size_t point = exact.find('.');
  std::string digits = exact.substr(0, point) + exact.substr(point + 1, decimals);
  if (exact[point + 1 + decimals] >= '5') {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits.insert(digits.begin(), '1');
    }
  }
  const std::size_t int_len = digits.size() - decimals;
  std::string text = digits.substr(0, int_len);
  if (decimals > 0) text += "." + digits.substr(int_len);
  if (value < 0) text.insert(0, 1, '-');
  if (text.size() < static_cast<std::size_t>(width)) text.insert(0, width - text.size(), ' ');
  return text;
}

double from_bits(std::uint64_t bits) {
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

TEST(FormatReal, SameTextAsTheExactExpansion) {
  std::mt19937_64 random(20240611);
  std::uniform_int_distribution<int> decimals_of(0, 30);
  std::uniform_real_distribution<double> ordinary(-1e6, 1e6);
  std::uniform_int_distribution<int> scale(-40, 40);
  for (int i = 0; i < 200000; ++i) {
    // Every bit pattern (huge, tiny, subnormal) and values of the size the
    // program shows, at every number of decimals.
    const double value =
        i % 2 == 0 ? from_bits(random()) : std::ldexp(ordinary(random), scale(random));
    const int decimals = decimals_of(random);
    ASSERT_EQ(format_real(value, 8, decimals), exact_format(value, 8, decimals))
        << std::hexfloat << value << " at " << decimals << " decimals";
  }
}

// A tie at d decimals is an odd multiple of 2^-(d+1); its neighbours are
// just off the tie.
TEST(FormatReal, EveryTieRoundsAwayFromZero) {
  std::mt19937_64 random(7);
  for (int decimals = 0; decimals <= 30; ++decimals) {
    for (int i = 0; i < 2000; ++i) {
      const double odd = static_cast<double>((random() >> 12) | 1);  // below 2^53
      const double tie = std::ldexp(odd, -(decimals + 1)) * (i % 2 == 0 ? 1 : -1);
      for (const double value : {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 2 * tie)}) {
        ASSERT_EQ(format_real(value, 0, decimals), exact_format(value, 0, decimals))
            << std::hexfloat << value << " at " << decimals << " decimals";
      }
    }
  }
}

}  // namespace
}  // namespace display
