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

// The top of the SWR axis: the highest value of the curves shown, at least
// 2.5 so that the 2:1 band shows, at most kSwrChartTop.
double swr_top(const std::vector<model::ResponseRow>& rows, bool with_unmatched) {
  double top = 2.5;
  for (const auto& row : rows) {
    if (std::isfinite(row.swr_matched)) top = std::max(top, row.swr_matched);
    if (with_unmatched && std::isfinite(row.swr)) top = std::max(top, row.swr);
  }
  return std::min(top, kSwrChartTop);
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
  for (const std::size_t i : {kBand2, kBand15}) {
    const model::Band shown = shown_band(p.summary.bands[i], p.rows);
    c.bands.push_back(
        {shown.low, shown.high, band_label(model::kSwrLevels[i], p.summary.bands[i])});
  }
  c.y_min = 1;
  c.y_max = swr_top(p.rows, true);
  return c;
}

Chart response_terminal_chart(const ResponsePicture& p) {
  Chart c;
  const double top = swr_top(p.rows, false);
  for (const auto& row : p.rows) {
    c.x.push_back(row.f);
    c.y.push_back(row.swr_matched <= top ? row.swr_matched : kUndefined);
  }
  c.x_title = kFrequencyTitle;
  c.y_title = "SWR through the match on " + base::note_text(p.z0) + " ohms";
  const model::Band shown = shown_band(p.summary.bands[kBand2], p.rows);
  c.band = ChartBand{shown.low, shown.high, band_label(2, p.summary.bands[kBand2])};
  c.reference = ChartReference{2, "SWR 2:1"};
  return c;
}

}  // namespace pictures
