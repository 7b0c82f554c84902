// SVG charts read back as well-formed XML, and what they plot can be read
// off them as a reader of the printed chart would: each point of a polyline,
// taken back through the tick labels' positions, is the data point it was
// drawn for. Gaps, clipping at given y limits, bands, dashes and refusals.
#include "pictures/svg_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "pictures/chart_axis.h"
#include "tests/support/xml_reader.h"

namespace pictures {
namespace {

using testutil::for_each_element;
using testutil::read_xml;
using testutil::XmlElement;

// A missing attribute fails the test here, and the NaN handed back then fails any EXPECT_NEAR made
// with it. std::stod reads the leading number and ignores what follows it.
double number(const XmlElement& e, const char* attribute) {
  const std::string* text = e.attribute(attribute);
  if (text == nullptr) {
    ADD_FAILURE() << e.name << " has no " << attribute;
    return std::nan("");
  }
  return std::stod(*text);
}

// The whole class attribute must equal cls, so an element carrying several classes would not
// match. The pointers lead into root, which has to outlive the result.
std::vector<const XmlElement*> with_class(const XmlElement& root, const std::string& cls) {
  std::vector<const XmlElement*> found;
  for_each_element(root, [&](const XmlElement& e) {
    if (e.attribute("class") != nullptr && *e.attribute("class") == cls) found.push_back(&e);
  });
  return found;
}

// Returns nullptr when no element has the id; with duplicates the one visited last wins.
const XmlElement* with_id(const XmlElement& root, const std::string& id) {
  const XmlElement* found = nullptr;
  for_each_element(root, [&](const XmlElement& e) {
    if (e.attribute("id") != nullptr && *e.attribute("id") == id) found = &e;
  });
  return found;
}

// A linear map from drawing units back to values, fixed by two ticks.
struct Inverse {
  // Two reference points, each a position in drawing units with the value read there; px0 and px1
  // must differ, or value() divides by zero. With px0 = 100, v0 = 0, px1 = 300, v1 = 50,
  // value(200) is 25 and per_px() is 0.25.
  double px0, v0, px1, v1;
  double value(double px) const { return v0 + (px - px0) * (v1 - v0) / (px1 - px0); }
  // Taken without sign because y positions grow downwards while values grow upwards, and a
  // tolerance must not be negative.
  double per_px() const { return std::fabs((v1 - v0) / (px1 - px0)); }
};

// The x axis from the labels' positions (each centred on its tick).
Inverse x_inverse(const XmlElement& root) {
  const auto labels = with_class(root, "x-tick");
  EXPECT_GE(labels.size(), 2u);
  // EXPECT_GE records a failure but does not stop, so this return keeps front() and back() from
  // being called on an empty list. The four numbers make a map that gives back its input.
  if (labels.size() < 2) return {0, 0, 1, 1};
  // The first and last labels lie farthest apart, which keeps the effect of their rounded
  // positions on the slope smallest.
  return {number(*labels.front(), "x"), std::stod(labels.front()->text),
          number(*labels.back(), "x"), std::stod(labels.back()->text)};
}

// The y axis from the grid lines and the labels beside them.
Inverse y_inverse(const XmlElement& root) {
  // Positions come from the lines and values from the labels, paired by order alone, so the two
  // lists must have the same length and run the same way.
  const auto grid = with_class(root, "y-grid");
  const auto labels = with_class(root, "y-tick");
  EXPECT_EQ(grid.size(), labels.size());
  EXPECT_GE(grid.size(), 2u);
  if (grid.size() < 2 || grid.size() != labels.size()) return {0, 0, 1, 1};
  return {number(*grid.front(), "y1"), std::stod(labels.front()->text), number(*grid.back(), "y1"),
          std::stod(labels.back()->text)};
}

struct Point {
  double x, y;
};

// Reads the "x,y x,y" form that svg_points writes: blanks part the points and a comma parts the
// coordinates. The element must have a points attribute, as it is dereferenced unchecked.
std::vector<Point> points_of(const XmlElement& polyline) {
  std::vector<Point> out;
  std::istringstream in(*polyline.attribute("points"));
  std::string pair;
  while (in >> pair) {
    const std::size_t comma = pair.find(',');
    out.push_back({std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1))});
  }
  return out;
}

// The base chart that several tests copy and alter: 41 finite points with x from 0.1 to 99.9 and y
// between 18 and 24. Tests that blank points by index rely on this count.
SvgChart efficiency_chart() {
  SvgChart c;
  c.title = {"Radiating efficiency against coil height", "height 3.00 m, freq 7.00 MHz"};
  c.x_title = "Coil height (%)";
  c.y_title = "Radiating efficiency (%)";
  SvgCurve curve;
  for (int i = 0; i <= 40; ++i) {
    const double k = 0.1 + i * 2.495;
    curve.x.push_back(k);
    curve.y.push_back(18 + 6 * std::sin(k / 35));  // any smooth curve will do
  }
  curve.label = "efficiency";
  c.curves.push_back(curve);
  return c;
}

TEST(SvgChart, PlottedPointsMapBackToTheData) {
  const SvgChart chart = efficiency_chart();
  const XmlElement root = read_xml(render_svg_chart(chart));
  const Inverse xi = x_inverse(root), yi = y_inverse(root);
  const auto lines = with_class(root, "curve-0");
  // Without gaps or limits the curve must come out as one piece; several pieces would break the
  // match by index below.
  ASSERT_EQ(lines.size(), 1u);
  const std::vector<Point> points = points_of(*lines[0]);
  const SvgCurve& data = chart.curves[0];
  // Stops the test on a mismatch, since the loop uses the same index in both lists.
  ASSERT_EQ(points.size(), data.x.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    SCOPED_TRACE(i);
    // Coordinates carry two decimals: a point is within 0.02 of a unit.
    EXPECT_NEAR(xi.value(points[i].x), data.x[i], 0.02 * xi.per_px());
    // The tick positions behind the inverse are rounded as well as the point itself, so the
    // tolerance is wider than the 0.005 one rounding can cost. Scaling by per_px() turns drawing
    // units into units of the axis.
    EXPECT_NEAR(yi.value(points[i].y), data.y[i], 0.02 * yi.per_px());
  }
}

TEST(SvgChart, PrintsAtAFixedSizeWithAxesAndTitles) {
  const XmlElement root = read_xml(render_svg_chart(efficiency_chart()));
  EXPECT_EQ(*root.attribute("width"), "180mm");
  EXPECT_EQ(*root.attribute("height"), "120mm");
  // 180 mm and 120 mm at 4 units a millimetre give 720 by 480.
  EXPECT_EQ(*root.attribute("viewBox"), "0 0 720 480");
  const XmlElement* plot = with_id(root, "plot-area");
  ASSERT_NE(plot, nullptr);
  // An unfilled frame cannot hide the grid, bands or curves, whatever order they are drawn in.
  EXPECT_EQ(*plot->attribute("fill"), "none");
  std::vector<std::string> texts;
  for_each_element(root, [&](const XmlElement& e) {
    if (e.name == "text") texts.push_back(e.text);
  });
  for (const char* expected :
       {"Radiating efficiency against coil height", "height 3.00 m, freq 7.00 MHz",
        "Coil height (%)", "Radiating efficiency (%)", "efficiency"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
  }
  // Round ticks: the y labels step by 1, 2 or 5 times a power of ten.
  const auto y_labels = with_class(root, "y-tick");
  ASSERT_GE(y_labels.size(), 3u);
  const double step = std::stod(y_labels[1]->text) - std::stod(y_labels[0]->text);
  // Divides the step by the power of ten at or below it: a step of 0.5 has floor(log10) = -1, so
  // 0.5 / 0.1 gives 5. The comparisons allow 1e-9 because these divisions are not exact.
  const double mantissa = std::fabs(step) / std::pow(10.0, std::floor(std::log10(std::fabs(step))));
  EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
              std::fabs(mantissa - 5) < 1e-9)
      << step;
}

TEST(SvgChart, GapsSplitTheCurveAndALonePointIsADot) {
  SvgChart chart = efficiency_chart();
  SvgCurve& c = chart.curves[0];
  const double nan = std::nan("");
  c.y[10] = nan;  // 0-9 | 11-29 | 31 alone | 33-40
  c.y[30] = nan;
  c.y[32] = nan;
  const XmlElement root = read_xml(render_svg_chart(chart));
  std::vector<std::size_t> sizes;
  int dots = 0;
  for (const XmlElement* e : with_class(root, "curve-0")) {
    if (e->name == "polyline") sizes.push_back(points_of(*e).size());
    // The comparison counts as 1 for a circle and 0 otherwise.
    dots += e->name == "circle";
  }
  // Compares the order of the pieces as well as their lengths: indices 0-9 are 10 points, 11-29
  // are 19 and 33-40 are 8.
  EXPECT_EQ(sizes, (std::vector<std::size_t>{10, 19, 8}));
  EXPECT_EQ(dots, 1);
}

TEST(SvgChart, CurvesAreCutAtGivenLimits) {
  SvgChart chart;
  chart.x_title = "Frequency (MHz)";
  chart.y_title = "SWR";
  SvgCurve swr;
  for (int i = 0; i <= 100; ++i) {
    const double f = 6.9 + i * 0.002;
    swr.x.push_back(f);
    swr.y.push_back(1 + 4000 * (f - 7) * (f - 7));  // 41 at the ends
  }
  // Index 50 is f = 7.000, the bottom of the dip, so the curve must also be cut on both sides of
  // it. Multiplying this value by 2 already overflows a double, so the cut has to be found without
  // that.
  swr.y[50] = std::numeric_limits<double>::max();  // a spike far off the page
  chart.curves.push_back(swr);
  chart.y_min = 1;
  chart.y_max = 5;
  const XmlElement root = read_xml(render_svg_chart(chart));
  const XmlElement& plot = *with_id(root, "plot-area");
  const double left = number(plot, "x"), top = number(plot, "y");
  const double right = left + number(plot, "width"), bottom = top + number(plot, "height");
  const Inverse xi = x_inverse(root), yi = y_inverse(root);
  // Limits of 1 and 5 are expected to be ticks already, so rounding outwards leaves them alone and
  // the plot's edges read exactly as given.
  EXPECT_NEAR(yi.value(top), 5, 1e-6);
  EXPECT_NEAR(yi.value(bottom), 1, 1e-6);
  int inside = 0;
  for (const XmlElement* line : with_class(root, "curve-0")) {
    for (const Point& p : points_of(*line)) {
      // The 0.01 leaves room for coordinates rounded to two decimals.
      EXPECT_GE(p.x, left - 0.01);
      EXPECT_LE(p.x, right + 0.01);
      EXPECT_GE(p.y, top - 0.01);
      EXPECT_LE(p.y, bottom + 0.01);
      // On the curve: a data point, or where a segment leaves the plot.
      const double f = xi.value(p.x), swr_value = yi.value(p.y);
      // Points on the top edge are where a segment was cut, and beside the spike they do not lie
      // on the parabola, so they are neither compared nor counted.
      if (std::fabs(p.y - top) > 0.01) {
        EXPECT_NEAR(swr_value, 1 + 4000 * (f - 7) * (f - 7), 0.02);
        ++inside;
      }
    }
  }
  // SWR <= 5 for |f - 7| <= 0.0316: the points from 6.970 to 7.030 but the spike.
  EXPECT_EQ(inside, 30);
}

TEST(SvgChart, BandsDashesAndLegend) {
  SvgChart chart = efficiency_chart();
  SvgCurve second = chart.curves[0];
  for (double& y : second.y) y -= 3;
  second.stroke = SvgStroke::kDashed;
  second.label = "unmatched";
  chart.curves.push_back(second);
  // The narrow band lies inside the wide one and comes after it, so it is drawn on top. The last
  // has from > to and must leave neither a rectangle nor a legend entry.
  chart.bands = {{20, 60, "wide"}, {30, 40, "narrow"}, {70, 50, "reversed"}};
  const XmlElement root = read_xml(render_svg_chart(chart));
  const Inverse xi = x_inverse(root);
  // ASSERT_EQ inside the lambda leaves only the lambda, so a missing band does not stop the rest
  // of the test.
  const auto check_band = [&](const char* cls, double from, double to) {
    const auto rects = with_class(root, cls);
    ASSERT_EQ(rects.size(), 1u) << cls;
    EXPECT_NEAR(xi.value(number(*rects[0], "x")), from, 0.02 * xi.per_px());
    EXPECT_NEAR(xi.value(number(*rects[0], "x") + number(*rects[0], "width")), to,
                0.02 * xi.per_px());
  };
  check_band("band-0", 20, 60);
  check_band("band-1", 30, 40);
  EXPECT_TRUE(with_class(root, "band-2").empty());
  EXPECT_NE(*with_class(root, "band-0")[0]->attribute("fill"),
            *with_class(root, "band-1")[0]->attribute("fill"));
  const auto solid = with_class(root, "curve-0"), dashed = with_class(root, "curve-1");
  ASSERT_EQ(dashed.size(), 1u);
  // A null attribute means that it is absent, which is how a solid line is told from a dashed one.
  EXPECT_EQ(solid[0]->attribute("stroke-dasharray"), nullptr);
  EXPECT_NE(dashed[0]->attribute("stroke-dasharray"), nullptr);
  EXPECT_NE(*solid[0]->attribute("stroke"), *dashed[0]->attribute("stroke"));
  std::vector<std::string> texts;
  for_each_element(root, [&](const XmlElement& e) {
    if (e.name == "text") texts.push_back(e.text);
  });
  for (const char* label : {"efficiency", "unmatched", "wide", "narrow"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
  }
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "reversed"), texts.end());
}

// A second curve of markers (points not to read as the curve's) and a
// vertical mark: each defined marker point is a hollow square centred on
// its value, the mark a dotted line across the plot at its x, and both are
// in the legend; a mark outside the x axis is not drawn.
TEST(SvgChart, MarkersAndMarks) {
  SvgChart chart = efficiency_chart();
  SvgCurve apart = chart.curves[0];
  for (std::size_t i = 0; i < apart.y.size(); ++i) {
    // Keeps the 4 points whose index ends in 3; the NaN at the others must give no marker.
    if (i % 10 != 3) apart.y[i] = std::nan("");
  }
  apart.stroke = SvgStroke::kMarkers;
  apart.label = "not resonant";
  chart.curves.push_back(apart);
  // The data end at x = 99.9, so 500 falls outside the axis.
  chart.marks = {{50, "best"}, {500, "far off"}};
  const XmlElement root = read_xml(render_svg_chart(chart));
  const Inverse xi = x_inverse(root), yi = y_inverse(root);
  const auto markers = with_class(root, "curve-1");
  ASSERT_EQ(markers.size(), 4u);  // points 3, 13, 23, 33
  for (std::size_t k = 0; k < markers.size(); ++k) {
    const auto i = 3 + 10 * k;
    EXPECT_EQ(markers[k]->name, "rect");
    EXPECT_EQ(*markers[k]->attribute("fill"), "none");
    // A rect is placed by its corner, so half its size is added to reach the centre that should
    // sit on the value.
    const double cx = number(*markers[k], "x") + number(*markers[k], "width") / 2;
    const double cy = number(*markers[k], "y") + number(*markers[k], "height") / 2;
    EXPECT_NEAR(xi.value(cx), apart.x[i], 0.02 * xi.per_px());
    EXPECT_NEAR(yi.value(cy), apart.y[i], 0.02 * yi.per_px());
  }
  const auto marks = with_class(root, "mark-0");
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_NEAR(xi.value(number(*marks[0], "x1")), 50, 0.02 * xi.per_px());
  // Exact equality holds for a vertical line because both ends are the same number written the
  // same way.
  EXPECT_EQ(number(*marks[0], "x1"), number(*marks[0], "x2"));
  const XmlElement* plot = with_id(root, "plot-area");
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(number(*marks[0], "y1"), number(*plot, "y"));
  EXPECT_EQ(number(*marks[0], "y2"), number(*plot, "y") + number(*plot, "height"));
  EXPECT_TRUE(with_class(root, "mark-1").empty());
  std::vector<std::string> texts;
  for_each_element(root, [&](const XmlElement& e) {
    if (e.name == "text") texts.push_back(e.text);
  });
  for (const char* label : {"not resonant", "best"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
  }
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "far off"), texts.end());
}

TEST(SvgChart, TitlesFromTheCommandLineStayText) {
  SvgChart chart = efficiency_chart();
  // Holds markup, an ampersand and a control byte that XML does not allow.
  chart.title = {"<script>alert(1)</script> & \x1b[2J"};
  const XmlElement root = read_xml(render_svg_chart(chart));
  bool found = false;
  for_each_element(root, [&](const XmlElement& e) {
    // The reader has undone the entities, so the markup compares as typed, while the control byte
    // stays as the four visible characters \x1b.
    found = found || (e.name == "text" && e.text == "<script>alert(1)</script> & \\x1b[2J");
    EXPECT_NE(e.name, "script");
  });
  EXPECT_TRUE(found);
}

TEST(SvgChart, UndrawableAxesAreRefused) {
  // Each refusal is a part of the message to look for. The x span of 2e308 exceeds the largest
  // double, about 1.8e308; the y span of 1.6e308 still fits, but its ticks do not. 1e20 written
  // out has 21 digits.
  const struct {
    const char* name;
    std::vector<double> x, y;
    std::optional<double> y_min, y_max;
    const char* refusal;
  } cases[] = {
      {"x span beyond a double", {-1e308, 1e308}, {1, 2}, {}, {}, "cannot chart X (u): its values"},
      {"y ticks beyond a double", {0, 1}, {-8e307, 8e307}, {}, {}, "span more than an axis"},
      {"labels of 21 digits", {0, 1}, {0, 1e20}, {}, {}, "longer than 16 characters"},
      {"limits reversed", {0, 1}, {1, 2}, 5.0, 1.0, "lower limit is not below"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SvgChart chart;
    chart.x_title = "X (u)";
    chart.y_title = "Y (u)";
    chart.curves.push_back({c.x, c.y, "", SvgStroke::kSolid});
    chart.y_min = c.y_min;
    chart.y_max = c.y_max;
    // Only DrawingError is caught, so an exception of another type fails the test too.
    try {
      render_svg_chart(chart);
      ADD_FAILURE() << "drawn, not refused";
    } catch (const DrawingError& e) {
      EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
    }
  }
}

TEST(SvgChart, NothingDefinedStillDrawsTheAxes) {
  SvgChart chart = efficiency_chart();
  // The x values stay finite, so the x axis still has a range to be drawn from.
  for (double& y : chart.curves[0].y) y = std::nan("");
  chart.y_min = 1;  // one limit and no values: the axis is set around the limit
  const XmlElement root = read_xml(render_svg_chart(chart));
  EXPECT_TRUE(with_class(root, "curve-0").empty());
  EXPECT_GE(with_class(root, "y-tick").size(), 2u);
}

}  // namespace
}  // namespace pictures
