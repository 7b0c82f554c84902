// The sections name their figures once for every form: the table's
// captions, units and decimals, and the CSV and JSON keys.
#include "cli/build_output.h"

#include <cmath>
#include <limits>
#include <vector>

#include "cli/design_output.h"
#include "cli/figures_output.h"
#include "cli/json_output.h"
#include "cli/match_output.h"
#include "display/real_format.h"
#include "model/bandwidth.h"

namespace cli {
namespace {

// The wire's name as sold, for JSON; null without one.
nlohmann::ordered_json wire_name(const workshop::Winding& w) {
  // A winding can have a diameter without a table wire behind it; the null pointer marks that and
  // becomes a JSON null, not an empty name.
  if (w.wire == nullptr) return nullptr;
  return std::string(w.wire->name);
}

// The sheet's own counterpart of BuildSection. It has no key and no lines, because JSON writes its
// figures straight into "build" by their own keys and the notes come only with the extra sections.
struct Section {
  std::string title;
  std::vector<Figure> rows;
};

// "enamelled", "bare" or null: how the wire of `w` is sold.
nlohmann::ordered_json insulation(const workshop::Winding& w) {
  if (w.wire == nullptr) return nullptr;
  return w.enamelled ? "enamelled" : "bare";
}

// The network's layout for JSON, as match names it; null without one.
nlohmann::ordered_json match_layout(const workshop::BuildPlan& p) {
  switch (p.match_kind) {
    case model::MatchKind::already_matched:
      return "none";
    case model::MatchKind::series_on_antenna_side:
    case model::MatchKind::shunt_on_antenna_side:
      return std::string(kind_name(p.match_kind));
    // Falls to the null below, which keeps "no network is possible" apart from "none", where no
    // network is needed.
    case model::MatchKind::not_possible:
      break;
  }
  return nullptr;
}

// Where a section of a conductor lies: from its end at the base or the
// coil, to its end at the coil or the top, or both for the only one.
std::string place_of(const workshop::Cut& c, bool last) {
  const char* from = c.upper ? "from the coil" : "from the base";
  const char* to = c.upper ? "to the top" : "to the coil";
  // The only section of a conductor is both first and last, so this test must come before the two
  // single ones. Three lower sections read "from the base", nothing, "to the coil"; a lone one
  // reads "from the base to the coil".
  if (c.number == 1 && last) return std::string(", ") + from + " " + to;
  if (c.number == 1) return std::string(", ") + from;
  return last ? std::string(", ") + to : "";
}

// The sections to cut, and the hat.
Section conductor_section(const workshop::BuildPlan& p, const model::BuiltDesign& d) {
  Section s{"Conductors to cut", {}};
  for (const workshop::Cut& c : p.cuts) {
    // Relies on the lower cuts standing before the upper ones. A cut is last when it ends the list
    // or when the next one is upper: for lower 1, lower 2, upper 1, the last ones are lower 2 and
    // upper 1. The test against back() must come first, since it keeps &c + 1 from being read past
    // the end.
    const bool last = &c == &p.cuts.back() || (!c.upper && (&c + 1)->upper);
    const std::string side = c.upper ? "upper" : "lower";
    const std::string place = place_of(c, last);
    // The number makes both the key and the caption, as in "lower-section-2" and "Lower section
    // 2", so the keys in CSV and JSON vary with the number of cuts.
    s.rows.push_back(
        {side + "-section-" + std::to_string(c.number),
         std::string(c.upper ? "Upper" : "Lower") + " section " + std::to_string(c.number),
         "metres of " + display::format_real(c.dia, 0, 1) + " mm" + place, 3, c.length});
  }
  const model::Hat& hat = d.build.hat;
  if (hat.present()) {
    const std::string wire = display::format_real(hat.wire_dia, 0, 1) + " mm wire";
    // The length to cut is the plan's spoke_cut and not hat.length, because the option measures a
    // spoke from the antenna's axis while the cut starts at the mast's surface.
    s.rows.push_back({"hat-spoke", "Each hat spoke",
                      "metres of " + wire + ", " + std::to_string(hat.spokes) +
                          " of them, from the mast's surface",
                      3, p.spoke_cut});
    Figure ring{"hat-ring", "Hat ring", "metres of " + wire + ", joining the tips", 3, p.ring};
    // Without a ring the row stays in the section but is marked as not applying: the table skips
    // it, while the JSON still has its key.
    ring.applies = hat.ring;
    s.rows.push_back(ring);
    s.rows.push_back({"hat-wire", "Hat wire to buy", "metres, spokes and ring", 2, p.hat_wire});
  }
  return s;
}

Section winding_section(const workshop::BuildPlan& p, const model::BuiltDesign& d) {
  const std::string fit = workshop::winding_fit(p, d);
  Figure found{"coil-length-found", "Coil length to wind", "mm, found for the wire given", 1, d.CL};
  // The coil length is a result only when the wire was the input; otherwise it was given, and the
  // table leaves this row out.
  found.applies = d.build.wire.given();
  // The rows from the wire to the ratio describe one geometry: a 1.6 mm wire at a pitch of 2.424
  // mm leaves a gap of 0.824 mm and has a ratio of 0.660. The winding length is the one at the
  // 0.66 ratio, and its unit text sets it beside the design's coil length with the verdict of
  // winding_fit.
  return {
      "Coil to wind",
      {
          found,
          {"design-turns", "Turns in the design", "turns, as calculated", 2, p.design_turns},
          {"turns", "Whole turns to wind", "turns", 0, p.nearest.turns},
          {"wire-dia", p.tubing ? "Standard tube" : "Standard wire",
           workshop::diameter_unit(p.nearest, p.tubing),
           workshop::diameter_decimals(p.nearest.diameter), p.nearest.diameter},
          {"pitch", "Pitch", "mm per turn", 3, p.pitch},
          {"gap", "Gap between turns", "mm, the pitch less the wire", 3, p.gap},
          {"wire-to-pitch", "Wire diameter to pitch", "0.66 designed, 0.6 to 0.72 not critical", 3,
           p.wire_to_pitch},
          {"winding-length", "Winding length at 0.66 ratio",
           "mm; coil " + display::format_real(d.CL, 0, 0) + " mm: " + fit, 1, p.winding_length},
          {"former-dia", "Former outer diameter", "mm, coil diameter less one wire", 2, p.former},
          {"winding-wire", "Wire in the winding", "metres", 2, p.winding_wire},
          {"spare-wire", "Spare wire",
           "metres, for " + std::to_string(workshop::kSpareTurns) + " turns added on the bench", 2,
           p.spare_wire},
          {"wire-to-buy", "Wire to buy",
           "metres, with two leads of " + display::format_real(p.lead, 0, 0) + " mm and the spare",
           2, p.wire_to_buy},
      }};
}

Section next_section(const workshop::BuildPlan& p) {
  // The former is the coil diameter less one wire, so keeping the former while changing the wire
  // changes the coil diameter, and with it the turns for resonance. That is why this section gives
  // its own diameter and turns and does not reuse those above.
  return {"With the other size on the same former",
          {
              {"next-wire-dia", p.tubing ? "Other standard tube" : "Other standard wire",
               workshop::diameter_unit(p.next, p.tubing),
               workshop::diameter_decimals(p.next.diameter), p.next.diameter},
              {"next-coil-dia", "Coil diameter on the same former", "mm", 2, p.next_coil_dia},
              {"next-design-turns", "Turns for resonance", "turns, as calculated", 2,
               p.next_turns_exact},
              {"next-turns", "Whole turns to wind", "turns", 0, p.next.turns},
          }};
}

Section antenna_section(const workshop::BuildPlan& p, const model::BuiltDesign& d) {
  const std::string at = "kHz per turn added, at " + display::format_real(d.F, 0, 3) + " MHz";
  // Resistance and efficiency are those at the built resonance, not at the design frequency, as
  // "there" in their captions says. The bandwidth row speaks of the L-network "below", so this
  // section has to stay ahead of match_section in build_sections.
  return {"The antenna with this coil, in the model",
          {
              {"built-resonance", "Resonance", "MHz", 4, p.resonance},
              {"built-shift", "From the design frequency", "kHz", 1, p.shift},
              {"built-feed-r", "Feedpoint resistance there", "ohms", 2, p.feed_r},
              {"built-efficiency", "Radiating efficiency there", "percent", 2, p.efficiency},
              {"khz-per-turn", "Resonance shift per turn", at, 1, p.khz_per_turn},
              {"bandwidth-2to1", "Matched 2:1 bandwidth", "kHz, through the L-network below", 1,
               p.bandwidth},
          }};
}

Section trimming_section(const workshop::BuildPlan& p) {
  // The same flag fills "bias-from" in build_json, so the table and the JSON name the same source.
  const std::string source =
      p.bias.from_nec ? "NEC-2 on this design" : "NEC-2 cross-checks on record";
  // Each quantity comes as a pair of ends, low and high. The bias is held as a fraction and shown
  // in percent, so 0.012 prints as 1.2; the other values are already in the units of their
  // captions.
  return {
      "Trimming to expect, from the coil as wound",
      {
          {"bias-low", "Model's bias, low end", "percent of the resonance, " + source, 1,
           p.bias.low * 100},
          {"bias-high", "Model's bias, high end", "percent", 1, p.bias.high * 100},
          {"expected-resonance-low", "Resonance to expect, low end", "MHz, the antenna as wound", 4,
           p.expected_low},
          {"expected-resonance-high", "Resonance to expect, high end", "MHz", 4, p.expected_high},
          {"turns-to-add-low", "Turns to add, low end", "turns (negative: remove)", 1, p.turns_low},
          {"turns-to-add-high", "Turns to add, high end", "turns", 1, p.turns_high},
          {"top-change-low", "Or change the top, low end", "mm (negative: cut), the turns as wound",
           0, p.top_low},
          {"top-change-high", "Or change the top, high end", "mm", 0, p.top_high},
      }};
}

// One component of the network: an inductor's uH or a capacitor's pF, the
// row of the part it is not left out of the table.
void element_rows(std::vector<Figure>& rows, const std::string& side, const model::Element& e,
                  const std::string& where) {
  const bool capacitor = e.part == model::Part::capacitor;
  // Any side other than "series" gets the shunt caption, while the key takes `side` as passed, so
  // callers must pass exactly "series" or "shunt".
  const std::string name = side == "series" ? "Series " : "Shunt ";
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Figure uh{"match-" + side + "-uh", name + "inductor", "uH, " + where, 3,
            e.part == model::Part::inductor ? e.value : nan};
  Figure pf{"match-" + side + "-pf", name + "capacitor", "pF, " + where, 1,
            capacitor ? e.value : nan};
  // Both rows are added whatever the part is, so the keys stay the same from design to design. A
  // series capacitor of 150 pF gives a hidden "match-series-uh" holding NaN and a visible
  // "match-series-pf" of 150.0. The inductor's row shows for whatever is not a capacitor, but has
  // a number only for an inductor.
  uh.applies = !capacitor;
  pf.applies = capacitor;
  rows.push_back(uh);
  rows.push_back(pf);
}

Section match_section(const workshop::BuildPlan& p) {
  // The layout decides only where each part is connected. With the series part on the antenna
  // side, the shunt part lies across the feeder's end; otherwise the shunt part lies across the
  // feedpoint and the series part leads on to the feeder. The rows keep the order series, then
  // shunt, in both cases.
  const bool series_first = p.network.layout == model::Layout::series_on_antenna_side;
  // The captions take the impedance from the model's default and not from the plan, so they hold
  // only for a network calculated for that default.
  const std::string z0 = display::format_real(model::kDefaultZ0, 0, 0);
  Section s{"Match to " + z0 + " ohms at the design frequency, an L-network", {}};
  element_rows(s.rows, "series", p.network.series,
               series_first ? "from the feedpoint to the feeder's end" : "on to the feeder");
  element_rows(s.rows, "shunt", p.network.shunt,
               series_first ? "across the " + z0 + "-ohm feeder's end" : "across the feedpoint");
  return s;
}

Section power_section(const workshop::BuildPlan& p) {
  // The power is in the title and also a row of its own, because titles reach only the table; CSV
  // and JSON would otherwise give voltages and losses without the power they belong to.
  return {"At " + display::format_real(p.power, 0, 0) + " W, trimmed to the design frequency",
          {
              {"power", "Power at feedpoint", "watts", 0, p.power},
              {"coil-voltage", "Voltage across coil", "volts RMS", 0, p.coil_voltage},
              {"coil-voltage-peak", "Peak voltage across coil",
               "volts at that power, CW or PEP alike", 0, p.coil_peak},
              {"volts-per-turn", "Peak voltage per turn", "volts", 1, p.volts_per_turn},
              {"in-coil", "Power dissipated in coil", "watts", 1, p.coil_loss},
          }};
}

std::vector<Section> build_sections(const workshop::BuildPlan& p, const model::BuiltDesign& d) {
  // This order is the order of the table's sections and of the figures in CSV and JSON.
  std::vector<Section> sections = {winding_section(p, d), next_section(p),  antenna_section(p, d),
                                   trimming_section(p),   match_section(p), power_section(p)};
  // The conductors go first when there are cuts. The hat's rows are part of that section, so they
  // too appear only when there are cuts.
  if (!p.cuts.empty()) sections.insert(sections.begin(), conductor_section(p, d));
  return sections;
}

// A heading and its lines, indented, then an empty line; nothing for no lines.
std::string text_block(const std::string& heading, const std::vector<std::string>& lines) {
  // Avoids a heading with nothing under it when the plan has no advice or no warnings.
  if (lines.empty()) return "";
  std::string out = heading + "\n";
  for (const auto& line : lines) out += "  " + line + "\n";
  return out + "\n";
}

std::string build_table(const std::vector<Section>& sections, const workshop::BuildPlan& p,
                        const model::BuiltDesign& d, const std::vector<BuildSection>& extra) {
  std::string out;
  for (const Section& s : sections) {
    out += s.title + "\n";
    for (const Figure& f : s.rows) {
      // Only the table drops rows that do not apply; the CSV and JSON builders are handed the same
      // sections with these rows still in them.
      if (!f.applies) continue;
      out += table_line(f.caption, display::format_real(f.value, 0, f.decimals), f.unit);
    }
    out += "\n";
  }
  for (const BuildSection& s : extra) {
    out += s.title + "\n";
    // `applies` is not consulted for the extra sections: every row they bring is printed, followed
    // by their lines.
    for (const Figure& f : s.rows) {
      out += table_line(f.caption, display::format_real(f.value, 0, f.decimals), f.unit);
    }
    for (const auto& line : s.lines) out += "  " + line + "\n";
    out += "\n";
  }
  out += text_block("Trimming", p.advice) + text_block("Warnings", p.warnings);
  return out + design_table(d);
}

// The design's columns, then every figure of the sections.
std::string build_csv(const std::vector<Section>& sections, const model::BuiltDesign& d,
                      const std::vector<BuildSection>& extra) {
  std::vector<Figure> figures;
  // Rows that do not apply are passed on as well, with their flag, so dropping them is not decided
  // here. The extra sections' lines have no place in the CSV.
  for (const Section& s : sections) figures.insert(figures.end(), s.rows.begin(), s.rows.end());
  for (const BuildSection& s : extra) figures.insert(figures.end(), s.rows.begin(), s.rows.end());
  return figures_output(Form::kCsv, figures, d, "build");
}

std::string build_json(const std::vector<Section>& sections, const workshop::BuildPlan& p,
                       const model::BuiltDesign& d, workshop::WireSystem system,
                       const std::vector<BuildSection>& extra) {
  nlohmann::ordered_json doc = design_json(d);
  nlohmann::ordered_json b = nlohmann::ordered_json::object();
  b["wire-system"] = std::string(workshop::wire_system_name(system));
  b["wire"] = wire_name(p.nearest);
  b["insulation"] = insulation(p.nearest);
  b["tubing"] = p.tubing;
  b["beyond-table"] = p.beyond_table;
  b["next-wire"] = wire_name(p.next);
  b["next-insulation"] = insulation(p.next);
  // Any comparison with NaN is false, so without this test a missing winding length would read as
  // "does not fit". Null says that there is no answer; a length of 95 mm on a 100 mm coil gives
  // true, and 105 mm gives false.
  b["fits-at-ratio"] = std::isnan(p.winding_length)
                           ? nlohmann::ordered_json(nullptr)
                           : nlohmann::ordered_json(p.winding_length <= d.CL);
  b["uniform-conductors"] = p.uniform;
  for (const Section& s : sections) {
    // The figures of all sections share one flat object, so a key used twice would keep only the
    // later value. Keys must therefore be unique across the sections, the extra ones, and the
    // names set directly here.
    for (const Figure& f : s.rows) b[f.key] = json_number(f.value);
  }
  b["lead"] = json_number(p.lead);
  b["bias-from"] = p.bias.from_nec ? "nec" : "record";
  b["match-layout"] = match_layout(p);
  b["advice"] = p.advice;
  b["warnings"] = p.warnings;
  for (const BuildSection& s : extra) {
    for (const Figure& f : s.rows) b[f.key] = json_number(f.value);
    // The section's own key is used only here, to name its notes; with no lines the name is left
    // out rather than set to an empty list.
    if (!s.lines.empty()) b[s.key + "-notes"] = s.lines;
  }
  // `b` is moved from, so whatever belongs under "build" has to be added before this line.
  doc["build"] = std::move(b);
  return json_text(doc);
}

}  // namespace

std::string build_output(Form form, const workshop::BuildPlan& p, const model::BuiltDesign& d,
                         workshop::WireSystem system, const std::vector<BuildSection>& extra) {
  // Built once, ahead of the choice of form, so that the three forms draw on the same figures.
  const std::vector<Section> sections = build_sections(p, d);
  switch (form) {
    case Form::kTable:
      // The table is returned after the switch, which gives the function a return on every path
      // without a default case.
      break;
    case Form::kCsv:
      return build_csv(sections, d, extra);
    case Form::kJson:
      return build_json(sections, p, d, system, extra);
  }
  return build_table(sections, p, d, extra);
}

}  // namespace cli
