// Writing a value into its field of an area whose labels are already drawn.
// A value is right-aligned in its field; a wider one is written whole over
// the blanks and the unit text to its right, as far as its row leaves room:
// up to the next field on the row, or the row's end. A value that does not
// fit even there is cut, its last cell showing '>', so no area ever wraps or
// scrolls. Whatever the value leaves free up to that limit is drawn again
// from the area's label line, so a narrower value never leaves characters of
// a wider one behind.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "console/console.h"
#include "console/grid.h"

namespace screens {

// Marks the last cell of a value that was cut.
inline constexpr char kCutMark = '>';

struct ValueField {
  int col, row;   // first column and row, relative to the selected area
  int limit_col;  // last column the value may take (before the next field)
};

// Writes `text` (a formatted value, right-aligned in field.width) into
// `field` in the current attribute; the cells after it up to limit_col get
// `label_line`'s characters (blanks past its end) in `label_attr`. The
// current attribute is left as it was.
void write_value(console::Console& con, const ValueField& field, std::string_view text,
                 std::string_view label_line, console::Attr label_attr);

// The limit_col of the field of `entry`, one of `table`'s entries, each of
// which places its field at the members `col` and `row`: the column before
// the next field to its right on its row, else the row's last column.
template <typename Entry, std::size_t N>
constexpr int limit_col(const std::array<Entry, N>& table, const Entry& entry, int Entry::*col,
                        int Entry::*row) {
  int limit = console::kColumns;
  for (const Entry& other : table) {
    if (other.*row == entry.*row && other.*col > entry.*col && other.*col - 1 < limit) {
      limit = other.*col - 1;
    }
  }
  return limit;
}

}  // namespace screens
