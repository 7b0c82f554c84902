// The coil height with the greatest radiating efficiency for an otherwise
// fixed design, and the heights around it within 0.1 dB of it. The coil
// height K runs over its whole range, 0.1 to 99.9 percent; the search
// (line_search.h) scans it, brackets every narrow feature of the efficiency
// and every stretch where the design is undefined, and refines each local
// maximum, so that a narrow peak beside an undefined stretch is found and a
// band never spans a stretch outside it.
#pragma once

#include "model/built_design.h"
#include "model/design.h"
#include "search/band_limit.h"

namespace search {

// Heights evaluated by the scan, ends included: 0.1 % steps.
inline constexpr int kScanPoints = 999;
// Width of the band of nearly-best coil heights, dB.
inline constexpr double kNearBestDb = 0.1;

// A stretch out of the band narrower than this (percent) may end it: the
// model is undefined at an isolated coil height, such as where the antenna
// resonates without a coil.
inline constexpr double kNarrowCut = 0.01;

struct Optimum {
  model::BuiltDesign best;  // the design at the best coil height (best.K)
  double within_from;       // lowest coil height of the contiguous band within
                            // kNearBestDb of the best, percent
  double within_to;         // highest one, percent
  double gain_db;           // DB at the lowest coil height minus DB at the best
  // The band's end is a stretch out of it narrower than kNarrowCut: the
  // coil height kNarrowCut beyond the end is within the band again.
  bool from_cut_narrowly = false, to_cut_narrowly = false;
  // What ends the band at each end: the loss, the range's end, an undefined
  // design or the sections.
  BandLimits limits = {};
};

// `held` carries the inputs, held to their limits; its K is not used. The
// best height and the band's ends are found to about 1e-7 percent. When no
// coil height gives a defined efficiency, every number of the result
// (best.K included) is NaN; when the best has no defined DB, the band and
// the gain are NaN.
Optimum optimize_coil_height(const model::BuiltDesign& held);

// The design of `held`'s inputs with coil height `k`, calculated.
model::BuiltDesign design_at(const model::BuiltDesign& held, double k);

}  // namespace search
