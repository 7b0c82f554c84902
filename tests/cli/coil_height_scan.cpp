/*
 * Runs the model at each height in turn, keeping the most efficient, then passes over the stored
 * DB figures again, since the band depends on the final best.
 */
#include "coil_height_scan.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace cli_test {

Scan scan_coil_height(model::Inputs in, int per_percent) {
  Scan s;
  std::vector<std::pair<double, double>> db_of_k;
  // Whole-number steps keep rounding from building up in K; per_percent 10 gives i from 1 to 999.
  const int first = static_cast<int>(std::lround(0.1 * per_percent));
  const int last = static_cast<int>(std::lround(99.9 * per_percent));
  for (int i = first; i <= last; ++i) {
    in.K = i / static_cast<double>(per_percent);
    const model::Design d = model::design_for(in);
    db_of_k.emplace_back(in.K, d.DB);
    if (d.EFF1 > s.best_eff) {
      s.best_eff = d.EFF1;
      s.best_k = in.K;
      s.best_db = d.DB;
    }
  }
  s.db_at_lowest = db_of_k.front().second;
  for (const auto& [k, db] : db_of_k) {
    // A larger DB counts as worse; a gap inside the band would not show.
    if (db > s.best_db + 0.1) continue;
    s.band_from = std::min(s.band_from, k);
    s.band_to = std::max(s.band_to, k);
  }
  return s;
}

}  // namespace cli_test
