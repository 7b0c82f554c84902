// The fixed full-width regions of the data screen, each with its colours, and
// the two helpers every screen shares: QUITPROGRAM, which leaves the screen
// clean and ends the program, and PRINTLN, which writes a page heading.
//
//   W1   rows 1-4    header area     white on red          not cleared
//   W7   rows 5-22   results area    light cyan on blue    not cleared
//   W23  row 23      message line    white on blue         cleared
//   W24  row 24      hint line       black on light grey   cleared
//   W25  row 25      prompt line     light green on red    cleared
#pragma once

#include <string_view>

#include "console/console.h"

namespace screens {

// Thrown by QUITPROGRAM: the program ends with `code`. main() catches it;
// so do headless tests.
struct ProgramExit {
  int code = 0;
};

void W1(console::Console& con);
void W7(console::Console& con);
void W23(console::Console& con);
void W24(console::Console& con);
void W25(console::Console& con);

// Clears the whole screen to light grey on black and ends the program with
// exit code 0 by throwing ProgramExit. Does not return.
[[noreturn]] void QUITPROGRAM(console::Console& con);

// Writes `str` (up to 255 characters) in yellow and ends the line, then
// switches to light cyan and ends one more line; the background is kept.
void PRINTLN(console::Console& con, std::string_view str);

}  // namespace screens
