// The program's whole life on a console: the start loop over the
// introduction and notes pages, the entry sequence of the eight inputs, and
// the data-screen loop that limits, echoes, calculates, displays, warns and
// acts on one key per pass. It ends only by throwing: screens::ProgramExit
// after "Q", console::InputEnded when the keyboard is gone.
#pragma once

#include "console/console.h"
#include "model/design.h"

namespace flow {

[[noreturn]] void run(console::Console& con, model::Design& d);

// One pass of the data-screen loop up to and including the key's action.
// Returns false when the key was "I" (back to the introduction).
bool data_screen_pass(console::Console& con, model::Design& d);

// Draws the data screen's labels and asks for all eight inputs in order.
void entry_sequence(console::Console& con, model::Design& d);

}  // namespace flow
