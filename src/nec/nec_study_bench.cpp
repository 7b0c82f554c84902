// The time of check's NEC-2 study of the worked example with Debian's nec2c
// (every engine run included), and of the same study of the uniform design:
// with the runs one at a time (argument 1) and side by side on every
// processor this process may use (argument 0). engine_runs counts the runs
// the study uses, started the runs made, those started on the chance that
// they would be needed included. Skipped when nec2c is not on PATH.
#include <benchmark/benchmark.h>

#include "base/cores.h"
#include "model/calculate.h"
#include "nec/nec_engine.h"
#include "nec/nec_pool.h"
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
  const int jobs = state.range(0) > 0 ? static_cast<int>(state.range(0)) : base::usable_cores();
  int runs = 0, started = 0;
  for (auto _ : state) {
    nec::Nec2cEngine engine(path);
    const nec::NecStudy s = nec::nec_study(engine, d, jobs);
    benchmark::DoNotOptimize(s.tuned.reactance);
    runs = s.engine_runs;
    started = engine.runs();
  }
  state.counters["engine_runs"] = runs;
  state.counters["started"] = started;
  state.counters["jobs"] = jobs;
}

void BM_CheckWorkedExample(benchmark::State& state) {
  study_of(state, testutil::kWorkedExample);
}
BENCHMARK(BM_CheckWorkedExample)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_CheckUniform(benchmark::State& state) {
  study_of(state, {3, 10, 10, 100, 50, 50, 10, 7});
}
BENCHMARK(BM_CheckUniform)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
