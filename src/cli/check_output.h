// The model and NEC-2's converged answer side by side, in the three output
// forms: a table (caption right-aligned in 37 columns, then the model's
// value, NEC-2's and the difference, each in 8 columns after a blank, then
// the unit), a CSV row per quantity, and JSON beside the design's "inputs"
// and "results": the quantities, the refinements, the coil's
// representations with their spreads, and the verdict on what to trust;
// and the notes on what the engine reported.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cli/design_output.h"
#include "model/built_design.h"
#include "model/design.h"
#include "nec/nec_study.h"

namespace cli {

// One quantity compared.
struct Comparison {
  std::string key;                   // CSV and JSON name
  std::string caption;               // at most 37 characters
  std::string unit;                  // table unit text
  int decimals;                      // table decimals of the values
  double model;                      // NaN when undefined
  double nec;                        // NaN when undefined
  bool difference_in_units = false;  // the difference is nec - model, not percent
};

// The quantities of the comparison: coil reactance, inductance, turns,
// resonance, radiation resistance, feed resistance, efficiency and dB
// against the quarter-wave vertical.
std::vector<Comparison> comparisons(const model::BuiltDesign& d, const nec::NecStudy& s);

// (nec - model) / model in percent, or nec - model for a difference in
// units; NaN when either is undefined or the model's is 0.
double difference(const Comparison& c);

// Kinds of the engine's warnings told one by one; the lines of the others
// are told as one count.
inline constexpr std::size_t kShownWarningKinds = 4;

// The notes for stderr on the engine's warnings: "NEC-2 reports: TEXT", or
// "NEC-2 reports (N times): TEXT", for each of the first kShownWarningKinds
// texts, then "NEC-2 reports N more lines of other kinds" for the rest.
std::vector<std::string> warning_notes(const nec::WarningTally& warnings);

// The share of the coil reactance's spread over the coil's representations
// below which the spreads of the radiation resistance and the bandwidth
// count as firm in the verdict.
inline constexpr double kFirmShare = 0.5;

// The verdict on study `s` of design `d`, in sentences: how far the
// radiation resistance, the 2:1 bandwidth and the coil reactance move
// between the coil's representations (nec::reactance_spread and the
// others), which of them to trust (the first two when each moves by less
// than kFirmShare of the coil reactance's spread), where the model's coil
// reactance lies against NEC-2's range, and what a builder does: wind the
// coil to the model and trim it. One sentence when NEC-2 finds no
// resonance, two when no other representation could be tuned.
std::vector<std::string> check_verdict(const model::BuiltDesign& d, const nec::NecStudy& s);

// `s` compared with `d` in `form`; `engine` names the engine in the table.
std::string check_output(Form form, const model::BuiltDesign& d, const nec::NecStudy& s,
                         const std::string& engine);

}  // namespace cli
