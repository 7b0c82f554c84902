// Each adjustment builds the antenna of a setting with the model's own
// pieces; the tap's coil is worked at the frequency it is evaluated at.
#include "model/retune_adjustments.h"

#include <cmath>

#include "model/bandwidth.h"
#include "model/fixed_coil.h"
#include "model/tapped_coil.h"

namespace model {
namespace {

// The feedpoint impedance at f with setting p.
std::complex<double> feed_at(const RetuneSetup& s, double p, double f) {
  switch (s.by) {
    case RetuneBy::kTurns:
      return feed_impedance(evaluate_at(s.d, coil_with_turns(s.d, p), f));
    case RetuneBy::kTap:
      // The tapped coil is worked anew at each f, while the other two adjustments use a coil that
      // does not depend on f.
      return feed_impedance(evaluate_at(s.d, tapped_coil(s.d, p, f), f));
    case RetuneBy::kTop:
      break;
  }
  return feed_impedance(evaluate_at(with_top_change(s.d, p), s.option.coil, f));
}

double swr_at(const RetuneSetup& s, double p, double f) {
  // The network keeps s.d.F as its design frequency while f moves, so a retuned antenna still
  // works through the network as it was built.
  const std::complex<double> z =
      network_input_impedance(s.option.network, feed_at(s, p, f), s.d.F, f, kLossless);
  if (!s.line) return swr(z, s.z0);
  return swr(line_input_impedance(*s.line, z, f), s.z0_rig);
}

double resonant_setting(const RetuneSetup& s, double f) {
  switch (s.by) {
    case RetuneBy::kTurns:
      return turns_resonant_at(s.d, f);
    case RetuneBy::kTap:
      return shorted_turns_for_resonance(s.d, f);
    case RetuneBy::kTop:
      break;
  }
  return top_change_for_resonance(aimed_at(s.d, f), s.option.coil);
}

}  // namespace

Adjustment adjustment_of(const RetuneSetup& s) {
  Adjustment a;
  // The setup is captured by copy, so the adjustment stays usable after s is gone.
  a.swr = [s](double p, double f) { return swr_at(s, p, f); };
  a.resonant_setting = [s](double f) { return resonant_setting(s, f); };
  // Shorting more turns leaves less inductance and raises the resonance; more turns or a longer
  // top lower it.
  a.raises = s.by == RetuneBy::kTap ? +1 : -1;
  // plan_retune sizes its searches by this: with N = 20 it looks for the lowest SWR within 1 turn
  // of resonance and walks up to 80 turns for the edge.
  a.scale = s.by == RetuneBy::kTop ? s.d.HA : s.d.N;
  return a;
}

double setting_resonance(const RetuneSetup& s, double p, double near) {
  switch (s.by) {
    case RetuneBy::kTurns:
      return resonance(aimed_at(s.d, near), coil_with_turns(s.d, p));
    case RetuneBy::kTap:
      // Here the tapped coil is worked once, at near, and held during the search.
      return resonance(aimed_at(s.d, near), tapped_coil(s.d, p, near));
    case RetuneBy::kTop:
      break;
  }
  return resonance(aimed_at(with_top_change(s.d, p), near), s.option.coil);
}

double own_setting(const RetuneSetup& s) {
  return s.by == RetuneBy::kTurns ? s.option.coil.N : 0;
}

}  // namespace model
