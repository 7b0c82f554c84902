// The echo reads its place and decimals from the table of inputs.
#include "screens/header_echo.h"

#include "display/input_table.h"
#include "screens/regions.h"

namespace screens {

void echo_input(console::Console& con, const model::Design& d, model::Input input) {
  const display::InputRow& row = display::input_row(input);
  select_header_area(con);
  con.go_to(row.echo_col, row.echo_row);
  con.write_real(model::input_value(d, input), display::kHeaderValueWidth, row.decimals);
}

}  // namespace screens
