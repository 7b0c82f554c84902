// A design calculated exactly as the data screen calculates it: each input
// held to the limits of its typed field, then the limits of every pass,
// then calculate with its 0.24-wavelength height limit. Every limit that
// changed an input is told in a note, and so are the data screen's coil
// length warning, a design that is not resonant and a design the model
// cannot evaluate. A design with a build (model/antenna_build.h) has its
// sections' diameters held like the conductors' and is calculated with its
// build; its notes say what of the build the model cannot take.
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

// The design of `given` (own units of the inputs, finite) with `build`,
// with the notes of the limits that acted and the notes on its results.
HeldDesign held_design(const model::Inputs& given, const model::AntennaBuild& build = {});

// The same with the notes of the limits only.
HeldDesign limited_design(const model::Inputs& given, const model::AntennaBuild& build = {});

// The coil length (mm) a wire's coil is searched from: the input's lower
// limit.
double coil_length_searched_from();

// The note on what of a built design's build the model cannot take, or ""
// when there is none: sections that do not fit (with the lengths that
// would), a wire that no coil has, a hat that needs no coil.
std::string build_fault_note(const model::BuiltDesign& d);

// Where a built design's sections fit as the coil height moves: "the
// sections fit for coil heights from 41.38 % (--lower-dia's) to 82.76 %
// (--upper-dia's)", or "" when they fit at every coil height from `lowest`
// to `highest` (percent).
std::string coil_height_fit_note(const model::BuiltDesign& d, double lowest, double highest);

// Throws Refusal when `input` cannot be swept (or searched, `by` saying
// which) with `build`: a conductor given as sections, or the coil length
// when a wire is given.
void refuse_varying_built(model::Input input, const model::AntennaBuild& build,
                          std::string_view by);

// Throws Refusal with build_fault_note when the build is a mistake of the
// command line: sections that do not fit, a wire that no coil has. A hat
// that needs no coil is a result, told in the notes.
void refuse_unbuildable(const model::BuiltDesign& d);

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
// evaluate; with a build, its fault and its cautions (a conductor thinner
// than the coil's wire, a hat too large to be a lumped capacitance).
std::vector<std::string> result_notes(const model::BuiltDesign& d);

}  // namespace cli
