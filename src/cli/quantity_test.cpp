// Option values with units: exact conversions of the defined units, the
// number syntax, and the messages for a bad number or a unit that does not
// fit the option.
#include "cli/quantity.h"

#include <gtest/gtest.h>

#include "cli/usage_error.h"

namespace cli {
namespace {

struct QuantityCase {
  const char* text;
  Dimension dimension;
  double expected;
};

TEST(ParseQuantity, ConvertsUnitsToTheOwnUnit) {
  const QuantityCase cases[] = {
      {"3", Dimension::kMetres, 3},
      {"10ft", Dimension::kMetres, 3.048},
      {"10 ft", Dimension::kMetres, 3.048},
      {"1ft", Dimension::kMillimetres, 304.8},
      {"1in", Dimension::kMillimetres, 25.4},
      {"12in", Dimension::kMetres, 0.3048},
      {"0.0254m", Dimension::kMillimetres, 25.4},
      {"250cm", Dimension::kMetres, 2.5},
      {"2.5cm", Dimension::kMillimetres, 25},
      {"3m", Dimension::kMillimetres, 3000},
      {"1500mm", Dimension::kMetres, 1.5},
      {"7100kHz", Dimension::kMegahertz, 7.1},
      {"14.2MHz", Dimension::kMegahertz, 14.2},
      {"136 kHz", Dimension::kMegahertz, 0.136},
      {"2.5e1", Dimension::kPercent, 25},
      {"-3", Dimension::kOhms, -3},
      {"+5", Dimension::kOhms, 5},
      {" 7 ", Dimension::kMegahertz, 7},
      {"1E-3", Dimension::kOhms, 0.001},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse_quantity(c.text, c.dimension, "--x"), c.expected);
  }
}

struct BadCase {
  const char* text;
  Dimension dimension;
  const char* message;
};

TEST(ParseQuantity, RejectsWithTheOptionAndTheValue) {
  const BadCase cases[] = {
      {"3,5", Dimension::kMetres, "--x: '3,5' is not a number"},
      {"inf", Dimension::kMetres, "--x: 'inf' is not a number"},
      {"nan", Dimension::kOhms, "--x: 'nan' is not a number"},
      {"0x10", Dimension::kOhms, "--x: '0x10' is not a number"},
      {"", Dimension::kOhms, "--x: '' is not a number"},
      {"--3", Dimension::kOhms, "--x: '--3' is not a number"},
      {"1.2.3", Dimension::kMetres, "--x: '1.2.3' is not a number"},
      {"10ft3", Dimension::kMetres, "--x: '10ft3' is not a number"},
      {"1e999", Dimension::kMetres, "--x: '1e999' is out of range"},
      {"1e308ft", Dimension::kMillimetres, "--x: '1e308ft' is out of range"},
      {"3MHz", Dimension::kMetres,
       "--x: '3MHz' has a unit that does not fit (use m, cm, mm, ft, in)"},
      {"3kHz", Dimension::kMillimetres,
       "--x: '3kHz' has a unit that does not fit (use mm, m, cm, ft, in)"},
      {"10ft", Dimension::kMegahertz, "--x: '10ft' has a unit that does not fit (use MHz, kHz)"},
      {"7mhz", Dimension::kMegahertz, "--x: '7mhz' has a unit that does not fit (use MHz, kHz)"},
      {"50%", Dimension::kPercent, "--x: '50%' takes no unit (a plain number of percent)"},
      {"3 ohm", Dimension::kOhms, "--x: '3 ohm' takes no unit (a plain number of ohms)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      parse_quantity(c.text, c.dimension, "--x");
      ADD_FAILURE() << "accepted";
    } catch (const UsageError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace cli
