// Levels are tuned from the coarsest; the study stops at the first
// refinement that changes the reactance by less than kConverged, or when the
// rules allow no finer level. The other representations are tuned once, at
// the study's last level or the finest their own rules allow below it.
#include "nec/nec_study.h"

#include <algorithm>
#include <cmath>

#include "base/refusal.h"
#include "model/coil_impedance.h"

namespace nec {
namespace {

NecOptions options_at(CoilRadius radius, int level) {
  NecOptions o;
  o.coil_radius = radius;
  o.level = level;
  return o;
}

int segment_count(const NecModel& m) {
  int n = 0;
  for (const NecWire& w : m.wires) n += w.segments;
  return n;
}

void gather(std::vector<std::string>& into, const std::vector<std::string>& from) {
  for (const auto& w : from) add_once(into, w);
}

RepresentationAnswer other_answer(NecEngine& engine, const model::BuiltDesign& d, CoilRadius radius,
                                  int level, NecStudy& study) {
  for (int l = level; l >= 0; --l) {
    const NecModel m = nec_model(d, options_at(radius, l));
    if (m.wires.empty()) continue;
    if (l == 0 && !m.broken.empty()) break;  // breaks a rule
    NecProbe probe(engine, m);
    const TunedCoil t = tune_coil(probe, d);
    study.engine_runs += probe.runs();
    gather(study.warnings, probe.warnings());
    return {radius, l, t.reactance};
  }
  return {radius, -1, NAN};
}

void summarise(NecStudy& s) {
  double lo = INFINITY, hi = -INFINITY;
  for (const LevelAnswer& a : s.levels) {
    lo = std::min(lo, a.reactance);
    hi = std::max(hi, a.reactance);
  }
  const double last = s.levels.back().reactance;
  s.spread = s.levels.size() > 1 ? (hi - lo) / last : NAN;
  if (s.levels.size() > 1) {
    const double before = s.levels[s.levels.size() - 2].reactance;
    s.last_change = (last - before) / before;
    s.converged = std::abs(s.last_change) < kConverged;
  }
}

}  // namespace

NecStudy nec_study(NecEngine& engine, const model::BuiltDesign& d) {
  if (!std::isgreater(model::coil_impedance(d).imag(), 0.0)) {
    throw base::Refusal("no NEC-2 check for this design: the model's coil is not inductive");
  }
  NecStudy study;
  NecModel first = nec_model(d, options_at(kChosenRadius, 0));
  if (!first.broken.empty()) {
    throw base::Refusal("NEC-2 cannot model this design within its segment rules: " +
                        first.broken.front());
  }
  for (int level = 0; level <= kMaxLevel; ++level) {
    NecModel m = level == 0 ? first : nec_model(d, options_at(kChosenRadius, level));
    if (m.wires.empty()) break;
    NecProbe probe(engine, m);
    TunedCoil t = tune_coil(probe, d);
    study.engine_runs += probe.runs();
    gather(study.warnings, probe.warnings());
    study.levels.push_back({level, segment_count(m), m.load_split, t.reactance});
    study.geometry = std::move(m);
    study.tuned = t;
    if (std::isnan(t.reactance)) break;
    if (level > 0) {
      const double before = study.levels[study.levels.size() - 2].reactance;
      if (std::abs(t.reactance - before) < kConverged * before) break;
    }
  }
  summarise(study);
  if (!std::isnan(study.tuned.reactance)) {
    NecProbe probe(engine, study.geometry);
    study.resonance = resonant_frequency(probe, d);
    study.engine_runs += probe.runs();
    gather(study.warnings, probe.warnings());
  }
  for (const auto& choice : kCoilRadii) {
    if (choice.radius == kChosenRadius) continue;
    const bool same = d.DIA1 == d.DIA2 && choice.radius != CoilRadius::kCoil;
    study.others.push_back(
        same ? RepresentationAnswer{choice.radius, study.geometry.level, study.tuned.reactance}
             : other_answer(engine, d, choice.radius, study.geometry.level, study));
  }
  return study;
}

}  // namespace nec
