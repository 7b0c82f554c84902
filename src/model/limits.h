// The limits on the inputs: those applied when a value is typed, and those
// applied before every calculation of the data screen. A value beyond a limit
// is replaced by the limit, without a message; each test is strict, so a
// value equal to a limit stays.
#pragma once

#include <optional>

#include "model/design.h"

namespace model {

// The eight inputs, in the order they are entered.
enum class Input { kHA, kDIA1, kDIA2, kCL, kCD, kK, kRG, kF };
inline constexpr int kInputCount = 8;

struct TypedLimit {
  std::optional<double> lower;  // below it becomes it
  std::optional<double> upper;  // above it becomes it
};

// Limits of a typed value: HA 0.05; DIA1, DIA2 1.0; CL, CD 5.0; K 0.1 and
// 99.9; RG none; F 0.1.
TypedLimit typed_limit(Input input);

// `value` held to the typed limits of `input`, lower then upper.
double hold_typed(Input input, double value);

// Holds K, HA, CL, CD and F to the limits applied before every calculation,
// in this order: K below 0.1, K above 99.9, HA below 0.1, CL below 5.0, CD
// below 5.0, F below 0.1.
void hold_pass_limits(Design& d);

// The member of the Design state that holds `input`.
double& input_ref(Design& d, Input input);
double input_value(const Design& d, Input input);

}  // namespace model
