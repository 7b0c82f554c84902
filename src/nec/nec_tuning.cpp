// Both searches share rising_root: a scan brackets the root, then each batch
// evaluates the secant estimate, two points close beside it and the
// bracket's middle, and keeps the tightest bracket. The feed reactance of the
// antenna rises with the coil's reactance and with the frequency between its
// poles, so a rising sign change is the resonance and a falling one a pole.
#include "nec/nec_tuning.h"

#include <cmath>
#include <map>

#include "base/number_text.h"
#include "model/coil_impedance.h"
#include "nec/nec_pool.h"

namespace nec {

// The count goes up before the engine is called, so a run that throws still counts, while a
// cancelled one does not. Results pair with cases by position, which is why any other number of
// them is refused, before its warnings are tallied.
std::vector<NecResult> NecProbe::run(const std::vector<NecCase>& cases) {
  if (cancelled_ != nullptr && *cancelled_) throw TaskCancelled{};
  ++runs_;
  const NecOutput out = read_nec_output(engine_.run(nec_cases_deck(geometry_, cases)));
  if (out.cases.size() != cases.size()) {
    throw EngineError(
        "the NEC-2 engine's output cannot be read: " + std::to_string(out.cases.size()) +
        " results for " + std::to_string(cases.size()) + " cases");
  }
  warnings_.add(out.warnings);
  return out.cases;
}

model::BuiltDesign coil_for_reactance(const model::BuiltDesign& d, double A) {
  model::BuiltDesign coil = d;
  model::built_design_from_reactance(coil, A);
  return coil;
}

double rising_root(const std::function<std::vector<double>(const std::vector<double>&)>& g,
                   const std::vector<double>& scan, double near, double tolerance, int batches) {
  // Kept in order of x, so a bracket is two adjacent entries. `scan` must hold at least one point,
  // and its points and `near` must be above 0 for the logarithms below.
  std::map<double, double> seen;  // x -> g(x)
  const auto evaluate = [&](const std::vector<double>& xs) {
    const std::vector<double> values = g(xs);
    for (std::size_t i = 0; i < xs.size() && i < values.size(); ++i) seen[xs[i]] = values[i];
  };
  evaluate(scan);
  // The rising sign change nearest `near`, by ratio.
  double a = NAN, b = NAN;
  for (auto it = seen.begin(); std::next(it) != seen.end(); ++it) {
    const auto next = std::next(it);
    // A NaN fails the comparison and so never ends a bracket; a g of exactly 0 counts as the upper
    // end.
    if (!(it->second < 0 && next->second >= 0)) continue;
    // With the geometric middle and the logarithm, half of `near` and twice `near` are equally far
    // from it; on a tie the lower bracket stays.
    const double mid = std::sqrt(it->first * next->first);
    if (std::isnan(a) ||
        std::abs(std::log(mid / near)) < std::abs(std::log(std::sqrt(a * b) / near))) {
      a = it->first, b = next->first;
    }
  }
  if (std::isnan(a)) return NAN;
  for (int batch = 0; batch < batches; ++batch) {
    const double ga = seen[a], gb = seen[b];
    const double best = std::abs(ga) < std::abs(gb) ? a : b;
    if (std::abs(seen[best]) < tolerance || (b - a) < 1e-9 * b) return best;
    // With ga below 0 and gb at least 0 the divisor is above 0 and the estimate stays inside the
    // bracket. For g = (x - 1000) / (1500 - x) between 800 and 1100, ga is -0.286 and gb 0.25,
    // which gives 960; with 959.7, 960.3 and the middle 950 also tried, the next bracket is 960.3
    // to 1100.
    const double secant = a - ga * (b - a) / (gb - ga);
    const double step = (b - a) * 1e-3;
    std::vector<double> xs = {secant, (a + b) / 2};
    for (double x : {secant - step, secant + step}) {
      if (x > a && x < b) xs.push_back(x);
    }
    evaluate(xs);
    // The middle is among the new points, so the bracket at least halves even where the secant
    // gains little, as long as g gives numbers.
    for (auto it = seen.find(a); it != seen.find(b); ++it) {
      const auto next = std::next(it);
      if (it->second < 0 && next->second >= 0) {
        a = it->first, b = next->first;
        break;
      }
    }
  }
  // The batches are used up: the better end is returned although |g| may still be above the
  // tolerance, as at a jump. For a coil, check_antenna_answer refuses what is left.
  return std::abs(seen[a]) < std::abs(seen[b]) ? a : b;
}

namespace {

std::string ohm_text(double ohm) {
  return base::note_text(ohm) + " ohm";
}

// The feed reactance (ohm) of each of `cases`, in one run.
std::vector<double> feed_reactances(NecProbe& probe, const std::vector<NecCase>& cases) {
  std::vector<double> x;
  for (const NecResult& r : probe.run(cases)) x.push_back(r.feed.imag());
  return x;
}

[[noreturn]] void not_an_antenna(const std::string& why) {
  throw EngineError("the NEC-2 engine's answer is not an antenna's: " + why);
}

void check_antenna_answer(const TunedCoil& t) {
  const double rr = t.lossless.feed.real(), r = t.lossy.feed.real(), x = t.lossy.feed.imag();
  // The conditions are negated so that a NaN is refused as well.
  if (!(rr > 0)) not_an_antenna("a radiation resistance of " + ohm_text(rr));
  if (!(rr <= r + 1e-9 * std::abs(r))) {  // the losses are never below 0
    not_an_antenna("a radiation resistance of " + ohm_text(rr) +
                   ", more than the feed resistance with the losses, " + ohm_text(r));
  }
  if (!(std::abs(x) <= kTunedReactanceLimit)) {
    not_an_antenna("the tuned antenna is left with " + ohm_text(x) + " of feed reactance");
  }
}

}  // namespace

TunedCoil tune_coil(NecProbe& probe, const model::BuiltDesign& d) {
  const double model_reactance = model::coil_impedance(d).imag();
  const auto feed_reactance = [&](const std::vector<double>& As) {
    std::vector<NecCase> cases;
    for (double A : As) cases.push_back({model::coil_impedance(coil_for_reactance(d, A)), d.F});
    return feed_reactances(probe, cases);
  };
  std::vector<double> scan;
  for (double k :
       {0.25, 0.35, 0.45, 0.55, 0.65, 0.75, 0.85, 0.95, 1.05, 1.15, 1.3, 1.5, 1.8, 2.2, 3.0}) {
    scan.push_back(k * model_reactance);
  }
  TunedCoil t;
  const double A = rising_root(feed_reactance, scan, model_reactance, kResonanceTolerance);
  // Not tuned: reactance and q stay NaN, which callers must test before using the other fields.
  if (std::isnan(A)) return t;
  t.coil = coil_for_reactance(d, A);
  t.load = model::coil_impedance(t.coil);
  t.reactance = t.load.imag();
  model::Design lossless = t.coil;
  lossless.RCOIL = 0;
  const double f_below = d.F * (1 - kQStep), f_above = d.F * (1 + kQStep);
  // The order of the cases fixes what r[0] to r[3] mean below.
  const std::vector<NecResult> r =
      probe.run({{t.load, d.F, false},
                 {model::coil_impedance(lossless), d.F, true},
                 {model::coil_impedance_at(t.coil, f_below), f_below, false},
                 {model::coil_impedance_at(t.coil, f_above), f_above, false}});
  t.lossy = r[0];
  t.lossless = r[1];
  t.below = r[2];
  t.above = r[3];
  check_antenna_answer(t);
  // The two frequencies are 2 kQStep F apart, so dividing by 2 kQStep gives F |dZ/df|. At 400 ohm
  // per MHz and 7 MHz, Z changes by 5.6 ohm over 0.014 MHz, which makes 2800; with 14 ohm of
  // resistance in all, Q is 100. The check above ensures a feed resistance above 0.
  t.q = std::abs(t.above.feed - t.below.feed) / (2 * kQStep) / (2 * (t.lossy.feed.real() + d.RG));
  return t;
}

double resonant_frequency(NecProbe& probe, const model::Design& d) {
  // The geometry stays as it is, but the coil's load is worked out anew at each frequency, since
  // its reactance changes too.
  const auto feed_reactance = [&](const std::vector<double>& fs) {
    std::vector<NecCase> cases;
    for (double f : fs) cases.push_back({model::coil_impedance_at(d, f), f});
    return feed_reactances(probe, cases);
  };
  std::vector<double> scan;
  for (double k :
       {0.6, 0.7, 0.8, 0.85, 0.9, 0.94, 0.97, 1.0, 1.03, 1.06, 1.1, 1.15, 1.2, 1.3, 1.45, 1.6}) {
    scan.push_back(k * d.F);
  }
  return rising_root(feed_reactance, scan, d.F, kResonanceTolerance);
}

}  // namespace nec
