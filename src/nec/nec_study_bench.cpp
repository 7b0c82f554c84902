// The time of check's NEC-2 study of the worked example with Debian's nec2c
// (every engine run included), and of the same study of the uniform design.
// Skipped when nec2c is not on PATH.
#include <benchmark/benchmark.h>

#include "model/calculate.h"
#include "nec/nec_engine.h"
#include "nec/nec_study.h"
#include "tests/support/worked_example.h"

namespace {

void study_of(benchmark::State& state, const model::Inputs& inputs) {
  const std::optional<std::string> found = nec::nec2c_on_path();
  if (!found) {
    state.SkipWithError("nec2c not installed");
    return;
  }
  const std::string path = *found;
  const model::Design d = model::design_for(inputs);
  int runs = 0;
  for (auto _ : state) {
    nec::Nec2cEngine engine(path);
    const nec::NecStudy s = nec::nec_study(engine, d);
    benchmark::DoNotOptimize(s.tuned.reactance);
    runs = s.engine_runs;
  }
  state.counters["engine_runs"] = runs;
}

void BM_CheckWorkedExample(benchmark::State& state) {
  study_of(state, testutil::kWorkedExample);
}
BENCHMARK(BM_CheckWorkedExample)->Unit(benchmark::kMillisecond);

void BM_CheckUniform(benchmark::State& state) {
  study_of(state, {3, 10, 10, 100, 50, 50, 10, 7});
}
BENCHMARK(BM_CheckUniform)->Unit(benchmark::kMillisecond);

}  // namespace
