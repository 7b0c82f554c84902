// The tuner's rows are built in the order of match_rows, so that its CSV
// row lines up with the networks' under one header.
#include "cli/match_feeder_output.h"

#include <cmath>

#include "base/number_text.h"
#include "cli/design_output.h"
#include "display/real_format.h"
#include "display/text.h"
#include "model/bandwidth.h"

namespace cli {

// Builds the figures of a match fed through a feeder and the closing table that compares the ways
// of feeding. A network at the antenna gets its feeder rows appended to those of match_rows, while
// the tuner gets a whole set of its own. Both take the feeder part from feeder_rows, so keys and
// order agree, and feeding_ways_table finds its values by those keys. kTunerInShack picks nothing
// from a Match, as its network is computed separately and added by the caller.
const NetworkOption kTunerInShack = {
    "tuner-in-shack", "Tuner in the shack, the feeder on the bare feedpoint",
    [](const model::Match&) -> std::optional<model::MatchOption> { return std::nullopt; }};

namespace {

using model::kUndefined;

// `swr_shown`: whether the table shows the SWR on the feeder (a network's
// own rows show it already).
std::vector<Figure> feeder_rows(const model::FeederRun& f, double z0_rig, double efficiency,
                                bool swr_shown) {
  // With swr_shown false the feeder-swr row is still returned, only kept out of the design's
  // table, so CSV keeps its column and feeding_ways_table finds the value. `efficiency` is a
  // fraction: 0.425 becomes 42.5.
  return {
      {"feeder-power", "Power into the feeder", "watts, at its rig end", 1, f.power},
      {"feeder-swr", "SWR on the feeder", "at its antenna end", 3, f.swr,
       Figure::Repeat::kEverywhere, swr_shown},
      {"feeder-matched-db", "Feeder's matched loss", "dB", 2, f.loss.matched_db},
      {"feeder-extra-db", "Feeder's loss from the SWR", "dB", 2, f.loss.extra_db},
      {"feeder-loss-db", "Feeder's loss", "dB", 2, f.loss.total_db},
      {"feeder-v", "Highest voltage on the feeder", "volts RMS", 1, f.stress.v_max},
      {"feeder-i", "Highest current on the feeder", "amperes RMS", 3, f.stress.i_max},
      {"rig-r", "Resistance at the feeder's rig end", "ohms", 3, f.Z_rig.real()},
      {"rig-x", "Reactance at the feeder's rig end", "ohms", 3, f.Z_rig.imag()},
      {"rig-swr", "SWR at the feeder's rig end", "on " + base::note_text(z0_rig) + " ohms", 3,
       model::swr(f.Z_rig, z0_rig)},
      {"efficiency-from-rig", "Efficiency from the rig", "percent", 2, efficiency * 100},
  };
}

// The first row with the key wins. A missing key is no error: a key renamed in one place only
// would show up as an undefined cell.
double value_of(const std::vector<Figure>& figures, std::string_view key) {
  for (const Figure& f : figures) {
    if (f.key == key) return f.value;
  }
  return kUndefined;
}

}  // namespace

std::vector<Figure> network_feeder_rows(const model::NetworkAtAntenna& way, double z0_rig) {
  return feeder_rows(way.feeder, z0_rig, way.efficiency_from_rig, false);
}

// Keys must follow match_rows and then network_feeder_rows one for one. The CSV header comes from
// the first way's rows and values are placed under it by position, so a row added there has to be
// added here too.
std::vector<Figure> tuner_rows(const model::BuiltDesign& d, const model::TunerInShack& t,
                               const MatchConditions& c) {
  constexpr Figure::Repeat kEverywhere = Figure::Repeat::kEverywhere;
  const model::NetworkPower& np = t.tuner_power;
  // The tuner leaves the loading coil alone, so the two changes are real zeros, not undefined, and
  // the coil rows repeat the design. The trailing false hides them from the table only.
  std::vector<Figure> rows = {
      {"turns-change", "Turns added to the loading coil", "turns", 3, 0, kEverywhere, false},
      {"coil-turns", "Turns on the loading coil", "", 3, d.N, kEverywhere, false},
      {"coil-inductance", "Loading coil inductance", "micro-Henrys", 3, d.UHC, kEverywhere, false},
      {"antenna-r", "Antenna feedpoint resistance", "ohms", 3, d.RT},
      {"antenna-x", "Antenna feedpoint reactance", "ohms", 3, d.XIN},
      {"antenna-x-change", "Reactance the turns add there", "ohms", 2, 0, kEverywhere, false},
  };
  element_rows(rows, "series", t.tuner.series, np.series);
  element_rows(rows, "shunt", t.tuner.shunt, np.shunt);
  rows.push_back(
      {"input-r", "Resistance the rig sees", "ohms, with the components' loss", 3, np.Z_in.real()});
  rows.push_back(
      {"input-x", "Reactance the rig sees", "ohms, with the components' loss", 3, np.Z_in.imag()});
  // Taken against the rig's impedance; the SWR on the line itself is the feeder-swr row further
  // down.
  rows.push_back(
      {"swr", "SWR at the rig", "with the components' loss", 3, model::swr(np.Z_in, c.z0_rig)});
  rows.push_back({"loss-w", "Power lost in the tuner", "watts", 2, np.P_lost});
  rows.push_back({"loss-db", "Loss in the tuner", "dB", 3, np.loss_db});
  // No network sits between line and antenna here, so no network loss enters this figure.
  rows.push_back({"efficiency-from-feeder", "Efficiency from the feeder", "percent", 2,
                  d.EFF1 * 100, kEverywhere, false});
  const std::vector<Figure> more = feeder_rows(t.feeder, c.z0_rig, t.efficiency_from_rig, true);
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

// Dereferences c.feeder, so call it only when a feeder is given.
std::string feeder_match_heading(const model::BuiltDesign& d, const MatchConditions& c) {
  return "Through " + feeder_heading(*c.feeder, d.F) +
         "; each network's figures at the power the feeder brings it\n";
}

std::string feeding_ways_table(const std::vector<FeedingWay>& ways, const MatchConditions& c) {
  std::string out = "The ways side by side, " + base::note_text(c.power) + " W from the rig\n";
  // The widths 30, 8, 10, 10 and 12 are repeated in the second header line and in the rows below;
  // change them together or the columns drift apart.
  out += display::pad_left("", 30) + display::pad_left("SWR on", 8) +
         display::pad_left("feeder", 10) + display::pad_left("network", 10) +
         display::pad_left("efficiency", 12) + "\n";
  out += display::pad_left("", 30) + display::pad_left("feeder", 8) +
         display::pad_left("loss dB", 10) + display::pad_left("loss dB", 10) +
         display::pad_left("from rig %", 12) + "\n";
  for (const FeedingWay& w : ways) {
    const std::string name =
        w.name == kTunerInShack.name ? "tuner in the shack" : w.name + " at the antenna";
    out += display::pad_left(name, 30) +
           display::format_real(value_of(w.figures, "feeder-swr"), 8, 3) +
           display::format_real(value_of(w.figures, "feeder-loss-db"), 10, 2) +
           display::format_real(value_of(w.figures, "loss-db"), 10, 3) +
           display::format_real(value_of(w.figures, "efficiency-from-rig"), 12, 2) + "\n";
  }
  return out;
}

}  // namespace cli
