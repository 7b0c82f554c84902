// The program loop decides; the pages and the data screen draw and return
// the key the user chose. Every data-screen key and its action come from the
// table of data-screen keys, every input's limits and echo from the table of
// inputs, so a pass reads: hold the limits, echo the stepped inputs,
// calculate, show the results, warnings and menus, act on one key.
#include "flow/program.h"

#include "display/data_keys.h"
#include "display/input_table.h"
#include "entry/fields.h"
#include "model/calculate.h"
#include "model/warnings.h"
#include "screens/frames.h"
#include "screens/header_echo.h"
#include "screens/pages.h"
#include "screens/regions.h"
#include "screens/results.h"

namespace flow {
namespace {

using display::DataKey;
using display::KeyAction;
using model::Design;

// The introduction, again after B from the last notes page; returns E or Q.
char start_loop(console::Console& con) {
  char key = 0;
  do {
    key = screens::show_introduction(con);
  } while (key == 'B');
  return key;
}

void show_menus(console::Console& con) {
  screens::select_hint_line(con);
  con.write(display::kStepMenu);
  screens::select_prompt_line(con);
  con.write(display::kCommandMenu);
}

// The first key of the data-screen table the user presses.
DataKey read_command(console::Console& con) {
  for (;;) {
    if (const auto key = display::find_data_key(console::upcase(con.read_key()))) return *key;
  }
}

void act(console::Console& con, Design& d, const DataKey& key) {
  switch (key.action) {
    case KeyAction::kReenter:
      entry::enter_field(con, d, key.input);
      break;
    case KeyAction::kIntroduction:
    case KeyAction::kQuit:
      break;
    default: {
      double& value = display::input_ref(d, key.input);
      value = display::stepped(key, value);
    }
  }
}

// Draws the data screen's labels and asks for all eight inputs in order.
void entry_sequence(console::Console& con, Design& d) {
  screens::draw_header_labels(con);
  screens::draw_result_labels(con);
  for (const display::InputRow& row : display::kInputRows) entry::enter_field(con, d, row.input);
}

// The inputs a pass limits are those the step keys change; each is echoed.
void echo_held_inputs(console::Console& con, const Design& d) {
  for (const display::InputRow& row : display::kInputRows) {
    if (row.pass.lower || row.pass.upper) screens::echo_input(con, d, row.input);
  }
}

// One pass of the data-screen loop up to and including the key's action.
KeyAction data_screen_pass(console::Console& con, Design& d) {
  display::hold_pass_limits(d);
  echo_held_inputs(con, d);
  const bool height_lowered = model::calculate(d);
  if (height_lowered) screens::echo_input(con, d, model::Input::kHA);  // the reduced height
  screens::show_results(con, d);
  screens::show_warnings(
      con, {.coil_long = model::coil_longer_than_a_third(d), .height_lowered = height_lowered});
  show_menus(con);
  const DataKey key = read_command(con);
  act(con, d, key);
  return key.action;
}

}  // namespace

int run(console::Console& con, Design& d) {
  for (;;) {
    if (start_loop(con) == 'Q') break;
    entry_sequence(con, d);
    KeyAction action = KeyAction::kReenter;
    do {
      action = data_screen_pass(con, d);
    } while (action != KeyAction::kIntroduction && action != KeyAction::kQuit);
    if (action == KeyAction::kQuit) break;
  }
  screens::clear_for_exit(con);
  return 0;
}

}  // namespace flow
