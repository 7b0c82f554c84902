// Line weights follow drawing practice: outlines 0.35 mm, dimension and
// extension lines 0.18 mm, arrowheads 2 mm long.
#include "pictures/drawing_parts.h"

#include <algorithm>
#include <cmath>

namespace pictures {
namespace {

// Builds the pieces of a drawing as SVG fragments, returned as strings for the caller to join,
// with y growing down the page. Dimension lines, extension lines and their arrowheads are worked
// out from two end points, and a line of no length gives an empty string. Callouts take two steps:
// callout_column sorts them by height, then spread_callouts settles the baselines. Both use the
// same centring offset, so a leader meets the middle of its text's first line.
constexpr double kThin = 0.18;
constexpr double kArrowLength = 2.0;
constexpr double kArrowHalfWidth = 0.6;
constexpr double kExtensionOvershoot = 1.5;
constexpr double kSeries[] = {1, 2, 2.5, 5, 10};

// A filled arrowhead with its tip at `tip`, pointing along (dx, dy) (unit).
std::string arrowhead(SvgPoint tip, double dx, double dy) {
  const SvgPoint base{tip.x - dx * kArrowLength, tip.y - dy * kArrowLength};
  // (-dy, dx) is the direction turned by a quarter, which puts the back corners 0.6 mm either side
  // of the shaft. The sizes hold only while (dx, dy) has length 1.
  const std::vector<SvgPoint> points = {
      tip,
      {base.x - dy * kArrowHalfWidth, base.y + dx * kArrowHalfWidth},
      {base.x + dy * kArrowHalfWidth, base.y - dx * kArrowHalfWidth}};
  return SvgElement("polygon").set("points", svg_points(points)).set("fill", "#000000").str();
}

std::string thin_line(SvgPoint a, SvgPoint b) {
  return svg_line(a.x, a.y, b.x, b.y, "#000000", kThin).str();
}

// Baseline offset that centres a line of text of `pitch` on a height.
double centring(double pitch) {
  return pitch * 0.3;
}

}  // namespace

std::string DrawingScale::text() const {
  if (denominator >= 1) return "1:" + svg_number(denominator);
  return svg_number(1 / denominator) + ":1";
}

DrawingScale scale_to_fit(double real_mm, double paper_mm) {
  // 3000 mm on 137 mm gives raw 21.9 and power 10. Denominators 10 and 20 fail, since 20 * 137 =
  // 2740, and 25 * 137 = 3425 is enough, so the result is 1:25.
  const double raw = real_mm / paper_mm;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : kSeries) {
    // The tolerance lets an exact fit, such as 2740 mm at 1:20, pass even if rounding leaves the
    // product a hair low.
    if (m * power * paper_mm >= real_mm * (1 - 1e-12)) return {m * power};
  }
  return {10 * power};
}

std::string dimension_line(SvgPoint from, SvgPoint to, const std::string& text, double font) {
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  // Written as a negation so that a NaN length stops here too, before the divisions.
  if (!(length > 0)) return "";
  const double dx = (to.x - from.x) / length, dy = (to.y - from.y) / length;
  std::string out = thin_line(from, to);
  out += arrowhead(from, -dx, -dy) + arrowhead(to, dx, dy);
  const SvgPoint mid{(from.x + to.x) / 2, (from.y + to.y) / 2};
  if (std::fabs(dx) < std::fabs(dy)) {  // vertical: text reads upwards, left of the line
    // The text is placed at the origin and the transform moves it, so that it turns about its own
    // middle and not about the page's corner.
    const std::string place =
        "translate(" + svg_number(mid.x - 1.2) + "," + svg_number(mid.y) + ") rotate(-90)";
    out += svg_text(0, 0, text, font, "middle").set("transform", place).str();
  } else {
    out += svg_text(mid.x, mid.y + font + 0.6, text, font, "middle").str();
  }
  return out;
}

std::string extension_line(SvgPoint from, SvgPoint to) {
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  if (!(length > 0)) return "";
  // A 10 mm line is stretched by 11.5 / 10 = 1.15, ending 1.5 mm past `to`.
  const double grow = (length + kExtensionOvershoot) / length;
  return thin_line(from, {from.x + (to.x - from.x) * grow, from.y + (to.y - from.y) * grow});
}

std::vector<double> spread_callouts(const std::vector<Callout>& callouts, double line_pitch,
                                    double top, double bottom) {
  const std::size_t n = callouts.size();
  std::vector<double> y(n);
  const auto extra = [&](std::size_t i) {
    // Height of the lines below the first. An empty callout counts as one line, which also keeps
    // the unsigned subtraction from wrapping.
    return static_cast<double>(std::max<std::size_t>(callouts[i].lines.size(), 1) - 1) * line_pitch;
  };
  const auto forward = [&](bool from_desired) {
    for (std::size_t i = 0; i < n; ++i) {
      if (from_desired) y[i] = callouts[i].anchor.y - extra(i) / 2 + centring(line_pitch);
      y[i] = std::max(y[i], top);
      if (i > 0) y[i] = std::max(y[i], y[i - 1] + extra(i - 1) + line_pitch);
    }
  };
  // Downward pass: each callout takes its own height or is pushed below the one before. With pitch
  // 4, a two-line callout at 50 gets 50 - 2 + 1.2 = 49.2, and the next, at 51, is pushed from 52.2
  // to 57.2.
  forward(true);
  // Upward pass from the last: baselines of 100.2, 104.2 and 108.2 with bottom 100 become 92, 96
  // and 100. A long list may be lifted above `top` here, which the next pass undoes.
  for (std::size_t i = n; i-- > 0;) {
    const double limit = i + 1 < n ? y[i + 1] - extra(i) - line_pitch : bottom - extra(i);
    y[i] = std::min(y[i], limit);
  }
  forward(false);  // when they do not all fit, keep them apart and let the last run over
  return y;
}

std::string callout_column(std::vector<Callout> callouts, double text_x, double font, double top,
                           double bottom) {
  if (callouts.empty()) return "";
  // The spreading keeps the order it is given, so sorting by anchor height first keeps leaders
  // from crossing needlessly; equal heights stay in the caller's order.
  std::stable_sort(callouts.begin(), callouts.end(),
                   [](const Callout& a, const Callout& b) { return a.anchor.y < b.anchor.y; });
  const double pitch = font * 1.35;
  const std::vector<double> baselines = spread_callouts(callouts, pitch, top, bottom);
  // The topmost callout decides the side for the whole column, so all anchors should lie on one
  // side of text_x.
  const bool rightwards = callouts.front().anchor.x < text_x;
  const double side = rightwards ? 1 : -1;
  std::string out;
  for (std::size_t i = 0; i < callouts.size(); ++i) {
    const Callout& c = callouts[i];
    const double level = baselines[i] - centring(pitch);
    const std::vector<SvgPoint> leader = {
        c.anchor, {text_x - side * 3, level}, {text_x - side * 0.8, level}};
    out += SvgElement("polyline")
               .set("points", svg_points(leader))
               .set("fill", "none")
               .set("stroke", "#000000")
               .set("stroke-width", kThin, 3)
               .str();
    for (std::size_t k = 0; k < c.lines.size(); ++k) {
      out += svg_text(text_x, baselines[i] + static_cast<double>(k) * pitch, c.lines[k], font,
                      rightwards ? "start" : "end")
                 .str();
    }
  }
  return out;
}

}  // namespace pictures
