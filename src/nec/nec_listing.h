// Reading nec2c's output file: for each executed case the feedpoint
// impedance (the IMPEDANCE columns of the first row under "ANTENNA INPUT
// PARAMETERS"), the input and radiated power of its "POWER BUDGET", and every
// line in which the engine reports trouble.
#pragma once

#include <complex>
#include <string>
#include <string_view>
#include <vector>

namespace nec {

struct NecResult {
  std::complex<double> feed;  // ohm, at the source
  double input_power;         // W, for the deck's 1 V source
  double radiated_power;      // W
};

struct NecOutput {
  std::vector<NecResult> cases;       // in the order of the deck's XQ cards
  std::vector<std::string> warnings;  // lines with ERROR, WARNING or NOTE, trimmed
};

// The cases and warnings of `text`. Throws EngineError when a case's
// impedance row or power budget is missing or holds a field that is not a
// number (nan and inf are not numbers), or when the impedance rows and the
// power budgets do not pair up.
NecOutput read_nec_output(std::string_view text);

}  // namespace nec
