// The axis runs from SWR 1 to as far above the level as the level is
// above 1, so that each curve's dip and both its crossings show.
#include "pictures/retune_chart.h"

#include "base/number_text.h"
#include "pictures/design_caption.h"

namespace pictures {

SvgChart retune_svg_chart(const RetunePicture& p) {
  SvgChart c;
  c.title = {p.heading, design_caption(p.design), p.detail};
  c.x_title = "Frequency (MHz)";
  c.y_title = "SWR";
  const bool named = p.curves.size() <= kMostLegendSettings;
  for (const RetuneCurve& curve : p.curves) {
    c.curves.push_back({curve.f, curve.swr, named ? curve.label : "", SvgStroke::kSolid});
  }
  if (!p.curves.empty() && !p.curves.front().f.empty()) {
    const double from = p.curves.front().f.front(), to = p.curves.front().f.back();
    c.curves.push_back({{from, to},
                        {p.level, p.level},
                        "SWR " + base::note_text(p.level) + ":1",
                        SvgStroke::kDashed});
  }
  c.bands.push_back({p.band.low, p.band.high, "Band " + p.band_title});
  c.y_min = 1;
  c.y_max = 2 * p.level - 1;
  return c;
}

}  // namespace pictures
