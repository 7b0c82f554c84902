// Charts: the width follows the columns given, the axes carry round tick
// labels and titles, the curve runs where the values say, undefined values
// leave gaps, and only a UTF-8 terminal gets non-ASCII characters.
#include "cli/plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace cli {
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

}  // namespace
}  // namespace cli
