// The echo reads its place and decimals from the table of inputs; a wide
// value may take its row up to the next field on it.
#include "screens/header_echo.h"

#include "display/input_table.h"
#include "display/real_format.h"
#include "screens/frames.h"
#include "screens/regions.h"
#include "screens/value_field.h"

namespace screens {

void echo_input(console::Console& con, const model::Design& d, model::Input input) {
  const display::InputRow& row = display::input_row(input);
  select_header_area(con);
  const std::string text = display::format_real(display::input_value(d, input),
                                                display::kHeaderValueWidth, row.decimals);
  const ValueField field{row.echo_col, row.echo_row,
                         limit_col(display::kInputRows, row, &display::InputRow::echo_col,
                                   &display::InputRow::echo_row)};
  write_value(con, field, text, header_label_line(row.echo_row), kHeaderLabelAttr);
}

}  // namespace screens
