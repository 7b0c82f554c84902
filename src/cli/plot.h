// A line chart of y against x for a terminal: a title line naming y, the
// plot area with y tick labels on a vertical axis, a horizontal axis with x
// tick labels, and a line naming x. Plain ASCII ('*' points, '|', '-', '+')
// or, for a UTF-8 terminal, box-drawing axes and braille dots (2 x 4 dots a
// cell) for a finer curve. Tick values are multiples of 1, 2 or 5 times a
// power of ten and are written in the C locale.
#pragma once

#include <string>
#include <vector>

namespace cli {

struct Chart {
  std::vector<double> x;  // finite
  std::vector<double> y;  // same length as x; a non-finite value leaves a gap
  std::string x_title;
  std::string y_title;
};

struct ChartStyle {
  int columns = 80;  // the chart's lines stay below this width; 40 at least
  int rows = 20;     // rows of the plot area, 4 at least
  bool unicode = false;
};

// The chart as lines, each ended by '\n', none wider than columns - 1
// characters (counting a UTF-8 sequence as one).
std::string render_chart(const Chart& chart, const ChartStyle& style);

}  // namespace cli
