// Every step that could overflow, lose the span or need more decimals than
// the formatter has is checked where it happens, so the integer conversions
// of tick indices and positions only ever see finite, bounded values.
#include "pictures/chart_axis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/number_text.h"
#include "display/real_format.h"

namespace pictures {
namespace {

// Works out an axis in three stages: value_range and range_including settle a checked range,
// inner_ticks and outer_ticks choose a step and tick indices for it, and the axis_ functions map
// values to places along it. The mapping divides by hi - lo without a test, so it relies on a
// range that has passed check_span. Failures leave as a DrawingError built by chart_error. The
// slack below keeps rounding noise from moving a tick or adding a decimal.
constexpr double kTickSlack = 1e-9;
// Tick indices stay well inside a long and exact in a double.
constexpr double kMaxTickIndex = 1e15;
// The most decimals the fixed-point formatter writes.
constexpr int kMaxDecimals = 30;
// In axis lengths, as a position of 1 is the far end of the axis.
constexpr double kPositionLimit = 1e6;

std::string values_text(AxisRange r) {
  return "its values from " + base::note_text(r.lo) + " to " + base::note_text(r.hi);
}

[[noreturn]] void refuse_wide(AxisRange r, std::string_view title) {
  throw chart_error(title, values_text(r) + " span more than an axis can scale");
}

[[noreturn]] void refuse_fine(AxisRange r, std::string_view title) {
  throw chart_error(title, values_text(r) + " are too close together to label");
}

// Tests `r` but quotes `shown` in the message, so a padded or widened range is refused in terms of
// the values it came from.
void check_span(AxisRange r, AxisRange shown, std::string_view title) {
  const double span = r.hi - r.lo;
  if (!std::isfinite(span)) refuse_wide(shown, title);
  if (!(span > 0)) refuse_fine(shown, title);
}

// 1, 2 or 5 times a power of ten, about span / target.
double nice_step(AxisRange r, int target, std::string_view title) {
  // For 0.1 to 99.9 and target 5, raw is 19.96, magnitude 10 and fraction 1.996, which is taken up
  // to 2 for a step of 20.
  const double raw = (r.hi - r.lo) / std::max(target, 1);
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double fraction = raw / magnitude;
  const double nice = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
  const double step = nice * magnitude;
  if (!std::isfinite(step)) refuse_wide(r, title);
  // For the tiniest spans the power of ten underflows to 0 and so does the step, which must not go
  // on to be a divisor.
  if (!(step > 0)) refuse_fine(r, title);
  return step;
}

int step_decimals(double step, AxisRange r, std::string_view title) {
  // log10 of a finite positive step lies within about -324 to 309.
  const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + kTickSlack)));
  if (decimals > kMaxDecimals) refuse_fine(r, title);
  return decimals;
}

bool round_ticks_fit(AxisRange range, double step) {
  return std::fabs(range.lo / step) < kMaxTickIndex && std::fabs(range.hi / step) < kMaxTickIndex;
}

// The two ends of `range` as ticks.
AxisTicks end_ticks(AxisRange range, std::string_view title) {
  // With the low end as origin and the span as step, indices 0 and 1 fall on the two ends.
  const double span = range.hi - range.lo;
  return {range.lo, span, 0, 1, step_decimals(span, range, title)};
}

}  // namespace

std::string AxisTicks::label(long k) const {
  return display::format_real(value(k), 0, decimals);
}

DrawingError chart_error(std::string_view title, std::string_view why) {
  const std::string what =
      title.empty() ? std::string("cannot draw the chart") : "cannot chart " + std::string(title);
  return DrawingError(what + ": " + std::string(why));
}

AxisRange value_range(const std::vector<double>& values, std::string_view title) {
  // Starts inside out, so the first finite value sets both ends; if it is still inside out
  // afterwards, there was none.
  AxisRange r{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  for (double v : values) {
    if (!std::isfinite(v)) continue;
    r.lo = std::min(r.lo, v);
    r.hi = std::max(r.hi, v);
  }
  if (r.lo > r.hi) return {0, 1};
  const AxisRange found = r;
  if (r.lo == r.hi) {
    // For a value as small as 5e-324 the pad rounds to 0, and check_span then refuses the range.
    const double pad = r.lo == 0 ? 1 : std::fabs(r.lo) * 0.1;
    r = {r.lo - pad, r.hi + pad};
  }
  check_span(r, found, title);
  return r;
}

AxisRange range_including(AxisRange range, double v, std::string_view title) {
  if (!std::isfinite(v)) return range;
  const AxisRange r{std::min(range.lo, v), std::max(range.hi, v)};
  check_span(r, r, title);
  return r;
}

AxisTicks inner_ticks(AxisRange range, int target, std::string_view title) {
  const double step = nice_step(range, target, title);
  if (!round_ticks_fit(range, step)) return end_ticks(range, title);
  // Rounds inwards. The slack keeps a tick lying on an end: 0.3 / 0.1 comes out just under 3 and
  // would otherwise floor to 2. When no multiple of the step lies inside, first exceeds last and a
  // loop over the ticks does nothing.
  return {0, step, static_cast<long>(std::ceil(range.lo / step - kTickSlack)),
          static_cast<long>(std::floor(range.hi / step + kTickSlack)),
          step_decimals(step, range, title)};
}

AxisTicks outer_ticks(AxisRange& range, int target, std::string_view title) {
  const double step = nice_step(range, target, title);
  if (!round_ticks_fit(range, step)) return end_ticks(range, title);
  AxisTicks t{0, step, static_cast<long>(std::floor(range.lo / step + kTickSlack)),
              static_cast<long>(std::ceil(range.hi / step - kTickSlack)),
              step_decimals(step, range, title)};
  // Equal indices would make the widened span zero, which check_span refuses.
  if (t.last == t.first) ++t.last;
  const AxisRange widened{t.value(t.first), t.value(t.last)};
  // Rounding outwards can overflow even when the original span was finite, so the span is checked
  // again before the caller's range changes.
  check_span(widened, range, title);
  range = widened;
  return t;
}

double axis_fraction(double v, AxisRange range) {
  if (!(v > range.lo)) return 0;  // NaN too
  if (!(v < range.hi)) return 1;
  return (v - range.lo) / (range.hi - range.lo);
}

double axis_position(double v, AxisRange range) {
  if (std::isnan(v)) return v;
  // An overflow in the subtraction or the division gives an infinity, which the clamp brings back
  // to the limit.
  return std::clamp((v - range.lo) / (range.hi - range.lo), -kPositionLimit, kPositionLimit);
}

int axis_index(double v, AxisRange range, int count) {
  // There are count - 1 gaps between positions: with 11 of them the middle of the range is index
  // 5.
  return static_cast<int>(std::lround(axis_fraction(v, range) * (std::max(count, 1) - 1)));
}

}  // namespace pictures
