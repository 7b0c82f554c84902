// The feeder in the JSON of every command that takes one: the cable's name
// (null for another line), its length, velocity factor, impedance and the
// attenuation's coefficients k1 and k2 (dB per 100 m), and the rig's
// impedance. Only the files that write a command's output forms include it.
#pragma once

#include "cli/feeder_options.h"
#include "cli/json_output.h"

namespace cli {

nlohmann::ordered_json feeder_json(const Feeder& f, double z0_rig);

}  // namespace cli
