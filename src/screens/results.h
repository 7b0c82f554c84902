// The results display: after every calculation, each of the sixteen results
// is written in yellow into its field of the results area, in place, over
// the previous value. An undefined result shows as "---" right-aligned.
#pragma once

#include "console/console.h"
#include "model/design.h"

namespace screens {

// Selects the results area, sets a yellow foreground and writes every result field.
void show_results(console::Console& con, const model::Design& d);

}  // namespace screens
