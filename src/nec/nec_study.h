// NEC-2's second opinion on a design, converged: the coil tuned in NEC-2 at
// refinements of the mesh until its reactance changes by less than
// kConverged, the answers of the coil's other representations at the same
// level, and the resonance of the model's own coil. Each of these is a chain
// of engine runs, each run waiting for the one before; chains that do not
// wait for each other run side by side.
//
// The coil is represented by a loaded span whose radius is graded from the
// lower conductor's to the upper's. NEC-2's guidance is to keep a change of
// radius away from a loaded or fed segment; with the span taking one
// conductor's radius the radius step sits at the load, and its answer moves
// the more the finer the segments are. The other representations (the lower
// conductor's, the upper conductor's and the coil's own radius) bound what
// NEC-2 can be made to say and are reported as part of its uncertainty.
#pragma once

#include <string>
#include <vector>

#include "model/built_design.h"
#include "model/design.h"
#include "nec/nec_deck.h"
#include "nec/nec_tuning.h"

namespace nec {

inline constexpr double kConverged = 0.005;  // relative change of the tuned reactance
inline constexpr CoilRadius kChosenRadius = CoilRadius::kTapered;

struct LevelAnswer {
  int level;
  int segments;      // of the whole mesh
  bool load_split;   // the level halved the loaded span's segments too
  double reactance;  // ohm, the tuned coil's; NaN when NEC-2 found no resonance
};

struct RepresentationAnswer {
  CoilRadius radius;
  int level;           // the mesh level used, the finest the rules allow up to the study's
  double reactance;    // ohm; NaN when no mesh keeps the rules or NEC-2 finds no resonance
  double radiation_r;  // ohm, the tuned antenna's lossless feed resistance; NaN as reactance
  double q;            // the tuned antenna's Q, TunedCoil::q; NaN as reactance
};

struct NecStudy {
  std::vector<LevelAnswer> levels;  // from the coarsest
  bool converged = false;           // the last refinement changed the reactance < kConverged
  double last_change = NAN;         // relative, of the last refinement; NaN with one level
  double spread = NAN;              // (largest - smallest) / last, over the levels
  NecModel geometry;                // of the last level
  TunedCoil tuned;                  // at the last level
  double resonance = NAN;           // MHz, the model's coil in NEC-2
  std::vector<RepresentationAnswer> others;  // the other representations
  WarningTally warnings;                     // the engine's, of the runs used
  int engine_runs = 0;                       // the runs whose answers are used
};

// A figure's range over the representations tuned, the chosen one
// included, relative to the chosen one's: (value - chosen's) / chosen's.
struct Spread {
  double low = NAN;   // of the lowest value, at most 0
  double high = NAN;  // of the highest, at least 0
  double width() const { return high - low; }
};

// The 2:1 SWR bandwidth in kHz of an antenna of Q `q` at `freq` MHz,
// matched there: freq (s - 1) / (Q sqrt s) with s = 2, the series RLC's
// (model/bandwidth.h). NaN when q is not positive.
double bandwidth_2_khz(double freq, double q);

// The spreads over the representations of the tuned coil reactance, the
// radiation resistance and the 2:1 bandwidth of study `s` at `freq` MHz;
// NaN when the chosen representation found no resonance. A representation
// without an answer is left out.
Spread reactance_spread(const NecStudy& s);
Spread radiation_spread(const NecStudy& s);
Spread bandwidth_spread(const NecStudy& s, double freq);

// The study of calculated design `d` with `engine`, with up to `jobs` engine
// runs at once. Whatever `jobs`, the study is the same, figure for figure,
// as with one: runs started on the chance that their answers are needed
// (the next level's tuning, the last level's other answers) count only when
// they are. Throws base::Refusal when NEC-2 cannot model the design within
// its rules or the model's coil is not inductive, EngineError when the
// engine fails, runs too long or gives what no antenna gives.
NecStudy nec_study(NecEngine& engine, const model::BuiltDesign& d, int jobs = 1);

}  // namespace nec
