// Speed of the built antenna off its design frequency: one fixed-coil
// evaluation, the resonance search, the 2:1 band of the matched SWR curve
// and the design of the match, over a fixed set of varied designs within
// the held limits.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

#include "model/bandwidth.h"
#include "model/calculate.h"
#include "model/fixed_coil.h"
#include "model/matching.h"
#include "tests/support/random_designs.h"

namespace {

// Designs whose coil resonates the antenna (no floor, below self-resonance).
std::vector<model::Design> sample_designs(std::size_t count) {
  testutil::RandomDesigns random(7);
  auto uniform = [&random](double lo, double hi) { return random.uniform(lo, hi); };
  auto log_uniform = [&random](double lo, double hi) { return random.log_uniform(lo, hi); };
  std::vector<model::Design> designs;
  // Counts accepted designs, not draws: a rejected draw is replaced by another until `count`
  // designs have passed the test at the end of the loop.
  while (designs.size() < count) {
    model::Inputs in;
    in.F = log_uniform(1.8, 30);
    // HA F stays between 7.2 and 64.8 m MHz, below the quarter-wave 75, so evaluations slightly
    // off F still give figures. At 7.2 MHz the height is 1 to 9 m.
    in.HA = log_uniform(0.1 * 72 / in.F, 0.9 * 72 / in.F);
    // HA is in metres and CL in millimetres, hence the 1000; the coil takes 5 to 30 % of the
    // height.
    in.CL = uniform(0.05, 0.3) * in.HA * 1000;
    in.CD = uniform(0.3, 1) * in.CL;
    in.DIA1 = log_uniform(5, 50);
    in.DIA2 = log_uniform(3, 20);
    in.K = uniform(5, 90);
    in.RG = uniform(2, 30);
    const model::Design d = model::design_for(in);
    // A NaN in RR, XL or FSELF fails the test as well. The factor 0.5 leaves room for the extra
    // turn in BM_resonance, which lowers the self-resonance.
    if (std::isfinite(d.RR) && d.XL / d.OMEGA >= 0.01 && d.F < 0.5 * d.FSELF) designs.push_back(d);
  }
  return designs;
}

const std::vector<model::Design>& designs() {
  // Built on the first call and then shared, so the benchmarks run over the same 256 designs.
  static const std::vector<model::Design> kDesigns = sample_designs(256);
  return kDesigns;
}

void BM_evaluate_at(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    const model::Design& d = designs()[i];
    // The timed work includes making the coil.
    model::Design e = model::evaluate_at(d, model::designed_coil(d), d.F * 1.003);
    benchmark::DoNotOptimize(e);
    i = (i + 1) % designs().size();
  }
  state.counters["evaluations/s"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_evaluate_at);

void BM_resonance(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    const model::Design& d = designs()[i];
    // One turn too many puts the resonance below d.F, so the search has to move away from its
    // starting point.
    benchmark::DoNotOptimize(model::resonance(d, model::coil_with_turns(d, d.N + 1)));
    i = (i + 1) % designs().size();
  }
}
BENCHMARK(BM_resonance);

void BM_matched_band(benchmark::State& state) {
  std::vector<model::Match> matches;
  // Matches are made before the timed loop, in the order of designs(), so that index i pairs each
  // with its own design.
  for (const auto& d : designs()) matches.push_back(model::match_design(d));
  std::size_t i = 0;
  for (auto _ : state) {
    const model::Design& d = designs()[i];
    const model::Match& m = matches[i];
    const model::Band b = model::swr_band(
        [&](double f) {
          return model::swr(model::matched_impedance(d, m.separate, f, model::ComponentQ{}));
        },
        d.F, 2);
    benchmark::DoNotOptimize(b);
    i = (i + 1) % designs().size();
  }
}
BENCHMARK(BM_matched_band);

void BM_match_design(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    model::Match m = model::match_design(designs()[i]);
    benchmark::DoNotOptimize(m);
    i = (i + 1) % designs().size();
  }
}
BENCHMARK(BM_match_design);

}  // namespace
