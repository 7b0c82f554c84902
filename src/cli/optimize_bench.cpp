// Cost of the searches of optimize: the coil height alone on the worked
// example (goal: well under 5 ms of CPU), the coil's length, diameter and
// height together on the worked example and on a UHF design whose coil
// sits at the self-resonance limit (goal: under 20 ms on one core), and one
// design through the model, the unit that sweeps and the searches are made
// of. The searches report the designs they calculate per run.
#include <benchmark/benchmark.h>

#include <limits>

#include "cli/coil_shape_search.h"
#include "cli/held_design.h"
#include "cli/optimize.h"
#include "model/calculate.h"

namespace {

// HA 3 m, DIA1 25 mm, DIA2 10 mm, CL 100 mm, CD 50 mm, K 50 %, RG 10 ohms, F 7 MHz.
const cli::InputValues kWorked = {3, 25, 10, 100, 50, 50, 10, 7};
// A 70 cm whip with a 10 mm mast at 433 MHz over 5 ohms of ground.
const cli::InputValues kUhf = {0.15, 10, 2, 10, 10, 50, 5, 433};

const std::vector<model::Input> kAllThree = {model::Input::kCL, model::Input::kCD,
                                             model::Input::kK};

void BM_OptimizeWorkedExample(benchmark::State& state) {
  const model::Design held = cli::limited_design(kWorked).design;
  for (auto _ : state) {
    cli::Optimum o = cli::optimize_coil_height(held);
    benchmark::DoNotOptimize(o);
  }
}
BENCHMARK(BM_OptimizeWorkedExample)->Unit(benchmark::kMillisecond);

void shape_search(benchmark::State& state, const cli::InputValues& inputs) {
  const model::Design held = cli::limited_design(inputs).design;
  const cli::ShapeLimits limits = {cli::third_of_height(held),
                                   std::numeric_limits<double>::infinity()};
  long designs = 0;
  for (auto _ : state) {
    cli::ShapeOptimum o = cli::optimize_coil_shape(held, kAllThree, limits);
    designs = o.designs;
    benchmark::DoNotOptimize(o);
  }
  state.counters["designs"] = static_cast<double>(designs);
}

void BM_OptimizeShapeWorkedExample(benchmark::State& state) {
  shape_search(state, kWorked);
}
BENCHMARK(BM_OptimizeShapeWorkedExample)->Unit(benchmark::kMillisecond);

void BM_OptimizeShapeUhf(benchmark::State& state) {
  shape_search(state, kUhf);
}
BENCHMARK(BM_OptimizeShapeUhf)->Unit(benchmark::kMillisecond);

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
