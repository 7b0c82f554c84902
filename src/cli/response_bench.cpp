// Cost of a response of the worked example with the default 101
// frequencies (the summary's band edges and resonance searches, the default
// span and the rows), of its rows alone, and of the match's figures.
#include <benchmark/benchmark.h>

#include "cli/held_design.h"
#include "cli/match_figures.h"
#include "cli/response.h"
#include "model/matching.h"

namespace {

// HA 3 m, DIA1 25 mm, DIA2 10 mm, CL 100 mm, CD 50 mm, K 50 %, RG 10 ohms, F 7 MHz.
const cli::InputValues kWorked = {3, 25, 10, 100, 50, 50, 10, 7};

void BM_ResponseDefaultPoints(benchmark::State& state) {
  const model::Design d = cli::held_design(kWorked).design;
  for (auto _ : state) {
    const model::Match m = model::match_design(d);
    const cli::ResponseSummary s = cli::response_summary(d, m.separate, 50);
    std::vector<cli::ResponseRow> rows;
    for (double f : cli::response_frequencies(d.F, cli::default_span_khz(s.bands[2], d.F),
                                              cli::kDefaultResponsePoints)) {
      rows.push_back(cli::response_row(d, m.separate, 50, f));
    }
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_ResponseDefaultPoints)->Unit(benchmark::kMicrosecond);

// One row; items/s is rows per second.
void BM_ResponseRow(benchmark::State& state) {
  const model::Design d = cli::held_design(kWorked).design;
  const model::Match m = model::match_design(d);
  for (auto _ : state) {
    cli::ResponseRow row = cli::response_row(d, m.separate, 50, 7.01);
    benchmark::DoNotOptimize(row);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ResponseRow);

void BM_MatchThreeNetworks(benchmark::State& state) {
  const model::Design d = cli::held_design(kWorked).design;
  for (auto _ : state) {
    const model::Match m = model::match_design(d);
    auto a = cli::match_figures(d, m, m.separate, {});
    auto b = cli::match_figures(d, m, *m.extra_turns, {});
    auto c = cli::match_figures(d, m, *m.shunt_coil, {});
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(c);
  }
}
BENCHMARK(BM_MatchThreeNetworks)->Unit(benchmark::kMicrosecond);

}  // namespace
