// The echo reads its place and decimals from the table of inputs; a wide
// value may take its row up to the next field on it.
#include "screens/header_echo.h"

#include "display/input_table.h"
#include "display/real_format.h"
#include "screens/frames.h"
#include "screens/regions.h"
#include "screens/value_field.h"

namespace screens {
namespace {

// The last column a value of `row` may take: before the next field on its row.
int limit_col(const display::InputRow& row) {
  int limit = console::kColumns;
  for (const display::InputRow& other : display::kInputRows) {
    if (other.echo_row == row.echo_row && other.echo_col > row.echo_col &&
        other.echo_col - 1 < limit) {
      limit = other.echo_col - 1;
    }
  }
  return limit;
}

}  // namespace

void echo_input(console::Console& con, const model::Design& d, model::Input input) {
  const display::InputRow& row = display::input_row(input);
  select_header_area(con);
  const std::string text = display::format_real(display::input_value(d, input),
                                                display::kHeaderValueWidth, row.decimals);
  write_value(con, {row.echo_col, row.echo_row, limit_col(row)}, text,
              header_label_line(row.echo_row), kHeaderLabelAttr);
}

}  // namespace screens
