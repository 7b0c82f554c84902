// The coil's length, diameter and height (any of them) that give the
// greatest radiating efficiency, the other inputs held. The search stays
// within limits: the coil length from its lower limit of 5 mm up to a
// maximum (by default a third of the overall height), the diameter from
// 5 mm up to a maximum when one is given, and the coil's self-resonance at
// least twice the frequency, where the model of the coil stays reliable.
// With a larger coil the wire loss falls and the self-capacitance grows, so
// the best coil usually sits on the self-resonance limit.
//
// With one input varied the search is a line search (line_search.h). With
// more, the diameter (or else the length) is the inner input: for each value
// of the others the best inner value is found by a short scan, the limit's
// edge and Brent's method; the others are searched by a coarse grid whose
// best local maxima seed the simplex method. Where the limit holds the
// inner input at (or near) an end of its range, each other input in turn
// becomes the inner one, which keeps to the limit. Finally a line search along
// each varied input through the optimum confirms it (and restarts the
// simplex from any better point it finds) and gives the band within 0.1 dB.
#pragma once

#include <vector>

#include "model/built_design.h"
#include "model/design.h"
#include "model/inputs.h"
#include "search/band_limit.h"
#include "search/line_search.h"

namespace search {

// The self-resonance limit: FSELF at least this many times F.
inline constexpr double kMinSelfResonanceRatio = 2;
// The model's rounding scatters the self-resonance by parts in 1e9 as an
// input moves by as little, so an optimum on the limit has neighbours just
// beyond it at random; a band counts the designs within this fraction of
// the limit as keeping to it.
inline constexpr double kBandSlack = 1e-7;

// The hat's spoke length (m, d.build.hat.length) as an input the search
// varies beside the eight; it needs a hat.
inline constexpr model::Input kHatLength = static_cast<model::Input>(model::kInputCount);

struct ShapeLimits {
  double max_coil_length;     // mm, at least 5
  double max_coil_dia;        // mm, at least 5; infinity for none
  double max_hat_length = 0;  // m, above the shortest spoke the hat's wire allows
};

// The value of varied input `input` in `d`: an input of the eight, or the
// hat's spoke length.
double varied_value(const model::BuiltDesign& d, model::Input input);

struct VariedInput {
  model::Input input;           // kCL, kCD, kK or kHatLength
  LineRange range;              // searched, in the input's own units
  double best;                  // at the optimum
  Band band;                    // within kNearBestDb of the best and the limit (to kBandSlack),
                                // the others held at the optimum
  int at_limit;                 // -1 at range.lo, +1 at range.hi, 0 between
  BandLimits band_limits = {};  // what ends `band` at each end
};

struct ShapeOptimum {
  model::BuiltDesign best;          // every number NaN when no design is acceptable
  std::vector<VariedInput> varied;  // in the order asked for
  bool self_resonance_at_limit;     // FSELF within 1e-6 of the limit
  double gain_db;                   // DB at coil height 0.1 % minus the best's; NaN unless K varies
  long designs;                     // designs calculated, for the cost of a search
  // With the coil height and another input varied: the coil heights within
  // kNearBestDb of the best with the coil as found held (every other varied
  // input at the optimum) and the self-resonance limit not applied, and
  // what ends it; NaN otherwise.
  Band held_coil_band{NAN, NAN};
  BandLimits held_coil_limits = {};
};

// The longest coil (mm) of `held`'s calculated height that is not longer
// than a third of it.
double third_of_height(const model::BuiltDesign& held);

// The widest coil (mm) whose self-resonance can reach `ratio` times
// `freq` (MHz, positive; ratio positive): the model's least inductance,
// model::kMinInductance (0.01 uH), with the least self-capacitance a coil
// of diameter CD has, 4 model::kSelfCapacitanceFactor / 1000 (0.0532) pF
// per mm, and a margin of 1e-6 for rounding.
double widest_coil_dia(double freq, double ratio);

// `held`: the inputs held to their limits, calculated with its build; the
// values of the varied inputs are not used. `varied`: distinct inputs among
// kCL, kCD, kK and kHatLength (with a hat), at least one; the hat's spoke
// length runs from the shortest its wire allows to limits.max_hat_length. A
// design counts when its efficiency is defined and its self-resonance meets
// the limit.
ShapeOptimum optimize_coil_shape(const model::BuiltDesign& held,
                                 const std::vector<model::Input>& varied,
                                 const ShapeLimits& limits);

}  // namespace search
