// The cable's name is null for a line given by its figures alone.
#include "cli/feeder_output.h"

namespace cli {

nlohmann::ordered_json feeder_json(const Feeder& f, double z0_rig) {
  nlohmann::ordered_json j;
  j["cable"] = f.cable.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(f.cable);
  j["length"] = f.line.length;
  j["vf"] = f.line.vf;
  j["z0"] = f.line.z0;
  j["k1"] = f.line.attenuation.k1;
  j["k2"] = f.line.attenuation.k2;
  j["z0-rig"] = z0_rig;
  return j;
}

}  // namespace cli
