// Numbers with an optional unit, as option values and sweep bounds are typed:
// "3", "10ft", "25.4 mm", "7100kHz", "1.5kW". The number follows the console's syntax
// (optional sign, digits, optional point and digits, optional exponent); no
// "inf", "nan", hexadecimal or comma. A bare number is in the quantity's own
// unit. Conversions are exact where the decimal allows: 1 ft = 0.3048 m and
// 1 in = 25.4 mm by definition. Independent of the locale.
#pragma once

#include <string>
#include <string_view>

#include "base/refusal.h"
#include "display/input_table.h"

namespace cli {

// What is wrong with the text of a quantity.
enum class QuantityFault {
  kNotANumber,      // no number at its start, or more than a unit after it
  kOutOfRange,      // overflows or underflows to zero, typed or converted
  kTakesNoUnit,     // a unit on a plain number
  kUnitDoesNotFit,  // a unit unknown or of another dimension
};

// The error of parse_quantity, with what was wrong for a caller that says
// it in its own words.
class QuantityError : public base::Refusal {
 public:
  QuantityError(QuantityFault fault, std::string_view what, std::string_view text,
                std::string_view why)
      : base::Refusal(what, text, why), fault_(fault) {}
  QuantityFault fault() const { return fault_; }

 private:
  QuantityFault fault_;
};

// The value of `text` in the own unit of `dimension`: finite, and not zero
// unless the number is. Throws QuantityError naming `what` (e.g. "--height")
// and an excerpt of the text when the number is not valid, out of range
// (overflows or underflows to zero, typed or converted), or carries a unit
// that does not fit.
double parse_quantity(std::string_view text, display::Dimension dimension, std::string_view what);

// The units `dimension` accepts, own unit first ("m, cm, mm, ft, in"); empty
// when it takes none.
std::string unit_list(display::Dimension dimension);

// The one placeholder --help shows for every value of `dimension`: LENGTH,
// FREQUENCY, PERCENT, OHMS or POWER.
std::string_view placeholder(display::Dimension dimension);

}  // namespace cli
