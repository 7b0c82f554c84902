// Look-ups in the table of results.
#include "cli/results.h"

namespace cli {

const ResultField* find_result(std::string_view key) {
  for (const auto& r : kResults) {
    if (r.key == key) return &r;
  }
  return nullptr;
}

std::string result_names() {
  std::string names;
  for (const auto& r : kResults) {
    if (!names.empty()) names += ", ";
    names += r.key;
  }
  return names;
}

std::string result_names_with_units() {
  std::string names;
  for (const auto& r : kResults) {
    if (!names.empty()) names += ", ";
    names += std::string(r.key);
    // An empty unit is skipped, as for coil-q, and so is one that repeats the key, as for turns.
    // The comparison heeds case, so awg reads "awg (AWG)".
    if (!r.unit.empty() && r.unit != r.key) names += " (" + std::string(r.unit) + ")";
  }
  return names;
}

}  // namespace cli
