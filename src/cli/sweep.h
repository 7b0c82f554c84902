// The values of a sweep FROM TO STEP: FROM, FROM + STEP, ... up to TO. Each
// value is computed from FROM and its index (no drift from repeated adding)
// and rounded to the decimal grid of a millionth of the step, so steps of
// 0.1 give 0.3 and not 0.30000000000000004; a value within that grain of TO
// is TO itself.
#pragma once

#include <string_view>
#include <vector>

namespace cli {

// At most this many rows in one sweep.
inline constexpr int kMaxSweepRows = 100000;

struct SweepTexts {  // the bounds as typed, for messages
  std::string_view from, to, step;
};

// The sweep values from `from` to `to` by `step` (finite). Throws UsageError
// when the step is zero or leads away from TO, or gives more than
// kMaxSweepRows rows.
std::vector<double> sweep_values(double from, double to, double step, const SweepTexts& typed);

}  // namespace cli
