// The plot area is a grid of dots (one per cell in ASCII, 2 x 4 per cell in
// braille); consecutive defined points are joined with Bresenham lines so a
// sparse sweep still reads as a curve.
#include "cli/plot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "display/real_format.h"
#include "display/text.h"

namespace cli {
namespace {

// Turns a set of points into chart lines from top to bottom. render_chart fixes the y scale first,
// because the widened y range decides the labels, their width decides where the plot area starts,
// and what is left is the width of the x scale. The curve then goes into a DotGrid, whose rows
// come back as text beside the y labels, followed by the axis, the x labels and the x title.
// Curve, ticks and labels are all placed by to_index, so they line up only while they are given
// the same ranges.
constexpr int kMinColumns = 40;
constexpr int kMinRows = 4;
constexpr int kMinPlotColumns = 10;
// Absorbs rounding in quotients and logarithms: 0.3 / 0.1 is just under 3 in doubles, and a bare
// floor would lose that tick.
constexpr double kTickSlack = 1e-9;

// Strings rather than chars, since each box-drawing glyph is several bytes of UTF-8.
struct Glyphs {
  std::string_view vertical, tick_left, corner, horizontal, tick_down;
};
constexpr Glyphs kAscii = {"|", "+", "+", "-", "+"};
constexpr Glyphs kBox = {"\u2502", "\u2524", "\u2514", "\u2500", "\u252c"};

// Bits of the braille dots, [column][row from the top] within a cell.
constexpr std::uint8_t kBrailleBit[2][4] = {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}};

struct Range {
  double lo, hi;
};

// Ticks at origin + k * step for first <= k <= last. The origin is 0 (ticks
// at round values) unless the range lies too far from 0 for whole-number
// multiples of its step.
struct Ticks {
  double origin, step;
  long first, last;
  int decimals;
  // Multiplying by k, rather than adding step repeatedly, keeps rounding errors from building up
  // along the axis.
  double value(long k) const { return origin + static_cast<double>(k) * step; }
};

// Below 2^53 (about 9e15), so a tick index converts to double exactly.
constexpr double kMaxTickIndex = 1e15;

// Rounds span / target up to 1, 2, 5 or 10 times a power of ten, so there are at most about
// `target` steps. A span of 10 with target 2 gives 5; with target 3, raw 3.33 also gives 5. `span`
// must be positive for the logarithm, and a target of 0, as from 4 rows / 5, counts as 1.
double nice_step(double span, int target) {
  const double raw = span / std::max(target, 1);
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double fraction = raw / magnitude;
  const double nice = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
  return nice * magnitude;
}

// Decimals needed to tell neighbouring ticks apart: 0.5 gives 1, 0.05 gives 2, and 5 gives 0. The
// slack keeps a power of ten whose logarithm falls just short from gaining a decimal.
int step_decimals(double step) {
  return std::max(0, static_cast<int>(-std::floor(std::log10(step) + kTickSlack)));
}

// The range must not have zero width, as to_index divides by it. No finite value gives 0 to 1, all
// zeros give -1 to 1, and a constant 3 gives 2.7 to 3.3.
Range finite_range(const std::vector<double>& values) {
  Range r{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  for (double v : values) {
    if (!std::isfinite(v)) continue;
    r.lo = std::min(r.lo, v);
    r.hi = std::max(r.hi, v);
  }
  if (r.lo > r.hi) return {0, 1};
  if (r.lo == r.hi) {
    const double pad = r.lo == 0 ? 1 : std::fabs(r.lo) * 0.1;
    return {r.lo - pad, r.hi + pad};
  }
  return r;
}

bool round_ticks_fit(Range range, double step) {
  return std::fabs(range.lo / step) < kMaxTickIndex && std::fabs(range.hi / step) < kMaxTickIndex;
}

// The two ends of `range` as ticks.
Ticks end_ticks(Range range) {
  const double span = range.hi - range.lo;
  return {range.lo, span, 0, 1, step_decimals(span)};
}

// Ticks inside `range`.
Ticks inner_ticks(Range range, int target) {
  const double step = nice_step(range.hi - range.lo, target);
  if (!round_ticks_fit(range, step)) return end_ticks(range);
  // The slack widens the range here, so an end that is a tick but for rounding keeps its tick. For
  // 0 to 10 and step 2, k runs from 0 to 5.
  return {0, step, static_cast<long>(std::ceil(range.lo / step - kTickSlack)),
          static_cast<long>(std::floor(range.hi / step + kTickSlack)), step_decimals(step)};
}

// Ticks whose first and last enclose `range`; the range is widened to them.
Ticks outer_ticks(Range& range, int target) {
  const double step = nice_step(range.hi - range.lo, target);
  if (!round_ticks_fit(range, step)) return end_ticks(range);
  // The slack has the opposite sign to that in inner_ticks: an end already on a tick must not gain
  // a further step through rounding. For 2.7 to 3.3 with target 2 the step is 0.5 and the range
  // becomes 2.5 to 3.5.
  Ticks t{0, step, static_cast<long>(std::floor(range.lo / step + kTickSlack)),
          static_cast<long>(std::ceil(range.hi / step - kTickSlack)), step_decimals(step)};
  // A single tick would leave the widened range with zero width.
  if (t.last == t.first) ++t.last;
  range = {t.value(t.first), t.value(t.last)};
  return t;
}

// Maps r.lo to 0 and r.hi to count - 1, rounding to the nearest: 2 in 0 to 10 over 55 columns is
// 10.8, so 11.
int to_index(double v, Range r, int count) {
  return static_cast<int>(std::lround((v - r.lo) / (r.hi - r.lo) * (count - 1)));
}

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
        bits_(static_cast<std::size_t>(cols) * rows, 0) {}
  int dot_cols() const { return cols_ * sx_; }
  int dot_rows() const { return rows_ * sy_; }

  // Dot (x, y), y counted from the bottom.
  void set(int x, int y) {
    if (x < 0 || y < 0 || x >= dot_cols() || y >= dot_rows()) return;
    // Rows are stored from the top but y counts from the bottom, so both the row and the dot
    // within it are flipped. With 10 braille rows, y = 5 falls in row 8, third dot from the top.
    const int row = rows_ - 1 - y / sy_;
    const int within = sy_ - 1 - y % sy_;
    bits_[static_cast<std::size_t>(row) * cols_ + x / sx_] |=
        sx_ == 1 ? 1 : kBrailleBit[x % sx_][within];
  }

  // Sets both end points. Both tests use the error from before the step, so one pass can move
  // diagonally: (0,0) to (2,1) sets (0,0), (1,1) and (2,1).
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

  std::string row_text(int row) const {
    std::string text;
    for (int c = 0; c < cols_; ++c) {
      const std::uint8_t bits = bits_[static_cast<std::size_t>(row) * cols_ + c];
      // An empty cell is a plain space in braille too, so that trim_right can remove it.
      if (bits == 0) {
        text += ' ';
      } else {
        text += sx_ == 1 ? std::string("*") : braille(bits);
      }
    }
    return text;
  }

 private:
  int cols_, rows_, sx_, sy_;
  std::vector<std::uint8_t> bits_;
};

void draw_curve(DotGrid& grid, const Chart& chart, Range xr, Range yr) {
  bool have_last = false;
  int last_x = 0, last_y = 0;
  for (std::size_t i = 0; i < chart.x.size() && i < chart.y.size(); ++i) {
    // Forgetting the last point stops a line from bridging the gap. Only y is tested; x must be
    // finite.
    if (!std::isfinite(chart.y[i])) {
      have_last = false;
      continue;
    }
    const int x = to_index(chart.x[i], xr, grid.dot_cols());
    const int y = to_index(chart.y[i], yr, grid.dot_rows());
    if (have_last) {
      grid.line(last_x, last_y, x, y);
    } else {
      // The first point after a gap is set by itself, so a lone defined value still shows.
      grid.set(x, y);
    }
    have_last = true;
    last_x = x;
    last_y = y;
  }
}

// The line of x tick labels, each centred under its tick when it fits.
std::string x_label_line(const Ticks& t, Range xr, int offset, int plot_cols) {
  std::string line(static_cast<std::size_t>(offset + plot_cols), ' ');
  int free_from = 0;
  for (long k = t.first; k <= t.last; ++k) {
    const std::string text = display::format_real(t.value(k), 0, t.decimals);
    const int len = static_cast<int>(text.size());
    const int centre = offset + to_index(t.value(k), xr, plot_cols);
    // Keeps end labels inside the line: in 59 characters, "100" centred at 58 would start at 57
    // and moves to 56.
    const int start = std::clamp(centre - len / 2, 0, static_cast<int>(line.size()) - len);
    // A label that would touch the previous one is dropped, though its tick stays on the axis.
    if (start < free_from) continue;
    line.replace(static_cast<std::size_t>(start), text.size(), text);
    free_from = start + len + 1;
  }
  trim_right(line);
  return line;
}

std::string fitted(const std::string& title, int columns) {
  return title.substr(0, static_cast<std::size_t>(columns - 1));
}

}  // namespace

std::string render_chart(const Chart& chart, const ChartStyle& style) {
  const int columns = std::max(style.columns, kMinColumns);
  const int rows = std::max(style.rows, kMinRows);
  const Glyphs& g = style.unicode ? kBox : kAscii;

  Range yr = finite_range(chart.y);
  // Widens yr, so this must come before yr places any label or point.
  const Ticks yt = outer_ticks(yr, rows / 5);
  std::vector<std::string> y_labels(static_cast<std::size_t>(rows));
  std::size_t label_width = 0;
  for (long k = yt.first; k <= yt.last; ++k) {
    const std::string text = display::format_real(yt.value(k), 0, yt.decimals);
    // to_index counts from the bottom, y_labels from the top. With 10 rows, 5 in 0 to 10 gives
    // index 5, so row 4.
    y_labels[static_cast<std::size_t>(rows - 1 - to_index(yt.value(k), yr, rows))] = text;
    label_width = std::max(label_width, text.size());
  }
  const int offset = static_cast<int>(label_width) + 2;  // labels, blank, axis
  const int plot_cols = std::max(columns - 1 - offset, kMinPlotColumns);

  const Range xr = finite_range(chart.x);
  // About one tick per ten columns. The x range is not widened, so the curve spans the full width.
  const Ticks xt = inner_ticks(xr, plot_cols / 10);
  DotGrid grid(plot_cols, rows, style.unicode);
  draw_curve(grid, chart, xr, yr);

  std::string out = fitted(chart.y_title, columns) + "\n";
  for (int r = 0; r < rows; ++r) {
    const std::string& label = y_labels[static_cast<std::size_t>(r)];
    std::string line = display::pad_left(label, label_width) + " " +
                       std::string(label.empty() ? g.vertical : g.tick_left) + grid.row_text(r);
    trim_right(line);
    out += line + "\n";
  }
  std::string axis = std::string(label_width + 1, ' ') + std::string(g.corner);
  // Ticks are marked per column before any text is made, because a column of the axis may be
  // several bytes.
  std::vector<bool> tick_at(static_cast<std::size_t>(plot_cols), false);
  for (long k = xt.first; k <= xt.last; ++k) {
    tick_at[static_cast<std::size_t>(to_index(xt.value(k), xr, plot_cols))] = true;
  }
  for (bool tick : tick_at) axis += tick ? g.tick_down : g.horizontal;
  out += axis + "\n";
  out += x_label_line(xt, xr, offset, plot_cols) + "\n";
  const int title_start =
      std::max(0, offset + (plot_cols - static_cast<int>(chart.x_title.size())) / 2);
  std::string x_line = std::string(static_cast<std::size_t>(title_start), ' ') + chart.x_title;
  out += fitted(x_line, columns) + "\n";
  return out;
}

}  // namespace cli
