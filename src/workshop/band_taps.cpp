// The tap is rounded to a tenth of a turn, and the fixed-coil model's own
// resonance search checks where that tap puts the antenna.
#include "workshop/band_taps.h"

#include <cmath>

#include "model/calculate.h"
#include "model/fixed_coil.h"
#include "model/tapped_coil.h"

namespace workshop {
namespace {

using model::kUndefined;

}  // namespace

std::vector<BandTap> plan_band_taps(const model::BuiltDesign& d, std::span<const double> others) {
  std::vector<BandTap> taps;
  for (const double f : others) {
    BandTap t;
    t.f = f;
    t.exact = model::shorted_turns_for_resonance(d, f);
    t.tap = std::isnan(t.exact) ? kUndefined : std::round(t.exact / kTapStep) * kTapStep;
    t.active = d.N - t.tap;
    const model::FixedCoil coil = model::tapped_coil(d, t.tap, f);
    t.inductance = coil.UHC;
    const model::BuiltDesign start = model::aimed_at(d, f);
    t.resonance = model::resonance(start, coil);
    t.khz_per_turn = (model::resonance(start, model::tapped_coil(d, t.tap + 0.5, f)) -
                      model::resonance(start, model::tapped_coil(d, t.tap - 0.5, f))) *
                     1000;
    t.shorted_loss = model::shorted_turns_loss(d, t.tap, f);
    const model::Design at = model::evaluate_at(d, coil, f);
    t.feed_r = at.RT;
    t.efficiency = at.EFF1 * 100;
    model::BuiltDesign own = d;  // the same build designed for f, its coil length kept
    own.F = f;
    own.build.wire = {};
    model::calculate_built(own);
    // A design whose height the model lowers is another antenna.
    t.own_efficiency = own.HA == d.HA ? own.EFF1 * 100 : kUndefined;
    taps.push_back(t);
  }
  return taps;
}

}  // namespace workshop
