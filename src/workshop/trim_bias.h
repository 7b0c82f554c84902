// How far the built antenna's resonance is expected to lie from the
// model's, as a range: either from NEC-2 cross-checks on record, chosen by
// the conductors and the hat of the design, or from a NEC-2 study of the
// design itself. The range is the trimming a builder should be ready for,
// not a correction to wind in: NEC-2 is a second model, not the bench.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/built_design.h"
#include "nec/nec_study.h"

namespace workshop {

// A range of the bias: the antenna built with a coil resonates at (1 + b)
// times the frequency at which the model's antenna with that coil
// resonates, for b from low to high (fractions, low <= high; -0.03 is 3 %
// low). NaN ends when nothing is known.
struct TrimBias {
  double low = 0;
  double high = 0;
  bool from_nec = false;           // from a NEC-2 study of this design
  std::vector<std::string> basis;  // where the range comes from, one advice line each
};

// One range on record: the resonance, in NEC-2, of the coil the model
// designs, relative to the design frequency, over the designs of a kind.
struct BiasRecord {
  std::string_view kind;  // "uniform conductors"
  double low, high;       // fractions
};

// The ranges of the README's "Accuracy on record" (the two tables of
// `check` against the model; the whole outputs in docs/accuracy.md):
// - uniform conductors: -3.2, -2.7, -2.8 and -2.9 % (the four reference
//   designs with their upper conductor throughout), -3.2 and -3.3 % (the
//   builds without a hat);
// - stepped conductors: -6.1, -4.6, -4.7 and -5.0 % (the four reference
//   designs, steps of 2:1 to 2.5:1), -5.3 % (the telescoping whip) and
//   -4.7 % (the aluminium vertical);
// - a hat: -3.1 % (on the telescoping whip), -3.7 and -5.0 % (the 3 m
//   vertical's hats), -4.9 % (the 6 m vertical's, coil at half height).
inline constexpr BiasRecord kUniformRecord = {"uniform conductors", -0.033, -0.027};
inline constexpr BiasRecord kSteppedRecord = {"stepped conductors", -0.061, -0.046};
inline constexpr BiasRecord kHatRecord = {"a hat", -0.050, -0.031};

// With a hat and the coil right under it NEC-2 put the resonance 1.7 %
// high (the 6 m vertical's coil at 99.42 %); the highest coil on record
// that stayed in kHatRecord was at 73.91 %. Above kHatCoilHeight percent
// the range of a hat reaches up to kHatUnderHigh.
inline constexpr double kHatCoilHeight = 75;
inline constexpr double kHatUnderHigh = 0.017;

// How far NEC-2's coil reactance moved, in percent, on the stepped designs
// on record when the coil's span took the lower or the upper conductor's
// radius instead of the graded one (README, Accuracy on record).
inline constexpr double kRepresentationLow = 10, kRepresentationHigh = 19;

// The largest step in conductor diameter on record, the ratio of the two
// diameters (25 to 10 mm); a design with a larger step is told that its
// bias may lie beyond the range.
inline constexpr double kLargestStepOnRecord = 2.5;

// The range on record for calculated design `d`: uniform or stepped
// conductors, widened to the hat's range with a hat (and up to
// kHatUnderHigh with the coil above kHatCoilHeight), with the lines that
// say so.
TrimBias recorded_bias(const model::BuiltDesign& d);

// The range from `study`, NEC-2's study of calculated design `d`: centred
// on the resonance of the model's coil in NEC-2, as wide each side as the
// spread of the refinements (at least kConverged) moves that resonance,
// the coil reactance's share of the resonance taken from the model (its
// shift per turn, with the reactance going as the turns squared). When
// NEC-2 found no resonance, the range on record with a line saying so.
TrimBias nec_bias(const model::BuiltDesign& d, const nec::NecStudy& study);

// The diameters of the conductors of `d` (mm), base to top, adjacent equal
// ones once: one for uniform conductors.
std::vector<double> conductor_diameters(const model::BuiltDesign& d);

// The largest ratio of two adjacent conductor diameters of `d`, base to
// top; 1 for uniform conductors.
double largest_step(const model::BuiltDesign& d);

}  // namespace workshop
