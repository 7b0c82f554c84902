// The columns follow the adjustment: turns and their change, a tap and the
// turns left in circuit, or the top's length and its change.
#include "cli/retune_output.h"

#include "base/number_text.h"
#include "cli/design_output.h"
#include "cli/feeder_output.h"
#include "cli/json_output.h"
#include "display/real_format.h"
#include "display/text.h"

namespace cli {

// Each entry holds the word --by takes, also written to the JSON, a phrase that completes the
// heading and the refusals, and the model's value. The first entry is the default of --by, so the
// order is part of the behaviour.
const std::array<RetuneKind, 3> kRetuneKinds = {{
    {"turns", "the coil's turns", model::RetuneBy::kTurns},
    {"tap", "a tap shorting turns from the coil's bottom end", model::RetuneBy::kTap},
    {"top", "the top section's length", model::RetuneBy::kTop},
}};

namespace {

// Keys, units and decimals of the two setting columns.
struct SettingColumns {
  // The keys serve as table headings, CSV headings and JSON keys; the units and decimals matter to
  // the table alone.
  std::string_view value_key, value_unit;
  int value_decimals;
  std::string_view second_key, second_unit;
  int second_decimals;
};

// The counterpart of row_of, which fills value and second in the units named here. The two must
// change together, or figures appear under the wrong heading or unit.
SettingColumns columns_of(model::RetuneBy by) {
  switch (by) {
    case model::RetuneBy::kTurns:
      return {"turns", "", 3, "change", "turns", 3};
    case model::RetuneBy::kTap:
      return {"tap", "turns", 3, "active", "turns", 3};
    // Falls out to the return below, so that the function ends in a return whatever the switch
    // does.
    case model::RetuneBy::kTop:
      break;
  }
  // Four decimals of a metre and one of a millimetre are the same resolution, 0.1 mm, so the
  // length and its change agree to the last digit.
  return {"top", "m", 4, "change", "mm", 1};
}

}  // namespace

// Has no closing punctuation, because it is used twice: the table adds a colon, and the chart
// takes it as it is.
std::string retune_heading(const RetuneReport& r) {
  return "Retune across " + r.band.title + " at SWR " + base::note_text(r.level) + ":1 " +
         (r.at_rig ? "at the rig" : "at the antenna") + ", by " + std::string(r.kind.words);
}

std::string retune_detail(const RetuneReport& r) {
  // The impedance here is the one the network matches to. With a feeder that is the line's, and
  // the rig's own follows in the second part.
  std::string out = std::string(r.network.title) + ", designed at " + base::note_text(r.d.F) +
                    " MHz for " + base::note_text(r.z0) + " ohms";
  // Null also when a feeder was given but the SWR is read at the antenna, so the line is then not
  // mentioned.
  if (r.feeder != nullptr) {
    out += "; through " + feeder_heading(*r.feeder, r.d.F) + ", the rig on " +
           base::note_text(r.z0_rig) + " ohms";
  }
  return out;
}

// Uses fixed widths, 7, 10, 10, 11, 10, 10 and 8, unlike the response table, which measures its
// values. The headings, the units and the rows each state them, so a change of width has to be
// made in all three.
std::string retune_table(const RetuneReport& r) {
  const SettingColumns c = columns_of(r.kind.by);
  std::string out =
      retune_heading(r) + ":\n" + retune_detail(r) + "\n" + std::to_string(r.settings.size()) +
      (r.settings.size() == 1 ? " setting covers the band" : " settings cover the band");
  // Tells which end the tap is counted from, which the column itself does not show.
  if (r.kind.by == model::RetuneBy::kTap) out += "; taps in turns from the bottom end";
  out += "\n\n";
  out += display::pad_left("setting", 7) + display::pad_left(c.value_key, 10) +
         display::pad_left(c.second_key, 10) + display::pad_left("resonance", 11) +
         display::pad_left("from", 10) + display::pad_left("to", 10) +
         display::pad_left("width", 8) + "\n";
  std::string units = display::pad_left("", 7) + display::pad_left(c.value_unit, 10) +
                      display::pad_left(c.second_unit, 10) + display::pad_left("MHz", 11) +
                      display::pad_left("MHz", 10) + display::pad_left("MHz", 10) +
                      display::pad_left("kHz", 8);
  out += units + "\n";
  for (std::size_t i = 0; i < r.settings.size(); ++i) {
    const SettingRow& s = r.settings[i];
    // Settings are numbered from 1, as in the CSV, the JSON and the chart's labels. The width is
    // derived from the covered range and is not stored in the row.
    out += display::pad_left(std::to_string(i + 1), 7) +
           display::format_real(s.value, 10, c.value_decimals) +
           display::format_real(s.second, 10, c.second_decimals) +
           display::format_real(s.resonance, 11, 4) + display::format_real(s.covers.low, 10, 4) +
           display::format_real(s.covers.high, 10, 4) +
           display::format_real(model::width_khz(s.covers), 8, 1) + "\n";
  }
  return out;
}

// Has the table's columns in the table's order, with unrounded values. The heading names no units,
// and the second and third names change with the adjustment.
std::string retune_csv(const RetuneReport& r) {
  const SettingColumns c = columns_of(r.kind.by);
  std::string out = "setting," + std::string(c.value_key) + "," + std::string(c.second_key) +
                    ",resonance,from,to,width-khz\n";
  for (std::size_t i = 0; i < r.settings.size(); ++i) {
    const SettingRow& s = r.settings[i];
    out += std::to_string(i + 1) + "," + base::shortest_text(s.value) + "," +
           base::shortest_text(s.second) + "," + base::shortest_text(s.resonance) + "," +
           base::shortest_text(s.covers.low) + "," + base::shortest_text(s.covers.high) + "," +
           base::shortest_text(model::width_khz(s.covers)) + "\n";
  }
  return out;
}

// Adds a "retune" key to the design's own document, so the design's fields stay at the top level
// as they do for a response.
std::string retune_json(const RetuneReport& r) {
  const SettingColumns c = columns_of(r.kind.by);
  nlohmann::ordered_json settings = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < r.settings.size(); ++i) {
    const SettingRow& s = r.settings[i];
    nlohmann::ordered_json j;
    j["setting"] = i + 1;
    // The key varies with the adjustment, so a reader should look at "by" first to know which two
    // keys a setting has.
    j[std::string(c.value_key)] = json_number(s.value);
    j[std::string(c.second_key)] = json_number(s.second);
    j["resonance"] = json_number(s.resonance);
    j["from"] = json_number(s.covers.low);
    j["to"] = json_number(s.covers.high);
    j["width-khz"] = json_number(model::width_khz(s.covers));
    settings.push_back(std::move(j));
  }
  nlohmann::ordered_json doc = design_json(r.d);
  nlohmann::ordered_json retune;
  // A band given without a name, or with region 0, has null there, while the edges are present in
  // either case.
  retune["band"] = {{"name", r.band.name.empty() ? nlohmann::ordered_json(nullptr)
                                                 : nlohmann::ordered_json(r.band.name)},
                    {"region", r.band.region == 0 ? nlohmann::ordered_json(nullptr)
                                                  : nlohmann::ordered_json(r.band.region)},
                    {"low", r.band.edges.low},
                    {"high", r.band.edges.high}};
  retune["swr"] = r.level;
  retune["at"] = r.at_rig ? "rig" : "antenna";
  retune["by"] = r.kind.name;
  retune["network"] = r.network.name;
  retune["z0"] = r.z0;
  // Left out altogether when the SWR is read at the antenna, as the report then has no feeder.
  if (r.feeder != nullptr) retune["feeder"] = feeder_json(*r.feeder, r.z0_rig);
  // Counts the report's rows and not the JSON array, which is moved away on the next line.
  retune["count"] = r.settings.size();
  retune["settings"] = std::move(settings);
  doc["retune"] = std::move(retune);
  return json_text(doc);
}

}  // namespace cli
