// The coil tuned in NEC-2: the reactance the coil must present for the NEC-2
// model to be resonant at F, found by a bracketing root search on the feed
// reactance with the coil's loss kept; and the frequency at which the NEC-2
// model with the model's own coil is resonant. Each step of a search runs a
// batch of cases as one deck, so the engine starts a handful of times.
#pragma once

#include <atomic>
#include <complex>
#include <functional>
#include <string>
#include <vector>

#include "model/built_design.h"
#include "model/design.h"
#include "nec/nec_deck.h"
#include "nec/nec_engine.h"
#include "nec/nec_listing.h"

namespace nec {

// Runs batches of cases on one geometry and keeps the engine's warnings.
class NecProbe {
 public:
  // With `cancelled`, a run asked for once it is set throws TaskCancelled.
  NecProbe(NecEngine& engine, const NecModel& geometry,
           const std::atomic<bool>* cancelled = nullptr)
      : engine_(engine), geometry_(geometry), cancelled_(cancelled) {}
  // One result per case. Throws EngineError when the engine gives another
  // number of cases.
  std::vector<NecResult> run(const std::vector<NecCase>& cases);
  // The warning lines of every run, in order, folded.
  const WarningTally& warnings() const { return warnings_; }
  int runs() const { return runs_; }

 private:
  NecEngine& engine_;
  const NecModel& geometry_;
  const std::atomic<bool>* cancelled_;
  WarningTally warnings_;
  int runs_ = 0;
};

// The model's coil designed, as the model designs it (self-capacitance,
// Wheeler's formula, wire, loss), to present reactance `A` ohm at F in
// calculated design `d`: UHC, N, RCOIL and the rest follow from A.
model::BuiltDesign coil_for_reactance(const model::BuiltDesign& d, double A);

// The value in [lo, hi] where `g`, evaluated a batch at a time, rises
// through zero. `scan` are the first points, ascending; of the rising sign
// changes among them the one nearest `near` is refined until |g| is below
// `tolerance`, or the bracket is 1e-9 of its value wide, or after `batches`
// batches. NaN when the scan finds no rising sign change.
double rising_root(const std::function<std::vector<double>(const std::vector<double>&)>& g,
                   const std::vector<double>& scan, double near, double tolerance, int batches = 8);

// Relative step of the frequency either side of F at which the tuned
// antenna's feed impedance is taken for its Q.
inline constexpr double kQStep = 1e-3;

struct TunedCoil {
  double reactance = NAN;         // ohm, the coil's reactance at resonance; NaN when none
  model::BuiltDesign coil;        // the model's coil for that reactance
  std::complex<double> load;      // ohm, its impedance at F
  NecResult lossy{}, lossless{};  // NEC-2 with that coil, with and without loss
  // NEC-2 with that coil and its loss at F (1 - kQStep) and F (1 + kQStep),
  // the coil's load at each frequency as model::coil_impedance_at gives it.
  NecResult below{}, above{};
  // The antenna's Q at F, the model's ground loss added: F |dZ/df| / (2 R),
  // R the feed resistance with the losses and the ground loss, dZ/df the
  // central difference of `below` and `above`; NaN when not tuned.
  double q = NAN;
};

// Feed reactance below which NEC-2 is taken as resonant, ohm.
inline constexpr double kResonanceTolerance = 0.01;
// Feed reactance left in a tuned antenna beyond which the engine's answers
// are not an antenna's (a search that ends on a jump, not a resonance), ohm.
inline constexpr double kTunedReactanceLimit = 1;

// The coil of calculated design `d` tuned to resonance in NEC-2 with
// `geometry`, searching reactances from 0.25 to 3 times the model's.
// Throws EngineError when NEC-2's answer for the tuned coil is one no
// antenna gives: a radiation resistance (the lossless feed resistance) not
// above 0, more than the feed resistance with the losses (an efficiency
// above 100 %), or more than kTunedReactanceLimit of feed reactance left.
TunedCoil tune_coil(NecProbe& probe, const model::BuiltDesign& d);

// The frequency (MHz) where NEC-2 with `geometry` and the coil of `d` as
// designed is resonant, searched from 0.6 to 1.6 times F; NaN when none.
double resonant_frequency(NecProbe& probe, const model::Design& d);

}  // namespace nec
