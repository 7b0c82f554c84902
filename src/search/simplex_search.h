// The Nelder-Mead simplex method for the greatest value of a function of a
// few variables within a box. Each coordinate is searched through a sine,
// x = lo + (hi - lo) (1 + sin z) / 2, so the simplex moves freely while x
// never leaves the box, and an optimum on a face of the box is an ordinary
// smooth peak in z.
#pragma once

#include <functional>
#include <vector>

namespace search {

using BoxObjective = std::function<double(const std::vector<double>& x)>;

struct BoxPeak {
  std::vector<double> x;  // best point found
  double value;           // f(x)
};

// The greatest f found from `start` within [lo, hi] (each lo <= hi, start
// inside). f may return -infinity where it has no value. `step` is the
// first simplex's size in z (radians); the search stops when every vertex
// lies within `tolerance` of the best in z, or after `max_evaluations`.
BoxPeak simplex_maximum(const BoxObjective& f, const std::vector<double>& lo,
                        const std::vector<double>& hi, const std::vector<double>& start,
                        double step, double tolerance, int max_evaluations);

}  // namespace search
