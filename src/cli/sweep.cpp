// Rounding to the step's grid goes through decimal text, which is exact in
// both directions: to_chars writes the decimal, from_chars reads back the
// double nearest to it.
#include "cli/sweep.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "cli/usage_error.h"

namespace cli {
namespace {

// Digits of the grid below the step's leading digit.
constexpr int kGridDigits = 6;
// A quotient this close below a whole number of steps reaches it.
constexpr double kCountSlack = 1e-9;

double on_grid(double value, double step) {
  const int decimals =
      std::max(0, kGridDigits - static_cast<int>(std::floor(std::log10(std::fabs(step)))));
  std::array<char, 1200> buf;
  const auto [end, ec] =
      std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, decimals);
  if (ec != std::errc()) return value;
  double rounded = value;
  std::from_chars(buf.data(), end, rounded, std::chars_format::fixed);
  return rounded == 0 ? 0.0 : rounded;  // no negative zero
}

std::string quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

}  // namespace

std::vector<double> sweep_values(double from, double to, double step, const SweepTexts& typed) {
  const double steps = (to - from) / step;
  if (step == 0 || !(steps >= 0 || from == to)) {
    throw UsageError("sweep: STEP " + quoted(typed.step) + " does not reach TO " +
                     quoted(typed.to) + " from FROM " + quoted(typed.from));
  }
  if (!(steps < kMaxSweepRows)) {
    throw UsageError("sweep: STEP " + quoted(typed.step) + " gives more than " +
                     std::to_string(kMaxSweepRows) + " rows from " + quoted(typed.from) + " to " +
                     quoted(typed.to));
  }
  const int last = from == to ? 0 : static_cast<int>(std::floor(steps + kCountSlack));
  std::vector<double> values;
  values.reserve(last + 1);
  for (int i = 0; i <= last; ++i) {
    double value = on_grid(from + i * step, step);
    if (std::fabs(value - to) <= std::fabs(step) * 1e-6) value = to;
    values.push_back(value);
  }
  return values;
}

}  // namespace cli
