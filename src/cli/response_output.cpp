// The table's frequency column shows as many decimals as the step needs,
// so that neighbouring rows read apart. Each column is as wide as its
// widest text, at least its own width, so that the rows stay aligned for
// any figure (an SWR of billions far below the design frequency).
#include "cli/response_output.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "cli/design_output.h"
#include "cli/feeder_output.h"
#include "cli/held_design.h"
#include "cli/json_output.h"
#include "display/real_format.h"
#include "display/text.h"
#include "model/bandwidth.h"

namespace cli {
namespace {

// A column of the rig's view in CSV and JSON.
struct RigColumn {
  // Serves as both the CSV heading and the JSON key, so a change here changes both formats at
  // once.
  std::string_view key;
  // A pointer to member: the writers apply it to a row as r.rig_rows[i].*c.value, which lets one
  // list drive the CSV and the JSON.
  double model::RigRow::*value;
};

// The order here is the order of the CSV columns and, because ordered_json keeps insertion order,
// of the JSON keys too. The matched and extra loss appear here although the printed rig table
// leaves them out.
constexpr RigColumn kRigColumns[] = {
    {"rig-r", &model::RigRow::R},
    {"rig-x", &model::RigRow::X},
    {"rig-swr", &model::RigRow::swr},
    {"matched-db", &model::RigRow::matched_db},
    {"extra-db", &model::RigRow::extra_db},
    {"loss-db", &model::RigRow::loss_db},
    {"rig-efficiency", &model::RigRow::efficiency},
};

// A column of the frequency table: its heading, unit, least width and
// decimals, and its value in row i.
struct TableColumn {
  // The key is printed as the heading; an empty unit leaves a blank under it in the units line.
  std::string_view key, unit;
  // The width is a floor that rows_table raises when a value needs more room. CSV and JSON ignore
  // both numbers and write the unrounded value.
  int width, decimals;
  // A function of the report and the row's index, since a column may read either rows or rig_rows.
  // The lambdas in the tables capture nothing, so they convert to this plain pointer.
  double (*value)(const ResponseReport& r, std::size_t i);
};

// The rig view's table: the antenna's reactance and matched SWR, the rig's
// figures but the matched and extra loss (the sum is shown).
constexpr TableColumn kRigTable[] = {
    {"feed-x", "ohm", 7, 2, [](const ResponseReport& r, std::size_t i) { return r.rows[i].X; }},
    {"swr-matched", "", 11, 2,
     [](const ResponseReport& r, std::size_t i) { return r.rows[i].swr_matched; }},
    {"rig-r", "ohm", 7, 2, [](const ResponseReport& r, std::size_t i) { return r.rig_rows[i].R; }},
    {"rig-x", "ohm", 7, 2, [](const ResponseReport& r, std::size_t i) { return r.rig_rows[i].X; }},
    {"rig-swr", "", 7, 2, [](const ResponseReport& r, std::size_t i) { return r.rig_rows[i].swr; }},
    {"loss-db", "dB", 7, 2,
     [](const ResponseReport& r, std::size_t i) { return r.rig_rows[i].loss_db; }},
    {"rig-efficiency", "%", 14, 2,
     [](const ResponseReport& r, std::size_t i) { return r.rig_rows[i].efficiency; }},
};

// The antenna's columns, in the table without a feeder and in CSV and
// JSON.
constexpr TableColumn kAntennaTable[] = {
    {"feed-r", "ohm", 8, 2, [](const ResponseReport& r, std::size_t i) { return r.rows[i].R; }},
    {"feed-x", "ohm", 8, 2, [](const ResponseReport& r, std::size_t i) { return r.rows[i].X; }},
    {"feed-z", "ohm", 8, 2, [](const ResponseReport& r, std::size_t i) { return r.rows[i].Z; }},
    {"swr", "", 7, 2, [](const ResponseReport& r, std::size_t i) { return r.rows[i].swr; }},
    {"swr-matched", "", 11, 2,
     [](const ResponseReport& r, std::size_t i) { return r.rows[i].swr_matched; }},
    {"efficiency", "%", 10, 2,
     [](const ResponseReport& r, std::size_t i) { return r.rows[i].efficiency; }},
};

// Decimals that show the frequencies apart: at least 3 (kHz), at most two
// past the step's leading digit.
int frequency_decimals(double step) {
  // The decimal place of the step's leading digit: 0.0025 has -log10 of about 2.6, so 3. The step
  // must be above zero, as its logarithm has to fit an int.
  const int leading = static_cast<int>(std::ceil(-std::log10(step)));
  // Tries the shorter forms first and takes the first one in which the step is a whole number of
  // last digits. For 0.0025, 3 decimals give 2.5 and fail, 4 give 25 and are returned.
  for (int decimals = 3; decimals < leading + 2; ++decimals) {
    const double scaled = step * std::pow(10.0, decimals);
    // The tolerance is relative because a decimal step is rarely exact in binary, so the scaled
    // value may miss a whole number by a rounding error.
    if (std::fabs(scaled - std::round(scaled)) <= 1e-9 * scaled) return decimals;
  }
  // Reached when no shorter form fits: a step of 1/300 gives leading 3 and so 5 decimals. The
  // maximum matters for coarse steps, where 2 MHz has leading 0 and would otherwise get 2.
  return std::max(3, leading + 2);
}

// False when no band was chosen. Both edges count as inside, which agrees with where rows_table
// places its edge lines.
bool in_band(const ResponseReport& r, double f) {
  return r.band && f >= r.band->edges.low && f <= r.band->edges.high;
}

// "---- 7.0000 MHz, lower edge of the band 40m ----"
std::string edge_line(double f, const char* which) {
  return "---- " + display::format_real(f, 0, 4) + " MHz, " + which + " edge of the band ----\n";
}

// Each column as wide as its heading, its width in the table of columns,
// and its widest value, so that no value runs into the next.
template <class Columns>
std::string rows_table(const ResponseReport& r, const Columns& columns) {
  // Works in two passes: the first formats every cell and finds the widths, the second pads and
  // joins. No line can be laid out before the last row has been measured. It is a template because
  // the two column tables are arrays of different lengths.
  const auto& rows = r.rows;
  const std::size_t cells = 1 + std::size(columns);  // the frequency, then the columns
  // The rows span n - 1 steps, so 100 kHz over 41 rows is a step of 0.0025 MHz. Fewer than two
  // rows have no step, and the test also keeps the division from a zero divisor.
  const int decimals =
      rows.size() < 2 ? 3 : frequency_decimals(r.span_khz / 1000 / (rows.size() - 1));
  std::vector<std::vector<std::string>> text(rows.size(), std::vector<std::string>(cells));
  // Four is the length of "freq"; the loop below replaces it for the other columns.
  std::vector<std::size_t> widths(cells, 4);
  for (std::size_t i = 1; i < cells; ++i) {
    // Cell 0 is the frequency, so cell i belongs to entry i - 1 of the table. Headings are not
    // measured, so a new column needs a width no smaller than its key's length, as 11 is for
    // swr-matched.
    widths[i] = static_cast<std::size_t>(std::begin(columns)[i - 1].width);
  }
  for (std::size_t k = 0; k < rows.size(); ++k) {
    text[k][0] = display::format_real(rows[k].f, 0, decimals);
    for (std::size_t i = 1; i < cells; ++i) {
      const auto& c = std::begin(columns)[i - 1];
      text[k][i] = display::format_real(c.value(r, k), 0, c.decimals);
    }
    // Widths only grow here, so one long value widens its column for the heading, the units and
    // the other rows alike.
    for (std::size_t i = 0; i < cells; ++i) widths[i] = std::max(widths[i], text[k][i].size());
  }
  std::string head = display::pad_left("freq", widths[0]);
  std::string units = display::pad_left("MHz", widths[0]);
  for (std::size_t i = 1; i < cells; ++i) {
    const auto& c = std::begin(columns)[i - 1];
    head += "  " + display::pad_left(c.key, widths[i]);
    units += "  " + display::pad_left(c.unit, widths[i]);
  }
  while (!units.empty() && units.back() == ' ') units.pop_back();
  std::string out = head + "\n" + units + "\n";
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const double f = rows[k].f, before = k == 0 ? -HUGE_VAL : rows[k - 1].f;
    // Relies on rows in ascending frequency. A row exactly on the lower edge comes after the line:
    // with rows at 6.99 and 7.00 and an edge at 7.00, the line stands between them. An edge at or
    // below the first row gets no line.
    if (r.band && k > 0 && before < r.band->edges.low && r.band->edges.low <= f) {
      out += edge_line(r.band->edges.low, "lower");
    }
    // The comparisons are mirrored, so a row exactly on the upper edge stays before the line. When
    // both edges fall between the same two rows, the lower one is printed first.
    if (r.band && k > 0 && before <= r.band->edges.high && r.band->edges.high < f) {
      out += edge_line(r.band->edges.high, "upper");
    }
    std::string line = display::pad_left(text[k][0], widths[0]);
    for (std::size_t i = 1; i < cells; ++i) line += "  " + display::pad_left(text[k][i], widths[i]);
    out += line + "\n";
  }
  return out;
}

std::string level_text(double level) {
  return base::note_text(level) + ":1";
}

// The prefix of the SWR's summary captions: through a network, or bare.
std::string swr_words(const ResponseReport& r) {
  return r.network.name == kNoNetwork.name ? "SWR " : "Matched SWR ";
}

std::string yes_no(const model::Band& two, const model::Band& band) {
  return model::covers(two, band) ? "yes" : "no";
}

// One line of the summary, with the rig's value beside the antenna's when
// there is a feeder.
struct SummaryLine {
  // An empty antenna or rig text stands for a figure that does not exist at that end, and leaves
  // its place blank.
  std::string caption, antenna, rig, unit;
};

// Fills both value columns whether or not there is a feeder. Without one the rig summary holds its
// defaults, and summary_text drops the texts made from it.
std::vector<SummaryLine> summary_lines(const ResponseReport& r) {
  const model::ResponseSummary& s = r.summary;
  const model::RigSummary& g = r.rig_summary;
  std::vector<SummaryLine> lines;
  auto mhz = [](double f) { return display::format_real(f, 0, 4); };
  // The bands run parallel to kSwrLevels, so index i is the same level at the antenna and at the
  // rig. Each level gives three lines: its two ends and its width.
  for (std::size_t i = 0; i < std::size(model::kSwrLevels); ++i) {
    const std::string level = swr_words(r) + level_text(model::kSwrLevels[i]);
    const model::Band& b = s.bands[i];
    const model::Band& rb = g.bands[i];
    lines.push_back({level + ", lowest frequency", mhz(b.low), mhz(rb.low), "MHz"});
    lines.push_back({level + ", highest frequency", mhz(b.high), mhz(rb.high), "MHz"});
    lines.push_back({level + " bandwidth", display::format_real(model::width_khz(b), 0, 1),
                     display::format_real(model::width_khz(rb), 0, 1), "kHz"});
  }
  lines.push_back({"Resonance with the coil held", mhz(s.resonance), "", "MHz"});
  lines.push_back({"Antenna Q", display::format_real(s.q, 0, 1), "", "at the resonance"});
  // These lines have a rig value alone, so without a feeder they would be captions with nothing
  // beside them.
  if (r.feeder != nullptr) {
    lines.push_back({"Lowest SWR at the rig", "", mhz(g.lowest_swr_f), "MHz"});
    lines.push_back({"SWR there", "", display::format_real(g.lowest_swr, 0, 3), ""});
    lines.push_back({"Rig reactance zero, nearest F", "", mhz(g.zero_reactance), "MHz"});
  }
  if (r.band) {
    const model::Band& band = r.band->edges;
    const std::string wide =
        "the band " + display::format_real(model::width_khz(band), 0, 1) + " kHz";
    // A band may come without a name, and region 0 means that none applies. The text is appended
    // to the unit, giving for example "MHz, 40m, region 1" or plain "MHz".
    const std::string named =
        r.band->name.empty()
            ? ""
            : ", " + r.band->name +
                  (r.band->region == 0 ? "" : ", region " + std::to_string(r.band->region));
    lines.push_back({"Band's lower edge", mhz(band.low), "", "MHz" + named});
    lines.push_back({"Band's upper edge", mhz(band.high), "", "MHz"});
    // Index 1 is taken to be the 2:1 level, here and in band_choice_json. Reordering
    // model::kSwrLevels would make the caption and the answer disagree. The band's own width goes
    // in the unit's place, for comparison with the bandwidths above.
    lines.push_back({swr_words(r) + "2:1 covers the band", yes_no(s.bands[1], band),
                     r.feeder != nullptr ? yes_no(g.bands[1], band) : "", wide});
  }
  return lines;
}

// Captions right-aligned in 37 columns; the antenna's values in 8, the
// rig's in 8 more when there is a feeder, under a heading.
std::string summary_text(const ResponseReport& r) {
  const std::vector<SummaryLine> lines = summary_lines(r);
  // Without a feeder the lines go through the shared captioned table, which has one value column;
  // the rig texts are left behind.
  if (r.feeder == nullptr) {
    std::vector<TableLine> table;
    for (const SummaryLine& l : lines) table.push_back({l.caption, l.antenna, l.unit});
    return table_text(table);
  }
  // The heading repeats the widths used for the lines below, 37, 8 and 8 with two blanks between
  // the values, so a change to one needs the same change to the other.
  std::string out = display::pad_left("", 37) + display::pad_left("antenna", 8) + "  " +
                    display::pad_left("rig", 8) + "\n";
  for (const SummaryLine& l : lines) {
    std::string line = display::pad_left(l.caption, 37) + display::pad_left(l.antenna, 8) + "  " +
                       display::pad_left(l.rig, 8);
    // Added only when there is a unit, so that a line without one does not end in blanks.
    if (!l.unit.empty()) line += "  " + l.unit;
    out += line + "\n";
  }
  return out;
}

std::string title_lines(const ResponseReport& r) {
  std::string out = "Coil held as wound for " + base::note_text(r.d.F) + " MHz";
  if (r.turns_added != 0) {
    // The word carries the sign and the number is made positive: 1.5 reads "with 1.5 turns" and
    // -1.5 reads "without 1.5 turns". A change of exactly zero is not mentioned.
    out += std::string(", then ") + (r.turns_added > 0 ? "with " : "without ") +
           base::note_text(std::fabs(r.turns_added)) + " turns";
  }
  out += "; SWR on " + base::note_text(r.z0) + " ohms";
  out +=
      r.network.name == kNoNetwork.name ? ":\n" : ", matched through the network designed there:\n";
  out += std::string(r.network.title) + "\n";
  if (r.feeder != nullptr) {
    // Two impedances can appear in the title: z0 is the one at the antenna, z0_rig the one the
    // rig's SWR is taken on.
    out += "At the rig through " + feeder_heading(*r.feeder, r.d.F) + "; SWR on " +
           base::note_text(r.z0_rig) + " ohms there\n";
  }
  return out + "\n";
}

// Adds its keys in the order of the CSV columns: frequency, antenna, rig, then the band flag. The
// rig and band keys are absent, not null, when there is no feeder or band.
nlohmann::ordered_json row_json(const ResponseReport& r, std::size_t i) {
  const model::ResponseRow& row = r.rows[i];
  nlohmann::ordered_json j;
  j["freq"] = json_number(row.f);
  for (const TableColumn& c : kAntennaTable) j[std::string(c.key)] = json_number(c.value(r, i));
  if (r.feeder != nullptr) {
    for (const RigColumn& c : kRigColumns) {
      // Indexes rig_rows with the antenna row's index, so a report with a feeder must hold one rig
      // row for each row.
      j[std::string(c.key)] = json_number(r.rig_rows[i].*c.value);
    }
  }
  if (r.band) j["in-band"] = in_band(r, row.f);
  return j;
}

nlohmann::ordered_json band_json(const model::Band& b) {
  return {{"low", json_number(b.low)},
          {"high", json_number(b.high)},
          {"width-khz", json_number(model::width_khz(b))}};
}

// The parameter accepts an array of exactly three bands while the loop counts kSwrLevels, so the
// number of levels must not exceed three.
nlohmann::ordered_json bands_json(const model::Band (&bands)[3]) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < std::size(model::kSwrLevels); ++i) {
    j["swr-" + base::note_text(model::kSwrLevels[i])] = band_json(bands[i]);
  }
  return j;
}

// Dereferences the band without a test; response_json calls it only when one was chosen.
nlohmann::ordered_json band_choice_json(const ResponseReport& r) {
  const ChosenBand& b = *r.band;
  nlohmann::ordered_json j;
  // Both branches are wrapped as JSON values because the conditional needs one common type. A
  // missing name or a region of 0 becomes null, so the keys are present either way.
  j["name"] = b.name.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(b.name);
  j["region"] = b.region == 0 ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(b.region);
  j["low"] = b.edges.low;
  j["high"] = b.edges.high;
  // The same test as the summary's yes or no, on the same 2:1 band.
  j["covered"] = model::covers(r.summary.bands[1], b.edges);
  if (r.feeder != nullptr) {
    j["covered-at-rig"] = model::covers(r.rig_summary.bands[1], b.edges);
  }
  return j;
}

}  // namespace

std::string response_table(const ResponseReport& r) {
  // With a feeder the rows show the rig's view in place of the antenna's full set, which remains
  // available in CSV and JSON.
  const std::string rows =
      r.feeder != nullptr ? rows_table(r, kRigTable) : rows_table(r, kAntennaTable);
  return title_lines(r) + rows + "\n" + summary_text(r);
}

std::string response_summary_table(const ResponseReport& r) {
  return summary_text(r);
}

// Extends the design's own JSON document with one more key, "response", so the design's fields
// stay at the top level.
std::string response_json(const ResponseReport& r) {
  nlohmann::ordered_json doc = design_json(r.d);
  nlohmann::ordered_json summary = bands_json(r.summary.bands);
  summary["resonance"] = json_number(r.summary.resonance);
  summary["antenna-q"] = json_number(r.summary.q);
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < r.rows.size(); ++i) rows.push_back(row_json(r, i));
  // The summary is moved in here, so its last keys must be set before this point.
  nlohmann::ordered_json response = {{"z0", r.z0},
                                     {"network", r.network.name},
                                     {"turns-change", json_number(r.match.turns_change)},
                                     {"span-khz", r.span_khz},
                                     {"points", r.rows.size()},
                                     {"summary", std::move(summary)}};
  if (r.feeder != nullptr) {
    response["feeder"] = feeder_json(*r.feeder, r.z0_rig);
    nlohmann::ordered_json rig = bands_json(r.rig_summary.bands);
    rig["lowest-swr-freq"] = json_number(r.rig_summary.lowest_swr_f);
    rig["lowest-swr"] = json_number(r.rig_summary.lowest_swr);
    rig["zero-reactance"] = json_number(r.rig_summary.zero_reactance);
    response["rig-summary"] = std::move(rig);
  }
  if (r.band) response["band"] = band_choice_json(r);
  // Added last, so the short fields come ahead of the long list of rows in the text.
  response["rows"] = std::move(rows);
  doc["response"] = std::move(response);
  return json_text(doc);
}

// The heading and the rows are built by separate code that tests the same conditions in the same
// order. A column added to one must be added to the other at the same place, or the values shift
// under the wrong headings.
std::string response_csv(const ResponseReport& r) {
  std::string out = "freq";
  for (const TableColumn& c : kAntennaTable) out += "," + std::string(c.key);
  if (r.feeder != nullptr) {
    for (const RigColumn& c : kRigColumns) out += "," + std::string(c.key);
  }
  if (r.band) out += ",in-band";
  out += "\n";
  for (std::size_t i = 0; i < r.rows.size(); ++i) {
    const model::ResponseRow& row = r.rows[i];
    out += base::shortest_text(row.f);
    for (const TableColumn& c : kAntennaTable) out += "," + base::shortest_text(c.value(r, i));
    if (r.feeder != nullptr) {
      for (const RigColumn& c : kRigColumns) {
        out += "," + base::shortest_text(r.rig_rows[i].*c.value);
      }
    }
    // Written as 1 or 0 here, where the JSON has true or false.
    if (r.band) out += in_band(r, row.f) ? ",1" : ",0";
    out += "\n";
  }
  return out;
}

}  // namespace cli
