// Look-ups over the build's tables.
#include "display/build_table.h"

namespace display {

std::string_view name_of(model::Metal metal) {
  for (const MetalName& row : kMetalNames) {
    if (row.metal == metal) return row.name;
  }
  return kMetalNames.front().name;
}

double resistivity_micro_ohm_cm(model::Metal metal) {
  return 1e8 / model::conductivity(metal);  // ohm m to micro-ohm cm
}

}  // namespace display
