// The fixed full-width regions of the data screen, each with its colours; the
// notice drawn on the message line; and the two procedures every screen shares:
// clear_for_exit, which leaves the screen clean when the program ends, and
// write_heading, which writes a page heading.
//
//   select_header_area    rows 1-4    header area     white on red          not cleared
//   select_results_area   rows 5-22   results area    light cyan on blue    not cleared
//   select_message_line   row 23      message line    white on blue         cleared
//   select_hint_line      row 24      hint line       black on light grey   cleared
//   select_prompt_line    row 25      prompt line     light green on red    cleared
#pragma once

#include <string_view>

#include "console/console.h"

namespace screens {

void select_header_area(console::Console& con);
void select_results_area(console::Console& con);
void select_message_line(console::Console& con);
void select_hint_line(console::Console& con);
void select_prompt_line(console::Console& con);

// On the message line, once selected: sets black on light grey, clears the
// line to it and writes `text` from its first column.
void show_notice(console::Console& con, std::string_view text);

// Clears the whole screen to light grey on black and shows it: the screen
// the program leaves behind when the user quits.
void clear_for_exit(console::Console& con);

// Writes `str` (up to 255 characters) in yellow and ends the line, then
// switches to light cyan and ends one more line; the background is kept.
void write_heading(console::Console& con, std::string_view str);

}  // namespace screens
