// Cost of the searches of optimize: the coil height alone on the worked
// example (goal: well under 5 ms of CPU), the coil's length, diameter and
// height together on the worked example and on a UHF design whose coil
// sits at the self-resonance limit (goal: under 20 ms on one core), and one
// design through the model, the unit the searches are made of. The searches report the designs they
// calculate per run.
#include <benchmark/benchmark.h>

#include <limits>

#include "model/calculate.h"
#include "search/coil_height_search.h"
#include "search/coil_shape_search.h"
#include "tests/support/worked_example.h"

namespace {

using testutil::kWorkedExample;
// A 70 cm whip with a 10 mm mast at 433 MHz over 5 ohms of ground.
constexpr model::Inputs kUhf = {0.15, 10, 2, 10, 10, 50, 5, 433};

const std::vector<model::Input> kAllThree = {model::Input::kCL, model::Input::kCD,
                                             model::Input::kK};

void BM_OptimizeWorkedExample(benchmark::State& state) {
  const model::Design held = model::design_for(kWorkedExample);
  for (auto _ : state) {
    search::Optimum o = search::optimize_coil_height(held);
    benchmark::DoNotOptimize(o);
  }
}
BENCHMARK(BM_OptimizeWorkedExample)->Unit(benchmark::kMillisecond);

void shape_search(benchmark::State& state, const model::Inputs& inputs) {
  const model::Design held = model::design_for(inputs);
  const search::ShapeLimits limits = {search::third_of_height(held),
                                      std::numeric_limits<double>::infinity()};
  long designs = 0;
  for (auto _ : state) {
    search::ShapeOptimum o = search::optimize_coil_shape(held, kAllThree, limits);
    designs = o.designs;
    benchmark::DoNotOptimize(o);
  }
  state.counters["designs"] = static_cast<double>(designs);
}

void BM_OptimizeShapeWorkedExample(benchmark::State& state) {
  shape_search(state, kWorkedExample);
}
BENCHMARK(BM_OptimizeShapeWorkedExample)->Unit(benchmark::kMillisecond);

void BM_OptimizeShapeUhf(benchmark::State& state) {
  shape_search(state, kUhf);
}
BENCHMARK(BM_OptimizeShapeUhf)->Unit(benchmark::kMillisecond);

// One calculate on a fresh copy of the inputs; items/s is designs per second.
void BM_DesignThroughModel(benchmark::State& state) {
  const model::Design held = model::design_for(kWorkedExample);
  for (auto _ : state) {
    model::Design d = held;
    model::calculate(d);
    benchmark::DoNotOptimize(d);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DesignThroughModel);

}  // namespace
