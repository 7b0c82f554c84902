// Throughput and memory of streamed sweeps through the whole application,
// command line parsed, into a sink that only counts the bytes: rows per
// second (items_per_second) and the process's peak resident memory after
// the run (peak_rss_MB, getrusage's maxrss, which never falls: the row
// counts run from small to large, so each figure is the peak so far).
// Goals: 2 million CSV rows a second on one core, less than 10 MB at any
// row count. Also the fixed-point formatting every table value goes
// through.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <random>
#include <string>
#include <vector>

#include "cli/app.h"
#include "cli/held_design.h"
#include "display/real_format.h"
#include "tests/support/calc_args.h"

namespace {

class CountingSink final : public cli::TextSink {
 public:
  void write(std::string_view text) override { bytes_ += text.size(); }
  void flush() override {}
  std::size_t bytes() const { return bytes_; }

 private:
  std::size_t bytes_ = 0;
};

double peak_rss_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The worked example swept over the coil height from 0 to 100 % in
// `rows` - 1 steps, in `form` ("--csv", "--json" or "" for the table).
void run_sweep(benchmark::State& state, const char* form) {
  const auto rows = state.range(0);
  const std::string step = std::to_string(100.0 / static_cast<double>(rows - 1));
  std::vector<std::string> args = {"quendral-calc", "sweep", "coil-height", "0", "100", step};
  for (auto& a : testutil::worked_args({}, "--coil-height")) args.push_back(a);
  if (*form != '\0') args.push_back(form);
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  std::size_t bytes = 0;
  for (auto _ : state) {
    CountingSink out, err;
    if (cli::run(static_cast<int>(argv.size()), argv.data(), out, err, {}) != 0) {
      state.SkipWithError("the sweep failed");
      return;
    }
    bytes += out.bytes();
  }
  state.SetItemsProcessed(state.iterations() * rows);
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
  state.counters["peak_rss_MB"] = peak_rss_mb();
}

void BM_SweepCsv(benchmark::State& state) {
  run_sweep(state, "--csv");
}
BENCHMARK(BM_SweepCsv)->Arg(1000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_SweepTable(benchmark::State& state) {
  run_sweep(state, "");
}
BENCHMARK(BM_SweepTable)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_SweepJson(benchmark::State& state) {
  run_sweep(state, "--json");
}
BENCHMARK(BM_SweepJson)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Values of the sizes results have, at the results' decimals (0 to 3).
void BM_FormatReal(benchmark::State& state) {
  std::mt19937_64 random(1);
  std::uniform_real_distribution<double> value(-1000, 1000);
  std::vector<double> values(4096);
  for (double& v : values) v = value(random);
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = display::format_real(values[i % values.size()], 8, static_cast<int>(i % 4));
    benchmark::DoNotOptimize(text);
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatReal);

// The same with the limits and the notes, as every sweep row is made.
void BM_HeldDesign(benchmark::State& state) {
  for (auto _ : state) {
    cli::HeldDesign h = cli::held_design(testutil::kWorkedExample);
    benchmark::DoNotOptimize(h);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HeldDesign);

}  // namespace
