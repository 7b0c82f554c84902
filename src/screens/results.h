// The results display: after every calculation, each of the 16 results is
// written in yellow into its field of the results area, in place, over the
// previous value. An undefined result shows as "---" right-aligned.
#pragma once

#include <span>

#include "console/console.h"
#include "model/design.h"

namespace screens {

struct ResultField {
  const char* name;  // short name, e.g. "UHC"
  double (*value)(const model::Design&);
  int row, col;  // in the results area (row 1 = screen row 5)
  int width, decimals;
};

// The 16 fields in the order they are written.
std::span<const ResultField> result_fields();

// Selects W7, sets a yellow foreground and writes every result field.
void DISPLAY(console::Console& con, const model::Design& d);

}  // namespace screens
