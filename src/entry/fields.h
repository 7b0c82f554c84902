// The eight input fields of the data screen as one table and one routine:
// each field clears the three bottom lines, shows its hint (and the height
// field its note on the message line), writes its prompt, reads a number and
// asks again without a message until the text is a valid number, holds the
// value to the field's typed limits and echoes it in the header area.
#pragma once

#include <span>

#include "console/console.h"
#include "model/design.h"
#include "model/limits.h"

namespace entry {

struct Field {
  model::Input input;
  const char* note;        // message-line note, or nullptr
  const char* hint;        // hint line (row 24)
  const char* prompt;      // prompt line (row 25)
  int echo_col, echo_row;  // place of the value in the header area
  int decimals;            // of the echo, 8 columns wide
};

// The eight fields in entry order: HA, DIA1, DIA2, CL, CD, K, RG, F.
std::span<const Field> fields();
const Field& field_of(model::Input input);

// Runs the field of `input` to the end: returns once a valid number has been
// read, held to its limits and echoed.
void enter_field(console::Console& con, model::Design& d, model::Input input);

// Writes the value of `input` at its place in the header area (selects the header area).
void echo_input(console::Console& con, const model::Design& d, model::Input input);

void ENTERANTENNAHEIGHT(console::Console& con, model::Design& d);
void ENTERLOWERANTDIAMETER(console::Console& con, model::Design& d);
void ENTERUPPERANTDIAMETER(console::Console& con, model::Design& d);
void ENTERCOILLENGTH(console::Console& con, model::Design& d);
void ENTERCOILDIAMETER(console::Console& con, model::Design& d);
void ENTERCOILHEIGHT(console::Console& con, model::Design& d);
void ENTERGROUNDOHMS(console::Console& con, model::Design& d);
void ENTERFREQUENCY(console::Console& con, model::Design& d);

}  // namespace entry
