// Parts of a dimensioned drawing in SVG, in millimetres of the printed
// page: the drawing scale chosen from the usual series, dimension lines with
// arrowheads, and callouts (text beside a drawing with a leader to the
// feature it names), spread so that neighbouring texts never overlap.
#pragma once

#include <string>
#include <vector>

#include "pictures/svg_document.h"

namespace pictures {

// A drawing scale 1:denominator: denominator is 1, 2, 2.5 or 5 times a
// power of ten (below 1 an enlargement, e.g. 0.5 is 2:1).
struct DrawingScale {
  double denominator;
  double on_paper(double real_mm) const { return real_mm / denominator; }
  std::string text() const;  // "1:20", "1:2.5", "2:1"
};

// The largest scale of the series at which `real_mm` (positive, finite)
// fits within `paper_mm` (positive, finite).
DrawingScale scale_to_fit(double real_mm, double paper_mm);

// A dimension line from `from` to `to` with an arrowhead at each end, and
// the text centred along it on the side away from the drawing: a vertical
// line reads upwards with the text on its left; a horizontal one has the
// text below it.
std::string dimension_line(SvgPoint from, SvgPoint to, const std::string& text, double font);

// A thin extension line from a feature out to its dimension line.
std::string extension_line(SvgPoint from, SvgPoint to);

struct Callout {
  SvgPoint anchor;                 // the feature named
  std::vector<std::string> lines;  // its text, one or more lines
};

// Baselines for the callouts' first lines, in their order from the top:
// each as near its anchor's height as it can be with `line_pitch` between
// one callout's last line and the next one's first (one pitch for each
// line), and all within top..bottom when they fit there.
std::vector<double> spread_callouts(const std::vector<Callout>& callouts, double line_pitch,
                                    double top, double bottom);

// The callouts as text starting at column `text_x` (left of the text when
// the anchors are left of it), each with a leader from its anchor.
std::string callout_column(std::vector<Callout> callouts, double text_x, double font, double top,
                           double bottom);

}  // namespace pictures
