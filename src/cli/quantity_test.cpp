// Option values with units: exact conversions of the defined units, the
// number syntax, and the messages for a bad number or a unit that does not
// fit the option.
#include "cli/quantity.h"

#include <gtest/gtest.h>

#include "base/refusal.h"

namespace cli {
namespace {

using display::Dimension;

// One accepted text, the dimension it is read for, and the value it must give in that dimension's
// own unit, so "1ft" expects 304.8 for kMillimetres and would expect 0.3048 for kMetres.
struct QuantityCase {
  const char* text;
  Dimension dimension;
  double expected;
};

// The comparison is exact on purpose: a conversion that rounds twice can land one bit beside the
// double nearest to the true value, and a tolerance would hide that.
TEST(ParseQuantity, ConvertsUnitsToTheOwnUnit) {
  // Besides ordinary units the table probes both ends of the double range. 1e-320 mm is about
  // 1e-323 m, two steps of the smallest subnormal (about 4.94e-324), so it still counts as a value
  // and not as an underflow.
  const QuantityCase cases[] = {
      {"3", display::Dimension::kMetres, 3},
      {"10ft", display::Dimension::kMetres, 3.048},
      {"10 ft", display::Dimension::kMetres, 3.048},
      {"1ft", display::Dimension::kMillimetres, 304.8},
      {"1in", display::Dimension::kMillimetres, 25.4},
      {"12in", display::Dimension::kMetres, 0.3048},
      {"0.0254m", display::Dimension::kMillimetres, 25.4},
      {"250cm", display::Dimension::kMetres, 2.5},
      {"2.5cm", display::Dimension::kMillimetres, 25},
      {"3m", display::Dimension::kMillimetres, 3000},
      {"1500mm", display::Dimension::kMetres, 1.5},
      {"7100kHz", display::Dimension::kMegahertz, 7.1},
      {"14.2MHz", display::Dimension::kMegahertz, 14.2},
      {"136 kHz", display::Dimension::kMegahertz, 0.136},
      {"2.5e1", display::Dimension::kPercent, 25},
      {"-3", display::Dimension::kOhms, -3},
      {"+5", display::Dimension::kOhms, 5},
      {" 7 ", display::Dimension::kMegahertz, 7},
      {"1E-3", display::Dimension::kOhms, 0.001},
      // The product overflows, the result does not.
      {"1e305m", display::Dimension::kMillimetres, 1e308},
      {"1.7976931348623157e305 m", display::Dimension::kMillimetres, 1.7976931348623155e308},
      // 2^1015 ft: the product with 3048 is exact, so the result is the
      // double nearest to 2^1015 x 304.8 (by exact rational arithmetic).
      {"3.511119404027961e+305ft", display::Dimension::kMillimetres, 1.0701891943477225e+308},
      {"1e-320mm", display::Dimension::kMetres, 1e-323},
  };
  for (const auto& c : cases) {
    // The cases share one assertion, so the trace is what tells which text failed.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse_quantity(c.text, c.dimension, "--x"), c.expected);
  }
}

// One refused text with the complete message expected, so a change of wording or of the order of
// the units listed shows up here.
struct BadCase {
  const char* text;
  Dimension dimension;
  const char* message;
};

// The messages follow the dimension as well as the text: the list of units starts with the
// dimension's own, "m" for metres but "mm" for millimetres, and a dimension without units says
// what its plain number counts.
TEST(ParseQuantity, RejectsWithTheOptionAndTheValue) {
  // Some cases sit just beyond an accepted one. 1.8e305 m is 1.8e308 mm, above the largest double
  // of about 1.798e308, while 1.7976931348623157e305 m passes in the test above. 1e-322 mm would
  // be 1e-325 m, less than half the smallest subnormal, and so rounds to zero. "7mhz" shows that
  // the case of a unit matters.
  const BadCase cases[] = {
      {"3,5", display::Dimension::kMetres, "--x: '3,5' is not a number"},
      {"inf", display::Dimension::kMetres, "--x: 'inf' is not a number"},
      {"nan", display::Dimension::kOhms, "--x: 'nan' is not a number"},
      {"0x10", display::Dimension::kOhms, "--x: '0x10' is not a number"},
      {"", display::Dimension::kOhms, "--x: '' is not a number"},
      {"--3", display::Dimension::kOhms, "--x: '--3' is not a number"},
      {"1.2.3", display::Dimension::kMetres, "--x: '1.2.3' is not a number"},
      {"10ft3", display::Dimension::kMetres, "--x: '10ft3' is not a number"},
      {"1e999", display::Dimension::kMetres, "--x: '1e999' is out of range"},
      {"1e308ft", display::Dimension::kMillimetres, "--x: '1e308ft' is out of range"},
      {"1.8e305m", display::Dimension::kMillimetres, "--x: '1.8e305m' is out of range"},
      {"1e-400", display::Dimension::kOhms, "--x: '1e-400' is out of range"},
      {"1e-322mm", display::Dimension::kMetres, "--x: '1e-322mm' is out of range"},
      {"\x1b[2J", display::Dimension::kOhms, "--x: '\\x1b[2J' is not a number"},
      {"3MHz", display::Dimension::kMetres,
       "--x: '3MHz' has a unit that does not fit (use m, cm, mm, ft, in)"},
      {"3kHz", display::Dimension::kMillimetres,
       "--x: '3kHz' has a unit that does not fit (use mm, m, cm, ft, in)"},
      {"10ft", display::Dimension::kMegahertz,
       "--x: '10ft' has a unit that does not fit (use MHz, kHz)"},
      {"7mhz", display::Dimension::kMegahertz,
       "--x: '7mhz' has a unit that does not fit (use MHz, kHz)"},
      {"50%", display::Dimension::kPercent, "--x: '50%' takes no unit (a plain number of percent)"},
      {"3 ohm", display::Dimension::kOhms, "--x: '3 ohm' takes no unit (a plain number of ohms)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      parse_quantity(c.text, c.dimension, "--x");
      // Reached when nothing was thrown. The failure is not fatal, so the remaining cases still
      // run.
      ADD_FAILURE() << "accepted";
    } catch (const base::Refusal& e) {
      // what() returns a C string, so the characters must be compared and not the pointers.
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// The error also says what was wrong, for callers that word it themselves.
TEST(ParseQuantity, TellsWhatWasWrong) {
  const struct {
    const char* text;
    Dimension dimension;
    QuantityFault fault;
  } cases[] = {
      {"3,5", Dimension::kMetres, QuantityFault::kNotANumber},
      {"1e999", Dimension::kMetres, QuantityFault::kOutOfRange},
      {"1e308ft", Dimension::kMillimetres, QuantityFault::kOutOfRange},
      {"3 ohm", Dimension::kOhms, QuantityFault::kTakesNoUnit},
      {"3MHz", Dimension::kMetres, QuantityFault::kUnitDoesNotFit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      parse_quantity(c.text, c.dimension, "--x");
      ADD_FAILURE() << "accepted";
    } catch (const QuantityError& e) {
      // The handler takes QuantityError and not its base: a plain base::Refusal would escape the
      // loop and fail the test.
      EXPECT_EQ(e.fault(), c.fault);
    }
  }
}

TEST(Refusal, QuotesAnExcerptOfTheValue) {
  EXPECT_STREQ(base::Refusal("--lead", "-5", "is negative").what(), "--lead: '-5' is negative");
  // Sixty bytes must exceed kExcerptBytes for the cut and its "..." to appear; a limit raised to
  // 60 or more needs a longer text here.
  EXPECT_STREQ(base::Refusal("--x", std::string(60, 'y'), "is long").what(),
               ("--x: '" + std::string(base::kExcerptBytes, 'y') + "...' is long").c_str());
  EXPECT_STREQ(base::Refusal("--x", "a\nb", "is two lines").what(), "--x: 'a\\nb' is two lines");
}

}  // namespace
}  // namespace cli
