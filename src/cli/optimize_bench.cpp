// Cost of the coil-height search on the worked example (goal: well under
// 5 ms of CPU per search) and of one design through the model, the unit
// that sweeps and the search are made of.
#include <benchmark/benchmark.h>

#include "cli/held_design.h"
#include "cli/optimize.h"
#include "model/calculate.h"

namespace {

// HA 3 m, DIA1 25 mm, DIA2 10 mm, CL 100 mm, CD 50 mm, K 50 %, RG 10 ohms, F 7 MHz.
const cli::InputValues kWorked = {3, 25, 10, 100, 50, 50, 10, 7};

void BM_OptimizeWorkedExample(benchmark::State& state) {
  const model::Design held = cli::limited_design(kWorked).design;
  for (auto _ : state) {
    cli::Optimum o = cli::optimize_coil_height(held);
    benchmark::DoNotOptimize(o);
  }
}
BENCHMARK(BM_OptimizeWorkedExample)->Unit(benchmark::kMillisecond);

// One calculate on a fresh copy of the inputs; items/s is designs per second.
void BM_DesignThroughModel(benchmark::State& state) {
  const model::Design held = cli::limited_design(kWorked).design;
  for (auto _ : state) {
    model::Design d = held;
    model::calculate(d);
    benchmark::DoNotOptimize(d);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DesignThroughModel);

// The same with the limits and the notes, as every sweep row is made.
void BM_HeldDesign(benchmark::State& state) {
  for (auto _ : state) {
    cli::HeldDesign h = cli::held_design(kWorked);
    benchmark::DoNotOptimize(h);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HeldDesign);

}  // namespace
