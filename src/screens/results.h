// The results display: after every calculation, each of the sixteen results
// is written in yellow into its field of the results area, in place, over
// the previous value. An undefined result shows as "---" right-aligned. The
// warnings of the calculation follow on the message line.
#pragma once

#include "console/console.h"
#include "model/design.h"

namespace screens {

// Selects the results area, sets a yellow foreground and writes every result field.
void show_results(console::Console& con, const model::Design& d);

// What a calculation warns of.
struct Warnings {
  bool coil_long;       // the coil is longer than a third of the overall height
  bool height_lowered;  // the overall height was reduced to 0.24 wavelengths
};

// Selects the message line, which clears it, and writes the warnings: the
// coil-length one as a notice, then the height one in blinking yellow after
// it, on the background the line has by then.
void show_warnings(console::Console& con, const Warnings& w);

}  // namespace screens
