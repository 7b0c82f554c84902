// Throughput of the design calculation: calculate over a fixed set of varied
// designs within the held limits, reported as designs per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

#include "model/calculate.h"
#include "tests/support/random_designs.h"
#include "tests/support/worked_example.h"

namespace {

std::vector<model::Design> sample_designs(std::size_t count) {
  testutil::RandomDesigns random(7);
  auto uniform = [&random](double lo, double hi) { return random.uniform(lo, hi); };
  auto log_uniform = [&random](double lo, double hi) { return random.log_uniform(lo, hi); };
  std::vector<model::Design> designs(count);
  for (model::Design& d : designs) {
    d.F = log_uniform(0.5, 60);
    d.HA = log_uniform(0.1, 72 / d.F);
    d.CL = uniform(5, 0.5 * d.HA * 1000);
    d.CD = log_uniform(5, 300);
    d.DIA1 = log_uniform(1, 100);
    d.DIA2 = log_uniform(1, 100);
    d.K = uniform(0.1, 99.9);
    d.RG = uniform(0, 30);
  }
  return designs;
}

void BM_Calculate(benchmark::State& state) {
  std::vector<model::Design> designs = sample_designs(1024);
  std::size_t i = 0;
  for (auto _ : state) {
    model::Design& d = designs[i];
    model::calculate(d);
    benchmark::DoNotOptimize(d);
    i = (i + 1) % designs.size();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["designs/s"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Calculate);

void BM_design_for_reference(benchmark::State& state) {
  const model::Inputs in = testutil::kWorkedExample;
  for (auto _ : state) {
    model::Design d = model::design_for(in);
    benchmark::DoNotOptimize(d);
  }
  state.counters["designs/s"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_design_for_reference);

}  // namespace
