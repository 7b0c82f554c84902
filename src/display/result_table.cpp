// Look-ups in the table of results.
#include "display/result_table.h"

#include "display/named_rows.h"

namespace display {

// Steps back one element from the address of `r`, so `r` must be an element of kResultRows itself,
// never a copy. Radiation-r in row 10 after coil-q in row 8 has a gap; awg, sharing row 6 with
// wire-dia, has none.
bool gap_before(const ResultRow& r) {
  if (&r == &kResultRows.front()) return true;
  const ResultRow& previous = *(&r - 1);
  return r.row > previous.row + 1;
}

const ResultRow* find_result(std::string_view key) {
  return find_named(kResultRows, key, result_key);
}

std::string result_names() {
  return names_of(kResultRows, result_key);
}

std::string result_names_with_units() {
  std::string names;
  for (const ResultRow& r : kResultRows) {
    if (!names.empty()) names += ", ";
    names += std::string(r.key);
    if (!r.short_unit.empty() && r.short_unit != r.key) {
      names += " (" + std::string(r.short_unit) + ")";
    }
  }
  return names;
}

}  // namespace display
