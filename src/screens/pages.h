// The introduction page and the four notes pages shown before any data is
// entered, each followed by its one-line key menu on the prompt line.
//
// Keys: E enters data (introduction, notes page 4), M goes on to the next
// notes page (introduction, notes pages 1-3), B on notes page 4 goes back to
// the introduction, Q on any page asks to end the program. Keys are folded to
// upper case; any other key is ignored without echo. A key without a
// character arrives as 0 and then its scan code, and both are tested as typed
// characters (so Page Down, scan code 81 = 'Q', quits).
#pragma once

#include "console/console.h"

namespace screens {

// Draws the introduction page (title line, title band, text on rows 5-24)
// and runs its menu. Returns 'E' or 'Q', or after M what show_notes returned:
// 'E', 'B' or 'Q'. The caller shows the introduction again after 'B' and
// ends the program after 'Q'.
char show_introduction(console::Console& con);

// Shows notes pages 1 to 4 in turn on screen rows 1-24, each with its menu,
// and returns 'E' or 'B' from the last page, or 'Q' from any page.
char show_notes(console::Console& con);

}  // namespace screens
