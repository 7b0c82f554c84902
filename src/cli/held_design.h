// A design calculated exactly as the data screen calculates it: each input
// held to the limits of its typed field, then the limits of every pass,
// then calculate with its 0.24-wavelength height limit. Every limit that
// changed an input is told in a note, and so is the data screen's coil
// length warning and a design the model cannot evaluate.
#pragma once

#include <string>
#include <vector>

#include "cli/inputs.h"
#include "model/design.h"

namespace cli {

struct HeldDesign {
  model::Design design;            // inputs as calculated, every result set
  std::vector<std::string> notes;  // one line each, no line end
};

// The design of `given` (own units of the inputs, finite), with the notes
// of the limits that acted and the notes on its results.
HeldDesign held_design(const InputValues& given);

// The same with the notes of the limits only.
HeldDesign limited_design(const InputValues& given);

// The notes on the results of a calculated design: the data screen's coil
// length warning and the results the model cannot evaluate.
std::vector<std::string> result_notes(const model::Design& d);

// Shortest decimal text that reads back as `value` ("0.1", "10.285714285714286");
// "---" for a value that is not finite. Locale-independent.
std::string shortest_text(double value);

// `value` with 6 significant digits ("10.2856"), for notes.
std::string note_text(double value);

}  // namespace cli
