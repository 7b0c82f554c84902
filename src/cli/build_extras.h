// What build adds to the sheet for its own options, each as a section of
// its own: through the feeder (--feeder), what an analyser in the shack
// reads and the efficiency from the rig with the network at the antenna and
// with a tuner in the shack; across a band (--band), whether the 2:1 band
// covers it and how many settings of the turns do; and for several bands
// (--bands), the taps of one coil wound for the lowest.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "cli/band_options.h"
#include "cli/build_output.h"
#include "cli/feeder_options.h"
#include "model/built_design.h"
#include "model/design.h"

namespace cli {

// The section of `feeder` at the design frequency of `d`, the rig on z0_rig.
BuildSection feeder_section(const model::BuiltDesign& d, const Feeder& feeder, double z0_rig);

// The section of `band`: the antenna's matched 2:1 band against it, at the
// rig end of `feeder` when there is one.
BuildSection band_section(const model::BuiltDesign& d, const ChosenBand& band,
                          const std::optional<Feeder>& feeder, double z0_rig);

// The section of the taps for `others` (MHz, above d.F) on the coil of `d`.
BuildSection taps_section(const model::BuiltDesign& d, std::span<const double> others);

}  // namespace cli
