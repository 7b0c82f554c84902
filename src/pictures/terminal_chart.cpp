// The plot area is a grid of dots (one per cell in ASCII, 2 x 4 per cell in
// braille); consecutive defined points are joined with Bresenham lines so a
// sparse sweep still reads as a curve. Scaling is left to chart_axis, whose
// positions are always within the grid.
#include "pictures/terminal_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "display/text.h"
#include "pictures/chart_axis.h"

namespace pictures {
namespace {

constexpr int kMinColumns = 40;
constexpr int kMinRows = 4;
constexpr int kMinPlotColumns = 10;
constexpr int kLegendRun = 3;  // glyphs drawn before a legend's text

struct Glyphs {
  std::string_view vertical, tick_left, corner, horizontal, tick_down;
  std::string_view band, band_tick;  // the horizontal axis under a band
  std::string_view reference;        // a reference line's empty cells
  std::string_view mark;             // a vertical mark's empty cells
  std::string_view apart;            // a cell of points drawn apart
};
constexpr Glyphs kAscii = {"|", "+", "+", "-", "+", "=", "+", ".", ":", "x"};
constexpr Glyphs kBox = {"\u2502", "\u2524", "\u2514", "\u2500", "\u252c",
                         "\u2550", "\u2564", "\u2504", "\u250a", "\u00d7"};

// Bits of the braille dots, [column][row from the top] within a cell.
constexpr std::uint8_t kBrailleBit[2][4] = {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}};

void trim_right(std::string& line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
}

std::string braille(std::uint8_t bits) {
  const unsigned code = 0x2800u + bits;  // three bytes of UTF-8
  return {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
          static_cast<char>(0x80 | (code & 0x3F))};
}

// The plot area as dots; cell (col, row from the top) holds its dots' bits.
class DotGrid {
 public:
  DotGrid(int cols, int rows, bool unicode)
      : cols_(cols),
        rows_(rows),
        sx_(unicode ? 2 : 1),
        sy_(unicode ? 4 : 1),
        bits_(static_cast<std::size_t>(cols) * rows, 0),
        apart_(static_cast<std::size_t>(cols) * rows, false) {}
  int dot_cols() const { return cols_ * sx_; }
  int dot_rows() const { return rows_ * sy_; }

  // Dot (x, y), y counted from the bottom.
  void set(int x, int y) {
    if (x < 0 || y < 0 || x >= dot_cols() || y >= dot_rows()) return;
    const int row = rows_ - 1 - y / sy_;
    const int within = sy_ - 1 - y % sy_;
    bits_[static_cast<std::size_t>(row) * cols_ + x / sx_] |=
        sx_ == 1 ? 1 : kBrailleBit[x % sx_][within];
  }

  void line(int x0, int y0, int x1, int y1) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int step_x = x0 < x1 ? 1 : -1, step_y = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    while (true) {
      set(x0, y0);
      if (x0 == x1 && y0 == y1) return;
      const int twice = 2 * error;
      if (twice >= dy) {
        error += dy;
        x0 += step_x;
      }
      if (twice <= dx) {
        error += dx;
        y0 += step_y;
      }
    }
  }

  // The cell of dot (x, y), y from the bottom, holds a point drawn apart.
  void set_apart(int x, int y) {
    if (x < 0 || y < 0 || x >= dot_cols() || y >= dot_rows()) return;
    apart_[static_cast<std::size_t>(cell_row(y)) * cols_ + x / sx_] = true;
  }

  // The cell row holding dot row y (from the bottom).
  int cell_row(int y) const { return rows_ - 1 - y / sy_; }

  // Row `row` of cells; a cell without dots shows `apart` where a point
  // drawn apart is, else `empty`, or `mark` in the columns `marked` says.
  std::string row_text(int row, std::string_view empty, const std::vector<bool>& marked,
                       std::string_view mark, std::string_view apart) const {
    std::string text;
    for (int c = 0; c < cols_; ++c) {
      const std::size_t cell = static_cast<std::size_t>(row) * cols_ + c;
      const std::uint8_t bits = bits_[cell];
      if (bits == 0 && apart_[cell]) {
        text += apart;
      } else if (bits == 0) {
        text += marked[static_cast<std::size_t>(c)] ? mark : empty;
      } else {
        text += sx_ == 1 ? std::string("*") : braille(bits);
      }
    }
    return text;
  }

 private:
  int cols_, rows_, sx_, sy_;
  std::vector<std::uint8_t> bits_;
  std::vector<bool> apart_;  // a cell, as bits_
};

void draw_curve(DotGrid& grid, const Chart& chart, AxisRange xr, AxisRange yr) {
  bool have_last = false;
  int last_x = 0, last_y = 0;
  for (std::size_t i = 0; i < chart.x.size() && i < chart.y.size(); ++i) {
    if (!std::isfinite(chart.x[i]) || !std::isfinite(chart.y[i])) {
      have_last = false;
      continue;
    }
    const int x = axis_index(chart.x[i], xr, grid.dot_cols());
    const int y = axis_index(chart.y[i], yr, grid.dot_rows());
    if (have_last) {
      grid.line(last_x, last_y, x, y);
    } else {
      grid.set(x, y);
    }
    have_last = true;
    last_x = x;
    last_y = y;
  }
}

void draw_apart(DotGrid& grid, const Chart& chart, AxisRange xr, AxisRange yr) {
  for (std::size_t i = 0; i < chart.x.size() && i < chart.apart.size(); ++i) {
    if (!std::isfinite(chart.x[i]) || !std::isfinite(chart.apart[i])) continue;
    grid.set_apart(axis_index(chart.x[i], xr, grid.dot_cols()),
                   axis_index(chart.apart[i], yr, grid.dot_rows()));
  }
}

bool apart_is_drawn(const Chart& chart) {
  for (std::size_t i = 0; i < chart.x.size() && i < chart.apart.size(); ++i) {
    if (std::isfinite(chart.x[i]) && std::isfinite(chart.apart[i])) return true;
  }
  return false;
}

// Characters of `text`, a UTF-8 sequence counting once.
int characters(std::string_view text) {
  int count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// The words of `text` that a line may not break apart: split at blanks,
// except after a digit, so that a number keeps the word after it (its
// unit: "7.0246 MHz,", "49.6 kHz").
std::vector<std::string> unbroken_words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  const auto end_word = [&] {
    trim_right(word);
    if (!word.empty()) words.push_back(std::move(word));
    word.clear();
  };
  for (const char c : text) {
    const bool after_digit = !word.empty() && word.back() >= '0' && word.back() <= '9';
    if (c == ' ' && !after_digit) {
      end_word();
    } else if (c != ' ' || !word.empty()) {
      word += c;
    }
  }
  end_word();
  return words;
}

// `text` after `lead` on lines of at most `columns - 1` characters, broken
// between unbroken_words and never inside one; the lines after the first
// start at `indent`, or at the margin when a word does not fit there. A
// word that fits on no line ends the text (it and what follows are left
// out: nothing is shown cut).
std::string wrapped(const std::string& lead, std::string_view text, int indent, int columns) {
  const int room = columns - 1;
  std::vector<std::string> words = unbroken_words(text);
  int widest = 0;
  for (const auto& w : words) widest = std::max(widest, characters(w));
  if (indent + widest > room) indent = 0;
  std::string out = lead, line = lead;
  bool line_has_word = false;
  for (const auto& w : words) {
    const int width = characters(w);
    if (characters(line) + (line_has_word ? 1 : 0) + width > room) {
      if (!line_has_word || width > room - indent) break;
      out += "\n" + std::string(static_cast<std::size_t>(indent), ' ');
      line = std::string(static_cast<std::size_t>(indent), ' ');
      line_has_word = false;
    }
    const std::string piece = (line_has_word ? " " : "") + w;
    out += piece;
    line += piece;
    line_has_word = true;
  }
  trim_right(out);
  return out + "\n";
}

bool band_is_drawn(const Chart& chart) {
  return chart.band && std::isfinite(chart.band->from) && std::isfinite(chart.band->to) &&
         chart.band->from <= chart.band->to;
}

bool reference_is_drawn(const Chart& chart) {
  return chart.reference && std::isfinite(chart.reference->y);
}

bool mark_is_drawn(const ChartMark& m, AxisRange xr) {
  return std::isfinite(m.x) && m.x >= xr.lo && m.x <= xr.hi;
}

// The plot columns holding a mark.
std::vector<bool> marked_columns(const Chart& chart, AxisRange xr, int plot_cols) {
  std::vector<bool> marked(static_cast<std::size_t>(plot_cols), false);
  for (const ChartMark& m : chart.marks) {
    if (mark_is_drawn(m, xr))
      marked[static_cast<std::size_t>(axis_index(m.x, xr, plot_cols))] = true;
  }
  return marked;
}

// The y axis: its range, ticks and a label for each row of the plot area.
struct YAxis {
  AxisRange range;
  AxisTicks ticks;
  std::vector<std::string> labels;  // one a row, from the top; most empty
  std::size_t label_width = 0;
};

YAxis y_axis(const Chart& chart, int rows, int columns) {
  std::vector<double> values = chart.y;
  values.insert(values.end(), chart.apart.begin(), chart.apart.end());
  AxisRange range = value_range(values, chart.y_title);
  if (reference_is_drawn(chart)) range = range_including(range, chart.reference->y, chart.y_title);
  const AxisTicks ticks = outer_ticks(range, rows / 5, chart.y_title);
  YAxis axis{range, ticks, std::vector<std::string>(static_cast<std::size_t>(rows)), 0};
  for (long k = axis.ticks.first; k <= axis.ticks.last; ++k) {
    const std::string text = axis.ticks.label(k);
    const int row = rows - 1 - axis_index(axis.ticks.value(k), range, rows);
    axis.labels[static_cast<std::size_t>(row)] = text;
    axis.label_width = std::max(axis.label_width, text.size());
  }
  // Labels, a blank and the axis leave at least kMinPlotColumns of plot.
  if (static_cast<int>(axis.label_width) > columns - 3 - kMinPlotColumns) {
    throw chart_error(chart.y_title,
                      "its tick labels are too wide for " + std::to_string(columns) + " columns");
  }
  return axis;
}

// The line of x tick labels, each centred under its tick when it fits.
std::string x_label_line(const AxisTicks& t, AxisRange xr, int offset, int plot_cols,
                         std::string_view title) {
  std::string line(static_cast<std::size_t>(offset + plot_cols), ' ');
  int free_from = 0;
  for (long k = t.first; k <= t.last; ++k) {
    const std::string text = t.label(k);
    const int len = static_cast<int>(text.size());
    if (len > static_cast<int>(line.size())) {
      throw chart_error(title, "its tick labels are too wide for " +
                                   std::to_string(line.size() + 1) + " columns");
    }
    const int centre = offset + axis_index(t.value(k), xr, plot_cols);
    const int start = std::clamp(centre - len / 2, 0, static_cast<int>(line.size()) - len);
    if (start < free_from) continue;
    line.replace(static_cast<std::size_t>(start), text.size(), text);
    free_from = start + len + 1;
  }
  trim_right(line);
  return line;
}

// The horizontal axis: ticks, and the band's stretch in its own glyphs.
std::string x_axis_line(const Chart& chart, const AxisTicks& t, AxisRange xr, int label_width,
                        int plot_cols, const Glyphs& g) {
  std::vector<bool> tick_at(static_cast<std::size_t>(plot_cols), false);
  for (long k = t.first; k <= t.last; ++k) {
    tick_at[static_cast<std::size_t>(axis_index(t.value(k), xr, plot_cols))] = true;
  }
  int band_from = plot_cols, band_to = -1;  // none
  if (band_is_drawn(chart) && chart.band->to >= xr.lo && chart.band->from <= xr.hi) {
    band_from = axis_index(chart.band->from, xr, plot_cols);
    band_to = axis_index(chart.band->to, xr, plot_cols);
  }
  std::string axis =
      std::string(static_cast<std::size_t>(label_width) + 1, ' ') + std::string(g.corner);
  for (int c = 0; c < plot_cols; ++c) {
    const bool in_band = c >= band_from && c <= band_to;
    const bool tick = tick_at[static_cast<std::size_t>(c)];
    axis += in_band ? (tick ? g.band_tick : g.band) : (tick ? g.tick_down : g.horizontal);
  }
  return axis;
}

// A legend: the glyph's run at `offset`, then the label, wrapped under
// its own start.
std::string legend_lines(int offset, std::string_view glyph, const std::string& label,
                         int columns) {
  std::string lead(static_cast<std::size_t>(offset), ' ');
  for (int i = 0; i < kLegendRun; ++i) lead += glyph;
  lead += " ";
  return wrapped(lead, label, offset + kLegendRun + 1, columns);
}

}  // namespace

std::string render_chart(const Chart& chart, const ChartStyle& style) {
  const int columns = std::max(style.columns, kMinColumns);
  const int rows = std::max(style.rows, kMinRows);
  const Glyphs& g = style.unicode ? kBox : kAscii;

  const YAxis ya = y_axis(chart, rows, columns);
  const int offset = static_cast<int>(ya.label_width) + 2;  // labels, blank, axis
  const int plot_cols = columns - 1 - offset;

  const AxisRange xr = value_range(chart.x, chart.x_title);
  const AxisTicks xt = inner_ticks(xr, plot_cols / 10, chart.x_title);
  const std::string x_labels = x_label_line(xt, xr, offset, plot_cols, chart.x_title);
  DotGrid grid(plot_cols, rows, style.unicode);
  draw_curve(grid, chart, xr, ya.range);
  draw_apart(grid, chart, xr, ya.range);
  const int reference_row =
      reference_is_drawn(chart)
          ? grid.cell_row(axis_index(chart.reference->y, ya.range, grid.dot_rows()))
          : -1;

  const std::vector<bool> marked = marked_columns(chart, xr, plot_cols);
  std::string out = wrapped("", chart.y_title, 0, columns);
  for (int r = 0; r < rows; ++r) {
    const std::string& label = ya.labels[static_cast<std::size_t>(r)];
    std::string line =
        display::pad_left(label, ya.label_width) + " " +
        std::string(label.empty() ? g.vertical : g.tick_left) +
        grid.row_text(r, r == reference_row ? g.reference : " ", marked, g.mark, g.apart);
    trim_right(line);
    out += line + "\n";
  }
  out += x_axis_line(chart, xt, xr, static_cast<int>(ya.label_width), plot_cols, g) + "\n";
  out += x_labels + "\n";
  const int title_start = std::clamp(offset + (plot_cols - characters(chart.x_title)) / 2, 0,
                                     std::max(0, columns - 1 - characters(chart.x_title)));
  out +=
      wrapped(std::string(static_cast<std::size_t>(title_start), ' '), chart.x_title, 0, columns);
  if (band_is_drawn(chart) && !chart.band->label.empty()) {
    out += legend_lines(offset, g.band, chart.band->label, columns);
  }
  if (reference_is_drawn(chart) && !chart.reference->label.empty()) {
    out += legend_lines(offset, g.reference, chart.reference->label, columns);
  }
  for (const ChartMark& m : chart.marks) {
    if (mark_is_drawn(m, xr) && !m.label.empty())
      out += legend_lines(offset, g.mark, m.label, columns);
  }
  if (apart_is_drawn(chart) && !chart.apart_label.empty()) {
    out += legend_lines(offset, g.apart, chart.apart_label, columns);
  }
  return out;
}

}  // namespace pictures
