// The limits on the eight inputs: the table of limits applied to a typed
// value, the limits applied before every calculation of the data screen, and
// the mapping from an input to its member of the Design state.
#include "model/limits.h"

#include <cmath>

namespace model {
namespace {

// Limits of the typed values, in the order of Input.
constexpr TypedLimit kTypedLimits[kInputCount] = {
    {0.05, std::nullopt},          // HA, m
    {1.0, std::nullopt},           // DIA1, mm
    {1.0, std::nullopt},           // DIA2, mm
    {5.0, std::nullopt},           // CL, mm
    {5.0, std::nullopt},           // CD, mm
    {0.1, 99.9},                   // K, percent
    {std::nullopt, std::nullopt},  // RG, ohm
    {0.1, std::nullopt},           // F, MHz
};

// Members of the Design state, in the order of Input.
constexpr double Design::*kMembers[kInputCount] = {
    &Design::HA, &Design::DIA1, &Design::DIA2, &Design::CL,
    &Design::CD, &Design::K,    &Design::RG,   &Design::F,
};

enum class Side { kLower, kUpper };

struct PassLimit {
  Input input;
  Side side;
  double bound;
};

// Limits applied before every calculation, in the order they are applied.
constexpr PassLimit kPassLimits[] = {
    {Input::kK, Side::kLower, 0.1},  {Input::kK, Side::kUpper, 99.9},
    {Input::kHA, Side::kLower, 0.1}, {Input::kCL, Side::kLower, 5.0},
    {Input::kCD, Side::kLower, 5.0}, {Input::kF, Side::kLower, 0.1},
};

int index_of(Input input) {
  return static_cast<int>(input);
}

// `value` held to one bound; the test is strict, and quiet for a NaN value.
double hold(double value, Side side, double bound) {
  const bool beyond =
      side == Side::kLower ? std::isless(value, bound) : std::isgreater(value, bound);
  return beyond ? bound : value;
}

}  // namespace

TypedLimit typed_limit(Input input) {
  return kTypedLimits[index_of(input)];
}

double hold_typed(Input input, double value) {
  const TypedLimit limit = typed_limit(input);
  if (limit.lower) value = hold(value, Side::kLower, *limit.lower);
  if (limit.upper) value = hold(value, Side::kUpper, *limit.upper);
  return value;
}

void hold_pass_limits(Design& d) {
  for (const PassLimit& limit : kPassLimits) {
    double& value = input_ref(d, limit.input);
    value = hold(value, limit.side, limit.bound);
  }
}

double& input_ref(Design& d, Input input) {
  return d.*kMembers[index_of(input)];
}

double input_value(const Design& d, Input input) {
  return d.*kMembers[index_of(input)];
}

}  // namespace model
