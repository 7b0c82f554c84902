// Each result is written at its place in the results area with its own
// width and decimals, all from the table of results.
#include "screens/results.h"

#include "display/result_table.h"
#include "screens/regions.h"

namespace screens {

void show_results(console::Console& con, const model::Design& d) {
  select_results_area(con);
  con.set_foreground(console::colour::kYellow);
  for (const display::ResultRow& r : display::kResultRows) {
    con.go_to(r.col, r.row);
    con.write_real(r.value(d), r.width, r.decimals);
  }
}

}  // namespace screens
