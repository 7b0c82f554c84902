/*
 * Turns a finished deck model into the text of one output form. nec_output picks the form: the
 * table form hands back the deck text it was given, CSV reads just the model's wires, and JSON
 * adds a "nec" object to the design's own document. Nothing here computes geometry or changes the
 * model, so the forms agree as long as the caller passes a deck text made from the same model and
 * design.
 */
#include "cli/nec_output.h"

#include <algorithm>

#include "base/number_text.h"
#include "cli/json_output.h"

namespace cli {
namespace {

nlohmann::ordered_json wires_json(const nec::NecModel& m) {
  nlohmann::ordered_json wires = nlohmann::ordered_json::array();
  for (const nec::NecWire& w : m.wires) {
    nlohmann::ordered_json wire = {{"tag", w.tag},       {"part", part_name(w.part)},
                                   {"z-from", w.z_from}, {"z-to", w.z_to},
                                   {"radius", w.radius}, {"segments", w.segments}};
    // These four keys are present for horizontal wires alone, so a reader of the JSON must treat
    // them as optional.
    if (w.horizontal()) {
      wire["x-from"] = w.x_from;
      wire["y-from"] = w.y_from;
      wire["x-to"] = w.x_to;
      wire["y-to"] = w.y_to;
    }
    wires.push_back(std::move(wire));
  }
  return wires;
}

std::string nec_json(const nec::NecModel& m, const model::BuiltDesign& d, const std::string& deck) {
  nlohmann::ordered_json doc = design_json(d);
  // Stays null without radials, so the "radials" key is in the document either way.
  nlohmann::ordered_json radials = nullptr;
  if (m.radials.present()) {
    radials = {{"count", m.radials.count},
               {"length", m.radials.length},
               {"height", m.radials.height},
               {"wire-dia", nec::kRadialWireDia}};
  }
  doc["nec"] = {{"ground-model", m.ground->name},
                {"radials", radials},
                {"kernel", m.extended_kernel ? "extended" : "thin-wire"},
                {"coil-radius", coil_radius_choice(m.coil_radius).key},
                {"coil-load-r", json_number(m.coil_load.real())},
                {"coil-load-x", json_number(m.coil_load.imag())},
                {"wires", wires_json(m)},
                {"cautions", m.cautions},
                {"deck", deck}};
  return json_text(doc);
}

// The hat's wires run across the top and the radials across the base:
// their ends off the axis are columns of their own.
std::string nec_csv(const nec::NecModel& m) {
  // One horizontal wire widens the whole table: the header and each row then have 10 fields
  // instead of 6, and vertical wires print their x and y too.
  const bool hat = std::any_of(m.wires.begin(), m.wires.end(),
                               [](const nec::NecWire& w) { return w.horizontal(); });
  std::string out = "tag,part,z-from,z-to,radius,segments";
  out += hat ? ",x-from,y-from,x-to,y-to\n" : "\n";
  for (const nec::NecWire& w : m.wires) {
    out += std::to_string(w.tag) + "," + std::string(part_name(w.part)) + "," +
           base::shortest_text(w.z_from) + "," + base::shortest_text(w.z_to) + "," +
           base::shortest_text(w.radius) + "," + std::to_string(w.segments);
    if (hat) {
      for (double v : {w.x_from, w.y_from, w.x_to, w.y_to}) out += "," + base::shortest_text(v);
    }
    out += "\n";
  }
  return out;
}

}  // namespace

std::string nec_output(Form form, const nec::NecModel& m, const model::BuiltDesign& d,
                       const std::string& deck) {
  // The table form leaves the switch for the return below, which also covers a value outside the
  // cases.
  switch (form) {
    case Form::kTable:
      break;
    case Form::kCsv:
      return nec_csv(m);
    case Form::kJson:
      return nec_json(m, d, deck);
  }
  return deck;
}

}  // namespace cli
