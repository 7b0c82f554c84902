// Fixed-point text of a real, as the console writes it: exactly `decimals`
// decimals (no point when 0), rounded half away from zero on the exact value
// of the double, a minus sign for every negative value (also when it rounds
// to zero), right-aligned in `width` columns and never cut. A value that is
// not finite (an undefined result) is shown as "---", right-aligned.
// Independent of the C and C++ locales.
#pragma once

#include <string>

namespace display {

// width: 0 or more columns; decimals: 0-30.
std::string format_real(double value, int width, int decimals);

}  // namespace display
