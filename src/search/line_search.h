// The best value of one input of a design, the others held, and the range
// around a chosen value that stays within a loss limit. Along most of its
// range the efficiency changes smoothly, but near a few places it changes
// far faster than any even scan resolves: where the required reactance
// passes zero (the inductance floor and the Q correction make the coil
// resonate with its self-capacitance), where it meets the self-capacitance's
// reactance (the winding reactance has a pole), where the coil's
// self-resonance crosses the frequency (the coil loss at the feedpoint has a
// pole), and at the edges of a stretch where the design is undefined or not
// acceptable. The search scans the range evenly, brackets each of those
// places between two scan values, narrows it down by bisection and samples
// around it at geometrically growing distances; then it refines every local
// maximum (and, for a band, every local minimum) that these samples show.
#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "model/design.h"

namespace search {

// The range of the varied input, in its own units, lo < hi. A logarithmic
// range (for lengths that span decades) is sampled evenly in ln x; it needs
// lo > 0.
struct LineRange {
  double lo = 0, hi = 0;
  bool logarithmic = false;
};

// Position on `r` as the search measures it: x, or ln x on a logarithmic
// range; clamped to the range, whose ends map exactly to each other. NaN
// stays NaN.
double range_u(const LineRange& r, double x);
double range_x(const LineRange& r, double u);

// The design with the varied input at x, calculated.
using LineProbe = std::function<model::Design(double x)>;
// Whether a calculated design counts: defined, and within any constraint.
using Acceptable = std::function<bool(const model::Design&)>;

// What ends a band on one side, as the line search sees the first design
// beyond it.
enum class BandEnd {
  kLoss,          // tolerated, but more than the band's limit down
  kNotTolerated,  // a defined efficiency that the band does not tolerate
  kUndefined,     // no defined efficiency, or no defined DB
  kRangeEnd,      // none: the band reaches the end of the range
};

// A closed range of the varied input; both ends NaN when empty.
struct Band {
  double from, to;
  BandEnd from_end = BandEnd::kRangeEnd, to_end = BandEnd::kRangeEnd;
  // The x of the first design out of the band beyond each end, within the
  // search's tolerance of it; NaN at a range end or for an empty band.
  double from_beyond = NAN, to_beyond = NAN;
};

class LineSearch {
 public:
  // Scans `range` at `scan_points` (at least 3) evenly spaced values, ends
  // included, and samples and refines every feature it brackets. Costs
  // roughly scan_points designs plus some 250 for each feature. A band
  // counts the designs `tolerated` accepts (by default the acceptable
  // ones), which must include every acceptable one.
  LineSearch(LineProbe probe, Acceptable acceptable, LineRange range, int scan_points,
             Acceptable tolerated = nullptr);

  // The x of the greatest radiating efficiency EFF1 among the acceptable
  // designs, to within about 1e-9 of the range; NaN when none is acceptable.
  double best() const { return best_x_; }

  // The contiguous range of x around x0 in which every design is tolerated
  // and its DB is at most `limit_db`, each end to within about 1e-9 of the
  // range, and what ends it on each side. Empty (NaN) when the design at x0
  // is not.
  Band band(double x0, double limit_db) const;

  // Designs calculated so far, for the cost of a search.
  long designs() const { return designs_; }

  struct Sample {
    double u;            // x, or ln x on a logarithmic range
    double eff;          // EFF1
    double db;           // DB
    double xl;           // XL, whose sign changes at the reactance's zero and pole
    double self_margin;  // FSELF - F
    bool ok;             // acceptable
    bool tolerated;      // counts for a band
  };

 private:
  Sample sample(double u) const;
  void add_scan(int scan_points);
  void add_self_resonance_minima();
  void add_features();
  void add_around(double u);
  void sort_samples();
  void find_best();
  // The sample between a and b where `in` turns, to the search tolerance:
  // the last sample for which `in` holds as for a.
  template <class Pred>
  std::pair<Sample, Sample> narrow(Sample a, Sample b, Pred in) const;
  template <class Score>
  Sample golden(Sample a, Sample b, Score score) const;
  struct End {
    double u;         // the last position in the band
    BandEnd end;      // what the first position out of it is
    double beyond_u;  // that position; NaN at a range end
  };
  End band_end(const Sample& start, double limit_db, int direction) const;

  LineProbe probe_;
  Acceptable acceptable_;
  Acceptable tolerated_;
  LineRange range_;
  double u_lo_, u_hi_;
  double step_ = 0;  // of the scan, in u
  double tolerance_ = 0;
  std::vector<Sample> samples_;  // sorted by u
  double best_x_;
  mutable long designs_ = 0;
};

}  // namespace search
