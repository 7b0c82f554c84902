// Each result is written at its place in the results area with its own
// width and decimals, all from the table of results; a wide value may take
// the row up to the next field on it.
#include "screens/results.h"

#include "display/real_format.h"
#include "display/result_table.h"
#include "screens/frames.h"
#include "screens/regions.h"
#include "screens/value_field.h"

namespace screens {
namespace {

// The last column a value of `r` may take: before the next field on its row.
int limit_col(const display::ResultRow& r) {
  int limit = console::kColumns;
  for (const display::ResultRow& other : display::kResultRows) {
    if (other.row == r.row && other.col > r.col && other.col - 1 < limit) limit = other.col - 1;
  }
  return limit;
}

}  // namespace

void show_results(console::Console& con, const model::Design& d) {
  select_results_area(con);
  con.set_foreground(console::colour::kYellow);
  for (const display::ResultRow& r : display::kResultRows) {
    write_value(con, {r.col, r.row, limit_col(r)},
                display::format_real(r.value(d), r.width, r.decimals), result_label_line(r.row),
                kResultLabelAttr);
  }
}

}  // namespace screens
