// `match`: the networks that bring the feedpoint to the feeder's impedance
// at the design frequency, which kind is used and why, and for each the
// components, their voltages and currents at a transmit power, the loss in
// the network and the efficiency from the feeder; followed by the design.
#include <cmath>

#include "cli/commands.h"
#include "cli/design_output.h"
#include "cli/held_design.h"
#include "cli/match_figures.h"
#include "cli/network_options.h"
#include "cli/option_values.h"
#include "display/real_format.h"
#include "display/result_table.h"

namespace cli {
namespace {

constexpr const char* kMatchHelp =
    "Each network is designed lossless at --freq to make the feedpoint look like --z0; its loss "
    "then follows from the components' Q (--q-inductor, --q-capacitor), as watts at --power "
    "and as dB, and the efficiency from the feeder is the network's times the antenna's "
    "radiating efficiency.\n"
    "For a feedpoint resistance below --z0 (the usual case) the series element goes on the "
    "antenna's side and a capacitor across the feeder (l-network). The series inductance can "
    "be made as extra turns on the loading coil (extra-turns): the turns are found with the "
    "antenna evaluated with the coil held (the coil is up the antenna, so it takes more than "
    "the series inductance would at the base), and the capacitor across the feedpoint is then "
    "a little different; the wire of the added turns is the coil's, its loss the antenna's. Or "
    "the loading coil is made short so that the antenna is capacitive, and a coil across the "
    "feedpoint matches it (shunt-coil). For a feedpoint resistance above --z0 the shunt "
    "capacitor goes across the antenna and the series coil towards the feeder.\n"
    "Keys, as CSV columns (one row a network) and JSON names under \"match\" \"networks\": "
    "network, turns-change (turns, + added), coil-turns, coil-inductance (uH), antenna-r, "
    "antenna-x, antenna-x-change (ohm, what the turns add at the feedpoint), series- and shunt- "
    "x (ohm), uh, pf, v (V RMS), i (A RMS), loss (W), input-r, input-x (ohm), swr, loss-w (W), "
    "loss-db, efficiency-from-feeder (%); a value that does not apply is --- in CSV, null in "
    "JSON.";

std::vector<Argument> match_arguments(Invocation& invocation) {
  MatchArgs& m = invocation.match;
  return {
      option("--z0", "the feeder's impedance, ohms (default 50)", "OHMS", m.z0),
      option("--power", "the power from the feeder: watts, or with a unit W or kW (default 100)",
             "WATTS", m.power),
      option("--q-inductor", "the Q of the network's coils (default 200)", "Q", m.q_inductor),
      option("--q-capacitor", "the Q of the network's capacitors (default 1000)", "Q",
             m.q_capacitor),
  };
}

std::string match_footer() {
  return std::string(kMatchHelp) + "\nResults: " + display::result_names_with_units();
}

MatchConditions conditions_of(const MatchArgs& args) {
  MatchConditions c;
  if (args.z0) c.z0 = parse_z0(*args.z0);
  if (args.power) c.power = parse_transmit_power(*args.power);
  if (args.q_inductor) c.q.inductor = parse_component_q(*args.q_inductor, "--q-inductor");
  if (args.q_capacitor) c.q.capacitor = parse_component_q(*args.q_capacitor, "--q-capacitor");
  return c;
}

// One network the match offers, with its figures.
struct Offered {
  const NetworkOption& option;
  model::MatchOption match;
  std::vector<MatchFigure> figures;
};

std::vector<Offered> offered_networks(const model::Design& d, const model::Match& m,
                                      const MatchConditions& c) {
  std::vector<Offered> offered;
  for (const NetworkOption& option : kNetworkOptions) {
    if (const auto o = option.pick(m)) {
      offered.push_back({option, *o, match_figures(d, m, *o, c)});
    }
  }
  return offered;
}

// "17.151 + j0.00338 ohms", or "---" when a part is undefined.
std::string impedance_text(std::complex<double> z) {
  if (!std::isfinite(z.real()) || !std::isfinite(z.imag())) return "--- ohms";
  return base::note_text(z.real()) + (z.imag() < 0 ? " - j" : " + j") +
         base::note_text(std::fabs(z.imag())) + " ohms";
}

std::string heading(const model::Design& d, const model::Match& m, const MatchConditions& c) {
  return "Match to " + base::note_text(c.z0) + " ohms at " + base::note_text(d.F) + " MHz, " +
         base::note_text(c.power) + " W, Q " + base::note_text(c.q.inductor) + " (coils) and " +
         base::note_text(c.q.capacitor) + " (capacitors)\n" + "Feedpoint " +
         impedance_text(m.separate.Z_ant) + ": " + match_reason(m.kind) + ".\n";
}

// A line when a network for a low feedpoint resistance is not found.
std::string missing_lines(const model::Match& m) {
  if (m.kind != model::MatchKind::series_on_antenna_side) return "";
  std::string out;
  for (const NetworkOption& option : kNetworkOptions) {
    if (option.pick(m)) continue;
    out += "\n" + std::string(option.title) +
           "\n  not possible: no loading coil within a factor of 4 of the design's makes it\n";
  }
  return out;
}

std::string match_table(const model::Design& d, const model::Match& m, const MatchConditions& c,
                        const std::vector<Offered>& offered) {
  std::string out = heading(d, m, c);
  for (const Offered& o : offered) {
    out += "\n" + std::string(o.option.title) + "\n";
    std::vector<TableLine> lines;
    for (const MatchFigure& f : o.figures) {
      if (!f.applies) continue;
      lines.push_back({f.caption, display::format_real(f.value * f.table_scale, 0, f.decimals),
                       std::string(f.unit)});
    }
    out += table_text(lines);
  }
  return out + missing_lines(m) + "\n" + design_table(d);
}

std::string match_csv(const model::Design& d, const std::vector<Offered>& offered) {
  std::string keys = ",network,series-part,shunt-part";
  if (!offered.empty()) {
    for (const MatchFigure& f : offered.front().figures) keys += "," + f.key;
  }
  std::string out = extended(csv_header(), keys);
  const std::string design = csv_row(d);
  for (const Offered& o : offered) {
    std::string values = "," + std::string(o.option.name) + "," +
                         std::string(part_name(o.match.network.series.part)) + "," +
                         std::string(part_name(o.match.network.shunt.part));
    for (const MatchFigure& f : o.figures) values += "," + base::shortest_text(f.value);
    out += extended(design, values);
  }
  return out;
}

std::string match_json(const model::Design& d, const model::Match& m, const MatchConditions& c,
                       const std::vector<Offered>& offered) {
  nlohmann::ordered_json networks = nlohmann::ordered_json::array();
  for (const Offered& o : offered) {
    nlohmann::ordered_json n;
    n["network"] = o.option.name;
    n["layout"] = layout_name(o.match.network.layout);
    n["series-part"] = part_name(o.match.network.series.part);
    n["shunt-part"] = part_name(o.match.network.shunt.part);
    for (const MatchFigure& f : o.figures) n[f.key] = json_number(f.value);
    networks.push_back(std::move(n));
  }
  nlohmann::ordered_json doc = design_json(d);
  doc["match"] = {{"z0", c.z0},
                  {"power", c.power},
                  {"q-inductor", c.q.inductor},
                  {"q-capacitor", c.q.capacitor},
                  {"feed-r", json_number(m.separate.Z_ant.real())},
                  {"feed-x", json_number(m.separate.Z_ant.imag())},
                  {"kind", kind_name(m.kind)},
                  {"reason", match_reason(m.kind)},
                  {"networks", std::move(networks)}};
  return json_text(doc);
}

void run_match(const Invocation& invocation, const Surroundings& /*surroundings*/,
               CommandOutput& output) {
  const Form form = output_form(invocation);
  const MatchConditions c = conditions_of(invocation.match);
  HeldDesign held = held_design(require_all(gathered_inputs(invocation)));
  const model::Design& d = held.design;
  const model::Match m = model::match_design(d, c.z0);
  const std::vector<Offered> offered = offered_networks(d, m, c);
  output.notes(std::move(held.notes));
  switch (form) {
    case Form::kCsv:
      output.write(match_csv(d, offered));
      break;
    case Form::kJson:
      output.write(match_json(d, m, c, offered));
      break;
    case Form::kTable:
      output.write(match_table(d, m, c, offered));
      break;
  }
}

}  // namespace

const Command kMatchCommand = {
    "match",
    "The networks that match the feedpoint to the feeder (an L-network, extra turns on the "
    "loading coil, a shunt coil): components, their voltages and currents, loss, efficiency",
    match_arguments, match_footer, run_match};

}  // namespace cli
