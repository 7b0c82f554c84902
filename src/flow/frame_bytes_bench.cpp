// The bytes the data screen sends (not a time): the step key `4`, the first
// full frame and the screen drawn whole, as counters beside the bound of
// the cells the step key changes. scripts/performance prints them.
#include <benchmark/benchmark.h>

#include "tests/support/frame_cost.h"

namespace {

void BM_StepKeyBytes(benchmark::State& state) {
  testutil::FrameCosts costs;
  for (auto _ : state) {
    costs = testutil::frame_costs();
    benchmark::DoNotOptimize(costs);
  }
  if (!costs.error.empty()) state.SkipWithError(costs.error.c_str());
  state.counters["bytes"] = static_cast<double>(costs.step_key);
  state.counters["bound_bytes"] = static_cast<double>(testutil::kStepKeyChangedCellsBytes);
  state.counters["first_frame_bytes"] =
      costs.frames.empty() ? 0.0 : static_cast<double>(costs.frames.front());
  state.counters["whole_frame_bytes"] = static_cast<double>(costs.whole);
}
BENCHMARK(BM_StepKeyBytes);

}  // namespace
