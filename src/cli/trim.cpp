// The turns come from the fixed-coil model's own inverse. The top length is
// found the same way: walk from no change in the direction the feed
// reactance at the design frequency asks for, in growing steps, to the first
// zero where it rises with the length, and halve the bracket to the last bit.
#include "cli/trim.h"

#include <cmath>
#include <limits>

#include "model/calculate.h"
#include "model/root_search.h"

namespace cli {
namespace {

constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();
constexpr double kShortestTop = 1e-3;  // of the top section's length
constexpr double kFirstStep = 1e-6;    // of the height
constexpr double kLargestStep = 1e-2;  // of the height
constexpr double kZo = 60;             // ohm per unit of the conductor bracket

// The design's feed reactance at d.F with `coil` and the top changed by delta.
double reactance_with_top(const model::Design& d, const model::FixedCoil& coil, double delta) {
  return model::evaluate_at(with_top_change(d, delta), coil, d.F).XIN;
}

}  // namespace

model::Design with_top_change(const model::Design& d, double delta) {
  model::Design e = d;
  e.L2 = d.L2 + delta;
  e.HA = d.HA + delta;
  if (!(e.L2 > 0)) e.L2 = kUndefined;
  e.ZO2 = model::conductor_bracket(e.L2 * 2000 / e.DIA2) * kZo;
  return e;
}

double top_change_for_resonance(const model::Design& d, const model::FixedCoil& coil) {
  auto g = [&](double delta) { return reactance_with_top(d, coil, delta); };
  const double g0 = g(0);
  if (std::isnan(g0)) return kUndefined;
  if (g0 == 0) return 0;
  const bool up = g0 < 0;  // a longer top raises the reactance
  model::search::Walk w;
  w.first = (up ? kFirstStep : -kFirstStep) * d.HA;
  w.max_ratio = kLargestStep / kFirstStep;
  w.limit = up ? model::kQuarterWaveHeightFrequency / d.F - d.HA : -(1 - kShortestTop) * d.L2;
  if (up ? !(w.limit > 0) : !(w.limit < 0)) return kUndefined;
  auto rising = [up](const model::search::Bracket& b) {
    const double shorter = up ? b.g_near : b.g_far, longer = up ? b.g_far : b.g_near;
    return shorter <= 0 && longer >= 0;
  };
  const auto bracket = model::search::walk_to_sign_change(g, 0.0, w, rising);
  if (!bracket) return kUndefined;
  const double delta = model::search::bisect(g, *bracket);
  // Guard: a bracket about a pole would bisect to a huge reactance.
  const double bound = std::fmax(std::fabs(bracket->g_near), std::fabs(bracket->g_far));
  return std::fabs(g(delta)) <= bound ? delta : kUndefined;
}

TrimFit fit_trim(const model::Design& d, double measured) {
  TrimFit t;
  t.measured = measured;
  t.acting_turns = model::turns_resonant_at(d, measured);
  t.target_turns = model::turns_resonant_at(d, d.F);
  t.turns_to_add = t.target_turns - t.acting_turns;
  t.khz_per_turn = model::resonance_khz_per_turn(d);
  const double change =
      std::isnan(t.acting_turns)
          ? kUndefined
          : top_change_for_resonance(d, model::coil_with_turns(d, t.acting_turns));
  t.top_change = change * 1000;
  t.top_length = d.L2 + change;
  return t;
}

}  // namespace cli
