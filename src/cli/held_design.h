// A design calculated exactly as the data screen calculates it: each input
// held to the limits of its typed field, then the limits of every pass,
// then calculate with its 0.24-wavelength height limit. Every limit that
// changed an input is told in a note, and so are the data screen's coil
// length warning, a design that is not resonant and a design the model
// cannot evaluate.
#pragma once

#include <string>
#include <vector>

#include "base/number_text.h"
#include "cli/given_inputs.h"
#include "model/built_design.h"
#include "model/design.h"

namespace cli {

struct HeldDesign {
  model::BuiltDesign design;       // inputs as calculated, every result set
  std::vector<std::string> notes;  // one line each, no line end
};

// The design of `given` (own units of the inputs, finite), with the notes
// of the limits that acted and the notes on its results.
HeldDesign held_design(const model::Inputs& given);

// The same with the notes of the limits only.
HeldDesign limited_design(const model::Inputs& given);

// Above this fraction of the feedpoint resistance RT, the feedpoint
// reactance XIN is not small: matched to RT alone, a reactance of 0.1 RT
// reflects X^2 / (4 RT^2 + X^2) = 0.25 % of the power (0.01 dB), which is
// lost in the noise of the model; more means that the coil does not tune
// the antenna to resonance (it cannot, for instance, with the coil near
// the top of a very short antenna) and the figures describe an antenna that
// needs more than the coil to be matched.
inline constexpr double kSmallReactance = 0.1;

// The warnings on the results of a calculated design that every output
// form carries (on stderr and, in JSON, under "warnings"): one when the
// design is not resonant, that is when the feedpoint reactance as shown
// (to 0.1 ohm) is not zero and is more than kSmallReactance times the
// feedpoint resistance. None when either is undefined.
std::vector<std::string> result_warnings(const model::BuiltDesign& d);

// The notes on the results of a calculated design: the data screen's coil
// length warning, the result warnings and the results the model cannot
// evaluate.
std::vector<std::string> result_notes(const model::BuiltDesign& d);

}  // namespace cli
