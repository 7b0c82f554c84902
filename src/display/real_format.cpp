// Rounding half away from zero on the exact value of the double. std::to_chars
// with a precision rounds the exact value correctly, without locale, but
// half to even; the two differ only at a genuine tie, where the exact value
// ends in a 5 just behind the last decimal shown. A double m 2^-k (m odd,
// k > 0) has exactly k decimals, the last a 5, so it is a tie at `decimals`
// exactly when k = decimals + 1: that test needs only the double's bits.
// At a tie, to_chars with one decimal more writes the value exactly, and
// it is rounded up by decimal carrying; everywhere else to_chars's own
// rounding is the one wanted.
#include "display/real_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "display/text.h"

namespace display {
namespace {

// The integer part of the largest double (309 digits), a point and the
// most decimals asked for, with room to spare.
constexpr std::size_t kBufferSize = 400;

// True when `magnitude` (finite, not negative) lies exactly halfway
// between two multiples of 10^-decimals.
bool is_tie(double magnitude, int decimals) {
  if (magnitude == 0) return false;
  int exponent = 0;
  const double fraction = std::frexp(magnitude, &exponent);  // magnitude = fraction 2^exponent
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  // magnitude = odd 2^(exponent - 53 + zeros); its fractional bits are the
  // negated exponent, when that is positive.
  const int fraction_bits = 53 - exponent - std::countr_zero(mantissa);
  return fraction_bits == decimals + 1;
}

// Adds one unit of the last digit to the decimal text [begin, end), which
// holds only digits and at most one point; returns whether a digit was
// carried out in front (the text then needs a leading '1').
bool carry_up(char* begin, char* end) {
  for (char* p = end; p != begin;) {
    --p;
    if (*p == '.') continue;
    if (*p != '9') {
      ++*p;
      return false;
    }
    *p = '0';
  }
  return true;
}

}  // namespace

std::string format_real(double value, int width, int decimals) {
  decimals = std::clamp(decimals, 0, 30);
  const auto columns = static_cast<std::size_t>(std::max(width, 0));
  if (!std::isfinite(value)) return pad_left("---", columns);
  const double magnitude = std::fabs(value);
  std::array<char, kBufferSize> buf;
  char* const digits = buf.data() + 2;  // room for a carried '1' and a sign
  char* first = digits;
  char* end = nullptr;
  if (is_tie(magnitude, decimals)) {
    end = std::to_chars(digits, buf.data() + buf.size(), magnitude, std::chars_format::fixed,
                        decimals + 1)
              .ptr;
    --end;                     // the 5 behind the last decimal
    if (decimals == 0) --end;  // and the point before it
    if (carry_up(digits, end)) *--first = '1';
  } else {
    end = std::to_chars(digits, buf.data() + buf.size(), magnitude, std::chars_format::fixed,
                        decimals)
              .ptr;
  }
  if (value < 0) *--first = '-';  // also when it rounds to zero; never for -0
  const auto length = static_cast<std::size_t>(end - first);
  std::string text(std::max(columns, length), ' ');
  std::copy(first, end, text.end() - static_cast<std::ptrdiff_t>(length));
  return text;
}

}  // namespace display
