// The pictures of a response show what the response computed: in the SVG
// file, read back as XML, each point of the solid curve taken back through
// the tick labels is a row's matched SWR and the dashed one its SWR without
// a network; the shaded bands are the summary's 2:1 and 1.5:1 edges, cut to
// the span; the axis stops at 10. The terminal chart marks the 2:1 band.
#include "pictures/response_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/calculate.h"
#include "model/matching.h"
#include "pictures/design_caption.h"
#include "tests/support/svg_chart_reading.h"
#include "tests/support/worked_example.h"

namespace pictures {
namespace {

using testutil::points_of;
using testutil::read_xml;
using testutil::texts_of;
using testutil::with_class;
using testutil::XmlElement;

struct Fixture {
  explicit Fixture(double span_khz, int points = 61)
      : d(model::design_for(testutil::kWorkedExample)),
        m(model::match_design(d)),
        summary(model::response_summary(d, m.separate, 50)) {
    for (double f : model::response_frequencies(d.F, span_khz, points)) {
      rows.push_back(model::response_row(d, m.separate, 50, f));
    }
  }
  ResponsePicture picture() const { return {d, "the L-network", 50, rows, summary}; }
  model::Design d;
  model::Match m;
  model::ResponseSummary summary;
  std::vector<model::ResponseRow> rows;
};

bool has_text(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(ResponseSvgChart, PlottedPointsAreTheRows) {
  const Fixture fx(60);  // every SWR below 4: nothing is cut
  const XmlElement root = read_xml(render_svg_chart(response_svg_chart(fx.picture())));
  const testutil::AxisInverse xi = testutil::x_axis_of(root), yi = testutil::y_axis_of(root);
  struct Curve {
    const char* cls;
    double model::ResponseRow::*swr;
    bool dashed;
  };
  for (const Curve& c : {Curve{"curve-0", &model::ResponseRow::swr_matched, false},
                         Curve{"curve-1", &model::ResponseRow::swr, true}}) {
    SCOPED_TRACE(c.cls);
    const auto lines = with_class(root, c.cls);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->attribute("stroke-dasharray") != nullptr, c.dashed);
    const auto points = points_of(*lines[0]);
    ASSERT_EQ(points.size(), fx.rows.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(xi.value(points[i].first), fx.rows[i].f, 0.02 * xi.per_px());
      EXPECT_NEAR(yi.value(points[i].second), fx.rows[i].*c.swr, 0.02 * yi.per_px());
    }
  }
  // The 2:1 band, and the 1.5:1 band inside it, at the summary's edges.
  for (const auto& [cls, band] :
       {std::pair{"band-0", fx.summary.bands[1]}, std::pair{"band-1", fx.summary.bands[0]}}) {
    SCOPED_TRACE(cls);
    const auto rects = with_class(root, cls);
    ASSERT_EQ(rects.size(), 1u);
    const double x = testutil::number_in(*rects[0], "x"),
                 width = testutil::number_in(*rects[0], "width");
    EXPECT_NEAR(xi.value(x), band.low, 0.02 * xi.per_px());
    EXPECT_NEAR(xi.value(x + width), band.high, 0.02 * xi.per_px());
  }
  const std::vector<std::string> texts = texts_of(root);
  EXPECT_TRUE(has_text(texts, "SWR on 50 ohms, the coil held as wound for 7 MHz"));
  EXPECT_TRUE(has_text(texts, design_caption(fx.d)));
  EXPECT_TRUE(has_text(texts, "Frequency (MHz)"));
  EXPECT_TRUE(has_text(texts, "SWR"));
}

TEST(ResponseSvgChart, BandsAreCutToTheSpanAndTheAxisStopsAtTen) {
  // 30 kHz shows less than the 2:1 band (about 50 kHz); 600 kHz reaches SWR
  // far above 10.
  const Fixture narrow(30);
  const SvgChart n = response_svg_chart(narrow.picture());
  ASSERT_EQ(n.bands.size(), 2u);
  EXPECT_EQ(n.bands[0].from, narrow.rows.front().f);
  EXPECT_EQ(n.bands[0].to, narrow.rows.back().f);
  EXPECT_EQ(n.bands[1].from, narrow.summary.bands[0].low);  // 1.5:1 lies inside
  // The legend keeps the band's own edges and width.
  EXPECT_EQ(n.bands[0].label.rfind("SWR 2:1 or less: 6.9750 to 7.0246 MHz, 49.6 kHz", 0), 0u);
  EXPECT_EQ(n.y_min, 1);

  const Fixture wide(600);
  const SvgChart w = response_svg_chart(wide.picture());
  EXPECT_EQ(w.y_max, kSwrChartTop);
  const XmlElement root = read_xml(render_svg_chart(w));
  EXPECT_NEAR(std::stod(with_class(root, "y-tick").back()->text), 10, 1e-12);
}

TEST(ResponseTerminalChart, MarksTheTwoToOneBand) {
  const Fixture fx(120, 101);
  const Chart c = response_terminal_chart(fx.picture());
  ASSERT_TRUE(c.band && c.reference);
  EXPECT_EQ(c.band->from, fx.summary.bands[1].low);
  EXPECT_EQ(c.band->to, fx.summary.bands[1].high);
  EXPECT_EQ(c.reference->y, 2);
  ASSERT_EQ(c.y.size(), fx.rows.size());
  for (std::size_t i = 0; i < c.y.size(); ++i) EXPECT_EQ(c.y[i], fx.rows[i].swr_matched);
  const std::string text = render_chart(c, {80, 20, false});
  EXPECT_NE(text.find("=== SWR 2:1 or less: 6.9750 to 7.0246 MHz, 49.6 kHz"), std::string::npos)
      << text;
  // Above 10 the curve leaves the chart.
  const Fixture wide(600);
  const Chart w = response_terminal_chart(wide.picture());
  EXPECT_TRUE(std::isnan(w.y.front()));
  EXPECT_EQ(w.y[wide.rows.size() / 2], wide.rows[wide.rows.size() / 2].swr_matched);
}

}  // namespace
}  // namespace pictures
