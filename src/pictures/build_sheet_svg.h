// A one-page build sheet as SVG, printed on A4 (210 x 297 mm; one user unit
// is one millimetre): a title with the design's inputs; an elevation of the
// antenna to scale — ground, lower conductor, coil, upper conductor — with
// the overall height dimensioned and the heights of the coil's bottom,
// midpoint and top and of the top called out in metres; a detail of the coil
// to a larger scale with its length and diameter dimensioned in millimetres
// and the two conductors' diameters called out; under it an empty bench log
// to write the measurements and the trimming in; then the build figures the
// caller gives, as a table, the advice and warnings, and a footer line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/built_design.h"
#include "model/design.h"

namespace pictures {

// One row of the table: "Turns to wind" "37" "turns".
struct BuildFigure {
  std::string caption, value, unit;
};

struct BuildSheet {
  std::string title;  // heading; empty for "Build sheet: loaded vertical for F MHz"
  std::vector<BuildFigure> figures;
  std::vector<std::string> warnings;  // one line each: the advice, then the warnings
  std::string footer;                 // at the foot of the page, such as the maker and date
};

// The bench log's columns, and its empty rows.
inline constexpr std::string_view kBenchLogColumns[] = {"Frequency, MHz", "R, ohms", "X, ohms",
                                                        "Turns changed", "Top changed, mm"};
inline constexpr int kBenchLogRows = 6;

// The SVG file for the calculated design `d` (HA, HC, L1, L2, CL, CD, DIA1,
// DIA2 and F as calculate leaves them). Heights are drawn at one scale
// (1:n from the 1-2-2.5-5 series, stated on the sheet) for every length of
// the elevation — the conductors drawn at least 0.35 mm wide so they show —
// and the coil detail at another. The table's type shrinks to fit the page
// when it holds many or long lines.
//
// Elements for readers of the file: the elevation's <line id="ground">,
// <rect id="lower-conductor">, <rect id="coil">, <rect id="upper-conductor">
// and <text id="elevation-scale">; the detail's <rect id="detail-coil"> and
// <text id="detail-scale">. A conductor of sections is drawn as its
// <rect id="lower-section-1"> (from the base), <rect id="upper-section-1">
// (from the coil) and so on, each to scale; a hat as <line id="hat"> across
// the top, as long as two spokes, the scale small enough for it to fit.
//
// Throws DrawingError (chart_axis.h) when the design has no shape to draw:
// a coil as long as the antenna or longer (HC undefined), or a length or
// diameter that is not finite and positive.
std::string render_build_sheet_svg(const model::BuiltDesign& d, const BuildSheet& sheet);

}  // namespace pictures
