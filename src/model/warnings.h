// The coil-length condition a design is warned about after its calculation
// (the other warning, a lowered height, is told by calculate's result).
#pragma once

#include "model/design.h"

namespace model {

// A coil longer than a third of the overall height makes the efficiency and
// the turns less accurate near the top of the antenna. Strict: exactly a
// third is not warned about. Typed decimals such as 0.3 m and 100 mm are
// not exact in binary, so the two are compared as 3 CL and 1000 HA (both in
// millimetres) and taken as equal within a millionth of a millionth, far
// below one unit in the last digit anyone types. False when either is NaN.
inline bool coil_longer_than_a_third(const Design& d) {
  const double coil = 3 * d.CL, height = 1000 * d.HA;
  return coil - height > 1e-12 * height;
}

}  // namespace model
