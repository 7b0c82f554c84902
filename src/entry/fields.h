// The input fields of the data screen: a field clears the three bottom
// lines, shows its hint (the height field also its note on the message
// line), writes its prompt, reads a number and asks again without a message
// until the text is a valid number, holds the value to the field's typed
// limits and echoes it in the header area. Texts, limits and places come
// from the table of inputs.
#pragma once

#include "console/console.h"
#include "model/design.h"
#include "model/inputs.h"

namespace entry {

// Runs the field of `input` to the end: returns once a valid number has been
// read into `d`, held to its limits and echoed.
void enter_field(console::Console& con, model::Design& d, model::Input input);

}  // namespace entry
