// The component figures come from the model's power balance of the network
// at F with the antenna built as the option says; the efficiency from the
// feeder is the network's times the radiating efficiency of that antenna,
// whose own coil loss includes any turns added.
#include "cli/match_output.h"

#include <cmath>

#include "base/number_text.h"
#include "cli/design_output.h"
#include "cli/feeder_output.h"
#include "cli/json_output.h"
#include "cli/match_feeder_output.h"
#include "cli/network_options.h"
#include "display/real_format.h"
#include "model/bandwidth.h"
#include "model/design.h"
#include "model/fixed_coil.h"

namespace cli {
namespace {

using model::kUndefined;
// Computes the figures of each way to match a design once, then writes them as a table, CSV or
// JSON. offered_networks asks each network option what the match holds for it, gets rows from
// match_rows (with element_rows for the two components), and with a feeder appends the feeder's
// rows and the tuner as a last entry. The three writers only lay out that list. They rely on each
// entry having the same keys in the same order, so a figure that does not apply is kept as an
// undefined value and never left out.
constexpr Figure::Repeat kEverywhere = Figure::Repeat::kEverywhere;
// Decimals of the antenna's feedpoint impedance in the rows and the heading.
constexpr int kFeedpointDecimals = 3;

// The value of `v` when `applies`, else NaN.
double when(bool applies, double v) {
  // Undefined rather than 0, so that a part that is not there cannot be read as one with zero loss
  // or voltage; json_number turns it into null.
  return applies ? v : kUndefined;
}

}  // namespace

// Pushes the same six rows whatever the part is, because the CSV columns depend on it. An Element
// has one `value` whose unit follows its part: for a coil of 2.5 uH the -uh row holds 2.5 and the
// -pf row is undefined and hidden from the table; for a capacitor it is the other way round. With
// no part all six are undefined and hidden. A `side` other than "series" is captioned as shunt.
void element_rows(std::vector<Figure>& rows, const std::string& side, const model::Element& e,
                  const model::ElementPower& p) {
  const bool present = e.part != model::Part::none;
  const bool coil = e.part == model::Part::inductor;
  const bool capacitor = e.part == model::Part::capacitor;
  const std::string capital = side == "series" ? "Series" : "Shunt";
  const std::string part = side + (coil ? " coil" : capacitor ? " capacitor" : " part");
  rows.push_back({side + "-x", capital + " reactance", "ohms at the design frequency", 2,
                  when(present, e.X), kEverywhere, present});
  rows.push_back({side + "-uh", capital + " inductance", "micro-Henrys", 3, when(coil, e.value),
                  kEverywhere, coil});
  rows.push_back({side + "-pf", capital + " capacitance", "pF", 1, when(capacitor, e.value),
                  kEverywhere, capacitor});
  rows.push_back({side + "-v", "Voltage across " + part, "volts RMS", 1, when(present, p.V),
                  kEverywhere, present});
  rows.push_back({side + "-i", "Current through " + part, "amperes RMS", 3, when(present, p.I),
                  kEverywhere, present});
  rows.push_back({side + "-loss", "Power lost in " + part, "watts", 2, when(present, p.P),
                  kEverywhere, present});
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new part; until handled, it would be named "none".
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

// Tests for one layout only, so another value added to the enum would be reported as
// series-on-antenna-side.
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

// The sentences carry no capital and no full stop: heading() puts them after a colon and adds the
// stop, and the JSON takes them as they are. The text is a literal, so the pointer stays valid.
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

// c.power is the power entering the network and c.z0 the impedance its SWR is taken on. With a
// feeder the caller therefore passes conditions whose power is already reduced by the feeder's
// loss.
std::vector<Figure> match_rows(const model::BuiltDesign& d, const model::Match& m,
                               const model::MatchOption& o, const MatchConditions& c) {
  const model::MatchPower mp = model::match_power(d, o, c.q, c.power);
  const model::NetworkPower& np = mp.network;
  // Turns may be added or taken off, and the sign is kept in the value. For turns_change -2.5 CSV
  // and JSON give -2.5, while the table scales by -1 and shows 2.5 under "taken off". At 0 the
  // coil rows are hidden, so the caption chosen then is not seen.
  const bool rewound = o.turns_change != 0;
  const bool added = o.turns_change > 0;
  // antenna-x-change is measured from the feedpoint of m.separate: if that is -20 ohms and the
  // option's antenna shows 35, the row holds 55.
  std::vector<Figure> rows = {
      {"turns-change",
       added ? "Turns added to the loading coil" : "Turns taken off the loading coil", "turns", 3,
       o.turns_change, kEverywhere, rewound, added ? 1.0 : -1.0},
      {"coil-turns", "Turns on the loading coil", "", 3, o.coil.N, kEverywhere, rewound},
      {"coil-inductance", "Loading coil inductance", "micro-Henrys", 3, o.coil.UHC, kEverywhere,
       rewound},
      {"antenna-r", "Antenna feedpoint resistance", "ohms", kFeedpointDecimals, o.Z_ant.real()},
      {"antenna-x", "Antenna feedpoint reactance", "ohms", kFeedpointDecimals, o.Z_ant.imag()},
      {"antenna-x-change", "Reactance the turns add there", "ohms", 2,
       o.Z_ant.imag() - m.separate.Z_ant.imag(), kEverywhere, rewound},
  };
  element_rows(rows, "series", o.network.series, np.series);
  element_rows(rows, "shunt", o.network.shunt, np.shunt);
  rows.push_back({"input-r", "Resistance the feeder sees", "ohms, with the components' loss", 3,
                  np.Z_in.real()});
  rows.push_back({"input-x", "Reactance the feeder sees", "ohms, with the components' loss", 3,
                  np.Z_in.imag()});
  rows.push_back(
      {"swr", "SWR on the feeder", "with the components' loss", 3, model::swr(np.Z_in, c.z0)});
  rows.push_back({"loss-w", "Power lost in the network", "watts", 2, np.P_lost});
  rows.push_back({"loss-db", "Loss in the network", "dB", 3, np.loss_db});
  rows.push_back({"efficiency-from-feeder", "Efficiency from the feeder", "percent", 2,
                  mp.efficiency_from_feeder * 100});
  return rows;
}

namespace {

// One network the match offers, with its figures.
struct Offered {
  // A reference, not a copy: it has to be bound to an option that outlives the list, such as an
  // element of kNetworkOptions or kTunerInShack.
  const NetworkOption& option;
  model::MatchOption match;
  std::vector<Figure> figures;
};

std::vector<Offered> offered_networks(const model::BuiltDesign& d, const model::Match& m,
                                      const MatchConditions& c) {
  std::vector<Offered> offered;
  // Keep the loop variable a reference. Offered stores a reference to it, which would dangle after
  // each pass if the loop made a copy.
  for (const NetworkOption& option : kNetworkOptions) {
    // An option the match does not offer is skipped here without a word; missing_lines reports it
    // in the table where that is called for.
    if (const auto o = option.pick(m)) {
      if (c.feeder == nullptr) {
        offered.push_back({option, *o, match_rows(d, m, *o, c)});
        continue;
      }
      // The network's figures at the power the feeder brings it.
      const model::NetworkAtAntenna way =
          model::network_at_antenna(d, *o, c.feeder->line, c.q, c.power, c.z0_rig);
      // Only the power differs in this copy. If 100 W leave the rig and 90 W arrive at the
      // network, voltages, currents and losses are worked out at 90 W, while z0 stays the line's
      // impedance. `c` itself must keep the rig's power for the next options and the tuner.
      MatchConditions at_network = c;
      at_network.power = way.network.network.P_in;
      std::vector<Figure> figures = match_rows(d, m, *o, at_network);
      // Appended after the network's own rows, the same sequence tuner_rows produces.
      const std::vector<Figure> more = network_feeder_rows(way, c.z0_rig);
      figures.insert(figures.end(), more.begin(), more.end());
      offered.push_back({option, *o, std::move(figures)});
    }
  }
  // The tuner goes in last and whatever the kind of match, so with a feeder the list is never
  // empty.
  if (c.feeder != nullptr) {
    const model::TunerInShack t = model::tuner_in_shack(d, c.feeder->line, c.q, c.power, c.z0_rig);
    // The tuner has no MatchOption of its own, so one is borrowed from the separate network and
    // its network replaced. CSV and JSON read only the layout and part names from it; the figures
    // come from tuner_rows.
    model::MatchOption tuned = m.separate;
    tuned.network = t.tuner;
    offered.push_back({kTunerInShack, tuned, tuner_rows(d, t, c)});
  }
  return offered;
}

// "17.151 + j0.003 ohms", each part to the decimals of the table's rows
// (a negative part that rounds to zero keeps its sign, as in the rows), or
// "--- ohms" when a part is undefined.
std::string impedance_text(std::complex<double> z) {
  // One undefined part makes the whole impedance undefined, rather than printing half a number.
  if (!std::isfinite(z.real()) || !std::isfinite(z.imag())) return "--- ohms";
  // The sign is written apart from the digits, hence fabs. signbit also catches -0.0, which a test
  // for < 0 would miss: an imaginary part of -0.0004 reads "- j0.000".
  return display::format_real(z.real(), 0, kFeedpointDecimals) +
         (std::signbit(z.imag()) ? " - j" : " + j") +
         display::format_real(std::fabs(z.imag()), 0, kFeedpointDecimals) + " ohms";
}

std::string heading(const model::BuiltDesign& d, const model::Match& m, const MatchConditions& c) {
  // With a feeder c.z0 is the line's impedance and c.power is the rig's, hence the different
  // wording after the watts.
  std::string out = "Match to " + base::note_text(c.z0) + " ohms at " + base::note_text(d.F) +
                    " MHz, " + base::note_text(c.power) +
                    (c.feeder != nullptr ? " W from the rig" : " W") + ", Q " +
                    base::note_text(c.q.inductor) + " (coils) and " +
                    base::note_text(c.q.capacitor) + " (capacitors)\n";
  if (c.feeder != nullptr) out += feeder_match_heading(d, c);
  return out + "Feedpoint " + impedance_text(m.separate.Z_ant) + ": " + match_reason(m.kind) +
         ".\n";
}

// A line when a network for a low feedpoint resistance is not found.
std::string missing_lines(const model::Match& m) {
  // For the other kinds a network that is not offered gets no line, as the reason in the heading
  // has to do.
  if (m.kind != model::MatchKind::series_on_antenna_side) return "";
  std::string out;
  // Uses the same pick as offered_networks, so an option has either its table or this line.
  // kTunerInShack must not be among these options: its pick yields nothing, and it would be listed
  // as not possible.
  for (const NetworkOption& option : kNetworkOptions) {
    if (option.pick(m)) continue;
    out += "\n" + std::string(option.title) +
           "\n  not possible: no loading coil within a factor of 4 of the design's makes it\n";
  }
  return out;
}

std::string match_table(const model::BuiltDesign& d, const model::Match& m,
                        const MatchConditions& c, const std::vector<Offered>& offered) {
  std::string out = heading(d, m, c);
  for (const Offered& o : offered) {
    out += "\n" + std::string(o.option.title) + "\n";
    std::vector<TableLine> lines;
    for (const Figure& f : o.figures) {
      // `applies` and table_scale are honoured only here; CSV and JSON write each row, with its
      // unscaled value.
      if (!f.applies) continue;
      lines.push_back({f.caption, display::format_real(f.value * f.table_scale, 0, f.decimals),
                       std::string(f.unit)});
    }
    out += table_text(lines);
  }
  out += missing_lines(m);
  if (c.feeder != nullptr) {
    std::vector<FeedingWay> ways;
    // FeedingWay refers to the figures inside `offered`, so the loop must not copy its element and
    // `offered` has to stay unchanged until the table is made.
    for (const Offered& o : offered) ways.push_back({std::string(o.option.name), o.figures});
    out += "\n" + feeding_ways_table(ways, c);
  }
  return out + "\n" + design_table(d);
}

std::string match_csv(const model::BuiltDesign& d, const std::vector<Offered>& offered) {
  // These three columns are text and are not among the figures, so they are written by hand, here
  // and in each row below, in the same order.
  std::string keys = ",network,series-part,shunt-part";
  // The first entry's keys stand for all entries. With nothing offered the header ends after the
  // three text columns and no rows follow.
  if (!offered.empty()) {
    for (const Figure& f : offered.front().figures) keys += "," + f.key;
  }
  std::string out = extended(csv_header(d), keys);
  // The design's columns are the same in each row, so their text is made once and repeated for
  // each network.
  const std::string design = csv_row(d);
  for (const Offered& o : offered) {
    std::string values = "," + std::string(o.option.name) + "," +
                         std::string(part_name(o.match.network.series.part)) + "," +
                         std::string(part_name(o.match.network.shunt.part));
    // Values are matched to header columns by position alone; nothing checks the keys.
    for (const Figure& f : o.figures) values += "," + base::shortest_text(f.value);
    out += extended(design, values);
  }
  return out;
}

std::string match_json(const model::BuiltDesign& d, const model::Match& m, const MatchConditions& c,
                       const std::vector<Offered>& offered) {
  nlohmann::ordered_json networks = nlohmann::ordered_json::array();
  // Stays null unless the list holds the tuner, which offered_networks adds exactly when there is
  // a feeder, the same condition under which it is written below.
  nlohmann::ordered_json tuner;
  for (const Offered& o : offered) {
    nlohmann::ordered_json n;
    n["network"] = o.option.name;
    n["layout"] = layout_name(o.match.network.layout);
    n["series-part"] = part_name(o.match.network.series.part);
    n["shunt-part"] = part_name(o.match.network.shunt.part);
    for (const Figure& f : o.figures) n[f.key] = json_number(f.value);
    // The tuner is kept out of "networks" so that the array holds only networks placed at the
    // antenna.
    if (o.option.name == kTunerInShack.name) {
      tuner = std::move(n);
    } else {
      networks.push_back(std::move(n));
    }
  }
  nlohmann::ordered_json doc = design_json(d);
  // The JSON library makes an object of a braced list only if each item is a pair starting with a
  // string; one item of another shape would turn the whole block into an array. With a feeder,
  // "z0" is the line's impedance, and the rig's goes to feeder_json.
  doc["match"] = {{"z0", c.z0},
                  {"power", c.power},
                  {"q-inductor", c.q.inductor},
                  {"q-capacitor", c.q.capacitor},
                  {"feed-r", json_number(m.separate.Z_ant.real())},
                  {"feed-x", json_number(m.separate.Z_ant.imag())},
                  {"kind", kind_name(m.kind)},
                  {"reason", match_reason(m.kind)},
                  {"networks", std::move(networks)}};
  if (c.feeder != nullptr) {
    doc["match"]["feeder"] = feeder_json(*c.feeder, c.z0_rig);
    doc["match"]["tuner-in-shack"] = std::move(tuner);
  }
  return json_text(doc);
}

}  // namespace

std::string match_output(Form form, const model::BuiltDesign& d, const model::Match& m,
                         const MatchConditions& c) {
  // Worked out before the form is chosen, so all forms show the same numbers. It also has to
  // outlive the writer, since the table keeps references into it.
  const std::vector<Offered> offered = offered_networks(d, m, c);
  switch (form) {
    case Form::kCsv:
      return match_csv(d, offered);
    case Form::kJson:
      return match_json(d, m, c, offered);
    case Form::kTable:
      break;
  }
  return match_table(d, m, c, offered);
}

}  // namespace cli
