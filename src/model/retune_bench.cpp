// Cost of retuning the worked example across a whole band: 40 m as in ITU
// region 2 (7.0 to 7.3 MHz) at SWR 2, by the coil's turns, by a tap and by
// the top section at the antenna, and by the turns at the rig end of 20 m
// of RG-58; and 160 m (1.8 to 2.0 MHz) of a design for 1.9 MHz, whose
// narrow band takes many settings.
#include <benchmark/benchmark.h>

#include "model/calculate.h"
#include "model/coax_table.h"
#include "model/retune.h"
#include "model/retune_adjustments.h"
#include "tests/support/worked_example.h"

namespace {

model::RetuneSetup setup_for(const model::Inputs& in, model::RetuneBy by, bool at_rig) {
  model::RetuneSetup s;
  s.d = model::design_for(in);
  s.by = by;
  s.option = model::match_design(s.d, 50).separate;
  if (at_rig) {
    s.line = model::FeederLine{model::fitted_attenuation(model::coax_figures(model::Coax::kRg58)),
                               0.66, 50, 20};
  }
  return s;
}

void retune(benchmark::State& state, const model::RetuneSetup& s, model::Band band) {
  std::size_t settings = 0;
  for (auto _ : state) {
    const model::RetunePlan plan = model::plan_retune(model::adjustment_of(s), band, 2);
    settings = plan.settings.size();
    benchmark::DoNotOptimize(plan);
  }
  state.counters["settings"] = static_cast<double>(settings);
}

void BM_Retune40mByTurns(benchmark::State& state) {
  retune(state, setup_for(testutil::kWorkedExample, model::RetuneBy::kTurns, false), {7.0, 7.3});
}
BENCHMARK(BM_Retune40mByTurns)->Unit(benchmark::kMillisecond);

void BM_Retune40mByTap(benchmark::State& state) {
  retune(state, setup_for(testutil::kWorkedExample, model::RetuneBy::kTap, false), {7.0, 7.3});
}
BENCHMARK(BM_Retune40mByTap)->Unit(benchmark::kMillisecond);

void BM_Retune40mByTop(benchmark::State& state) {
  retune(state, setup_for(testutil::kWorkedExample, model::RetuneBy::kTop, false), {7.0, 7.3});
}
BENCHMARK(BM_Retune40mByTop)->Unit(benchmark::kMillisecond);

void BM_Retune40mAtTheRig(benchmark::State& state) {
  retune(state, setup_for(testutil::kWorkedExample, model::RetuneBy::kTurns, true), {7.0, 7.3});
}
BENCHMARK(BM_Retune40mAtTheRig)->Unit(benchmark::kMillisecond);

void BM_Retune160m(benchmark::State& state) {
  model::Inputs in = testutil::kWorkedExample;
  in.F = 1.9;
  retune(state, setup_for(in, model::RetuneBy::kTurns, false), {1.8, 2.0});
}
BENCHMARK(BM_Retune160m)->Unit(benchmark::kMillisecond);

}  // namespace
