// The forms of retune on stdout: a table (a title naming the band, the
// SWR, where it is read, the network and the adjustment, then a line per
// setting: its value, its change from the design, its resonance and the
// frequencies it covers), CSV of the settings at full precision, and JSON of
// the design with the plan under "retune".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/band_options.h"
#include "cli/feeder_options.h"
#include "cli/network_options.h"
#include "model/built_design.h"
#include "model/design.h"
#include "model/retune.h"
#include "model/retune_adjustments.h"

namespace cli {

// How an adjustment is named and shown.
struct RetuneKind {
  std::string_view name;   // --by value
  std::string_view words;  // "the coil's turns"
  model::RetuneBy by;
};

extern const std::array<RetuneKind, 3> kRetuneKinds;

constexpr std::string_view retune_kind_name(const RetuneKind& k) {
  return k.name;
}

// One setting as shown.
struct SettingRow {
  double value = 0;      // turns, turns shorted, or the top section's length (m)
  double second = 0;     // change in turns, active turns, or the top's change (mm)
  double resonance = 0;  // MHz
  model::Band covers;    // MHz
};

struct RetuneReport {
  const model::BuiltDesign& d;
  const RetuneKind& kind;
  const NetworkOption& network;
  const ChosenBand& band;
  double level;
  bool at_rig;
  const Feeder* feeder;  // with --swr-at rig
  double z0, z0_rig;
  std::vector<SettingRow> settings;
};

// The title's first line: "Retune across 40m, ... at SWR 2:1 at the antenna".
std::string retune_heading(const RetuneReport& r);
// Its second: the network, and the feeder when the SWR is read at the rig.
std::string retune_detail(const RetuneReport& r);

std::string retune_table(const RetuneReport& r);
std::string retune_csv(const RetuneReport& r);
std::string retune_json(const RetuneReport& r);

}  // namespace cli
