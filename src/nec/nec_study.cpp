// Levels are tuned from the coarsest; the study stops at the first
// refinement that changes the reactance by less than kConverged, or when the
// rules allow no finer level. The other representations are tuned once, at
// the study's last level or the finest their own rules allow below it.
//
// The chains: the tuning at each level, the resonance at a level and the
// tuning of each other representation at a level. While level l is being
// decided, the tuning at l + 1 and the last-level chains of l and l + 1 (of
// those that can be the last) are started too; once a level is decided the
// chains that cannot be needed any more are cancelled. The study reads the
// answers in the one-at-a-time order, so a fault in a chain it does not use
// is never told, and its warnings and runs are added in that order.
#include "nec/nec_study.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "base/refusal.h"
#include "model/coil_impedance.h"
#include "nec/nec_pool.h"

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

// The level an other representation is tuned at when the study ends at
// `level`: the finest at or below it with a mesh, level 0 only when it
// keeps the rules; -1 for none.
int other_level(const model::BuiltDesign& d, CoilRadius radius, int level) {
  for (int l = level; l >= 0; --l) {
    const NecModel m = nec_model(d, options_at(radius, l));
    if (m.wires.empty()) continue;
    if (l == 0 && !m.broken.empty()) return -1;
    return l;
  }
  return -1;
}

// Whether an other representation is the chosen one: with equal conductors
// the lower and the upper radius are the graded one.
bool same_as_chosen(const model::BuiltDesign& d, CoilRadius radius) {
  return d.DIA1 == d.DIA2 && radius != CoilRadius::kCoil;
}

enum class ChainKind { kTune, kResonance };

struct ChainKey {
  ChainKind kind;
  CoilRadius radius;
  int level;
  auto operator<=>(const ChainKey&) const = default;
};

ChainKey tuning(CoilRadius radius, int level) {
  return {ChainKind::kTune, radius, level};
}

// What one chain found.
struct ChainAnswer {
  TunedCoil tuned;         // a tuning's
  double resonance = NAN;  // a resonance's, MHz
  int runs = 0;
  WarningTally warnings;
};

// The study's chains, each started at most once, on a pool of `jobs`.
class Chains {
 public:
  Chains(NecEngine& engine, const model::BuiltDesign& d, int jobs)
      : engine_(engine), d_(d), pool_(jobs) {}

  // Starts the chain unless it has been.
  void start(const ChainKey& key, int priority) { entry(key, priority); }
  // The chain's answer, once it is there; rethrows what the chain threw.
  const ChainAnswer& answer(const ChainKey& key) {
    Entry& e = entry(key, 0);
    pool_.wait(e.task);
    return e.answer;
  }
  // Cancels every chain not in `wanted`; one cancelled before its end is
  // started afresh if it is wanted again.
  void keep_only(const std::set<ChainKey>& wanted) {
    for (auto it = current_.begin(); it != current_.end();) {
      if (!wanted.contains(it->first) && pool_.cancel(it->second->task)) {
        it = current_.erase(it);
      } else {
        ++it;
      }
    }
  }

 private:
  struct Entry {
    NecModel geometry;
    ChainAnswer answer;
    std::shared_ptr<TaskPool::Task> task;
  };

  Entry& entry(const ChainKey& key, int priority) {
    Entry*& current = current_[key];
    if (current != nullptr) return *current;
    Entry* chain = made_.emplace_back(std::make_unique<Entry>()).get();
    current = chain;
    chain->geometry = nec_model(d_, options_at(key.radius, key.level));
    const ChainKind kind = key.kind;
    chain->task = pool_.submit(priority, [this, chain, kind](const std::atomic<bool>& cancelled) {
      NecProbe probe(engine_, chain->geometry, &cancelled);
      if (kind == ChainKind::kTune) {
        chain->answer.tuned = tune_coil(probe, d_);
      } else {
        chain->answer.resonance = resonant_frequency(probe, d_);
      }
      chain->answer.runs = probe.runs();
      chain->answer.warnings = probe.warnings();
    });
    return *chain;
  }

  NecEngine& engine_;
  const model::BuiltDesign& d_;
  std::vector<std::unique_ptr<Entry>> made_;  // every chain started, cancelled ones too
  std::map<ChainKey, Entry*> current_;        // the chain of each key that is not cancelled
  TaskPool pool_;  // after made_: its end, which waits for the chains, comes first
};

// The chains of a study that ends at `level`, after its tuning there.
std::vector<ChainKey> last_level_chains(const model::BuiltDesign& d, int level) {
  std::vector<ChainKey> keys = {{ChainKind::kResonance, kChosenRadius, level}};
  for (const auto& choice : kCoilRadii) {
    if (choice.radius == kChosenRadius || same_as_chosen(d, choice.radius)) continue;
    const int l = other_level(d, choice.radius, level);
    if (l >= 0) keys.push_back(tuning(choice.radius, l));
  }
  return keys;
}

// The chains that may be needed while `level` is decided, `finest` the
// finest level there is: its tuning and the next's, and the last-level
// chains of each that can be the last (level 0 is the last only when it is
// the finest, or when NEC-2 finds no resonance there).
std::set<ChainKey> chains_while_deciding(const model::BuiltDesign& d, int level, int finest) {
  std::set<ChainKey> keys;
  for (int l = level; l <= std::min(level + 1, finest); ++l) {
    keys.insert(tuning(kChosenRadius, l));
    if (l > 0 || finest == 0) {
      for (const ChainKey& k : last_level_chains(d, l)) keys.insert(k);
    }
  }
  return keys;
}

void start_all(Chains& chains, const std::set<ChainKey>& keys, int first_level) {
  for (const ChainKey& k : keys) {
    const int later = k.level - first_level;  // the tuning being decided first
    chains.start(k, k.kind == ChainKind::kTune && k.radius == kChosenRadius ? later : 2 + later);
  }
}

// The finest level of the chosen representation with a mesh.
int finest_level(const model::BuiltDesign& d) {
  int finest = 0;
  while (finest < kMaxLevel && !nec_model(d, options_at(kChosenRadius, finest + 1)).wires.empty()) {
    ++finest;
  }
  return finest;
}

void use(NecStudy& study, const ChainAnswer& a) {
  study.engine_runs += a.runs;
  study.warnings.add(a.warnings);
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

// The tuning at each level until the answer settles.
void tune_levels(NecStudy& study, Chains& chains, const model::BuiltDesign& d) {
  const int finest = finest_level(d);
  for (int level = 0; level <= finest; ++level) {
    const std::set<ChainKey> wanted = chains_while_deciding(d, level, finest);
    chains.keep_only(wanted);
    start_all(chains, wanted, level);
    const ChainAnswer& a = chains.answer(tuning(kChosenRadius, level));
    use(study, a);
    NecModel m = nec_model(d, options_at(kChosenRadius, level));
    study.levels.push_back({level, segment_count(m), m.load_split, a.tuned.reactance});
    study.geometry = std::move(m);
    study.tuned = a.tuned;
    if (std::isnan(a.tuned.reactance)) break;
    if (level > 0) {
      const double before = study.levels[study.levels.size() - 2].reactance;
      if (std::abs(a.tuned.reactance - before) < kConverged * before) break;
    }
  }
}

RepresentationAnswer answer_of(CoilRadius radius, int level, const TunedCoil& t) {
  const double rr = std::isnan(t.reactance) ? NAN : t.lossless.feed.real();
  return {radius, level, t.reactance, rr, t.q};
}

// The resonance and the other representations at the study's last level.
void finish_last_level(NecStudy& study, Chains& chains, const model::BuiltDesign& d) {
  const int level = study.geometry.level;
  std::set<ChainKey> wanted;
  for (const ChainKey& k : last_level_chains(d, level)) {
    if (k.kind == ChainKind::kTune || !std::isnan(study.tuned.reactance)) wanted.insert(k);
  }
  chains.keep_only(wanted);
  start_all(chains, wanted, level);
  if (!std::isnan(study.tuned.reactance)) {
    const ChainAnswer& a = chains.answer({ChainKind::kResonance, kChosenRadius, level});
    study.resonance = a.resonance;
    use(study, a);
  }
  for (const auto& choice : kCoilRadii) {
    if (choice.radius == kChosenRadius) continue;
    if (same_as_chosen(d, choice.radius)) {
      study.others.push_back(answer_of(choice.radius, level, study.tuned));
      continue;
    }
    const int l = other_level(d, choice.radius, level);
    if (l < 0) {
      study.others.push_back({choice.radius, -1, NAN, NAN, NAN});
      continue;
    }
    const ChainAnswer& a = chains.answer(tuning(choice.radius, l));
    use(study, a);
    study.others.push_back(answer_of(choice.radius, l, a.tuned));
  }
}

}  // namespace

double bandwidth_2_khz(double freq, double q) {
  constexpr double s = 2;
  return q > 0 ? freq * 1000 * (s - 1) / (q * std::sqrt(s)) : NAN;
}

namespace {

// The spread of `figure` of each representation's answer about the chosen's.
template <class Figure>
Spread spread_of(const NecStudy& s, Figure figure) {
  const double chosen = figure(answer_of(kChosenRadius, s.geometry.level, s.tuned));
  if (!std::isfinite(chosen) || chosen == 0) return {};
  Spread out{0, 0};
  for (const RepresentationAnswer& r : s.others) {
    const double v = figure(r);
    if (!std::isfinite(v)) continue;
    out.low = std::min(out.low, (v - chosen) / chosen);
    out.high = std::max(out.high, (v - chosen) / chosen);
  }
  return out;
}

}  // namespace

Spread reactance_spread(const NecStudy& s) {
  return spread_of(s, [](const RepresentationAnswer& r) { return r.reactance; });
}

Spread radiation_spread(const NecStudy& s) {
  return spread_of(s, [](const RepresentationAnswer& r) { return r.radiation_r; });
}

Spread bandwidth_spread(const NecStudy& s, double freq) {
  return spread_of(s, [freq](const RepresentationAnswer& r) { return bandwidth_2_khz(freq, r.q); });
}

NecStudy nec_study(NecEngine& engine, const model::BuiltDesign& d, int jobs) {
  if (!std::isgreater(model::coil_impedance(d).imag(), 0.0)) {
    throw base::Refusal("no NEC-2 check for this design: the model's coil is not inductive");
  }
  const NecModel first = nec_model(d, options_at(kChosenRadius, 0));
  if (!first.broken.empty()) {
    throw base::Refusal("NEC-2 cannot model this design within its segment rules: " +
                        first.broken.front());
  }
  NecStudy study;
  Chains chains(engine, d, jobs);
  tune_levels(study, chains, d);
  summarise(study);
  finish_last_level(study, chains, d);
  return study;
}

}  // namespace nec
