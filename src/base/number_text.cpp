// std::to_chars gives the shortest round-trip form and never consults the
// locale.
#include "base/number_text.h"

#include <charconv>
#include <cmath>

namespace base {

void append_shortest(std::string& line, double value) {
  if (!std::isfinite(value)) {
    line += "---";
    return;
  }
  // The longest shortest form of a double takes 24 characters, as in "-2.2250738585072014e-308",
  // so 32 are enough.
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  line.append(buf, ec == std::errc() ? end : buf);
}

std::string shortest_text(double value) {
  std::string text;
  append_shortest(text, value);
  return text;
}

// The general format drops trailing zeros and turns to an exponent for large values: 2.5 stays
// "2.5", 1234567 becomes "1.23457e+06".
std::string note_text(double value) {
  if (!std::isfinite(value)) return "---";
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
  return std::string(buf, ec == std::errc() ? end : buf);
}

}  // namespace base
