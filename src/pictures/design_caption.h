// One line naming a design by its eight inputs, for the title of a chart or
// a build sheet: "height 3.00 m, lower-dia 25.0 mm, ..., freq 7.00 MHz",
// each input by its command-line name, rounded as the data screen's header
// shows it, with its unit.
#pragma once

#include <optional>
#include <string>

#include "model/built_design.h"
#include "model/design.h"
#include "model/inputs.h"

namespace pictures {

// The inputs of `d` in entry order; `varied` (an input a chart runs along)
// is left out. An input that is not finite shows as "---".
std::string design_caption(const model::Design& d,
                           std::optional<model::Input> varied = std::nullopt);

// The same for a built design: a conductor of sections by their diameters
// from the base or the coil up ("upper-dia 12.0/8.0/5.0 mm"), a coil length
// found for a wire with that wire, then the hat and the metals that are not
// copper.
std::string design_caption(const model::BuiltDesign& d);

}  // namespace pictures
