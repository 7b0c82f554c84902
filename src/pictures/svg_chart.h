// A line chart as a standalone SVG file, for a browser or a printer: title
// lines (what is plotted, then the design), a legend, a plot area with a grid
// at round tick values, axes with ticks, tick labels and titles with units,
// one or more curves (solid, dashed or markers), shaded bands of x (e.g.
// where the SWR is within 2:1 and 1.5:1) and vertical marks. Printed 180 mm by 120 mm on a white
// page, black text; numbers in the C locale. The axes scale as the terminal chart's do
// (chart_axis.h), so the same values are refused by both.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pictures {

// How a curve is drawn: a line, solid or dashed, or each point as a hollow
// marker of its own, never joined (values not to be read as a curve's).
enum class SvgStroke { kSolid, kDashed, kMarkers };

struct SvgCurve {
  std::vector<double> x;  // a point with a non-finite x or y leaves a gap
  std::vector<double> y;  // same length as x
  std::string label;      // legend entry; empty for none
  SvgStroke stroke = SvgStroke::kSolid;
};

// A vertical dotted line across the plot at x (the best value, say).
struct SvgMark {
  double x = 0;       // drawn only when finite and within the x axis
  std::string label;  // legend entry; empty for none
};

// A stretch of x shaded across the plot's height; drawn in order, each in a
// darker grey than the one before (so a narrower band given after a wider
// one shows inside it).
struct SvgBand {
  double from = 0, to = 0;  // x values; drawn only when finite and from <= to
  std::string label;        // legend entry; empty for none
};

struct SvgChart {
  // Lines over the chart: the first as a heading, the others smaller (the
  // design's inputs, say). Each is shrunk to the page's width when long.
  std::vector<std::string> title;
  std::string x_title, y_title;  // with units: "Frequency (MHz)"
  std::vector<SvgCurve> curves;  // drawn in order, in black, blue, red, green, ...
  std::vector<SvgBand> bands;
  std::vector<SvgMark> marks = {};
  // Ends of the y axis when given (each rounded outwards to a tick) in
  // place of the lowest and highest value; curves are cut at the plot's
  // edges. Both given: y_min < y_max.
  std::optional<double> y_min, y_max;
};

// Printed size and the user units of the viewBox (4 units a millimetre).
inline constexpr double kSvgChartWidthMm = 180;
inline constexpr double kSvgChartHeightMm = 120;
inline constexpr double kSvgChartUnitsPerMm = 4;

// The SVG file. Element classes for readers of the file: the plot area is
// <rect id="plot-area">; an x tick label is <text class="x-tick"> centred on
// its tick's x (a label that would run into the one before is left out); the
// y tick labels are <text class="y-tick">, one for each <line class="y-grid">
// and in the same order; curve i is drawn as <polyline class="curve-i">
// pieces (a lone point as <circle class="curve-i">), or with markers as a
// <rect class="curve-i"> a point; band i is <rect class="band-i">; mark i
// is <line class="mark-i">.
//
// Throws DrawingError (chart_axis.h) when an axis cannot be drawn (as the
// terminal chart), when a tick label is longer than 16 characters, or when
// y_min is not below y_max.
std::string render_svg_chart(const SvgChart& chart);

}  // namespace pictures
