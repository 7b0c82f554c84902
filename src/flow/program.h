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

}  // namespace flow
