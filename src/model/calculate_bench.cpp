// Throughput of the design calculation: calculate over a fixed set of varied
// designs within the held limits, reported as designs per second; and its
// floor, the maths library's calls that calculate makes, on the same
// designs' own arguments, with nothing else around them: five sines with
// their cosines (the electrical lengths A1, 2 A1 and A2, clamped, the coil's
// height B1 and half the top's B2), five logarithms (three conductor
// brackets, the loss in dB and the wire gauge) and twelve square roots. The
// file is compiled as the model is, so the calls are the same ones
// (sincos, log and the sqrt instruction). Calculate's figure over the
// floor's is the model's ratio to its floor.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

#include "model/calculate.h"
#include "tests/support/random_designs.h"
#include "tests/support/worked_example.h"

namespace {

std::vector<model::Design> sample_designs(std::size_t count) {
  testutil::RandomDesigns random(7);
  auto uniform = [&random](double lo, double hi) { return random.uniform(lo, hi); };
  auto log_uniform = [&random](double lo, double hi) { return random.log_uniform(lo, hi); };
  std::vector<model::Design> designs(count);
  for (model::Design& d : designs) {
    d.F = log_uniform(0.5, 60);
    // F is drawn first because it bounds HA: 72 / F is the height limit in calculate, so 7.2 MHz
    // allows up to 10 m.
    d.HA = log_uniform(0.1, 72 / d.F);
    // CL is in mm and HA in m. Capping the coil at half the height leaves conductor for place_coil
    // to divide; the shortest antenna, 0.1 m, still gives a valid range of 5 to 50 mm.
    d.CL = uniform(5, 0.5 * d.HA * 1000);
    d.CD = log_uniform(5, 300);
    d.DIA1 = log_uniform(1, 100);
    d.DIA2 = log_uniform(1, 100);
    d.K = uniform(0.1, 99.9);
    d.RG = uniform(0, 30);
  }
  return designs;
}

void BM_Calculate(benchmark::State& state) {
  std::vector<model::Design> designs = sample_designs(1024);
  std::size_t i = 0;
  for (auto _ : state) {
    model::Design& d = designs[i];
    // Recalculating in place is repeatable, since calculate changes no input except an HA above
    // the limit.
    model::calculate(d);
    benchmark::DoNotOptimize(d);
    i = (i + 1) % designs.size();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["designs/s"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Calculate);

// The arguments of the maths library's calls of one calculated design.
struct CallArguments {
  double angles[5];
  double logs[5];
  double roots[12];
};

// The arguments as calculate passes them, from the design it calculated.
CallArguments call_arguments(const model::Design& d) {
  const double x[3] = {d.L1 * 2000 / d.DIA1, d.L2 * 2000 / d.DIA2, d.CL / d.CD / 2};
  CallArguments a{};
  a.angles[0] = std::fmin(d.A2, 1.570796);
  a.angles[1] = d.A1;
  a.angles[2] = 2 * d.A1;
  a.angles[3] = d.HC * model::kTwoPi / d.LAMBDA;
  a.angles[4] = (d.HA - d.HC) * model::kTwoPi / d.LAMBDA / 2;
  for (int i = 0; i < 3; ++i) {
    a.logs[i] = x[i] + std::sqrt(x[i] * x[i] + 1);
    a.roots[2 * i] = x[i] * x[i] + 1;
    a.roots[2 * i + 1] = 1 / x[i] / x[i] + 1;
  }
  a.logs[3] = d.EFF2 / d.EFF1;
  a.logs[4] = 8.25 / d.WIREDIA;
  a.roots[6] = d.UHC * (d.CL * 1013 + d.CD * 457);
  a.roots[7] = d.F;
  a.roots[8] = 4 / (d.QC * d.QC) + 1;
  a.roots[9] = d.F;
  a.roots[10] = d.UHC * d.PF;
  a.roots[11] = 1 - d.F / d.FSELF;
  return a;
}

// The calls alone, independent of each other, summed so that none is left
// out.
double call_sum(const CallArguments& a) {
  double sum = 0;
  for (const double angle : a.angles) sum += std::sin(angle) + std::cos(angle);
  for (const double x : a.logs) sum += std::log(x);
  for (const double x : a.roots) sum += std::sqrt(x);
  return sum;
}

// The same calls, each argument waiting for the result before it, as most
// of calculate's calls wait for the ones before them.
double call_chain(const CallArguments& a) {
  double previous = 0;
  for (const double angle : a.angles) previous = std::sin(angle + previous * 0) + std::cos(angle);
  for (const double x : a.logs) previous = std::log(x + previous * 0);
  for (const double x : a.roots) previous = std::sqrt(x + previous * 0);
  return previous;
}

// The 31 calls as the model's statements write them, each its own call
// through the library (sin and cos apart, sqrt the library's function, the
// repeated tangent of A2 and the sine and cosine of A1 twice): the floor of
// the model as written.
double (*volatile sin_call)(double) = std::sin;
double (*volatile cos_call)(double) = std::cos;
double (*volatile log_call)(double) = std::log;
double (*volatile sqrt_call)(double) = std::sqrt;

double written_calls(const CallArguments& a) {
  double (*const s)(double) = sin_call;
  double (*const c)(double) = cos_call;
  double (*const l)(double) = log_call;
  double (*const r)(double) = sqrt_call;
  double sum = s(a.angles[0]) + c(a.angles[0]);  // the tangent of A2, twice
  for (const double angle : a.angles) sum += s(angle) + c(angle);
  sum += s(a.angles[1]) + c(a.angles[1]);  // A1 for the conductor loss
  for (const double x : a.logs) sum += l(x);
  for (const double x : a.roots) sum += r(x);
  return sum;
}

template <double (*Calls)(const CallArguments&)>
void BM_CalculateCalls(benchmark::State& state) {
  std::vector<CallArguments> arguments;
  for (model::Design& d : sample_designs(1024)) {
    model::calculate(d);
    arguments.push_back(call_arguments(d));
  }
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Calls(arguments[i]));
    i = (i + 1) % arguments.size();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["designs/s"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK_TEMPLATE(BM_CalculateCalls, call_sum)->Name("BM_CalculateCallFloor");
BENCHMARK_TEMPLATE(BM_CalculateCalls, call_chain)->Name("BM_CalculateCallChain");
BENCHMARK_TEMPLATE(BM_CalculateCalls, written_calls)->Name("BM_CalculateWrittenCalls");

void BM_design_for_reference(benchmark::State& state) {
  const model::Inputs in = testutil::kWorkedExample;
  for (auto _ : state) {
    model::Design d = model::design_for(in);
    benchmark::DoNotOptimize(d);
  }
  state.counters["designs/s"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_design_for_reference);

}  // namespace
