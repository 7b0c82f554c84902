// One routine for every field; the field's row of the table of inputs
// supplies what differs.
#include "entry/fields.h"

#include "display/input_table.h"
#include "screens/header_echo.h"
#include "screens/regions.h"

namespace entry {
namespace {

// Writes the prompt and reads until the text is a valid number.
double read_number(console::Console& con, std::string_view prompt) {
  for (;;) {
    con.write(prompt);
    const double value = con.read_real();
    if (con.error_status() == 0) return value;
  }
}

}  // namespace

void enter_field(console::Console& con, model::Design& d, model::Input input) {
  const display::InputRow& row = display::input_row(input);
  screens::select_message_line(con);
  if (!row.note.empty()) screens::show_notice(con, row.note);
  screens::select_hint_line(con);
  con.write(row.hint);
  screens::select_prompt_line(con);
  const double typed = read_number(con, row.prompt);
  display::input_ref(d, input) = display::hold_typed(input, typed);
  screens::echo_input(con, d, input);
}

}  // namespace entry
