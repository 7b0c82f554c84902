// The page in five parts, each at fixed millimetres: title (top), elevation
// (left), coil detail and bench log under it (right), table of figures and
// warnings (bottom), footer. The two drawings each take the largest
// standard scale at which they fit their part of the page.
#include "pictures/build_sheet_svg.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "display/real_format.h"
#include "pictures/chart_axis.h"
#include "pictures/design_caption.h"
#include "pictures/drawing_parts.h"
#include "pictures/svg_document.h"

namespace pictures {
namespace {

// All positions below are millimetres of paper with y growing downwards, so a higher point on the
// antenna has a smaller y.
constexpr double kPageWidth = 210, kPageHeight = 297, kMargin = 10;
constexpr double kTextFont = 3;
constexpr double kHeadFont = 3.5;
// A 10 mm tube at 1:50 would be 0.2 mm wide and is drawn 0.35 mm wide instead, so conductor widths
// are not to scale below this.
constexpr double kMinConductor = 0.35;  // drawn width of a conductor at least
constexpr std::string_view kMetal = "#303030";
constexpr std::string_view kCoilFill = "#b8b8b8";
constexpr std::string_view kWire = "#6b3a10";

// Elevation: the antenna's axis, the ground and the highest top.
constexpr double kElevationAxis = 42, kGroundY = 180, kElevationTop = 44;
// The height dimension stands left of the axis and the callouts right of it. A hat of the full
// kHatRoom reaches from 25 to 59 on the axis at 42, so it clears both; move one of these and the
// others must follow.
constexpr double kHeightDimensionX = 22, kElevationCalloutX = 62;
// Detail: the coil's centre and the room it may take; conductor stubs.
constexpr double kDetailX = 135, kDetailY = 84, kDetailHeight = 60, kDetailWidth = 30;
// Coil, stubs and diameter dimension must end above the bench log: the longest coil drawn ends at
// 84 + 30 = 114, its stub at 132 and the dimension line at 138, with the log's heading at 150.
constexpr double kStub = 18;
constexpr double kMinPitch = 0.5;  // closer turns are not all drawn
// Bench log: its heading's baseline, the box's left edge and width, the rows.
constexpr double kBenchTop = 150, kBenchLeft = 105, kBenchWidth = 95, kBenchRow = 5;
// Table of figures, and the footer's baseline.
constexpr double kTableTop = 200, kTableBottom = 284, kRowPitch = 4.3, kRowFont = 3.1;
constexpr double kFooterY = 290, kFooterFont = 2.5;

std::string metres(double m) {
  return display::format_real(m, 0, 3) + " m";
}

std::string millimetres(double mm) {
  return display::format_real(mm, 0, 1) + " mm";
}

// False for NaN and for infinity too, which a plain comparison with 0 would let through in the
// second case.
bool positive(double v) {
  return std::isfinite(v) && v > 0;
}

// The heights drawn, in metres above the base.
struct Heights {
  double coil_bottom, coil_mid, coil_top, top;
};

// Runs before anything is drawn, and the drawing functions rely on it for finite, positive sizes.
// L1, HC and HA are in metres, while CL and the diameters are in millimetres, hence the divisions
// by 1000. A coil height that is not finite is tested first because it has a message of its own.
Heights checked_heights(const model::BuiltDesign& d) {
  if (!std::isfinite(d.HC)) {
    throw DrawingError("cannot draw the build sheet: the coil is as long as the antenna or longer");
  }
  // A coil at the very top may end an ulp or so above it.
  const Heights h{d.L1, d.HC, std::min(d.L1 + d.CL / 1000, d.HA), d.HA};
  // HA * 1000 is tested as well because the elevation works in millimetres, and a huge but finite
  // height could overflow there. The 1e-12 lets through the rounding that std::min has just cut
  // off, so the upper conductor never gets a negative length.
  const bool shaped = positive(d.HA) && std::isfinite(d.HA * 1000) && positive(d.CL) &&
                      positive(d.CD) && positive(d.DIA1) && positive(d.DIA2) &&
                      std::isfinite(d.L1) && d.L1 >= 0 && d.L1 + d.CL / 1000 <= d.HA * (1 + 1e-12);
  if (!shaped) {
    throw DrawingError(
        "cannot draw the build sheet: its heights and diameters are not all finite and positive");
  }
  return h;
}

std::string bold_text(double x, double y, std::string_view text, double font) {
  return svg_text(x, y, text, font).set("font-weight", "bold").str();
}

// A rectangle centred on x = centre between heights y_low (below) and y_high.
SvgElement column(double centre, double width, double y_high, double y_low, std::string_view fill) {
  // The height is y_low - y_high, so swapped arguments would give a negative one.
  return svg_rect(centre - width / 2, y_high, width, y_low - y_high, fill);
}

std::string ground_line(double x0, double x1, double y) {
  std::string out = svg_line(x0, y, x1, y, "#000000", 0.5).set("id", "ground").str();
  // Each stroke slants down and to the left. The first starts 3 mm in, so that its foot, 2 mm
  // further left, stays under the line.
  for (double x = x0 + 3; x <= x1; x += 3) {
    out += svg_line(x, y, x - 2, y + 2.5, "#000000", 0.18).str();
  }
  return out;
}

// One piece of conductor as drawn: a uniform conductor, or one section.
struct Piece {
  double from, to, dia;  // m above the base, mm
  std::string id;        // of its rectangle
  std::vector<std::string> label;
};

// The conductors' pieces from the base up.
std::vector<Piece> pieces(const model::BuiltDesign& d, const Heights& h) {
  // Lower side first, then upper, each from its bottom up. The elevation depends on this order: it
  // takes the last piece as the antenna's top and reads the labels backwards to list them from the
  // top down.
  std::vector<Piece> out;
  for (const bool upper : {false, true}) {
    const model::SectionList& list = upper ? d.build.upper : d.build.lower;
    const char* side = upper ? "upper" : "lower";
    double z = upper ? h.coil_top : 0;
    if (list.uniform()) {
      const double dia = upper ? d.DIA2 : d.DIA1;
      out.push_back({z,
                     upper ? h.top : h.coil_bottom,
                     dia,
                     std::string(side) + "-conductor",
                     {std::string(side) + " conductor", "dia. " + millimetres(dia)}});
      continue;
    }
    const auto& len = upper ? d.built.upper_len : d.built.lower_len;
    for (int i = 0; i < list.count; ++i) {
      const auto k = static_cast<std::size_t>(i);
      // The last section ends exactly at the coil or the top instead of at the sum of the lengths,
      // so rounding leaves no gap or overlap. The label still gives the section's own length.
      const double next = i + 1 == list.count ? (upper ? h.top : h.coil_bottom) : z + len[k];
      const std::string name = std::string(side) + " section " + std::to_string(i + 1);
      out.push_back({z,
                     next,
                     list.at[k].DIA,
                     std::string(side) + "-section-" + std::to_string(i + 1),
                     {name, "dia. " + millimetres(list.at[k].DIA) + ", " + metres(len[k])}});
      z = next;
    }
  }
  return out;
}

// The room beside the axis for the hat's spokes, each side (mm of paper).
constexpr double kHatRoom = 17;

std::string elevation(const model::BuiltDesign& d, const Heights& h) {
  const model::Hat& hat = d.build.hat;
  // The height has 180 - 44 = 136 mm of paper and each side of the hat 17 mm; the larger
  // denominator wins, so that both fit. An antenna of 3 m needs at least 1:22.1 but a hat of 0.5 m
  // at least 1:29.4, so there the hat decides.
  DrawingScale scale = scale_to_fit(d.HA * 1000, kGroundY - kElevationTop);
  if (hat.present()) {
    scale.denominator =
        std::max(scale.denominator, scale_to_fit(hat.length * 1000, kHatRoom).denominator);
  }
  const auto y_of = [&](double m) { return kGroundY - scale.on_paper(m * 1000); };
  const std::vector<Piece> drawn = pieces(d, h);
  const double upper_w = std::max(scale.on_paper(drawn.back().dia), kMinConductor);
  const double coil_w = scale.on_paper(d.CD);
  const double x = kElevationAxis;

  std::string out = bold_text(kMargin, 33, "Elevation", kHeadFont);
  out +=
      svg_text(kMargin, 38, "scale " + scale.text(), kTextFont).set("id", "elevation-scale").str();
  std::vector<Callout> labels;
  for (const Piece& p : drawn) {
    const double w = std::max(scale.on_paper(p.dia), kMinConductor);
    out += column(x, w, y_of(p.to), y_of(p.from), kMetal).set("id", p.id).str();
    // The anchor is 0.3 mm off the right edge at half the piece's height; the sorting of the
    // callouts below goes by this y.
    labels.push_back({{x + w / 2 + 0.3, (y_of(p.to) + y_of(p.from)) / 2}, p.label});
  }
  if (hat.present()) {
    const double span = scale.on_paper(hat.length * 1000);
    const double wire = std::max(scale.on_paper(hat.wire_dia), kMinConductor / 2);
    out +=
        svg_line(x - span, y_of(h.top), x + span, y_of(h.top), kMetal, wire).set("id", "hat").str();
    // Added after all the pieces, so the hat comes first when the labels are read backwards.
    labels.push_back({{x + span, y_of(h.top)},
                      {"hat: " + std::to_string(hat.spokes) + " spokes of " + metres(hat.length),
                       hat.ring ? "ring at their tips" : "no ring"}});
  }
  // Drawn after the conductors, because later SVG elements cover earlier ones and the coil must
  // hide the joints.
  out +=
      column(x, coil_w, y_of(h.coil_top), y_of(h.coil_bottom), kCoilFill).set("id", "coil").str();
  out += ground_line(kMargin + 4, 70, kGroundY);
  out += svg_text(x, kGroundY + 7, "ground; fed at the base", kTextFont * 0.9, "middle").str();

  const double top_y = y_of(h.top);
  out += extension_line({x - upper_w / 2 - 1, top_y}, {kHeightDimensionX, top_y});
  out += dimension_line({kHeightDimensionX, kGroundY}, {kHeightDimensionX, top_y},
                        metres(h.top) + " overall", kTextFont);

  const double coil_edge = x + coil_w / 2 + 0.3;
  std::vector<Callout> callouts;
  // The callouts are gathered from the top of the page down: upper pieces, the three coil heights,
  // then the lower pieces. The two passes use opposite tests, so each label is taken exactly once.
  // With the coil at the very top the upper piece has no length and its anchor lies level with the
  // coil's top; it still counts as upper.
  for (auto it = labels.rbegin(); it != labels.rend(); ++it) {
    if (it->anchor.y > y_of(h.coil_top)) continue;  // the upper pieces, from the top down
    callouts.push_back(*it);
  }
  callouts.push_back({{coil_edge, y_of(h.coil_top)}, {"coil top " + metres(h.coil_top)}});
  callouts.push_back({{coil_edge, y_of(h.coil_mid)}, {"coil midpoint " + metres(h.coil_mid)}});
  callouts.push_back({{coil_edge, y_of(h.coil_bottom)}, {"coil bottom " + metres(h.coil_bottom)}});
  for (auto it = labels.rbegin(); it != labels.rend(); ++it) {
    if (it->anchor.y > y_of(h.coil_top)) callouts.push_back(*it);
  }
  out += callout_column(callouts, kElevationCalloutX, kTextFont, kElevationTop - 3, kGroundY - 2);
  return out;
}

// The turns as slanting lines across the coil, as a helix looks from the side.
std::string turns(const model::BuiltDesign& d, double left, double right, double top, double bottom,
                  const DrawingScale& scale) {
  // Without a usable number of turns the coil stays an empty outline.
  if (!std::isfinite(d.N) || d.N < 1) return "";
  const double wanted = std::round(d.N);
  // As many turns as leave kMinPitch between them: a coil drawn 50 mm long shows at most 100, so
  // one of 120 turns gets 100 lines and the note below.
  const double count = std::min(wanted, std::floor((bottom - top) / kMinPitch));
  const double pitch = (bottom - top) / count;
  // The pitch is at least 0.5 mm here, so the upper limit is at least 0.3 mm and never falls below
  // the lower one, as std::clamp requires. The factor 0.6 keeps neighbouring turns apart.
  const double wire = std::clamp(scale.on_paper(d.WIREDIA), 0.1, pitch * 0.6);
  std::string out;
  for (int i = 0; i < static_cast<int>(count); ++i) {
    // Each line climbs half a pitch from left to right, so the last one ends half a pitch below
    // the coil's top, inside the outline.
    const double y = bottom - i * pitch;
    out += svg_line(left, y, right, y - pitch / 2, kWire, wire).str();
  }
  if (count < wanted) {
    out +=
        svg_text((left + right) / 2, bottom + 4, "not every turn drawn", kTextFont * 0.8, "middle")
            .str();
  }
  return out;
}

std::string coil_detail(const model::BuiltDesign& d) {
  // The conductors count too, since one may be thicker than the coil and its stub must fit the
  // same width.
  const double widest = std::max({d.CD, d.DIA1, d.DIA2});
  // The larger denominator again, so that length and width both fit: a coil of 500 by 50 mm needs
  // 500 / 60 = 8.3 for its length and only 1.7 for its width.
  const DrawingScale scale{std::max(scale_to_fit(d.CL, kDetailHeight).denominator,
                                    scale_to_fit(widest, kDetailWidth).denominator)};
  const double w = scale.on_paper(d.CD), l = scale.on_paper(d.CL);
  const double left = kDetailX - w / 2, right = kDetailX + w / 2;
  const double top = kDetailY - l / 2, bottom = kDetailY + l / 2;
  const double lower_w = std::max(scale.on_paper(d.DIA1), kMinConductor);
  const double upper_w = std::max(scale.on_paper(d.DIA2), kMinConductor);

  std::string out = bold_text(105, 33, "Coil", kHeadFont);
  out += svg_text(105, 38, "scale " + scale.text(), kTextFont).set("id", "detail-scale").str();
  // The stubs have a fixed length on paper and show only where the conductors join; their widths
  // follow the scale down to kMinConductor.
  out += column(kDetailX, lower_w, bottom, bottom + kStub, kMetal).str();
  out += column(kDetailX, upper_w, top - kStub, top, kMetal).str();
  out += svg_rect(left, top, w, l, "#ffffff", "#000000", 0.35).set("id", "detail-coil").str();
  out += turns(d, left, right, top, bottom, scale);

  // Placed from the coil's drawn edge, not at a fixed x, so the dimension and the callouts 5 mm
  // beyond it move out with a wider coil.
  const double length_x = right + 7;
  out += extension_line({right + 0.8, top}, {length_x, top});
  out += extension_line({right + 0.8, bottom}, {length_x, bottom});
  out += dimension_line({length_x, bottom}, {length_x, top}, "coil length " + millimetres(d.CL),
                        kTextFont);
  const double dia_y = bottom + kStub + 6;
  out += extension_line({left, bottom + 0.8}, {left, dia_y});
  out += extension_line({right, bottom + 0.8}, {right, dia_y});
  out += dimension_line({left, dia_y}, {right, dia_y}, "coil diameter " + millimetres(d.CD),
                        kTextFont);
  const std::vector<Callout> callouts = {
      {{kDetailX + upper_w / 2 + 0.3, top - kStub / 2},
       {"upper conductor", "dia. " + millimetres(d.DIA2)}},
      {{kDetailX + lower_w / 2 + 0.3, bottom + kStub / 2},
       {"lower conductor", "dia. " + millimetres(d.DIA1)}},
  };
  out += callout_column(callouts, length_x + 5, kTextFont, 45, kBenchTop - 6);
  return out;
}

// An empty table to write in at the bench: a heading row of
// kBenchLogColumns, then kBenchLogRows ruled rows.
std::string bench_log() {
  std::string out = bold_text(kBenchLeft, kBenchTop, "Bench log", kHeadFont);
  // One row more than kBenchLogRows, for the heading. With seven log rows the box would end at 153
  // + 5 * 8 = 193, on the rule drawn above the table of figures, so kBenchLogRows has to stay
  // below that.
  const double top = kBenchTop + 3, bottom = top + kBenchRow * (kBenchLogRows + 1);
  const double columns = static_cast<double>(std::size(kBenchLogColumns));
  const double width = kBenchWidth / columns;
  out += svg_rect(kBenchLeft, top, kBenchWidth, bottom - top, "none", "#000000", 0.3)
             .set("id", "bench-log")
             .str();
  double x = kBenchLeft;
  for (std::string_view column : kBenchLogColumns) {
    // The 1 mm taken off leaves half a millimetre free on each side of a heading.
    const double font = font_to_fit(column, kTextFont * 0.85, width - 1);
    out += svg_text(x + width / 2, top + kBenchRow - 1.5, column, font, "middle").str();
    // No line for the first column, whose left edge is the box itself.
    if (x > kBenchLeft) out += svg_line(x, top, x, bottom, "#000000", 0.2).str();
    x += width;
  }
  // Rule i lies under row i, the first being the heading, hence its heavier line. The last log row
  // is closed by the box.
  for (int i = 1; i <= kBenchLogRows; ++i) {
    const double y = top + kBenchRow * i;
    out +=
        svg_line(kBenchLeft, y, kBenchLeft + kBenchWidth, y, "#000000", i == 1 ? 0.3 : 0.15).str();
  }
  return out;
}

// The widest text of one field, chosen by the member pointer; 0 when there are no figures.
double widest(const std::vector<BuildFigure>& figures, std::string BuildFigure::*field,
              double font) {
  double w = 0;
  for (const BuildFigure& f : figures) w = std::max(w, text_width(f.*field, font));
  return w;
}

// The figures as three columns (caption right-aligned, value right-aligned,
// unit), then the warnings; the type is made smaller until all fit.
std::string figure_table(const BuildSheet& sheet) {
  // The warnings take half a row of space and a heading row, hence 1.5, and then a row each.
  const double rows =
      static_cast<double>(sheet.figures.size()) +
      (sheet.warnings.empty() ? 0 : 1.5 + static_cast<double>(sheet.warnings.size()));
  const double room = kTableBottom - (kTableTop + 6);
  double font = kRowFont;
  // The room is 284 - 206 = 78 mm, about 18 rows at full size. With 25 rows the type shrinks to
  // 3.1 * 78 / 107.5 = 2.25 mm and the pitch to 3.12 mm, and 25 of those fill the 78 mm.
  if (rows * kRowPitch > room) font *= room / (rows * kRowPitch);
  const double gaps = 6;  // mm: 4 between caption and value, 2 between value and unit
  // Measured at font size 1 and taken to grow in proportion, so the free width divided by this sum
  // is the largest font that fits. The gaps do not shrink with the type and are therefore taken
  // off first.
  const double at_one = widest(sheet.figures, &BuildFigure::caption, 1) +
                        widest(sheet.figures, &BuildFigure::value, 1) +
                        widest(sheet.figures, &BuildFigure::unit, 1);
  // The test avoids dividing by 0 when there are no figures or all their texts are empty.
  if (at_one > 0) font = std::min(font, (kPageWidth - 2 * kMargin - gaps) / at_one);
  const double pitch = font * kRowPitch / kRowFont;

  std::string out = bold_text(kMargin, kTableTop, "Build figures", kHeadFont);
  const double caption_end = kMargin + widest(sheet.figures, &BuildFigure::caption, font);
  const double value_end = caption_end + 4 + widest(sheet.figures, &BuildFigure::value, font);
  double y = kTableTop + 6;
  for (const BuildFigure& f : sheet.figures) {
    out += svg_text(caption_end, y, f.caption, font, "end").str();
    out += svg_text(value_end, y, f.value, font, "end").str();
    out += svg_text(value_end + 2, y, f.unit, font).str();
    y += pitch;
  }
  if (sheet.warnings.empty()) return out;
  y += pitch * 0.5;
  out += bold_text(kMargin, y, "Trimming and warnings", font);
  for (const std::string& w : sheet.warnings) {
    y += pitch;
    const std::string line = "- " + w;
    // Warnings have no part in the column widths above; a long one is fitted to the page by
    // itself, and the others keep their size.
    out += svg_text(kMargin, y, line, font_to_fit(line, font, kPageWidth - 2 * kMargin)).str();
  }
  return out;
}

}  // namespace

std::string render_build_sheet_svg(const model::BuiltDesign& d, const BuildSheet& sheet) {
  // Comes first so that a design that cannot be drawn throws before any of the page is built.
  const Heights h = checked_heights(d);
  const std::string title = sheet.title.empty() ? "Build sheet: loaded vertical for " +
                                                      display::format_real(d.F, 0, 3) + " MHz"
                                                : sheet.title;
  const std::string caption = design_caption(d);
  std::string body = svg_text(kMargin, 16, title, font_to_fit(title, 6, kPageWidth - 2 * kMargin))
                         .set("font-weight", "bold")
                         .str();
  body +=
      svg_text(kMargin, 22.5, caption, font_to_fit(caption, kTextFont, kPageWidth - 2 * kMargin))
          .str();
  body += svg_line(kMargin, 25.5, kPageWidth - kMargin, 25.5, "#000000", 0.3).str();
  body += elevation(d, h);
  body += coil_detail(d);
  body += bench_log();
  body +=
      svg_line(kMargin, kTableTop - 7, kPageWidth - kMargin, kTableTop - 7, "#000000", 0.3).str();
  body += figure_table(sheet);
  // An empty footer leaves out the element altogether, so the page then has none with the id
  // "footer".
  if (!sheet.footer.empty()) {
    body += svg_text(kMargin, kFooterY, sheet.footer,
                     font_to_fit(sheet.footer, kFooterFont, kPageWidth - 2 * kMargin))
                .set("id", "footer")
                .str();
  }
  // The page size is given twice, as the size of the sheet and as that of the drawing's
  // coordinates, which makes one unit one millimetre.
  return svg_document(kPageWidth, kPageHeight, kPageWidth, kPageHeight, title, body);
}

}  // namespace pictures
