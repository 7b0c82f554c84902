// The coil-length condition a design is warned about after its calculation
// (the other warning, a lowered height, is told by calculate's result).
#pragma once

#include "model/design.h"

namespace model {

// A coil longer than a third of the overall height makes the efficiency and
// the turns less accurate near the top of the antenna. Strict: exactly a
// third is not warned about.
inline bool coil_longer_than_a_third(const Design& d) {
  return d.CL / 1000 > d.HA / 3;
}

}  // namespace model
