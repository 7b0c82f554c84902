// A repeatable stream of random designs across the range the model is meant
// for: frequencies from 0.1 to 300 MHz (log-uniform), heights up to 1.25
// times the 0.24-wavelength limit, coils from 5 mm long to 0.9 of the
// height that is left after the limit, coil diameters 5-1000 mm and
// conductor diameters 1-200 mm (log-uniform), any coil height and 0-40 ohms
// of ground loss. Every design's inputs are within the limits held before a
// calculation, and its coil fits the antenna.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>

#include "model/calculate.h"

namespace testutil {

class RandomDesigns {
 public:
  explicit RandomDesigns(std::uint64_t seed = 20261222) : gen_(seed) {}

  double uniform(double lo, double hi) { return lo + (hi - lo) * double(gen_() >> 11) * 0x1p-53; }
  double log_uniform(double lo, double hi) { return std::exp(uniform(std::log(lo), std::log(hi))); }

  model::Inputs next() {
    model::Inputs in;
    in.F = log_uniform(0.1, 300);
    in.HA = log_uniform(0.1, 1.25 * 72 / in.F);
    const double height = in.HA > 72 / in.F ? 71.999 / in.F : in.HA;
    in.CL = uniform(5, 0.9 * height * 1000);
    in.CD = log_uniform(5, 1000);
    in.DIA1 = log_uniform(1, 200);
    in.DIA2 = log_uniform(1, 200);
    in.K = uniform(0.1, 99.9);
    in.RG = uniform(0, 40);
    return in;
  }

 private:
  std::mt19937_64 gen_;
};

}  // namespace testutil
