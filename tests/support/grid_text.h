// Reading the console's cell grid back as text, for tests that compare a
// screen row with what it should say.
#pragma once

#include <string>

#include "console/grid.h"

namespace testutil {

// Screen columns from-to (1-based, inclusive) of `row` as text.
inline std::string row_text(const console::Grid& grid, int row, int from = 1,
                            int to = console::kColumns) {
  std::string s;
  for (int col = from; col <= to; ++col) s += grid.at(col, row).ch;
  return s;
}

// `text` filled with blanks to the width of the screen.
inline std::string padded(std::string text) {
  if (text.size() < static_cast<std::size_t>(console::kColumns)) {
    text.append(console::kColumns - text.size(), ' ');
  }
  return text;
}

}  // namespace testutil
