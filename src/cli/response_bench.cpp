// Cost of a response of the worked example with the default 101
// frequencies (the summary's band edges and resonance searches, the default
// span and the rows), the same through 20 m of RG-58 (the rig's rows and
// summary too), of its rows alone, and of the match's figures.
#include <benchmark/benchmark.h>

#include "cli/match_output.h"
#include "model/coax_table.h"
#include "model/feeder_response.h"
#include "model/matching.h"
#include "model/response.h"
#include "tests/support/worked_example.h"

namespace {

void BM_ResponseDefaultPoints(benchmark::State& state) {
  const model::Design d = model::design_for(testutil::kWorkedExample);
  for (auto _ : state) {
    const model::Match m = model::match_design(d);
    const model::ResponseSummary s = model::response_summary(d, m.separate, 50);
    std::vector<model::ResponseRow> rows;
    for (double f : model::response_frequencies(d.F, model::default_span_khz(s.bands[2], d.F),
                                                model::kDefaultResponsePoints)) {
      rows.push_back(model::response_row(d, m.separate, 50, f));
    }
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_ResponseDefaultPoints)->Unit(benchmark::kMicrosecond);

// As `response --feeder rg-58 --feeder-length 20` computes it.
void BM_ResponseWithFeeder(benchmark::State& state) {
  const model::Design d = model::design_for(testutil::kWorkedExample);
  const model::FeederLine line{model::fitted_attenuation(model::coax_figures(model::Coax::kRg58)),
                               0.66, 50, 20};
  for (auto _ : state) {
    const model::Match m = model::match_design(d, line.z0);
    const model::ResponseSummary s = model::response_summary(d, m.separate, line.z0);
    const model::RigSummary rig = model::rig_summary(d, m.separate, line, 50, s.bands[2]);
    std::vector<model::ResponseRow> rows;
    std::vector<model::RigRow> rig_rows;
    for (double f : model::response_frequencies(d.F, model::default_span_khz(s.bands[2], d.F),
                                                model::kDefaultResponsePoints)) {
      rows.push_back(model::response_row(d, m.separate, line.z0, f));
      rig_rows.push_back(model::rig_row(d, m.separate, line, 50, f));
    }
    benchmark::DoNotOptimize(rig);
    benchmark::DoNotOptimize(rows);
    benchmark::DoNotOptimize(rig_rows);
  }
}
BENCHMARK(BM_ResponseWithFeeder)->Unit(benchmark::kMicrosecond);

// One row; items/s is rows per second.
void BM_ResponseRow(benchmark::State& state) {
  const model::Design d = model::design_for(testutil::kWorkedExample);
  const model::Match m = model::match_design(d);
  for (auto _ : state) {
    model::ResponseRow row = model::response_row(d, m.separate, 50, 7.01);
    benchmark::DoNotOptimize(row);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ResponseRow);

void BM_MatchThreeNetworks(benchmark::State& state) {
  const model::Design d = model::design_for(testutil::kWorkedExample);
  for (auto _ : state) {
    const model::Match m = model::match_design(d);
    auto a = cli::match_rows(d, m, m.separate, {});
    auto b = cli::match_rows(d, m, *m.extra_turns, {});
    auto c = cli::match_rows(d, m, *m.shunt_coil, {});
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(c);
  }
}
BENCHMARK(BM_MatchThreeNetworks)->Unit(benchmark::kMicrosecond);

}  // namespace
