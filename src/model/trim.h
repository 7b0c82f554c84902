// From a measurement of the built antenna back to its coil: the model's
// coil that resonates the antenna where it was measured stands for the coil
// as built, and the turns to add to it, or the length to add to the top
// section, bring the resonance back to the design frequency.
#pragma once

#include "model/built_design.h"
#include "model/design.h"
#include "model/fixed_coil.h"

namespace model {

struct TrimFit {
  double measured = 0;      // MHz where the built antenna resonates
  double acting_turns = 0;  // turns of the design's wire that resonate it there
  double target_turns = 0;  // turns of that wire that resonate it at the design frequency
  double turns_to_add = 0;  // target_turns less acting_turns (negative: remove)
  double khz_per_turn = 0;  // resonance shift per turn added at the design
  double top_change = 0;    // mm to add to the top section (negative: cut), turns as built
  double top_length = 0;    // m: the top section after that change
};

// The trim of calculated design `d` (inputs as calculated) whose built
// antenna resonates at `measured` MHz. The target is the coil that makes
// the feed reactance zero at d.F, which the designed coil (d.N turns) does
// to within its Q correction, some 1e-4 turns. acting_turns and
// turns_to_add are NaN when no coil within a factor of 4 of the design's
// turns resonates the antenna there; top_change and top_length are NaN when no top section from
// a thousandth of its length to the quarter-wave height does.
TrimFit fit_trim(const BuiltDesign& d, double measured);

}  // namespace model
