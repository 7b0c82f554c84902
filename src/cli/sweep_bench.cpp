// Throughput and memory of streamed sweeps through the whole application,
// command line parsed, into a sink that only counts the bytes: rows per
// second (items_per_second) and the process's peak resident memory after
// the run (peak_rss_MB, getrusage's maxrss, which never falls: the row
// counts run from small to large, so each figure is the peak so far). Each
// form on every core the process may use (the default --jobs) and on one
// (--jobs 1). Goals: CSV 2 million rows a second with less than 10 MB at any
// row count, the table and JSON 1 million.
//
// The bound beside them: a row's own work on one core, its design with the
// limits and notes (held_design) and its seventeen shortest-form numbers
// (the sixteen results and VAR), BM_SweepRowFloor; on C cores the rows,
// which are independent, can come C times as fast and no faster.
//
// The first byte: the time from the start of a ten-million-row sweep to
// its first row in the sink, and the sweep then stopped by a closed pipe
// (BM_SweepFirstRowAndStop), which must both be a few milliseconds.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cerrno>
#include <random>
#include <string>
#include <vector>

#include "base/cores.h"
#include "base/number_text.h"
#include "cli/app.h"
#include "cli/held_design.h"
#include "display/input_table.h"
#include "display/real_format.h"
#include "display/result_table.h"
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

// Takes the heading, then fails as a closed pipe on the first row.
class ClosedAfterHeading final : public cli::TextSink {
 public:
  void write(std::string_view) override {
    if (writes_++ > 0) throw cli::WriteFailed(EPIPE);
  }
  void flush() override {}

 private:
  int writes_ = 0;
};

double peak_rss_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The worked example swept over the coil height from 0 to 100 % in
// `rows` - 1 steps, in `form` ("--csv", "--json" or "" for the table), on
// `jobs` threads ("" for the default).
std::vector<std::string> sweep_args(std::int64_t rows, const char* form, const char* jobs) {
  const std::string step = base::shortest_text(100.0 / static_cast<double>(rows - 1));
  std::vector<std::string> args = {"quendral-calc", "sweep", "coil-height", "0", "100", step};
  for (auto& a : testutil::worked_args({}, "--coil-height")) args.push_back(a);
  if (*form != '\0') args.push_back(form);
  if (*jobs != '\0') args.insert(args.end(), {"--jobs", jobs});
  return args;
}

std::vector<const char*> argv_of(const std::vector<std::string>& args) {
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  return argv;
}

void run_sweep(benchmark::State& state, const char* form, const char* jobs) {
  const auto rows = state.range(0);
  const std::vector<std::string> args = sweep_args(rows, form, jobs);
  const std::vector<const char*> argv = argv_of(args);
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
  state.counters["cores"] = *jobs == '\0' ? base::usable_cores() : std::stoi(jobs);
}

void BM_SweepCsvOneCore(benchmark::State& state) {
  run_sweep(state, "--csv", "1");
}
BENCHMARK(BM_SweepCsvOneCore)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_SweepTableOneCore(benchmark::State& state) {
  run_sweep(state, "", "1");
}
BENCHMARK(BM_SweepTableOneCore)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_SweepJsonOneCore(benchmark::State& state) {
  run_sweep(state, "--json", "1");
}
BENCHMARK(BM_SweepJsonOneCore)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_SweepCsv(benchmark::State& state) {
  run_sweep(state, "--csv", "");
}
BENCHMARK(BM_SweepCsv)
    ->Arg(1000)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_SweepTable(benchmark::State& state) {
  run_sweep(state, "", "");
}
BENCHMARK(BM_SweepTable)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SweepJson(benchmark::State& state) {
  run_sweep(state, "--json", "");
}
BENCHMARK(BM_SweepJson)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SweepFirstRowAndStop(benchmark::State& state) {
  const std::vector<std::string> args = sweep_args(10'000'000, "--csv", "");
  const std::vector<const char*> argv = argv_of(args);
  for (auto _ : state) {
    ClosedAfterHeading out;
    CountingSink err;
    if (cli::run(static_cast<int>(argv.size()), argv.data(), out, err, {}) !=
        cli::kBrokenPipeExit) {
      state.SkipWithError("the sweep did not end as a closed pipe ends it");
      return;
    }
  }
}
BENCHMARK(BM_SweepFirstRowAndStop)->Unit(benchmark::kMillisecond)->UseRealTime();

// A row's own work on one core: the worked example at coil heights across
// the range, held and calculated with its notes, and its seventeen numbers
// in the shortest form.
void BM_SweepRowFloor(benchmark::State& state) {
  model::Inputs given = testutil::kWorkedExample;
  std::string line;
  std::int64_t i = 0;
  for (auto _ : state) {
    given.K = static_cast<double>(i++ % 100'000) * 0.001;
    const cli::HeldDesign held = cli::held_design(given);
    line.clear();
    base::append_shortest(line, held.design.K);
    for (const auto& r : display::kResultRows) base::append_shortest(line, r.value(held.design));
    benchmark::DoNotOptimize(line.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SweepRowFloor);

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
