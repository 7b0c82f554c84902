// A line chart of y against x for a terminal: a title line naming y, the
// plot area with y tick labels on a vertical axis, a horizontal axis with x
// tick labels, and a line naming x. Plain ASCII ('*' points, '|', '-', '+')
// or, for a UTF-8 terminal, box-drawing axes and braille dots (2 x 4 dots a
// cell) for a finer curve. Tick values are multiples of 1, 2 or 5 times a
// power of ten and are written in the C locale.
//
// On request the chart also marks a band of x on the horizontal axis ('='
// or a double line, e.g. the frequencies where the SWR is 2 or less) and a
// horizontal reference line across the plot ('.' or a dashed line in the
// cells the curve leaves empty, e.g. SWR 2), each with a legend line after
// the x title, vertical marks at given x, and points drawn apart from the
// curve in a glyph of their own. Without them the chart is the curve and
// its axes alone.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pictures {

// A stretch of x marked under the plot area.
struct ChartBand {
  double from = 0, to = 0;  // x values; marked only when finite and from <= to
  std::string label;        // legend text; empty for no legend line
};

// A horizontal line at y across the plot area; the y axis is widened to
// include it.
struct ChartReference {
  double y = 0;       // drawn only when finite
  std::string label;  // legend text; empty for no legend line
};

// A vertical line at x across the plot area (':' or a dashed line in the
// cells the curve leaves empty, e.g. the edges of an amateur band).
struct ChartMark {
  double x = 0;       // drawn only when finite and within the x axis
  std::string label;  // legend text; empty for no legend line
};

struct Chart {
  std::vector<double> x;  // a non-finite value leaves a gap
  std::vector<double> y;  // same length as x; a non-finite value leaves a gap
  std::string x_title;
  std::string y_title;
  std::optional<ChartBand> band;
  std::optional<ChartReference> reference;
  std::vector<ChartMark> marks = {};
  // Points drawn apart from the curve, each cell they fall in shown as 'x'
  // (or U+00D7) unless the curve is there, never joined: values not to be
  // read as the curve's (a design that is not resonant). Empty, or as long
  // as x; a non-finite value draws nothing. The y axis includes them.
  std::vector<double> apart = {};
  std::string apart_label = {};  // legend text; empty for no legend line
};

struct ChartStyle {
  int columns = 80;  // the chart's lines stay below this width; 40 at least
  int rows = 20;     // rows of the plot area, 4 at least
  bool unicode = false;
};

// The chart as lines, each ended by '\n', none wider than columns - 1
// characters (counting a UTF-8 sequence as one).
//
// Throws DrawingError (chart_axis.h; a base::Refusal: one line, exit code 2)
// when an axis cannot be drawn: its finite values span more than a double
// holds once widened to round ticks, or so little that the ticks need more
// than 30 decimals, or its tick labels do not fit the columns. The message
// names the axis by its title ("cannot chart Feedpoint resistance (ohm):
// its values from -8e+307 to 8e+307 span more than an axis can scale").
std::string render_chart(const Chart& chart, const ChartStyle& style);

}  // namespace pictures
