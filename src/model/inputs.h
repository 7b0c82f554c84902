// The eight inputs of a design and the members of the Design that hold
// them, so that tables elsewhere can name an input without knowing the
// Design's layout.
#pragma once

#include "model/design.h"

namespace model {

// The eight inputs, in the order they are entered.
enum class Input { kHA, kDIA1, kDIA2, kCL, kCD, kK, kRG, kF };
inline constexpr int kInputCount = 8;

// The member of the Design that holds `input`.
double& input_ref(Design& d, Input input);
double input_value(const Design& d, Input input);

}  // namespace model
