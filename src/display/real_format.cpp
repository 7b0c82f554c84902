// Rounding on the exact decimal expansion: a double is a dyadic rational, so
// its expansion is finite; std::to_chars gives every digit, without locale,
// and half-away-from-zero rounding is then plain decimal carrying.
#include "display/real_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "display/text.h"

namespace display {
namespace {

// Enough fractional digits to hold any double exactly (the smallest
// subnormal has 1074), plus the integer part of the largest (309 digits).
constexpr int kExactDigits = 1100;

std::string exact_digits(double magnitude) {
  std::array<char, 1500> buf;
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                                 std::chars_format::fixed, kExactDigits);
  return std::string(buf.data(), ec == std::errc() ? end : buf.data());
}

// Rounds the decimal text "iii.fff..." half away from zero to `decimals`.
std::string round_text(const std::string& exact, int decimals) {
  const std::size_t point = exact.find('.');
  std::string digits = exact.substr(0, point) + exact.substr(point + 1, decimals);
  const bool round_up = exact[point + 1 + decimals] >= '5';
  if (round_up) {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits.insert(digits.begin(), '1');
    }
  }
  const std::size_t int_len = digits.size() - decimals;
  std::string out = digits.substr(0, int_len);
  if (decimals > 0) out += "." + digits.substr(int_len);
  return out;
}

}  // namespace

std::string format_real(double value, int width, int decimals) {
  decimals = std::clamp(decimals, 0, 30);
  if (!std::isfinite(value)) return pad_left("---", static_cast<std::size_t>(std::max(width, 0)));
  std::string text = round_text(exact_digits(std::fabs(value)), decimals);
  if (value < 0) text.insert(0, 1, '-');
  return pad_left(text, static_cast<std::size_t>(std::max(width, 0)));
}

}  // namespace display
