// Layout from the top: title lines, legend rows, the plot area, x tick
// labels and the x title; the y tick labels' width sets the left margin.
// Curves are cut to the plot area in axis fractions (Liang-Barsky), so
// every coordinate written is finite and inside the page; a point inside
// the plot is written as given, not recomputed from a clipped segment.
#include "pictures/svg_chart.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "pictures/chart_axis.h"
#include "pictures/svg_document.h"

namespace pictures {
namespace {

// Renders a chart description into one SVG document. The axis ranges and ticks come first, because
// the legend needs the x range and the left margin needs the y labels; title and legend are then
// drawn to learn where the plot may start. Only with that Frame fixed are the bands, axes, marks
// and curves drawn, each appending to a shared string in painting order. Data reach the page in
// two steps, from values to axis fractions and from fractions to user units. Charts that cannot be
// laid out end in a chart_error.
constexpr double kWidth = kSvgChartWidthMm * kSvgChartUnitsPerMm;
constexpr double kHeight = kSvgChartHeightMm * kSvgChartUnitsPerMm;
constexpr double kMargin = 20;
constexpr double kHeadingFont = 16;
constexpr double kLineFont = 11;
constexpr double kTickFont = 11;
constexpr double kAxisTitleFont = 12;
constexpr double kTickLength = 5;
constexpr double kSwatch = 24;
constexpr double kMinPlotHeight = 120;
constexpr std::size_t kMaxLabel = 16;
constexpr int kXTicks = 8;
constexpr int kYTicks = 6;
constexpr std::array<std::string_view, 5> kCurveColours = {"#000000", "#1f4e9c", "#b22222",
                                                           "#2e7d32", "#6a3d9a"};
constexpr std::array<std::string_view, 3> kBandFills = {"#ebebeb", "#d4d4d4", "#bdbdbd"};
constexpr std::string_view kGridColour = "#a0a0a0";
constexpr std::string_view kDashes = "9 6";
constexpr std::string_view kMarkDashes = "2 3";
constexpr double kMarker = 5;  // side of a marker

// Colours repeat after five curves. Legend and plot both pass the curve's index in chart.curves,
// which keeps a swatch the colour of its curve even when unlabelled curves are left out of the
// legend.
std::string_view curve_colour(std::size_t i) {
  return kCurveColours[i % kCurveColours.size()];
}

std::string_view band_fill(std::size_t i) {
  return kBandFills[i % kBandFills.size()];
}

// Edges that are NaN or infinite mean there is no band to show, and such a band gets neither a
// rectangle nor a legend entry. Equal edges still count as drawn.
bool band_is_drawn(const SvgBand& b) {
  return std::isfinite(b.from) && std::isfinite(b.to) && b.from <= b.to;
}

// The plot area in user units, and the two axes.
struct Frame {
  double left, top, right, bottom;
  AxisRange xr, yr;
  double x_at(double fraction) const { return left + fraction * (right - left); }
  // Page y grows downwards, so fraction 0 is the bottom: with top 100 and bottom 500, 0.25 gives
  // 400.
  double y_at(double fraction) const { return bottom - fraction * (bottom - top); }
};

AxisRange y_range(const SvgChart& chart) {
  std::vector<double> values;
  for (const SvgCurve& c : chart.curves) values.insert(values.end(), c.y.begin(), c.y.end());
  // A limit that is set but not finite is treated as not set.
  const bool has_min = chart.y_min && std::isfinite(*chart.y_min);
  const bool has_max = chart.y_max && std::isfinite(*chart.y_max);
  // With both limits given the curves' values play no part in the range; whatever lies outside is
  // cut when the curves are drawn.
  if (has_min && has_max) {
    if (!(*chart.y_min < *chart.y_max)) {
      throw chart_error(chart.y_title, "its lower limit is not below its upper limit");
    }
    return value_range({*chart.y_min, *chart.y_max}, chart.y_title);
  }
  AxisRange r = value_range(values, chart.y_title);
  if (has_min) r.lo = *chart.y_min;
  if (has_max) r.hi = *chart.y_max;
  if (r.lo < r.hi) return value_range({r.lo, r.hi}, chart.y_title);  // checks the span
  // One given limit can lie beyond all the data, for example y_min 5 over values up to 3, which
  // leaves lo above hi. The range is then built from that limit alone.
  return value_range({has_min ? *chart.y_min : *chart.y_max}, chart.y_title);
}

// All curves share one x axis, and an x counts here even where its y is undefined, so a gap at the
// end of a curve does not shorten the axis.
AxisRange x_range(const SvgChart& chart) {
  std::vector<double> values;
  for (const SvgCurve& c : chart.curves) values.insert(values.end(), c.x.begin(), c.x.end());
  return value_range(values, chart.x_title);
}

// The widest y label sets the left margin, so an overlong label would eat into the plot; it is
// refused before anything is laid out.
void check_labels(const AxisTicks& t, std::string_view title) {
  for (long k = t.first; k <= t.last; ++k) {
    if (t.label(k).size() > kMaxLabel) {
      throw chart_error(
          title, "its tick labels are longer than " + std::to_string(kMaxLabel) + " characters");
    }
  }
}

// The title lines from the top of the page; returns the y below them.
double draw_title(const SvgChart& chart, std::string& body) {
  double y = 6;
  for (std::size_t i = 0; i < chart.title.size(); ++i) {
    const double font =
        font_to_fit(chart.title[i], i == 0 ? kHeadingFont : kLineFont, kWidth - 2 * kMargin);
    // Advances by the font really used, so a line set smaller also takes less height. Two lines at
    // the full 16 and 11 have baselines at 27.6 and 42.45. The value returned is the last
    // baseline, or 6 without a title.
    y += font * 1.35;
    body += svg_text(kWidth / 2, y, chart.title[i], font, "middle")
                .set("font-weight", i == 0 ? "bold" : "normal")
                .str();
  }
  return y;
}

struct LegendEntry {
  std::string swatch;  // element drawn at the origin, moved into place
  std::string label;
};

// A hollow square marker centred on (x, y).
SvgElement marker(double x, double y, std::string_view colour) {
  return svg_rect(x - kMarker / 2, y - kMarker / 2, kMarker, kMarker, "none", colour, 1.2);
}

bool mark_is_drawn(const SvgMark& m, AxisRange xr) {
  return std::isfinite(m.x) && m.x >= xr.lo && m.x <= xr.hi;
}

// Entries come in the order curves, marks, bands, and anything without a label is left out.
// Swatches are drawn relative to the label's baseline, so the negative y values lift them to the
// middle of the text.
std::vector<LegendEntry> legend_entries(const SvgChart& chart, AxisRange xr) {
  std::vector<LegendEntry> entries;
  for (std::size_t i = 0; i < chart.curves.size(); ++i) {
    const SvgCurve& c = chart.curves[i];
    if (c.label.empty()) continue;
    if (c.stroke == SvgStroke::kMarkers) {
      entries.push_back({marker(kSwatch / 2, -4, curve_colour(i)).str(), c.label});
      continue;
    }
    SvgElement line = svg_line(0, -4, kSwatch, -4, curve_colour(i), 2);
    if (c.stroke == SvgStroke::kDashed) line.set("stroke-dasharray", kDashes);
    entries.push_back({line.str(), c.label});
  }
  for (const SvgMark& m : chart.marks) {
    // The same test as in draw_marks, so the legend does not name a mark that is off the axis.
    if (m.label.empty() || !mark_is_drawn(m, xr)) continue;
    entries.push_back({svg_line(kSwatch / 2, -11, kSwatch / 2, 2, "#000000", 1.5)
                           .set("stroke-dasharray", kMarkDashes)
                           .str(),
                       m.label});
  }
  for (std::size_t i = 0; i < chart.bands.size(); ++i) {
    if (chart.bands[i].label.empty() || !band_is_drawn(chart.bands[i])) continue;
    entries.push_back(
        {svg_rect(0, -9, kSwatch, 10, band_fill(i), "#808080", 0.5).str(), chart.bands[i].label});
  }
  return entries;
}

// Legend rows from `y` down, wrapped at the page's width; returns the y below.
double draw_legend(const SvgChart& chart, AxisRange xr, double y, std::string& body) {
  const std::vector<LegendEntry> entries = legend_entries(chart, xr);
  if (entries.empty()) return y;
  y += kLineFont * 1.6;
  double x = kMargin;
  for (const LegendEntry& e : entries) {
    const double width = kSwatch + 6 + text_width(e.label, kLineFont);
    // The first entry of a row is never wrapped: a label wider than the page would not fit on the
    // next row either, and wrapping it would only leave an empty row.
    if (x > kMargin && x + width > kWidth - kMargin) {
      x = kMargin;
      y += kLineFont * 1.5;
    }
    SvgElement group("g");
    group.set("transform", "translate(" + svg_number(x) + "," + svg_number(y) + ")");
    group.child(e.swatch).child(svg_text(kSwatch + 6, 0, e.label, kLineFont).str());
    body += group.str();
    // A label 100 units wide makes an entry of 24 + 6 + 100 = 130, so after one at x 20 the next
    // starts at 168.
    x += width + 18;
  }
  return y;
}

// Later bands are painted over earlier ones with opaque fills, so a caller with nested bands must
// list the widest first, as response_svg_chart does with 2:1 before 1.5:1.
void draw_bands(const SvgChart& chart, const Frame& f, std::string& body) {
  for (std::size_t i = 0; i < chart.bands.size(); ++i) {
    const SvgBand& b = chart.bands[i];
    if (!band_is_drawn(b) || b.to < f.xr.lo || b.from > f.xr.hi) continue;
    const double x0 = f.x_at(axis_fraction(b.from, f.xr));
    const double x1 = f.x_at(axis_fraction(b.to, f.xr));
    body += svg_rect(x0, f.top, x1 - x0, f.bottom - f.top, band_fill(i))
                .set("class", "band-" + std::to_string(i))
                .str();
  }
}

void draw_x_axis(const SvgChart& chart, const AxisTicks& t, const Frame& f, std::string& body) {
  // Far enough left that the first label is always written.
  double free_from = -1e9;
  for (long k = t.first; k <= t.last; ++k) {
    const double x = f.x_at(axis_fraction(t.value(k), f.xr));
    body += svg_line(x, f.top, x, f.bottom, kGridColour, 0.6).set("class", "x-grid").str();
    body += svg_line(x, f.bottom, x, f.bottom + kTickLength, "#000000", 1).str();
    const std::string label = t.label(k);
    const double half = text_width(label, kTickFont) / 2;
    // Only the text is dropped; the grid line and tick above are already written. A label 30 wide
    // centred on 200 ends at 215, so the next must start at 221 or later.
    if (x - half < free_from) continue;  // would run into the label before
    body += svg_text(x, f.bottom + kTickLength + kTickFont + 2, label, kTickFont, "middle")
                .set("class", "x-tick")
                .str();
    free_from = x + half + 6;
  }
  body +=
      svg_text((f.left + f.right) / 2, kHeight - 12, chart.x_title, kAxisTitleFont, "middle").str();
}

void draw_y_axis(const SvgChart& chart, const AxisTicks& t, const Frame& f, std::string& body) {
  for (long k = t.first; k <= t.last; ++k) {
    const double y = f.y_at(axis_fraction(t.value(k), f.yr));
    body += svg_line(f.left, y, f.right, y, kGridColour, 0.6).set("class", "y-grid").str();
    body += svg_line(f.left - kTickLength, y, f.left, y, "#000000", 1).str();
    // The baseline sits 0.35 of the font below the tick's height, which centres the digits on the
    // grid line.
    body += svg_text(f.left - kTickLength - 3, y + kTickFont * 0.35, t.label(k), kTickFont, "end")
                .set("class", "y-tick")
                .str();
  }
  const double x = kMargin, y = (f.top + f.bottom) / 2;
  body +=
      svg_text(0, 0, chart.y_title, kAxisTitleFont, "middle")
          .set("transform", "translate(" + svg_number(x) + "," + svg_number(y) + ") rotate(-90)")
          .str();
}

// Cuts the segment a-b to the unit square; false when nothing is left.
bool clip_to_unit(SvgPoint a, SvgPoint b, double& t0, double& t1) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x, 1 - a.x, a.y, 1 - a.y};
  t0 = 0;
  t1 = 1;
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this edge: it is either wholly beyond it or not limited by it,
    // and dividing by p would fail.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    // A negative p means the segment is entering across this edge, which can only raise t0; a
    // positive one means it is leaving, which can only lower t1.
    if (p[i] < 0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
  }
  return true;
}

bool inside_unit(SvgPoint p) {
  return p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1;
}

// The visible pieces of one run of defined points, in axis fractions.
void add_visible_pieces(const std::vector<SvgPoint>& run,
                        std::vector<std::vector<SvgPoint>>& pieces) {
  if (run.size() == 1) {
    if (inside_unit(run[0])) pieces.push_back(run);
    return;
  }
  // Starts false for each run, so the first visible segment opens a new piece and never joins the
  // one left by the run before.
  bool open = false;  // the last piece ends at the current segment's start
  for (std::size_t i = 0; i + 1 < run.size(); ++i) {
    const SvgPoint a = run[i], b = run[i + 1];
    double t0 = 0, t1 = 1;
    if (!clip_to_unit(a, b, t0, t1)) {
      open = false;
      continue;
    }
    const auto at = [&](double t) {
      return SvgPoint{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    };
    // t0 and t1 start as exactly 0 and 1 and change only when an edge cuts, so the equality tests
    // tell an uncut end from a cut one. Heights 0.5, 1.5, 0.5 give two pieces: the first stops at
    // the top edge with t1 = 0.5, which clears `open`, and the second starts there with t0 = 0.5.
    if (!open || t0 > 0) pieces.push_back({t0 == 0 ? a : at(t0)});
    pieces.back().push_back(t1 == 1 ? b : at(t1));
    open = t1 == 1;
  }
}

std::vector<std::vector<SvgPoint>> visible_pieces(const SvgCurve& c, const Frame& f) {
  std::vector<std::vector<SvgPoint>> pieces;
  std::vector<SvgPoint> run;
  for (std::size_t i = 0; i < c.x.size() && i < c.y.size(); ++i) {
    if (std::isfinite(c.x[i]) && std::isfinite(c.y[i])) {
      run.push_back({axis_position(c.x[i], f.xr), axis_position(c.y[i], f.yr)});
      continue;
    }
    // An undefined point ends the run, so the curve shows a gap there and no line bridges it.
    if (!run.empty()) add_visible_pieces(run, pieces);
    run.clear();
  }
  // The loop closes a run only at an undefined point, so one that reaches the end of the data is
  // handed over here.
  if (!run.empty()) add_visible_pieces(run, pieces);
  return pieces;
}

// Each point of curve i inside the plot as a marker.
void draw_markers(const SvgCurve& c, std::size_t i, const Frame& f, std::string& body) {
  for (std::size_t k = 0; k < c.x.size() && k < c.y.size(); ++k) {
    if (!std::isfinite(c.x[k]) || !std::isfinite(c.y[k])) continue;
    const SvgPoint p{axis_position(c.x[k], f.xr), axis_position(c.y[k], f.yr)};
    if (!inside_unit(p)) continue;
    body += marker(f.x_at(p.x), f.y_at(p.y), curve_colour(i))
                .set("class", "curve-" + std::to_string(i))
                .str();
  }
}

void draw_marks(const SvgChart& chart, const Frame& f, std::string& body) {
  for (std::size_t i = 0; i < chart.marks.size(); ++i) {
    if (!mark_is_drawn(chart.marks[i], f.xr)) continue;
    const double x = f.x_at(axis_fraction(chart.marks[i].x, f.xr));
    body += svg_line(x, f.top, x, f.bottom, "#000000", 1.5)
                .set("stroke-dasharray", kMarkDashes)
                .set("class", "mark-" + std::to_string(i))
                .str();
  }
}

void draw_curves(const SvgChart& chart, const Frame& f, std::string& body) {
  for (std::size_t i = 0; i < chart.curves.size(); ++i) {
    const std::string cls = "curve-" + std::to_string(i);
    if (chart.curves[i].stroke == SvgStroke::kMarkers) {
      draw_markers(chart.curves[i], i, f, body);
      continue;
    }
    // Taken by value because the next line converts the points in place from fractions to user
    // units.
    for (std::vector<SvgPoint> piece : visible_pieces(chart.curves[i], f)) {
      for (SvgPoint& p : piece) p = {f.x_at(p.x), f.y_at(p.y)};
      // A defined point between two undefined ones gives a piece of one point, which a polyline
      // would not show, so it becomes a dot.
      if (piece.size() == 1) {
        body += SvgElement("circle")
                    .set("class", cls)
                    .set("cx", piece[0].x)
                    .set("cy", piece[0].y)
                    .set("r", 2.0)
                    .set("fill", curve_colour(i))
                    .str();
        continue;
      }
      SvgElement line("polyline");
      line.set("class", cls).set("points", svg_points(piece)).set("fill", "none");
      line.set("stroke", curve_colour(i)).set("stroke-width", 2.0).set("stroke-linejoin", "round");
      if (chart.curves[i].stroke == SvgStroke::kDashed) line.set("stroke-dasharray", kDashes);
      body += line.str();
    }
  }
}

}  // namespace

std::string render_svg_chart(const SvgChart& chart) {
  Frame f{};
  f.xr = x_range(chart);
  const AxisTicks xt = inner_ticks(f.xr, kXTicks, chart.x_title);
  check_labels(xt, chart.x_title);
  f.yr = y_range(chart);
  const AxisTicks yt = outer_ticks(f.yr, kYTicks, chart.y_title);
  check_labels(yt, chart.y_title);

  std::string head;
  // Both calls write into `head` while measuring: the legend starts from the title's last
  // baseline, and its own last baseline sets the top of the plot.
  const double below_title = draw_title(chart, head);
  const double below_legend = draw_legend(chart, f.xr, below_title, head);
  double label_width = 0;
  for (long k = yt.first; k <= yt.last; ++k) {
    label_width = std::max(label_width, text_width(yt.label(k), kTickFont));
  }
  // Adds up to 48 plus the widest y label. draw_y_axis ends its labels 8 units left of the axis,
  // so these sums and its offsets must change together.
  f.left = kMargin + kAxisTitleFont + 8 + label_width + kTickLength + 3;
  f.right = kWidth - kMargin;
  f.top = below_legend + 14;
  // Leaves 56 units below the plot: tick label baselines fall 38 above the page's foot and the x
  // title's 12 above it.
  f.bottom = kHeight - 2 * kMargin - kTickFont - kTickLength;
  if (f.bottom - f.top < kMinPlotHeight) {
    throw chart_error(chart.y_title, "too many title and legend lines leave no room for the plot");
  }

  std::string body;
  // Painting order matters, as later elements cover earlier ones: bands lie under the grid, marks
  // and curves above it, and the border comes last so that nothing drawn in the plot hides it.
  draw_bands(chart, f, body);
  draw_x_axis(chart, xt, f, body);
  draw_y_axis(chart, yt, f, body);
  draw_marks(chart, f, body);
  draw_curves(chart, f, body);
  body += svg_rect(f.left, f.top, f.right - f.left, f.bottom - f.top, "none", "#000000", 1)
              .set("id", "plot-area")
              .str();
  const std::string name = chart.title.empty() ? chart.y_title : chart.title.front();
  return svg_document(kSvgChartWidthMm, kSvgChartHeightMm, kWidth, kHeight, name, body + head);
}

}  // namespace pictures
