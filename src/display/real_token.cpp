// The number syntax checked character by character, then converted with
// from_chars, which never consults the locale.
#include "display/real_token.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace display {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Advances past one or more digits; false when there is none.
bool digits(std::string_view s, std::size_t& i) {
  const std::size_t start = i;
  while (i < s.size() && is_digit(s[i])) ++i;
  return i > start;
}

bool optional_sign(std::string_view s, std::size_t& i) {
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  return true;
}

bool has_nonzero_digit(std::string_view mantissa) {
  for (char c : mantissa) {
    if (c >= '1' && c <= '9') return true;
  }
  return false;
}

}  // namespace

bool is_real_token(std::string_view s) {
  std::size_t i = 0;
  optional_sign(s, i);
  if (!digits(s, i)) return false;
  if (i < s.size() && s[i] == '.') {
    ++i;
    if (!digits(s, i)) return false;
  }
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    optional_sign(s, i);
    if (!digits(s, i)) return false;
  }
  return i == s.size();
}

std::optional<double> parse_real_token(std::string_view s) {
  if (!is_real_token(s)) return std::nullopt;
  // from_chars takes no leading '+'; the syntax check above already holds
  // it to the plain decimal form, so general format accepts nothing more.
  if (s.front() == '+') s.remove_prefix(1);
  double value = 0;
  auto [end, ec] =
      std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  if (!std::isfinite(value)) return std::nullopt;
  const std::string_view mantissa = s.substr(0, s.find_first_of("eE"));
  if (value == 0 && has_nonzero_digit(mantissa)) return std::nullopt;
  return value;
}

}  // namespace display
