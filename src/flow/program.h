// The program's whole life on a console: the start loop over the
// introduction and notes pages, the entry sequence of the eight inputs, and
// the data-screen loop that limits, echoes, calculates, displays, warns and
// acts on one key per pass.
#pragma once

#include "console/console.h"
#include "model/design.h"

namespace flow {

// Runs the program on `con` with `d` as its design until the user quits,
// then leaves the screen cleared and returns the exit code, 0. Throws
// console::InputEnded when the keyboard is gone.
int run(console::Console& con, model::Design& d);

}  // namespace flow
