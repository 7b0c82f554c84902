// A design is undefined for many reasons; the sections are the one the
// builder can act on, so they are told apart.
#include "search/band_limit.h"

#include <cmath>

namespace search {

BandLimit band_limit(BandEnd end, const model::BuiltDesign& beyond) {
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
  if (!beyond.build.plain()) {
    const model::CoilHeightFit fit = model::sections_fit(beyond);
    const bool known = !std::isnan(fit.lowest) && !std::isnan(fit.highest);
    if (known && !(beyond.K > fit.lowest && beyond.K < fit.highest)) return BandLimit::kSections;
  }
  return BandLimit::kUndefined;
}

}  // namespace search
