// The mapping from an input to its member of the Design.
#include "model/inputs.h"

namespace model {
namespace {

// Members of the Design, in the order of Input.
constexpr double Design::*kMembers[kInputCount] = {
    &Design::HA, &Design::DIA1, &Design::DIA2, &Design::CL,
    &Design::CD, &Design::K,    &Design::RG,   &Design::F,
};

}  // namespace

double& input_ref(Design& d, Input input) {
  return d.*kMembers[static_cast<int>(input)];
}

double input_value(const Design& d, Input input) {
  return d.*kMembers[static_cast<int>(input)];
}

}  // namespace model
