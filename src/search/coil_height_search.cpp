// Every coil height counts that gives a defined efficiency.
#include "search/coil_height_search.h"

#include <cmath>

#include "display/input_table.h"
#include "model/calculate.h"
#include "model/design.h"
#include "search/line_search.h"

namespace search {
namespace {

using model::kUndefined;

// Both typed limits of the kK row must be set, as they are dereferenced unchecked.
LineRange k_range() {
  const display::Limits& limit = display::input_row(model::Input::kK).typed;
  return {*limit.lower, *limit.upper, false};
}

}  // namespace

// Works on a copy, so `held` stays unchanged and probes can come in any order.
model::BuiltDesign design_at(const model::BuiltDesign& held, double k) {
  model::BuiltDesign d = held;
  d.K = k;
  model::calculate_built(d);
  return d;
}

Optimum optimize_coil_height(const model::BuiltDesign& held) {
  const LineSearch line([&held](double k) { return design_at(held, k); },
                        [](const model::Design&) { return true; }, k_range(), kScanPoints);
  // Calculated at an undefined K, so an early return before a best is found hands back NaN.
  Optimum o{design_at(held, kUndefined), kUndefined, kUndefined, kUndefined};
  const double best_k = line.best();
  if (std::isnan(best_k)) return o;
  o.best = design_at(held, best_k);
  if (std::isnan(o.best.DB)) return o;
  // DB counts loss, so the threshold lies above the best: 3.0 dB gives 3.1.
  const Band band = line.band(best_k, o.best.DB + kNearBestDb);
  o.within_from = band.from;
  o.within_to = band.to;
  o.limits = band_limits(band, [&held](double k) { return design_at(held, k); });
  const auto in_band = [&](double k) {
    const model::Design d = design_at(held, k);
    return std::isfinite(d.EFF1) && d.DB <= o.best.DB + kNearBestDb;
  };
  const LineRange r = k_range();
  // The range test comes first, so no height outside it is calculated: from 74.03 the probe is
  // 74.02, from 0.1 there is none.
  o.from_cut_narrowly = band.from - kNarrowCut >= r.lo && in_band(band.from - kNarrowCut);
  o.to_cut_narrowly = band.to + kNarrowCut <= r.hi && in_band(band.to + kNarrowCut);
  o.gain_db = design_at(held, k_range().lo).DB - o.best.DB;
  return o;
}

}  // namespace search
