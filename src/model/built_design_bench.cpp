// Cost of a built design: the worked example with four sections (two each
// side) and a four-spoke hat with a ring, the hat's electrostatic solution
// kept as a search keeps it (goal: under 2 us a design); the same plain,
// which is calculate's own path; the hat's solution alone, which a design
// pays when its height, its top section or its hat changes; and the
// coil length found for a given wire.
#include <benchmark/benchmark.h>

#include "model/built_design.h"
#include "model/hat_capacitance.h"
#include "tests/support/worked_example.h"

namespace {

model::AntennaBuild telescoping() {
  model::AntennaBuild b;
  b.lower.count = 2;
  b.lower.at[0] = {25, 0.6};
  b.lower.at[1] = {16, 0};
  b.upper.count = 2;
  b.upper.at[0] = {12, 0.6};
  b.upper.at[1] = {8, 0};
  b.hat = {4, 0.6, 2, true};
  return b;
}

void run(benchmark::State& state, const model::AntennaBuild& b) {
  model::BuiltDesign held = model::built_design_with(testutil::kWorkedExample, b);
  model::calculate_built(held);
  for (auto _ : state) {
    model::BuiltDesign d = held;
    model::calculate_built(d);
    benchmark::DoNotOptimize(d);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_FourSectionsAndAHat(benchmark::State& state) {
  run(state, telescoping());
}
BENCHMARK(BM_FourSectionsAndAHat);

void BM_PlainBuild(benchmark::State& state) {
  run(state, {});
}
BENCHMARK(BM_PlainBuild);

void BM_HatSolution(benchmark::State& state) {
  for (auto _ : state) {
    model::HatSolution s = model::hat_solution({4, 0.6, 2, true}, 3, 8);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_HatSolution)->Unit(benchmark::kMicrosecond);

void BM_CoilLengthForWire(benchmark::State& state) {
  model::AntennaBuild b = telescoping();
  b.wire = {1.628, 5};
  for (auto _ : state) {
    model::BuiltDesign d = model::built_design_with(testutil::kWorkedExample, b);
    model::calculate_built(d);
    benchmark::DoNotOptimize(d);
  }
}
BENCHMARK(BM_CoilLengthForWire)->Unit(benchmark::kMicrosecond);

}  // namespace
