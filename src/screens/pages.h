// The introduction page and the four notes pages shown before any data is
// entered, each followed by its one-line key menu on the prompt line.
//
// Keys: E enters data (introduction, notes page 4), M goes on to the next
// notes page (introduction, notes pages 1-3), B on notes page 4 goes back to
// the introduction, Q on any page ends the program through QUITPROGRAM.
// Keys are folded to upper case; any other key is ignored without echo. A key
// without a character arrives as 0 and then its scan code, and both are
// tested as typed characters (so Page Down, scan code 81 = 'Q', quits).
#pragma once

#include "console/console.h"
#include "model/design.h"

namespace screens {

// Draws the introduction page (title line, title band, text on rows 5-24)
// and runs its menu. Returns with d.CHOICE == 'E', or, after M, with what
// NOTES left: 'E' or 'B'. After Q it does not return: QUITPROGRAM throws
// ProgramExit{0}. Callers show the introduction again unless CHOICE is 'E'.
void INTRODUCTION(console::Console& con, model::Design& d);

// Shows notes pages 1 to 4 in turn on screen rows 1-24, each with its menu,
// and returns with d.CHOICE == 'E' or 'B' from the last page. After Q it does
// not return (ProgramExit{0}).
void NOTES(console::Console& con, model::Design& d);

}  // namespace screens
