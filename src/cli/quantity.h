// Numbers with an optional unit, as option values and sweep bounds are typed:
// "3", "10ft", "25.4 mm", "7100kHz", "1.5kW". The number follows the console's syntax
// (optional sign, digits, optional point and digits, optional exponent); no
// "inf", "nan", hexadecimal or comma. A bare number is in the quantity's own
// unit. Conversions are exact where the decimal allows: 1 ft = 0.3048 m and
// 1 in = 25.4 mm by definition. Independent of the locale.
#pragma once

#include <string>
#include <string_view>

#include "display/input_table.h"

namespace cli {

// The value of `text` in the own unit of `dimension`: finite, and not zero
// unless the number is. Throws UsageError naming `what` (e.g. "--height")
// and an excerpt of the text when the number is not valid, out of range
// (overflows or underflows to zero, typed or converted), or carries a unit
// that does not fit.
double parse_quantity(std::string_view text, display::Dimension dimension, std::string_view what);

// The units `dimension` accepts, own unit first ("m, cm, mm, ft, in"); empty
// when it takes none.
std::string unit_list(display::Dimension dimension);

}  // namespace cli
