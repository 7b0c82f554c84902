// Arithmetic of the antenna model that turns a value without meaning into a
// quiet NaN instead of an infinity or a floating-point exception: the
// quotient, the square root and the natural logarithm as the model's
// statements use them. Internal to the model's sources; every comparison is
// the quiet kind, so a NaN operand raises nothing.
#pragma once

#include <cmath>

#include "model/design.h"

namespace model::guarded {

using model::kUndefined;

// a / b; NaN when b is zero or the quotient overflows.
inline double quot(double a, double b) {
  if (b == 0) return kUndefined;
  const double q = a / b;
  return std::isinf(q) ? kUndefined : q;
}

// sqrt(x); NaN for a negative x.
inline double root(double x) {
  return std::isless(x, 0.0) ? kUndefined : std::sqrt(x);
}

// ln(x); NaN for x that is not positive.
inline double ln(double x) {
  return std::isgreater(x, 0.0) ? std::log(x) : kUndefined;
}

}  // namespace model::guarded
