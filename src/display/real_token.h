// The number syntax of the console's numeric read, and its conversion.
// A valid token is exactly: an optional sign, one or more digits, optionally
// a point followed by one or more digits, optionally an exponent (E or e, an
// optional sign, one or more digits). Nothing else is a number: not "inf" or
// "nan", not hexadecimal, not a comma as decimal mark, not a second sign, not
// a value beyond the range of a double. Independent of the locale.
#pragma once

#include <optional>
#include <string_view>

namespace display {

bool is_real_token(std::string_view token);

// The value of a valid token; nullopt when the token is not valid or its
// value overflows a double or underflows to zero from a non-zero text.
std::optional<double> parse_real_token(std::string_view token);

}  // namespace display
