// A design as the data screen and quendral-calc calculate it from typed
// values: each input held to its limits, then calculated. For the tests of
// the wings below the command line, which hold designs as it does.
#pragma once

#include "display/input_table.h"
#include "model/calculate.h"
#include "model/inputs.h"

namespace testutil {

inline model::Design design_within_limits(const model::Inputs& given) {
  model::Design d = display::held_inputs(given);
  model::calculate(d);
  return d;
}

}  // namespace testutil
