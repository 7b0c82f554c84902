// Numbers with an optional unit, as option values and sweep bounds are typed:
// "3", "10ft", "25.4 mm", "7100kHz". The number follows the console's syntax
// (optional sign, digits, optional point and digits, optional exponent); no
// "inf", "nan", hexadecimal or comma. A bare number is in the quantity's own
// unit. Conversions are exact where the decimal allows: 1 ft = 0.3048 m and
// 1 in = 25.4 mm by definition. Independent of the locale.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// What an input measures, and so its own unit and the units it accepts.
enum class Dimension {
  kMetres,       // own unit m; also cm, mm, ft, in
  kMillimetres,  // own unit mm; also m, cm, ft, in
  kMegahertz,    // own unit MHz; also kHz
  kPercent,      // no unit
  kOhms,         // no unit
};

// The value of `text` in the own unit of `dimension`: finite. Throws
// UsageError naming `what` (e.g. "--height") and the text when the number is
// not valid, out of range, or carries a unit that does not fit.
double parse_quantity(std::string_view text, Dimension dimension, std::string_view what);

// The units `dimension` accepts, own unit first ("m, cm, mm, ft, in"); empty
// when it takes none.
std::string unit_list(Dimension dimension);

}  // namespace cli
