// The turns come from the fixed-coil model's own inverse, and the top length
// from its search for the top change that resonates the antenna at the
// design frequency.
#include "model/trim.h"

#include <cmath>

#include "model/design.h"

namespace model {

TrimFit fit_trim(const BuiltDesign& d, double measured) {
  TrimFit t;
  t.measured = measured;
  t.acting_turns = turns_resonant_at(d, measured);
  t.target_turns = turns_resonant_at(d, d.F);
  t.turns_to_add = t.target_turns - t.acting_turns;
  t.khz_per_turn = resonance_khz_per_turn(d);
  const double change = std::isnan(t.acting_turns)
                            ? kUndefined
                            : top_change_for_resonance(d, coil_with_turns(d, t.acting_turns));
  t.top_change = change * 1000;
  t.top_length = top_section_length(d) + change;
  return t;
}

}  // namespace model
