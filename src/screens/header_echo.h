// The header area's value fields: each input echoed right-aligned in 8
// columns at its place, white on red, with its own decimals, over the
// previous value.
#pragma once

#include "console/console.h"
#include "model/design.h"
#include "model/inputs.h"

namespace screens {

// Selects the header area and writes the value of `input` at its field.
void echo_input(console::Console& con, const model::Design& d, model::Input input);

}  // namespace screens
