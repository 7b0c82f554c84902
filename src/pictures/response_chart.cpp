// The bands come from the summary's exact edges, cut to the frequencies
// shown so that a band wider than the span fills the plot and no more.
#include "pictures/response_chart.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "display/real_format.h"
#include "model/design.h"
#include "pictures/design_caption.h"

namespace pictures {
namespace {

using model::kUndefined;
constexpr const char* kFrequencyTitle = "Frequency (MHz)";
// The 1.5:1 and 2:1 bands of ResponseSummary::bands.
constexpr std::size_t kBand15 = 0, kBand2 = 1;

// `b` within the frequencies of `rows`; NaN edges when it lies outside.
model::Band shown_band(const model::Band& b, const std::vector<model::ResponseRow>& rows) {
  const double lo = rows.front().f, hi = rows.back().f;
  if (!(b.high >= lo && b.low <= hi)) return {};
  return {std::max(b.low, lo), std::min(b.high, hi)};
}

// "SWR 2:1 or less: 6.9750 to 7.0246 MHz, 49.6 kHz".
std::string band_label(double level, const model::Band& b) {
  const std::string head = "SWR " + base::note_text(level) + ":1 or less";
  if (!std::isfinite(b.low) || !std::isfinite(b.high)) return head + ": edges not found";
  return head + ": " + display::format_real(b.low, 0, 4) + " to " +
         display::format_real(b.high, 0, 4) + " MHz, " +
         display::format_real(model::width_khz(b), 0, 1) + " kHz";
}

// The top of the SWR axis for a curve: its highest finite value, at least
// 2.5 so that the 2:1 band shows, at most kSwrChartTop.
double swr_top(const std::vector<double>& swr) {
  double top = 2.5;
  for (const double v : swr) {
    if (std::isfinite(v)) top = std::max(top, v);
  }
  return std::min(top, kSwrChartTop);
}

// The rig's SWR of each row; empty without a feeder.
std::vector<double> rig_swr(const ResponsePicture& p) {
  std::vector<double> swr;
  if (p.rig == nullptr) return swr;
  for (const auto& row : *p.rig) swr.push_back(row.swr);
  return swr;
}

std::string band_legend(const ResponsePicture& p) {
  return "Band " + p.band_title;
}

std::string heading(const ResponsePicture& p) {
  return "SWR on " + base::note_text(p.z0) + " ohms, the coil held as wound for " +
         base::note_text(p.design.F) + " MHz";
}

}  // namespace

SvgChart response_svg_chart(const ResponsePicture& p) {
  SvgChart c;
  c.title = {heading(p), design_caption(p.design), "Matched by: " + std::string(p.network)};
  c.x_title = kFrequencyTitle;
  c.y_title = "SWR";
  SvgCurve matched{{}, {}, "SWR through the match", SvgStroke::kSolid};
  SvgCurve unmatched{{}, {}, "SWR without a network", SvgStroke::kDashed};
  for (const auto& row : p.rows) {
    matched.x.push_back(row.f);
    matched.y.push_back(row.swr_matched);
    unmatched.x.push_back(row.f);
    unmatched.y.push_back(row.swr);
  }
  c.curves = {std::move(matched), std::move(unmatched)};
  if (p.rig != nullptr) {
    SvgCurve rig{{}, rig_swr(p), "SWR at the rig, through " + p.feeder, SvgStroke::kSolid};
    for (const auto& row : p.rows) rig.x.push_back(row.f);
    c.curves.push_back(std::move(rig));
  }
  if (p.band) {
    const model::Band shown = shown_band(*p.band, p.rows);
    c.bands.push_back({shown.low, shown.high, band_legend(p)});
  }
  for (const std::size_t i : {kBand2, kBand15}) {
    const model::Band shown = shown_band(p.summary.bands[i], p.rows);
    c.bands.push_back(
        {shown.low, shown.high, band_label(model::kSwrLevels[i], p.summary.bands[i])});
  }
  double top = 0;
  for (const SvgCurve& curve : c.curves) top = std::max(top, swr_top(curve.y));
  c.y_min = 1;
  c.y_max = top;
  return c;
}

Chart response_terminal_chart(const ResponsePicture& p) {
  Chart c;
  const std::vector<double> rig = rig_swr(p);
  for (std::size_t i = 0; i < p.rows.size(); ++i) {
    c.x.push_back(p.rows[i].f);
    c.y.push_back(rig.empty() ? p.rows[i].swr_matched : rig[i]);
  }
  const double top = swr_top(c.y);
  for (double& v : c.y) {
    if (!(v <= top)) v = kUndefined;
  }
  c.x_title = kFrequencyTitle;
  const model::Band& two =
      p.rig_summary != nullptr ? p.rig_summary->bands[kBand2] : p.summary.bands[kBand2];
  c.y_title = p.rig == nullptr ? "SWR through the match on " + base::note_text(p.z0) + " ohms"
                               : "SWR at the rig, through " + p.feeder;
  const model::Band shown = shown_band(two, p.rows);
  c.band = ChartBand{shown.low, shown.high, band_label(2, two)};
  c.reference = ChartReference{2, "SWR 2:1"};
  if (p.band) {
    // One legend line, on the first edge within the frequencies shown.
    const bool low_shown = p.band->low >= p.rows.front().f && p.band->low <= p.rows.back().f;
    const std::string legend = band_legend(p) + ", its edges";
    c.marks.push_back({p.band->low, low_shown ? legend : ""});
    c.marks.push_back({p.band->high, low_shown ? "" : legend});
  }
  return c;
}

}  // namespace pictures
