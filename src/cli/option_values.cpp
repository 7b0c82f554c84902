// Numbers go through parse_quantity, so they follow the console's syntax
// and never read "inf" or "nan"; each check then says what the value must be.
#include "cli/option_values.h"

#include <charconv>
#include <cmath>

#include "base/refusal.h"
#include "cli/quantity.h"

namespace cli {
namespace {

[[noreturn]] void refuse(const std::string& what, const std::string& text, const std::string& why) {
  throw base::Refusal(what, text, why);
}

// A whole number as digits ("1000000", not "1e+06").
std::string whole_text(double value) {
  // to_chars writes no terminating null, so the string is built up to `end`. A value too long for
  // the buffer gives an empty text.
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 0);
  return std::string(buf, ec == std::errc() ? end : buf);
}

bool is_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Trailing blanks are skipped, so "50 kHz " counts as having a unit; an empty or blank text does
// not.
bool ends_in_unit(const std::string& text) {
  const std::size_t last = text.find_last_not_of(" \t");
  return last != std::string::npos && is_letter(text[last]);
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

double plain_in_range(const std::string& text, const std::string& what, const std::string& noun,
                      double lowest, double highest) {
  const double value = parse_quantity(text, display::Dimension::kOhms, what);
  // Both ends are allowed, and the negated form refuses a NaN as well.
  if (!(value >= lowest && value <= highest)) {
    refuse(what, text,
           "is not " + noun + " from " + whole_text(lowest) + " to " + whole_text(highest));
  }
  return value;
}

double parse_component_q(const std::string& text, const std::string& what) {
  return plain_in_range(text, what, "a Q", kMinComponentQ, kMaxComponentQ);
}

std::optional<int> whole_in_range(std::string_view text, int lowest, int highest) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars takes a leading minus, so the first character is tested too; otherwise "-0" would
  // pass as 0. "5x" fails because ptr stops before the end.
  if (text.empty() || !is_digit(text[0]) || ptr != end || ec != std::errc() || value < lowest ||
      value > highest) {
    return std::nullopt;
  }
  return value;
}

int parse_points(const std::string& text, int lowest, int highest) {
  int value = 0;
  const char* end = text.data() + text.size();
  const bool digits = !text.empty() && is_digit(text[0]);
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Overflow is left to the next check: "99999999999" is a whole number, only out of range, while
  // "12.5" stops at the point and is refused here.
  if (!digits || ptr != end || ec == std::errc::invalid_argument) {
    refuse("--points", text, "is not a whole number");
  }
  if (ec == std::errc::result_out_of_range || value < lowest || value > highest) {
    refuse("--points", text,
           "is not a number of frequencies from " + std::to_string(lowest) + " to " +
               std::to_string(highest));
  }
  return value;
}

double parse_span_khz(const std::string& text) {
  const double value = parse_quantity(text, display::Dimension::kMegahertz, "--span");
  // parse_quantity gives MHz for a text with a unit, so "50kHz" comes back as 0.05 and becomes 50.
  // A plain "50" comes back as 50 and is already meant as kHz.
  const double khz = ends_in_unit(text) ? value * 1000 : value;
  // The finite test catches a value that overflows when multiplied by 1000.
  if (!(khz >= kMinSpanKhz) || !std::isfinite(khz)) {
    refuse("--span", text, "is not a span of at least 0.001 kHz (1 Hz)");
  }
  return khz;
}

}  // namespace cli
