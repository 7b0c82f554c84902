// The build sheet reads back as well-formed XML; its elevation is to the
// scale it states — the coil's position and size in proportion to the
// height, worked out here from the inputs — and so is its coil detail; it
// carries the caller's figures and warnings as text; and a design without a
// shape to draw is refused.
#include "pictures/build_sheet_svg.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/calculate.h"
#include "pictures/chart_axis.h"
#include "tests/support/worked_example.h"
#include "tests/support/xml_reader.h"

namespace pictures {
namespace {

using testutil::for_each_element;
using testutil::read_xml;
using testutil::XmlElement;

// Renders sheets for known designs, parses the SVG back and compares the elements found by id with
// numbers worked out from the inputs. Each test goes from model::design_for through
// render_build_sheet_svg to read_xml, and the helpers then turn attributes and scale texts into
// doubles. The references by_id returns point into the parsed tree, so the root must stay alive
// while they are used. A missing element throws, which fails a test that expects it and also
// serves to show that an optional one was left out.
const XmlElement& by_id(const XmlElement& root, const std::string& id) {
  const XmlElement* found = nullptr;
  for_each_element(root, [&](const XmlElement& e) {
    // A later match replaces an earlier one, so of two elements with the same id the last one
    // visited is returned.
    if (e.attribute("id") != nullptr && *e.attribute("id") == id) found = &e;
  });
  if (found == nullptr) throw std::runtime_error("no element " + id);
  return *found;
}

// The element must carry the attribute, as the pointer is dereferenced untested. std::stod reads
// the leading number and throws when there is none.
double number(const XmlElement& e, const char* attribute) {
  return std::stod(*e.attribute(attribute));
}

// n of a "scale 1:n" text, or 1/m of "scale m:1".
double denominator(const XmlElement& text) {
  // Drops the word before the first space: "scale 1:2.5" leaves "1:2.5".
  const std::string ratio = text.text.substr(text.text.find(' ') + 1);
  const std::size_t colon = ratio.find(':');
  // Right side over left, so "1:2.5" gives 2.5 and "2:1" gives 0.5. Dividing a real length in
  // millimetres by the result gives its length on paper in both cases.
  return std::stod(ratio.substr(colon + 1)) / std::stod(ratio.substr(0, colon));
}

std::vector<std::string> texts(const XmlElement& root) {
  std::vector<std::string> out;
  for_each_element(root, [&](const XmlElement& e) {
    if (e.name == "text") out.push_back(e.text);
  });
  return out;
}

// Matches the whole string of one text element, so a caption split over two elements, or with a
// word added, does not count.
bool has_text(const XmlElement& root, const std::string& text) {
  const std::vector<std::string> all = texts(root);
  return std::find(all.begin(), all.end(), text) != all.end();
}

// One design with the scales, position and texts expected on its sheet. The expectations are
// written out by hand, so the renderer is not checked against its own arithmetic.
struct SheetCase {
  const char* name;
  model::Inputs in;
  // The coil's bottom can travel over the height less the coil's own length. For HA 3 m, CL 100 mm
  // and K 50 this is 0.5 * (3 - 0.1) = 1.45 m.
  double coil_bottom_m;  // K / 100 * (HA - CL / 1000)
  const char* elevation_scale;
  const char* detail_scale;
  std::vector<std::string> texts;
};

TEST(BuildSheetSvg, DrawnToTheStatedScales) {
  const SheetCase cases[] = {
      {"worked example",
       testutil::kWorkedExample,
       0.5 * 2.9,
       "scale 1:25",  // 1:20 would take 150 mm, more than the 136 mm there are
       "scale 1:2",
       {"3.000 m overall", "coil bottom 1.450 m", "coil midpoint 1.500 m", "coil top 1.550 m",
        "coil length 100.0 mm", "coil diameter 50.0 mm", "dia. 25.0 mm", "dia. 10.0 mm"}},
      {"20 m for 160 m",
       {20, 40, 20, 150, 75, 30, 25, 1.8},
       0.3 * 19.85,
       "scale 1:200",
       "scale 1:2.5",  // 75 mm across in 30 mm
       {"20.000 m overall", "coil bottom 5.955 m", "coil midpoint 6.030 m", "coil top 6.105 m",
        "coil length 150.0 mm", "coil diameter 75.0 mm"}},
      {"half-metre whip",
       {0.5, 10, 5, 60, 20, 10, 8, 28},
       0.1 * 0.44,
       "scale 1:5",
       "scale 1:1",
       {"0.500 m overall", "coil bottom 0.044 m", "coil midpoint 0.074 m", "coil top 0.104 m"}},
      {"mast wider than the coil",
       {6, 100, 20, 40, 50, 20, 10, 3.6},
       0.2 * 5.96,
       "scale 1:50",
       "scale 1:5",  // the 100 mm mast in 30 mm
       {"dia. 100.0 mm", "coil bottom 1.192 m"}},
  };
  for (const SheetCase& c : cases) {
    SCOPED_TRACE(c.name);
    const model::Design d = model::design_for(c.in);
    // An empty BuildSheet will do, because the drawing is checked here and it comes from the
    // design alone.
    const XmlElement root = read_xml(render_build_sheet_svg(d, {}));
    EXPECT_EQ(*root.attribute("width"), "210mm");
    EXPECT_EQ(*root.attribute("height"), "297mm");
    EXPECT_EQ(*root.attribute("viewBox"), "0 0 210 297");

    const XmlElement& scale_text = by_id(root, "elevation-scale");
    EXPECT_EQ(scale_text.text, c.elevation_scale);
    const double n = denominator(scale_text);
    const double ground = number(by_id(root, "ground"), "y1");
    const XmlElement& upper = by_id(root, "upper-conductor");
    const XmlElement& coil = by_id(root, "coil");
    const XmlElement& lower = by_id(root, "lower-conductor");
    // SVG's y grows downwards, so the ground has the larger y and the height is ground minus top.
    const double height = ground - number(upper, "y");  // the whole antenna on paper
    const double tolerance = 0.011;                     // mm: coordinates have two decimals
    // HA is in metres and the paper in millimetres: 3 m at 1:25 is 3000 / 25 = 120 mm.
    EXPECT_NEAR(height, c.in.HA * 1000 / n, tolerance);
    const double coil_bottom = number(coil, "y") + number(coil, "height");
    // Turns the paper distance back into metres as a share of the drawn height. The tolerance is
    // converted too: 0.011 mm on paper at 1:25 is 0.000275 m of antenna.
    EXPECT_NEAR((ground - coil_bottom) / height * c.in.HA, c.coil_bottom_m, tolerance * n / 1000);
    EXPECT_NEAR(number(coil, "height"), c.in.CL / n, tolerance);
    EXPECT_NEAR(number(coil, "width"), c.in.CD / n, tolerance);
    // This and the next two checks make the parts meet end to end: lower conductor on the ground,
    // coil on the lower conductor, upper conductor on the coil.
    EXPECT_NEAR(number(lower, "y") + number(lower, "height"), ground, tolerance);
    EXPECT_NEAR(number(lower, "y"), coil_bottom, tolerance);
    EXPECT_NEAR(number(upper, "y") + number(upper, "height"), number(coil, "y"), tolerance);

    const XmlElement& detail_scale = by_id(root, "detail-scale");
    EXPECT_EQ(detail_scale.text, c.detail_scale);
    const XmlElement& detail = by_id(root, "detail-coil");
    // The detail has its own scale, so its denominator is read separately: a 50 mm diameter at 1:2
    // is 25 mm wide.
    EXPECT_NEAR(number(detail, "width"), c.in.CD / denominator(detail_scale), tolerance);
    EXPECT_NEAR(number(detail, "height"), c.in.CL / denominator(detail_scale), tolerance);
    for (const std::string& t : c.texts) EXPECT_TRUE(has_text(root, t)) << t;
  }
}

TEST(BuildSheetSvg, CarriesTheFiguresAndWarnings) {
  const model::Design d = model::design_for(testutil::kWorkedExample);
  BuildSheet sheet;
  // The angle brackets here and the ampersand in the warning are markup characters in XML, so they
  // come back unchanged only if the renderer escapes them.
  sheet.figures = {{"Turns to wind", "37", "turns"}, {"Wire", "1.80", "mm <13 AWG>"}};
  sheet.warnings = {"Voltage across the coil: 3385 V RMS & 4787 V peak"};
  const XmlElement root = read_xml(render_build_sheet_svg(d, sheet));
  for (const char* t :
       {"Build sheet: loaded vertical for 7.000 MHz", "Turns to wind", "37", "turns", "mm <13 AWG>",
        "Trimming and warnings", "- Voltage across the coil: 3385 V RMS & 4787 V peak",
        "height 3.00 m, lower-dia 25.0 mm, upper-dia 10.0 mm, coil-length 100 mm, "
        "coil-dia 50.0 mm, coil-height 50.0 %, ground 10.0 ohm, freq 7.00 MHz"}) {
    EXPECT_TRUE(has_text(root, t)) << t;
  }
  // The same sheet is reused: the given title takes the place of the default heading, and with no
  // warnings their heading has to go as well.
  sheet.title = "Coil for 40 m";
  sheet.warnings.clear();
  const XmlElement titled = read_xml(render_build_sheet_svg(d, sheet));
  EXPECT_TRUE(has_text(titled, "Coil for 40 m"));
  EXPECT_FALSE(has_text(titled, "Trimming and warnings"));
}

// The bench log: the five columns a builder fills in, six empty rows ruled
// across the box, nothing else drawn inside it; the footer when given.
TEST(BuildSheetSvg, BenchLogAndFooter) {
  for (const model::Inputs& in :
       {testutil::kWorkedExample, model::Inputs{20, 40, 20, 150, 75, 30, 25, 1.8},
        model::Inputs{6, 100, 20, 40, 50, 20, 10, 3.6}}) {
    SCOPED_TRACE(in.HA);
    const model::Design d = model::design_for(in);
    BuildSheet sheet;
    sheet.footer = "Made by quendral-calc 1.0.0 on 2023-11-14 (UTC)";
    const XmlElement root = read_xml(render_build_sheet_svg(d, sheet));
    const XmlElement& box = by_id(root, "bench-log");
    const double left = number(box, "x"), top = number(box, "y");
    const double right = left + number(box, "width"), bottom = top + number(box, "height");
    EXPECT_GE(left, 10);
    EXPECT_LE(right, 200 + 0.01);
    std::vector<std::string> inside;
    int rows = 0;
    for_each_element(root, [&](const XmlElement& e) {
      // Text with a transform is skipped, since its x and y are not page coordinates until the
      // transform is applied.
      if (e.name == "text" && e.attribute("transform") == nullptr) {
        const double x = number(e, "x"), y = number(e, "y");
        // Only the anchor point of a text is tested, not its extent.
        if (x > left && x < right && y > top && y < bottom) inside.push_back(e.text);
      }
      // Counts horizontal lines that run exactly from edge to edge of the box. The strict tests on
      // y keep lines along its top or bottom edge out of the count.
      if (e.name == "line" && number(e, "y1") == number(e, "y2") && number(e, "x1") == left &&
          number(e, "x2") == right && number(e, "y1") > top && number(e, "y1") < bottom) {
        ++rows;
      }
      // Nothing else reaches into the box: the coil detail ends above it.
      if (e.name == "rect" && e.attribute("id") != nullptr && *e.attribute("id") == "detail-coil") {
        EXPECT_LT(number(e, "y") + number(e, "height"), top);
      }
    });
    const std::vector<std::string> columns = {"Frequency, MHz", "R, ohms", "X, ohms",
                                              "Turns changed", "Top changed, mm"};
    // Comparing whole vectors also fixes the order and number of the headings, so a stray text
    // inside the box fails here.
    EXPECT_EQ(inside, columns);
    EXPECT_EQ(rows, 6);  // six empty rows: a rule under the headings, one between each two
    EXPECT_EQ(by_id(root, "footer").text, sheet.footer);
  }
  const XmlElement bare =
      read_xml(render_build_sheet_svg(model::design_for(testutil::kWorkedExample), {}));
  // Without a footer text the element itself is left out, which by_id reports by throwing.
  EXPECT_THROW(by_id(bare, "footer"), std::runtime_error);
}

TEST(BuildSheetSvg, ManyLinesStayOnThePage) {
  const model::Design d = model::design_for(testutil::kWorkedExample);
  BuildSheet sheet;
  // Sixty rows with long units strain the table's height and width together, so the type has to
  // shrink.
  for (int i = 0; i < 60; ++i) {
    sheet.figures.push_back({"Figure number " + std::to_string(i), "1234.56",
                             "units with a long explanation after them, to be sure"});
  }
  // Each warning is one unbroken run of 200 letters, with no space to break it at.
  sheet.warnings.assign(10, std::string(200, 'w'));
  const XmlElement root = read_xml(render_build_sheet_svg(d, sheet));
  for_each_element(root, [&](const XmlElement& e) {
    if (e.name != "text" || e.attribute("transform") != nullptr) return;
    const double y = number(e, "y");
    EXPECT_GT(y, 0);
    EXPECT_LE(y, 297 - 5) << e.text;
    // The estimated extent of the text stays within the page.
    const double chars = static_cast<double>(e.text.size());
    // Reckons 0.62 of the type size per character: 200 characters at 1 mm take 124 mm, against the
    // 190 mm between the margins.
    const double width = chars * 0.62 * number(e, "font-size");
    const std::string* anchor = e.attribute("text-anchor");
    const double x = number(e, "x");
    // x is the start of the text without an anchor, its end for "end" and otherwise its middle.
    const double left = anchor == nullptr ? x : *anchor == "end" ? x - width : x - width / 2;
    EXPECT_GE(left, 10 - 0.02) << e.text;  // coordinates carry two decimals
    EXPECT_LE(left + width, 200 + 0.02) << e.text;
  });
}

TEST(BuildSheetSvg, CoilAtEitherEndIsDrawn) {
  for (double k : {0.0, 100.0}) {
    SCOPED_TRACE(k);
    const model::Design d = model::design_for({3, 25, 10, 100, 50, k, 10, 7});
    const XmlElement root = read_xml(render_build_sheet_svg(d, {}));
    const XmlElement& coil = by_id(root, "coil");
    const double ground = number(by_id(root, "ground"), "y1");
    // The upper conductor must be present even for k = 100, where it has no length left; by_id
    // would throw otherwise.
    const double top = number(by_id(root, "upper-conductor"), "y");
    // At the base, or with its top at the antenna's top (1:25, 4 mm long).
    EXPECT_NEAR(number(coil, "y") + number(coil, "height"), k == 0 ? ground : top + 4, 0.011);
  }
}

TEST(BuildSheetSvg, DesignsWithoutAShapeAreRefused) {
  // A 200 mm coil on a 100 mm antenna.
  model::Design too_long = model::design_for({0.1, 25, 10, 200, 50, 50, 10, 7});
  EXPECT_THROW(render_build_sheet_svg(too_long, {}), DrawingError);
  model::Design no_diameter = model::design_for(testutil::kWorkedExample);
  // Set after the calculation, so that the diameter is the one bad value and the renderer itself
  // has to notice it.
  no_diameter.DIA2 = std::nan("");
  EXPECT_THROW(render_build_sheet_svg(no_diameter, {}), DrawingError);
}

}  // namespace
}  // namespace pictures
