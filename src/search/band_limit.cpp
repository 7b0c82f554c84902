// A design is undefined for many reasons; the sections are the one the
// builder can act on, so they are told apart.
#include "search/band_limit.h"

#include <cmath>

namespace search {
namespace {

// The limit that `end` is, `beyond` the x of the design just beyond it.
BandLimit band_limit(BandEnd end, double beyond, const BuiltProbe& design_at) {
  switch (end) {
    case BandEnd::kLoss:
      return BandLimit::kLoss;
    case BandEnd::kNotTolerated:
      return BandLimit::kSelfResonance;
    case BandEnd::kRangeEnd:
      return BandLimit::kRangeEnd;
    case BandEnd::kUndefined:
      break;
  }
  const model::BuiltDesign d = design_at(beyond);
  if (!d.build.plain()) {
    const model::CoilHeightFit fit = model::sections_fit(d);
    const bool known = !std::isnan(fit.lowest) && !std::isnan(fit.highest);
    if (known && !(d.K > fit.lowest && d.K < fit.highest)) return BandLimit::kSections;
  }
  return BandLimit::kUndefined;
}

}  // namespace

BandLimits band_limits(const Band& band, const BuiltProbe& design_at) {
  return {band_limit(band.from_end, band.from_beyond, design_at),
          band_limit(band.to_end, band.to_beyond, design_at)};
}

}  // namespace search
