// Cost of a build plan (a handful of resonance searches of the fixed-coil
// model and one redesign) and of a trim (the turns search and the walk over
// the top length) on the worked example, and of rendering its build sheet.
#include <benchmark/benchmark.h>

#include "cli/build_sheet.h"
#include "model/calculate.h"
#include "model/trim.h"
#include "tests/support/worked_example.h"
#include "workshop/build_plan.h"

namespace {

// HA 3 m, DIA1 25 mm, DIA2 10 mm, CL 100 mm, CD 50 mm, K 50 %, RG 10 ohms, F 7 MHz.
using testutil::kWorkedExample;

void BM_BuildPlanWorkedExample(benchmark::State& state) {
  const model::Design d = model::design_for(kWorkedExample);
  for (auto _ : state) {
    workshop::BuildPlan p = workshop::plan_build(d, {});
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_BuildPlanWorkedExample)->Unit(benchmark::kMicrosecond);

void BM_BuildSheetSvg(benchmark::State& state) {
  const model::Design d = model::design_for(kWorkedExample);
  const workshop::BuildPlan p = workshop::plan_build(d, {});
  for (auto _ : state) {
    std::string svg = pictures::render_build_sheet_svg(d, cli::build_sheet_of(p, d));
    benchmark::DoNotOptimize(svg);
  }
}
BENCHMARK(BM_BuildSheetSvg)->Unit(benchmark::kMicrosecond);

// Measured 3 % low, as the model's bias suggests.
void BM_TrimWorkedExample(benchmark::State& state) {
  const model::Design d = model::design_for(kWorkedExample);
  for (auto _ : state) {
    model::TrimFit t = model::fit_trim(d, 6.79);
    benchmark::DoNotOptimize(t);
  }
}
BENCHMARK(BM_TrimWorkedExample)->Unit(benchmark::kMicrosecond);

}  // namespace
