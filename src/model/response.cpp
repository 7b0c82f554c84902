// The rows and the summary come from the model alone: the antenna built with
// the option's coil evaluated at f, and its feedpoint seen through the
// option's network. The frequencies are offsets from F rounded through
// decimal text, which is exact both ways.
#include "model/response.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <complex>

#include "model/fixed_coil.h"

namespace model {
namespace {

// Half the default span is at least this many times the wider side of the
// 3:1 band.
constexpr double kSpanMargin = 1.25;
// Digits of the frequency grid below the step's leading digit.
constexpr int kGridDigits = 6;

double on_grid(double value, double step) {
  const int decimals = std::max(0, kGridDigits - static_cast<int>(std::floor(std::log10(step))));
  std::array<char, 400> buf;
  const auto [end, ec] =
      std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, decimals);
  if (ec != std::errc()) return value;
  double rounded = value;
  std::from_chars(buf.data(), end, rounded, std::chars_format::fixed);
  return rounded;
}

// Round spans in tenths, times a power of ten: a hundredth of each is a
// round step.
constexpr int kRoundSpanTenths[] = {10, 12, 15, 20, 25, 30, 40, 50, 60, 80, 100};

// tenths / 10 x 10^exponent, the double nearest that decimal.
double decimal(int tenths, int exponent) {
  const int e = exponent - 1;
  return e >= 0 ? tenths * std::pow(10.0, e) : tenths / std::pow(10.0, -e);
}

// A span this close below a round one is taken for it (40 kHz found as
// 40.000000000000036).
constexpr double kRoundSlack = 1e-9;

// The round span that is the smallest not below `value` (> 0), or with
// `down` the largest below it.
double round_span(double value, bool down) {
  const int exponent = static_cast<int>(std::floor(std::log10(value)));
  if (!down) {
    for (int tenths : kRoundSpanTenths) {
      const double span = decimal(tenths, exponent);
      if (span >= value * (1 - kRoundSlack)) return span;
    }
    return decimal(100, exponent);
  }
  double best = decimal(80, exponent - 1);
  for (int tenths : kRoundSpanTenths) {
    if (decimal(tenths, exponent) < value) best = decimal(tenths, exponent);
  }
  return best;
}

}  // namespace

ResponseRow response_row(const BuiltDesign& d, const MatchOption& m, double z0, double f) {
  const BuiltDesign e = evaluate_at(d, m.coil, f);
  const std::complex<double> z = feed_impedance(e);
  ResponseRow row;
  row.f = f;
  row.R = z.real();
  row.X = z.imag();
  row.Z = std::abs(z);
  row.swr = swr(z, z0);
  row.swr_matched = swr(network_input_impedance(m.network, z, d.F, f, kLossless), z0);
  row.efficiency = e.EFF1 * 100;
  return row;
}

ResponseSummary response_summary(const BuiltDesign& d, const MatchOption& m, double z0) {
  ResponseSummary s;
  auto matched_swr = [&](double f) { return swr(matched_impedance(d, m, f, kLossless), z0); };
  for (std::size_t i = 0; i < std::size(kSwrLevels); ++i) {
    s.bands[i] = swr_band(matched_swr, d.F, kSwrLevels[i]);
  }
  s.resonance = resonance(d, m.coil);
  s.q = antenna_q_at(d, m.coil, s.resonance);
  return s;
}

double default_span_khz(const Band& band_3, double F) {
  const double side = std::max(F - band_3.low, band_3.high - F) * 1000;
  const bool known = std::isfinite(side) && side > 0;
  double span = round_span(known ? 2 * kSpanMargin * side : F * 100, false);
  while (span >= F * 2000) span = round_span(span, true);
  return span;
}

std::vector<double> response_frequencies(double F, double span_khz, int points) {
  const double step = span_khz / 1000 / (points - 1);
  const double centre = (points - 1) / 2.0;
  std::vector<double> f;
  f.reserve(static_cast<std::size_t>(points));
  for (int i = 0; i < points; ++i) {
    const double k = i - centre;
    f.push_back(k == 0 ? F : on_grid(F + k * step, step));
  }
  return f;
}

}  // namespace model
