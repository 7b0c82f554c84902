// The number syntax of the numeric read: exactly sign, digits, optional
// fraction, optional exponent; nothing a looser conversion would take.
#include "display/real_token.h"

#include <gtest/gtest.h>

namespace display {
namespace {

// A zero mantissa is accepted with a huge exponent, as in "0e999", because the underflow check
// needs a non-zero digit. "-0" passes against 0.0 since the two compare equal, so its sign is not
// tested.
TEST(RealToken, ValidFormsAndTheirValues) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"3", 3.0},        {"+3", 3.0},      {"-3", -3.0},    {"0", 0.0},      {"007", 7.0},
      {"3.25", 3.25},    {"-0.5", -0.5},   {"1E3", 1000.0}, {"1e3", 1000.0}, {"2.5e-2", 0.025},
      {"2.5E+2", 250.0}, {"-7.1e0", -7.1}, {"0.000", 0.0},  {"-0", 0.0},     {"1e308", 1e308},
      {"25.4", 25.4},    {"0e999", 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto v = parse_real_token(c.text);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(*v, c.value);
  }
}

// Most of these fail in is_real_token. "1e309", "-1e309" and "1e-400" are well formed and are
// refused later, at conversion, because a double cannot hold them.
TEST(RealToken, InvalidForms) {
  const char* cases[] = {
      "",     "+",     "-",    ".5",  "5.",    "-.5", "1,5",   "1.5.2",  "--3",    "+-3",
      "3-",   "1e",    "1e+",  "e5",  "1e5.5", "inf", "-inf",  "nan",    "NaN",    "infinity",
      "0x10", "0x1p3", "1.5f", "12a", "a12",   "1 2", "1e309", "-1e309", "1e-400", "0.0000e-999x",
      "\t3",  "3\t",   "١",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(parse_real_token(text).has_value());
  }
}

}  // namespace
}  // namespace display
