// A quantity is split into the longest prefix of number syntax and the rest;
// the rest, trimmed, is the unit. Each unit is a whole multiple of a small
// quantum of its family (tenths of a millimetre, kilohertz), so a conversion
// is one exact multiplication of a typed value and one correctly rounded
// division: 10 ft gives the double nearest to 3.048 m.
#include "cli/quantity.h"

#include <array>
#include <cmath>
#include <optional>

#include "display/real_token.h"

namespace cli {
namespace {

enum class Family { kLength, kFrequency, kPower, kNone };

struct Unit {
  std::string_view name;
  Family family;
  double quanta;  // tenths of a millimetre, kilohertz or watts
};

constexpr std::array<Unit, 9> kUnits = {{
    {"m", Family::kLength, 10000},
    {"cm", Family::kLength, 100},
    {"mm", Family::kLength, 10},
    {"ft", Family::kLength, 3048},
    {"in", Family::kLength, 254},
    {"MHz", Family::kFrequency, 1000},
    {"kHz", Family::kFrequency, 1},
    {"W", Family::kPower, 1},
    {"kW", Family::kPower, 1000},
}};

struct DimensionInfo {
  display::Dimension dimension;
  Family family;
  std::string_view own_unit;  // a name in kUnits, or a word for a plain number
};

constexpr std::array<DimensionInfo, 6> kDimensions = {{
    {display::Dimension::kMetres, Family::kLength, "m"},
    {display::Dimension::kMillimetres, Family::kLength, "mm"},
    {display::Dimension::kMegahertz, Family::kFrequency, "MHz"},
    {display::Dimension::kPercent, Family::kNone, "percent"},
    {display::Dimension::kOhms, Family::kNone, "ohms"},
    {display::Dimension::kWatts, Family::kPower, "W"},
}};

const DimensionInfo& info(display::Dimension dimension) {
  for (const auto& d : kDimensions) {
    if (d.dimension == dimension) return d;
  }
  return kDimensions.front();
}

const Unit* find_unit(std::string_view name) {
  for (const auto& u : kUnits) {
    if (u.name == name) return &u;
  }
  return nullptr;
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

std::size_t skip_digits(std::string_view s, std::size_t i) {
  while (i < s.size() && is_digit(s[i])) ++i;
  return i;
}

// Length of the longest prefix of `s` in number syntax (0 when none).
std::size_t number_length(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t int_end = skip_digits(s, i);
  if (int_end == i) return 0;
  i = int_end;
  if (i + 1 < s.size() && s[i] == '.' && is_digit(s[i + 1])) i = skip_digits(s, i + 1);
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && is_digit(s[j])) i = skip_digits(s, j);
  }
  return i;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A unit is a word: no digit, point, comma or sign in it.
bool looks_like_unit(std::string_view rest) {
  for (char c : rest) {
    if (is_digit(c) || c == '.' || c == ',' || c == '+' || c == '-') return false;
  }
  return true;
}

[[noreturn]] void fail(QuantityFault fault, std::string_view what, std::string_view text,
                       std::string_view why) {
  throw QuantityError(fault, what, text, why);
}

// value * from / own with one rounding of the product and one of the
// quotient. When the product overflows although the quotient need not (1e305
// m is 1e308 mm), the same two operations run on value scaled down by a
// power of two, which is exact there, and the result is scaled back; so a
// conversion is as good as with an exponent of unbounded range, and is
// infinite only when its result is. NaN never arises: the value is finite.
double convert(double value, const Unit& from, const DimensionInfo& to) {
  const Unit& own = *find_unit(to.own_unit);
  if (from.quanta == own.quanta) return value;
  const double product = value * from.quanta;
  if (std::isfinite(product)) return product / own.quanta;
  constexpr double kScale = 0x1p64;
  return (value / kScale) * from.quanta / own.quanta * kScale;
}

}  // namespace

std::string unit_list(display::Dimension dimension) {
  const DimensionInfo& d = info(dimension);
  if (d.family == Family::kNone) return "";
  std::string list(d.own_unit);
  for (const auto& u : kUnits) {
    if (u.family == d.family && u.name != d.own_unit) list += ", " + std::string(u.name);
  }
  return list;
}

double parse_quantity(std::string_view text, display::Dimension dimension, std::string_view what) {
  const std::string_view body = trim(text);
  const std::size_t length = number_length(body);
  const std::string_view number = body.substr(0, length);
  const std::string_view rest = trim(body.substr(length));
  if (length == 0 || !looks_like_unit(rest)) {
    fail(QuantityFault::kNotANumber, what, text, "is not a number");
  }
  const std::optional<double> value = display::parse_real_token(number);
  if (!value) fail(QuantityFault::kOutOfRange, what, text, "is out of range");
  const DimensionInfo& d = info(dimension);
  if (rest.empty()) return *value;
  if (d.family == Family::kNone) {
    fail(QuantityFault::kTakesNoUnit, what, text,
         "takes no unit (a plain number of " + std::string(d.own_unit) + ")");
  }
  const Unit* unit = find_unit(rest);
  if (unit == nullptr || unit->family != d.family) {
    fail(QuantityFault::kUnitDoesNotFit, what, text,
         "has a unit that does not fit (use " + unit_list(dimension) + ")");
  }
  const double converted = convert(*value, *unit, d);
  // As for a plain number, neither overflow nor underflow to zero passes.
  if (!std::isfinite(converted) || (converted == 0 && *value != 0)) {
    fail(QuantityFault::kOutOfRange, what, text, "is out of range");
  }
  return converted;
}

std::string_view placeholder(display::Dimension dimension) {
  switch (dimension) {
    case display::Dimension::kMetres:
    case display::Dimension::kMillimetres:
      return "LENGTH";
    case display::Dimension::kMegahertz:
      return "FREQUENCY";
    case display::Dimension::kPercent:
      return "PERCENT";
    case display::Dimension::kOhms:
      return "OHMS";
    case display::Dimension::kWatts:
      break;
  }
  return "POWER";
}

}  // namespace cli
