// Charts: the width follows the columns given, the axes carry round tick
// labels and titles, the curve runs where the values say, undefined values
// leave gaps, and only a UTF-8 terminal gets non-ASCII characters. Values no
// axis can scale are refused with a message, never drawn as garbage; a band
// and a reference line are marked where their values say, and points drawn
// apart in a glyph of their own.
#include "pictures/terminal_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "pictures/chart_axis.h"

namespace pictures {
namespace {

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Characters, counting each UTF-8 sequence once.
std::size_t width(const std::string& line) {
  std::size_t n = 0;
  for (unsigned char c : line) n += (c & 0xC0) != 0x80;
  return n;
}

Chart chart_of(double (*f)(double)) {
  Chart c;
  for (int i = 0; i <= 10; ++i) {
    c.x.push_back(i);
    c.y.push_back(f(i));
  }
  c.x_title = "Coil height (%)";
  c.y_title = "Radiating efficiency (%)";
  return c;
}

double rising(double x) {
  return x;
}
double flat_with_gap(double x) {
  return x >= 4 && x <= 6 ? std::nan("") : 3.0;
}
double undefined(double) {
  return std::nan("");
}

// Rows of the plot area in an ASCII chart of `rows` rows.
std::vector<std::string> plot_rows(const std::vector<std::string>& l, int rows) {
  return {l.begin() + 1, l.begin() + 1 + rows};
}

TEST(RenderChart, AsciiAxesTicksAndTitles) {
  const std::vector<std::string> l = lines(render_chart(chart_of(rising), {60, 10, false}));
  ASSERT_EQ(l.size(), 14u);  // title, 10 plot rows, axis, tick labels, x title
  EXPECT_EQ(l[0], "Radiating efficiency (%)");
  EXPECT_EQ(l[1].substr(0, 4), "10 +");  // round ticks 0, 5, 10 on the y axis
  EXPECT_EQ(l[5].substr(0, 4), " 5 +");
  EXPECT_EQ(l[10].substr(0, 4), " 0 +");
  EXPECT_EQ(l[2].substr(0, 4), "   |");
  std::string axis = "   +" + std::string(55, '-');  // ticks at x = 0, 2, ..., 10
  for (int x = 0; x <= 10; x += 2) axis[4 + std::lround(x * 5.4)] = '+';
  EXPECT_EQ(l[11], axis);
  EXPECT_EQ(l[12].substr(0, 5), "    0");  // x labels centred under ticks 0, 2, ..., 10
  EXPECT_EQ(l[12].substr(l[12].size() - 2), "10");
  EXPECT_NE(l[13].find("Coil height (%)"), std::string::npos);
  for (const auto& line : l) {
    SCOPED_TRACE(line);
    EXPECT_LE(line.size(), 59u);
    for (unsigned char ch : line) EXPECT_LT(ch, 0x80);
  }
}

TEST(RenderChart, CurveRunsThroughTheValues) {
  const std::vector<std::string> rows =
      plot_rows(lines(render_chart(chart_of(rising), {60, 10, false})), 10);
  // y = x from 0 to 10: bottom-left corner to top-right corner, one point a column.
  EXPECT_EQ(rows.back()[4], '*');
  EXPECT_EQ(rows.front().size(), 59u);
  EXPECT_EQ(rows.front().back(), '*');
  for (std::size_t col = 4; col < 59; ++col) {
    int stars = 0;
    for (const auto& r : rows) stars += col < r.size() && r[col] == '*';
    EXPECT_EQ(stars, 1) << "column " << col;
  }
}

TEST(RenderChart, UndefinedValuesLeaveGaps) {
  const std::vector<std::string> l = lines(render_chart(chart_of(flat_with_gap), {60, 10, false}));
  const std::size_t first_col = l[11].find('+') + 1;  // the column right of the axis
  const std::size_t cols = l[11].size() - first_col;
  const auto col_of = [&](int x) { return first_col + std::lround(x / 10.0 * (cols - 1)); };
  // Only the row of y = 3 has points; none strictly between x = 3 and x = 7.
  int rows_with_points = 0;
  for (const auto& r : plot_rows(l, 10)) {
    if (r.find('*') == std::string::npos) continue;
    ++rows_with_points;
    EXPECT_EQ(r[col_of(3)], '*');
    EXPECT_EQ(r[col_of(7)], '*');
    for (std::size_t col = col_of(3) + 1; col < col_of(7); ++col) {
      EXPECT_EQ(r[col], ' ') << "column " << col;
    }
  }
  EXPECT_EQ(rows_with_points, 1);
}

// y = 3 with the points from x = 4 to 6 drawn apart at y = 8: their cells
// show 'x' (U+00D7 in UTF-8), never joined to the curve or to each other,
// the y axis reaches up to them, and their legend says what they are.
TEST(RenderChart, PointsDrawnApartHaveAGlyphOfTheirOwn) {
  Chart c = chart_of(flat_with_gap);
  c.apart.assign(c.x.size(), std::nan(""));
  for (int i = 4; i <= 6; ++i) c.apart[static_cast<std::size_t>(i)] = 8;
  c.apart_label = "not resonant";
  const std::vector<std::string> l = lines(render_chart(c, {60, 10, false}));
  const std::size_t first_col = l[11].find('+') + 1;
  const std::size_t cols = l[11].size() - first_col;
  const auto col_of = [&](int x) { return first_col + std::lround(x / 10.0 * (cols - 1)); };
  const std::vector<std::string> rows = plot_rows(l, 10);
  int marked_rows = 0;
  for (const auto& r : rows) {
    const auto marks = std::count(r.begin(), r.end(), 'x');
    if (marks == 0) continue;
    ++marked_rows;
    EXPECT_EQ(marks, 3);
    for (int x = 4; x <= 6; ++x) EXPECT_EQ(r[col_of(x)], 'x') << x;
    EXPECT_EQ(r.find('*'), std::string::npos);  // the curve stays at y = 3
  }
  EXPECT_EQ(marked_rows, 1);
  // The y axis's top tick (10) is above the points; without them it is 3's.
  EXPECT_EQ(l[1].rfind("10 +", 0), 0u) << l[1];
  EXPECT_EQ(l.back(), "    xxx not resonant");
  const std::string utf8 = render_chart(c, {60, 10, true});
  EXPECT_NE(utf8.find("\u00d7\u00d7\u00d7 not resonant"), std::string::npos);
  // Nothing apart to draw: no legend.
  c.apart.assign(c.x.size(), std::nan(""));
  EXPECT_EQ(render_chart(c, {60, 10, false}).find("not resonant"), std::string::npos);
}

TEST(RenderChart, NothingDefinedDrawsOnlyAxes) {
  const std::string text = render_chart(chart_of(undefined), {60, 10, false});
  EXPECT_EQ(text.find('*'), std::string::npos);
  EXPECT_NE(text.find("Coil height (%)"), std::string::npos);
}

TEST(RenderChart, WidthFollowsTheColumns) {
  for (int columns : {40, 80, 200}) {
    SCOPED_TRACE(columns);
    for (bool unicode : {false, true}) {
      const std::vector<std::string> l =
          lines(render_chart(chart_of(rising), {columns, 20, unicode}));
      std::size_t widest = 0;
      for (const auto& line : l) widest = std::max(widest, width(line));
      EXPECT_EQ(widest, static_cast<std::size_t>(columns - 1));
    }
  }
}

TEST(RenderChart, UnicodeOnlyWhenAsked) {
  const std::string text = render_chart(chart_of(rising), {60, 10, true});
  EXPECT_NE(text.find("\u2524"), std::string::npos);  // tick on the y axis
  EXPECT_NE(text.find("\u2514"), std::string::npos);  // corner of the axes
  bool braille = false;
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    braille = braille || (static_cast<unsigned char>(text[i]) == 0xE2 &&
                          (static_cast<unsigned char>(text[i + 1]) & 0xFC) == 0xA0);
  }
  EXPECT_TRUE(braille);
  EXPECT_EQ(text.find('*'), std::string::npos);
}

// Values at the edges of what a double holds. Scaling them once converted
// infinite and NaN positions to int (undefined behaviour, a garbage chart);
// now each either draws within the columns or is refused by name.
struct ExtremeCase {
  const char* name;
  std::vector<double> x, y;
  int columns;
  const char* refusal;  // nullptr: the chart is drawn
};

TEST(RenderChart, ExtremeValuesAreDrawnOrRefused) {
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const double nan = std::nan("");
  const ExtremeCase cases[] = {
      // Round ticks at -1e308 and 1e308 are 2e308 apart: more than a double.
      {"ticks widen past the largest double",
       {0, 1},
       {-8e307, 8e307},
       80,
       "cannot chart Y (u): its values from -8e+307 to 8e+307 span more than an axis can scale"},
      {"span beyond the largest double", {0, 1}, {-kMax, kMax}, 80, "span more than"},
      {"one value at the largest double", {0, 1}, {kMax, kMax}, 80, "span more than"},
      {"x span beyond the largest double",
       {-1e308, 1e308},
       {1, 2},
       80,
       "cannot chart X (u): its values from -1e+308 to 1e+308 span more"},
      {"one subnormal value", {0, 1}, {5e-324, 5e-324}, 80, "too close together to label"},
      {"x steps finer than 30 decimals", {0, 1e-35}, {1, 2}, 80, "too close together to label"},
      {"y labels of 31 digits in 40 columns",
       {0, 1},
       {0, 1e30},
       40,
       "cannot chart Y (u): its tick labels are too wide for 40 columns"},
      {"x label of 41 digits in 40 columns",
       {0, 1e40},
       {1, 2},
       40,
       "cannot chart X (u): its tick labels are too wide for 40 columns"},
      {"y labels of 31 digits in 80 columns", {0, 1}, {0, 1e30}, 80, nullptr},
      {"y of 1e20", {0, 1, 2}, {0, 1e20, 5e19}, 80, nullptr},
      {"y near 1e-15", {0, 1, 2}, {-3e-15, 4e-15, 1e-16}, 80, nullptr},
      {"infinite and NaN values", {0, 1, 2, 3, kInf, 5}, {1, kInf, -kInf, nan, 2, 3}, 80, nullptr},
  };
  for (const ExtremeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Chart chart{c.x, c.y, "X (u)", "Y (u)", {}, {}};
    for (bool unicode : {false, true}) {
      if (c.refusal != nullptr) {
        try {
          render_chart(chart, {c.columns, 10, unicode});
          ADD_FAILURE() << "drawn, not refused";
        } catch (const DrawingError& e) {
          EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
        }
        continue;
      }
      const std::vector<std::string> l = lines(render_chart(chart, {c.columns, 10, unicode}));
      ASSERT_EQ(l.size(), 14u);
      for (const auto& line : l) EXPECT_LE(width(line), static_cast<std::size_t>(c.columns - 1));
    }
  }
}

// The sweep of a ground loss from -8e307 ohm to 8e307 ohm in steps of
// 1.6e306: the feedpoint resistance follows the ground loss.
TEST(RenderChart, SweepAcrossTheWholeDoubleRangeIsRefused) {
  Chart chart;
  for (int i = 0; i <= 100; ++i) {
    chart.x.push_back(-8e307 + i * 1.6e306);
    chart.y.push_back(chart.x.back() + 7.15);
  }
  chart.x_title = "Ground loss resistance (ohm)";
  chart.y_title = "Feedpoint resistance (ohm)";
  for (int columns : {40, 80, 10000}) {
    SCOPED_TRACE(columns);
    EXPECT_THROW(render_chart(chart, {columns, 20, true}), DrawingError);
  }
}

TEST(RenderChart, HugeButDrawableLabelsAreExact) {
  const Chart chart{{0, 1}, {0, 1e20}, "x", "y", {}, {}};
  const std::vector<std::string> l = lines(render_chart(chart, {80, 10, false}));
  EXPECT_EQ(l[1].substr(0, 23), "100000000000000000000 +");
  EXPECT_EQ(l[10].substr(0, 23), "                    0 +");
}

// The column of x within the axis line `axis` of a chart of x from 0 to 10.
std::size_t column_of(const std::string& axis, double x) {
  const std::size_t first = axis.find('+') + 1;
  return first + std::lround(x / 10.0 * (axis.size() - first - 1));
}

TEST(RenderChart, BandIsMarkedOnTheAxisWithALegend) {
  Chart chart = chart_of(rising);
  const std::string plain_axis = lines(render_chart(chart, {60, 10, false}))[11];
  chart.band = ChartBand{2.5, 6.2, "SWR 2:1 or better"};
  const std::vector<std::string> l = lines(render_chart(chart, {60, 10, false}));
  ASSERT_EQ(l.size(), 15u);
  const std::string& axis = l[11];
  ASSERT_EQ(axis.size(), plain_axis.size());
  const std::size_t from = column_of(axis, 2.5), to = column_of(axis, 6.2);
  for (std::size_t col = 0; col < axis.size(); ++col) {
    SCOPED_TRACE(col);
    const bool tick = plain_axis[col] == '+';
    if (col >= from && col <= to) {
      EXPECT_EQ(axis[col], tick ? '+' : '=');
    } else {
      EXPECT_EQ(axis[col], plain_axis[col]);
    }
  }
  EXPECT_EQ(l[14], "    === SWR 2:1 or better");  // from the plot's first column
}

TEST(RenderChart, BandOutsideOrReversedMarksNothing) {
  const std::string plain = render_chart(chart_of(rising), {60, 10, false});
  const struct {
    const char* name;
    ChartBand band;
    bool legend;
  } cases[] = {
      {"beyond the last x", {11, 12, "b"}, true}, {"before the first x", {-3, -1, "b"}, true},
      {"reversed", {6, 2, "b"}, false},           {"not finite", {std::nan(""), 2, "b"}, false},
      {"no label", {11, 12, ""}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Chart chart = chart_of(rising);
    chart.band = c.band;
    EXPECT_EQ(render_chart(chart, {60, 10, false}), plain + (c.legend ? "    === b\n" : ""));
  }
}

TEST(RenderChart, ReferenceLineCrossesThePlotAtItsValue) {
  Chart chart = chart_of(rising);
  chart.reference = ChartReference{5, "SWR 2"};
  const std::vector<std::string> l = lines(render_chart(chart, {60, 10, false}));
  ASSERT_EQ(l.size(), 15u);
  // y = 5 of 0 to 10 on 10 rows: row round(0.5 * 9) = 5 from the bottom, the " 5" tick's row.
  for (int r = 1; r <= 10; ++r) {
    SCOPED_TRACE(l[r]);
    const std::string plot = l[r].substr(4);
    const auto dots = std::count(plot.begin(), plot.end(), '.');
    if (r == 5) {
      EXPECT_EQ(l[r].substr(0, 4), " 5 +");
      EXPECT_EQ(plot.size(), 55u);
      EXPECT_EQ(dots + std::count(plot.begin(), plot.end(), '*'), 55);
    } else {
      EXPECT_EQ(dots, 0);
    }
  }
  EXPECT_EQ(l[14], "    ... SWR 2");
}

TEST(RenderChart, ReferenceBeyondTheValuesWidensTheAxis) {
  Chart chart = chart_of(rising);
  chart.reference = ChartReference{20, ""};
  const std::vector<std::string> l = lines(render_chart(chart, {60, 10, false}));
  ASSERT_EQ(l.size(), 14u);  // no legend without a label
  EXPECT_EQ(l[1].substr(0, 4), "20 +");
  EXPECT_EQ(l[1].substr(4), std::string(55, '.'));  // the top row: above every value
}

TEST(RenderChart, UnicodeBandAndReference) {
  Chart chart = chart_of(rising);
  chart.band = ChartBand{2, 6, "band"};
  chart.reference = ChartReference{5, "line"};
  const std::string text = render_chart(chart, {60, 10, true});
  EXPECT_NE(text.find("\u2550"), std::string::npos);  // band on the axis
  EXPECT_NE(text.find("\u2564"), std::string::npos);  // a tick inside the band
  EXPECT_NE(text.find("\u2504"), std::string::npos);  // the reference line
  EXPECT_NE(text.find("\u2550\u2550\u2550 band\n"), std::string::npos);
  EXPECT_NE(text.find("\u2504\u2504\u2504 line\n"), std::string::npos);
  for (const auto& line : lines(text)) EXPECT_LE(width(line), 59u);
}

// The words of lines `from` to the end, each line's leading run of glyph
// characters left out, joined with single blanks.
std::string words_from(const std::vector<std::string>& l, std::size_t from, std::size_t glyphs) {
  std::string joined;
  for (std::size_t i = from; i < l.size(); ++i) {
    std::istringstream in(i == from ? l[i].substr(l[i].find_first_not_of(' ') + glyphs) : l[i]);
    for (std::string w; in >> w;) joined += (joined.empty() ? "" : " ") + w;
  }
  return joined;
}

// A legend too long for the line wraps between words, never inside a
// number or between a number and its unit, under the legend's own start;
// at every width the words read back as given.
TEST(RenderChart, LongLegendsWrapBetweenWholeWords) {
  const std::string label = "SWR 2:1 or less: 6.9750 to 7.0246 MHz, 49.6 kHz";
  for (int columns = 40; columns <= 80; ++columns) {
    SCOPED_TRACE(columns);
    Chart chart = chart_of(rising);
    chart.band = ChartBand{2, 6, label};
    const std::vector<std::string> l = lines(render_chart(chart, {columns, 10, false}));
    ASSERT_GE(l.size(), 15u);
    for (const auto& line : l) EXPECT_LE(width(line), static_cast<std::size_t>(columns - 1));
    EXPECT_EQ(l[14].substr(0, 8), "    === ");
    EXPECT_EQ(words_from(l, 14, 3), label);
    for (std::size_t i = 15; i < l.size(); ++i) {
      SCOPED_TRACE(l[i]);
      EXPECT_EQ(l[i].substr(0, 8), std::string(8, ' '));  // under the legend's text
      EXPECT_NE(l[i][8], ' ');
    }
    // A number stays with the word after it.
    for (const auto& line : l) {
      EXPECT_FALSE(line.size() > 0 && std::isdigit(static_cast<unsigned char>(line.back())) &&
                   line.find("===") == std::string::npos && &line != &l[12])
          << line;
    }
    EXPECT_EQ(l.size(), columns - 1 >= 8 + static_cast<int>(label.size()) ? 15u : 16u);
  }
}

// Titles wider than the chart wrap instead of being cut; a word that fits
// no line is left out with the rest, never shown in part.
TEST(RenderChart, WideTitlesWrapAndNoWordIsShownInPart) {
  Chart chart = chart_of(rising);
  chart.y_title = "Loss relative to a quarter-wave vertical over the same ground (dB)";
  chart.x_title = "Height of the coil's midpoint above the antenna base (percent)";
  const std::vector<std::string> l = lines(render_chart(chart, {40, 10, false}));
  EXPECT_EQ(l[0], "Loss relative to a quarter-wave");
  EXPECT_EQ(l[1], "vertical over the same ground (dB)");
  EXPECT_EQ(l[l.size() - 2], "Height of the coil's midpoint above the");
  EXPECT_EQ(l.back(), "antenna base (percent)");

  chart = chart_of(rising);
  chart.reference = ChartReference{5, "at " + std::string(60, '9') + " ohms"};
  const std::vector<std::string> r = lines(render_chart(chart, {40, 10, false}));
  EXPECT_EQ(r.back(), "    ... at");
}

}  // namespace
}  // namespace pictures
