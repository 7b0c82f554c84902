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

void show_results(console::Console& con, const model::Design& d) {
  select_results_area(con);
  con.set_foreground(console::colour::kYellow);
  for (const display::ResultRow& r : display::kResultRows) {
    const ValueField field{
        r.col, r.row,
        limit_col(display::kResultRows, r, &display::ResultRow::col, &display::ResultRow::row)};
    write_value(con, field, display::format_real(r.value(d), r.width, r.decimals),
                result_label_line(r.row), kResultLabelAttr);
  }
}

}  // namespace screens
