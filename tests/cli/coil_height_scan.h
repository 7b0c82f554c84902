// A brute-force scan of a design's radiating efficiency over the coil
// height, straight through the model, for checking the coil-height search.
#pragma once

#include "model/calculate.h"

namespace cli_test {

struct Scan {
  double best_k = 0, best_eff = -1, best_db = 0;
  double band_from = 100, band_to = 0;  // K within 0.1 dB of the best
  double db_at_lowest = 0;              // DB at K = 0.1
};

// K from 0.1 to 99.9 in steps of 1 / per_percent percent.
Scan scan_coil_height(model::Inputs in, int per_percent);

}  // namespace cli_test
