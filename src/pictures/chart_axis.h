// The scale of one chart axis, shared by the terminal chart and the SVG
// chart: the range of the values it shows, round tick values (1, 2 or 5
// times a power of ten) with their labels in the C locale, and where a
// value falls along the axis. All of it is worked in doubles and checked, so
// no result is infinite, NaN or out of range; values an axis cannot scale
// (a span that overflows, or one too fine to label) are refused with a
// DrawingError instead of being drawn wrong.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/refusal.h"

namespace pictures {

// A chart or drawing that cannot be drawn from the values given. It is a
// base::Refusal, so the tool reports it as one line and exit code 2; the text
// names the quantity ("cannot chart Feedpoint resistance (ohm): ...").
class DrawingError : public base::Refusal {
 public:
  using base::Refusal::Refusal;
};

// The values an axis spans: lo < hi, both finite, hi - lo finite.
struct AxisRange {
  double lo, hi;
};

// Ticks at origin + k * step for first <= k <= last, labelled with
// `decimals` decimals (0-30). The origin is 0 (ticks at round values)
// unless the range lies too far from 0 for whole-number multiples of its
// step; then the two ends are the ticks.
struct AxisTicks {
  double origin, step;
  long first, last;
  int decimals;
  double value(long k) const { return origin + static_cast<double>(k) * step; }
  std::string label(long k) const;
};

// The range of the finite values; {0, 1} when there are none. A single
// value v gets v - 10 % to v + 10 % (-1 to 1 for 0). Throws DrawingError,
// naming `title`, when the span is not finite or is zero.
AxisRange value_range(const std::vector<double>& values, std::string_view title);

// `range` widened to include `v` (ignored when not finite); throws like
// value_range when the widened span overflows.
AxisRange range_including(AxisRange range, double v, std::string_view title);

// About `target` (1 or more) ticks inside `range`.
AxisTicks inner_ticks(AxisRange range, int target, std::string_view title);

// Ticks whose first and last enclose `range`, which is widened to them.
AxisTicks outer_ticks(AxisRange& range, int target, std::string_view title);

// (v - lo) / (hi - lo), clamped to [0, 1]; 0 for NaN. Never overflows.
double axis_fraction(double v, AxisRange range);

// The same unclamped, but held to [-1e6, 1e6] so that it stays finite: the
// position of a value beyond the ends, for clipping a line that leaves the
// plot. NaN for NaN.
double axis_position(double v, AxisRange range);

// The nearest of `count` (1 or more) evenly spaced positions 0 .. count - 1
// to axis_fraction(v, range).
int axis_index(double v, AxisRange range, int count);

// "cannot chart TITLE: WHY", TITLE being "the chart" when empty.
DrawingError chart_error(std::string_view title, std::string_view why);

}  // namespace pictures
