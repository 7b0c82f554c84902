// What ends a band of nearly-best designs on one side, in the terms a
// builder reads: the band's loss, the self-resonance limit of a coil-shape
// search, the end of the input's range, a design the model cannot evaluate,
// or the sections given, which stop fitting beside the coil.
#pragma once

#include <functional>

#include "model/built_design.h"
#include "search/line_search.h"

namespace search {

enum class BandLimit {
  kLoss,           // the design beyond is more than the band's loss below the best
  kSelfResonance,  // the design beyond resonates on its own below the limit
  kRangeEnd,       // the input's range ends there
  kUndefined,      // the model cannot evaluate the design beyond
  kSections,       // the sections given do not fit with the design beyond
};

// Both ends of a band.
struct BandLimits {
  BandLimit from = BandLimit::kRangeEnd, to = BandLimit::kRangeEnd;
};

// The design with the varied input at x, calculated with its build.
using BuiltProbe = std::function<model::BuiltDesign(double x)>;

// What ends `band` on each side, for a search whose only constraint is the
// self-resonance limit. `design_at` is asked only for the design just
// beyond an end where the line search found an undefined one: when its
// coil height lies outside where its sections fit (model::sections_fit),
// that end is kSections.
BandLimits band_limits(const Band& band, const BuiltProbe& design_at);

}  // namespace search
