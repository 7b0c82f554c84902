// Look-up of a data-screen key and the arithmetic of the step keys.
#include "display/data_keys.h"

#include <cmath>

namespace display {

std::optional<DataKey> find_data_key(char key) {
  for (const DataKey& k : kDataKeys) {
    if (k.key == key) return k;
  }
  return std::nullopt;
}

double stepped(const DataKey& key, double value) {
  double next = value;
  switch (key.action) {
    case KeyAction::kDivide:
      next = value / key.by;
      break;
    case KeyAction::kMultiply:
      next = value * key.by;
      break;
    case KeyAction::kSubtract:
      next = value - key.by;
      break;
    case KeyAction::kAdd:
      next = value + key.by;
      break;
    default:
      break;
  }
  return std::isfinite(next) ? next : value;
}

}  // namespace display
