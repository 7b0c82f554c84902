// The coil height with the greatest radiating efficiency for an otherwise
// fixed design. The coil height K runs over its whole range, 0.1 to 99.9
// percent. A scan of evenly spaced heights brackets the best one (the
// efficiency can peak at either end of the range); golden-section search
// narrows the bracket to 0.01 % of the range. The heights within 0.1 dB of
// the best are found the same way: scan, then bisection at each edge.
#pragma once

#include "model/design.h"

namespace cli {

// Heights evaluated by the bracketing scan, ends included.
inline constexpr int kScanPoints = 201;
// Search tolerance as a fraction of the coil-height range.
inline constexpr double kHeightTolerance = 1e-4;
// Width of the band of nearly-best coil heights, dB.
inline constexpr double kNearBestDb = 0.1;

struct Optimum {
  model::Design best;  // the design at the best coil height (best.K)
  double within_from;  // lowest coil height within kNearBestDb of the best, percent
  double within_to;    // highest one, percent
  double gain_db;      // DB at the lowest coil height minus DB at the best
};

// `held` carries the inputs, held to their limits; its K is not used. When
// no coil height gives a defined efficiency, every number of the result
// (best.K included) is NaN.
Optimum optimize_coil_height(const model::Design& held);

// The design of `held`'s inputs with coil height `k`, calculated.
model::Design design_at(const model::Design& held, double k);

}  // namespace cli
