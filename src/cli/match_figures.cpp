// The component figures come from the model's power balance of the network
// at F with the antenna built as the option says; the efficiency from the
// feeder is the network's times the radiating efficiency of that antenna,
// whose own coil loss includes any turns added.
#include "cli/match_figures.h"

#include <cmath>

#include "model/bandwidth.h"
#include "model/design.h"
#include "model/fixed_coil.h"

namespace cli {
namespace {

using model::kUndefined;

// The value of `v` when `applies`, else NaN.
double when(bool applies, double v) {
  return applies ? v : kUndefined;
}

// The rows of one component, on the side named `side` ("series" or "shunt").
void element_rows(std::vector<MatchFigure>& rows, const std::string& side, const model::Element& e,
                  const model::ElementPower& p) {
  // For Part::none all three flags are false, so the rows are still pushed, with NaN and applies
  // false. That keeps the keys and their order the same for every option, which a CSV header
  // relies on.
  const bool present = e.part != model::Part::none;
  const bool coil = e.part == model::Part::inductor;
  const bool capacitor = e.part == model::Part::capacitor;
  // The side is compared as text only for the caption; the keys use it as given. Anything but
  // "series" would be captioned as a shunt.
  const std::string capital = side == "series" ? "Series" : "Shunt";
  const std::string part = side + (coil ? " coil" : capacitor ? " capacitor" : " part");
  // Reactance, voltage, current and loss apply to either kind of part. The inductance and
  // capacitance rows both read e.value, whose unit depends on the part: micro-Henrys for an
  // inductor, pF for a capacitor. At most one of those two rows applies, so a value is never shown
  // in the wrong unit.
  rows.push_back({side + "-x", capital + " reactance", "ohms at the design frequency", 2,
                  when(present, e.X), present});
  rows.push_back(
      {side + "-uh", capital + " inductance", "micro-Henrys", 3, when(coil, e.value), coil});
  rows.push_back(
      {side + "-pf", capital + " capacitance", "pF", 1, when(capacitor, e.value), capacitor});
  rows.push_back(
      {side + "-v", "Voltage across " + part, "volts RMS", 1, when(present, p.V), present});
  rows.push_back(
      {side + "-i", "Current through " + part, "amperes RMS", 3, when(present, p.I), present});
  rows.push_back(
      {side + "-loss", "Power lost in " + part, "watts", 2, when(present, p.P), present});
}

}  // namespace

// Part::none leaves the switch for the final return, which also gives a name to a value outside
// the enumerators. With no default label, a compiler can warn when a new enumerator is not
// handled.
std::string_view part_name(model::Part part) {
  switch (part) {
    case model::Part::inductor:
      return "inductor";
    case model::Part::capacitor:
      return "capacitor";
    case model::Part::none:
      break;
  }
  return "none";
}

// Any layout other than shunt_on_antenna_side gets the series name, so a third layout would need
// its own case here. The words match those of kind_name for the same arrangement.
std::string_view layout_name(model::Layout layout) {
  return layout == model::Layout::shunt_on_antenna_side ? "shunt-on-antenna-side"
                                                        : "series-on-antenna-side";
}

std::string_view kind_name(model::MatchKind kind) {
  switch (kind) {
    case model::MatchKind::already_matched:
      return "already-matched";
    case model::MatchKind::series_on_antenna_side:
      return "series-on-antenna-side";
    case model::MatchKind::shunt_on_antenna_side:
      return "shunt-on-antenna-side";
    case model::MatchKind::not_possible:
      break;
  }
  return "not-possible";
}

// The result points to a string literal, so it stays valid for the whole run and the caller must
// not free it.
const char* match_reason(model::MatchKind kind) {
  switch (kind) {
    case model::MatchKind::already_matched:
      return "the feedpoint impedance is the feeder's: no network is needed";
    case model::MatchKind::series_on_antenna_side:
      return "the feedpoint resistance is below the feeder's impedance: the series element goes "
             "on the antenna's side and the shunt element across the feeder";
    case model::MatchKind::shunt_on_antenna_side:
      return "the feedpoint resistance is above the feeder's impedance: the shunt element goes "
             "across the antenna and the series element on the feeder's side";
    case model::MatchKind::not_possible:
      break;
  }
  return "the feedpoint resistance is not positive or not known: no network can match it";
}

std::vector<MatchFigure> match_figures(const model::Design& d, const model::Match& m,
                                       const model::MatchOption& o, const MatchConditions& c) {
  // The power balance is worked out once, and the component rows, the feeder's view, the losses
  // and the efficiency all read it, so they agree with one another.
  const model::MatchPower mp = model::match_power(d, o, c.q, c.power);
  const model::NetworkPower& np = mp.network;
  const bool rewound = o.turns_change != 0;
  // Zero turns count as not added, which picks the "taken off" caption and the scale of -1. That
  // does no harm, because rewound is then false and the row does not apply.
  const bool added = o.turns_change > 0;
  // The turns keep their sign in value, and only the table flips it: a change of -2.5 stays -2.5
  // in full precision but reads 2.5 under "taken off". The change in antenna reactance is measured
  // against the separate option of the same match, so an option at 120 ohms beside one at 100 ohms
  // shows 20.
  std::vector<MatchFigure> rows = {
      {"turns-change",
       added ? "Turns added to the loading coil" : "Turns taken off the loading coil", "turns", 3,
       o.turns_change, rewound, added ? 1.0 : -1.0},
      {"coil-turns", "Turns on the loading coil", "", 3, o.coil.N, rewound},
      {"coil-inductance", "Loading coil inductance", "micro-Henrys", 3, o.coil.UHC, rewound},
      {"antenna-r", "Antenna feedpoint resistance", "ohms", 3, o.Z_ant.real()},
      {"antenna-x", "Antenna feedpoint reactance", "ohms", 3, o.Z_ant.imag()},
      {"antenna-x-change", "Reactance the turns add there", "ohms", 2,
       o.Z_ant.imag() - m.separate.Z_ant.imag(), rewound},
  };
  element_rows(rows, "series", o.network.series, np.series);
  element_rows(rows, "shunt", o.network.shunt, np.shunt);
  rows.push_back({"input-r", "Resistance the feeder sees", "ohms, with the components' loss", 3,
                  np.Z_in.real()});
  rows.push_back({"input-x", "Reactance the feeder sees", "ohms, with the components' loss", 3,
                  np.Z_in.imag()});
  // The ratio comes from the input impedance with lossy components, so it can be above 1 even
  // where ideal components would match exactly.
  rows.push_back(
      {"swr", "SWR on the feeder", "with the components' loss", 3, model::swr(np.Z_in, c.z0)});
  rows.push_back({"loss-w", "Power lost in the network", "watts", 2, np.P_lost});
  rows.push_back({"loss-db", "Loss in the network", "dB", 3, np.loss_db});
  // The model gives a fraction, so 0.25 becomes 25 percent here.
  rows.push_back({"efficiency-from-feeder", "Efficiency from the feeder", "percent", 2,
                  mp.efficiency_from_feeder * 100});
  return rows;
}

}  // namespace cli
