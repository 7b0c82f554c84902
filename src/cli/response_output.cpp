// The table's frequency column shows as many decimals as the step needs,
// so that neighbouring rows read apart. Each column is as wide as its
// widest text, at least its own width, so that the rows stay aligned for
// any figure (an SWR of billions far below the design frequency).
#include "cli/response_output.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "cli/design_output.h"
#include "cli/held_design.h"
#include "cli/json_output.h"
#include "display/real_format.h"
#include "display/text.h"
#include "model/bandwidth.h"

namespace cli {
namespace {

// One column of the frequency table, CSV and JSON rows.
struct Column {
  std::string_view key;
  std::string_view unit;  // under the key in the table
  int width, decimals;    // in the table
  double model::ResponseRow::*value;
};

constexpr Column kColumns[] = {
    {"feed-r", "ohm", 8, 2, &model::ResponseRow::R},
    {"feed-x", "ohm", 8, 2, &model::ResponseRow::X},
    {"feed-z", "ohm", 8, 2, &model::ResponseRow::Z},
    {"swr", "", 7, 2, &model::ResponseRow::swr},
    {"swr-matched", "", 11, 2, &model::ResponseRow::swr_matched},
    {"efficiency", "%", 10, 2, &model::ResponseRow::efficiency},
};

// Decimals that show the frequencies apart: at least 3 (kHz), at most two
// past the step's leading digit.
int frequency_decimals(double step) {
  const int leading = static_cast<int>(std::ceil(-std::log10(step)));
  for (int decimals = 3; decimals < leading + 2; ++decimals) {
    const double scaled = step * std::pow(10.0, decimals);
    if (std::fabs(scaled - std::round(scaled)) <= 1e-9 * scaled) return decimals;
  }
  return std::max(3, leading + 2);
}

constexpr std::size_t kCells = 1 + std::size(kColumns);  // the frequency, then kColumns

std::string rows_table(const std::vector<model::ResponseRow>& rows, double span_khz) {
  const int decimals =
      rows.size() < 2 ? 3 : frequency_decimals(span_khz / 1000 / (rows.size() - 1));
  std::vector<std::array<std::string, kCells>> cells(rows.size());
  std::array<std::size_t, kCells> widths{4};
  for (std::size_t i = 0; i < kCells - 1; ++i) {
    widths[i + 1] = static_cast<std::size_t>(kColumns[i].width);
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    cells[r][0] = display::format_real(rows[r].f, 0, decimals);
    for (std::size_t i = 0; i < kCells - 1; ++i) {
      cells[r][i + 1] = display::format_real(rows[r].*kColumns[i].value, 0, kColumns[i].decimals);
    }
    for (std::size_t i = 0; i < kCells; ++i) widths[i] = std::max(widths[i], cells[r][i].size());
  }
  std::string head = display::pad_left("freq", widths[0]);
  std::string units = display::pad_left("MHz", widths[0]);
  for (std::size_t i = 0; i < kCells - 1; ++i) {
    head += "  " + display::pad_left(kColumns[i].key, widths[i + 1]);
    units += "  " + display::pad_left(kColumns[i].unit, widths[i + 1]);
  }
  while (!units.empty() && units.back() == ' ') units.pop_back();
  std::string out = head + "\n" + units + "\n";
  for (const auto& row : cells) {
    std::string line = display::pad_left(row[0], widths[0]);
    for (std::size_t i = 1; i < kCells; ++i) line += "  " + display::pad_left(row[i], widths[i]);
    out += line + "\n";
  }
  return out;
}

std::string level_text(double level) {
  return base::note_text(level) + ":1";
}

std::string summary_lines(const model::ResponseSummary& s) {
  std::vector<TableLine> lines;
  for (std::size_t i = 0; i < std::size(model::kSwrLevels); ++i) {
    const std::string level = "Matched SWR " + level_text(model::kSwrLevels[i]);
    const model::Band& b = s.bands[i];
    lines.push_back({level + ", lowest frequency", display::format_real(b.low, 0, 4), "MHz"});
    lines.push_back({level + ", highest frequency", display::format_real(b.high, 0, 4), "MHz"});
    lines.push_back({level + " bandwidth", display::format_real(model::width_khz(b), 0, 1), "kHz"});
  }
  lines.push_back({"Resonance with the coil held", display::format_real(s.resonance, 0, 4), "MHz"});
  lines.push_back({"Antenna Q", display::format_real(s.q, 0, 1), "at the resonance"});
  return table_text(lines);
}

std::string title_lines(const model::Design& d, const NetworkOption& option, double z0) {
  return "Coil held as wound for " + base::note_text(d.F) + " MHz; SWR on " + base::note_text(z0) +
         " ohms, matched through the network designed there:\n" + std::string(option.title) +
         "\n\n";
}

nlohmann::ordered_json row_json(const model::ResponseRow& row) {
  nlohmann::ordered_json j;
  j["freq"] = json_number(row.f);
  for (const Column& c : kColumns) j[std::string(c.key)] = json_number(row.*c.value);
  return j;
}

nlohmann::ordered_json band_json(const model::Band& b) {
  return {{"low", json_number(b.low)},
          {"high", json_number(b.high)},
          {"width-khz", json_number(model::width_khz(b))}};
}

}  // namespace

std::string response_table(const ResponseReport& r) {
  return title_lines(r.d, r.network, r.z0) + rows_table(r.rows, r.span_khz) + "\n" +
         summary_lines(r.summary);
}

std::string response_summary_table(const model::ResponseSummary& s) {
  return summary_lines(s);
}

std::string response_json(const ResponseReport& r) {
  nlohmann::ordered_json doc = design_json(r.d);
  nlohmann::ordered_json summary = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < std::size(model::kSwrLevels); ++i) {
    summary["swr-" + base::note_text(model::kSwrLevels[i])] = band_json(r.summary.bands[i]);
  }
  summary["resonance"] = json_number(r.summary.resonance);
  summary["antenna-q"] = json_number(r.summary.q);
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (const auto& row : r.rows) rows.push_back(row_json(row));
  doc["response"] = {{"z0", r.z0},
                     {"network", r.network.name},
                     {"turns-change", json_number(r.match.turns_change)},
                     {"span-khz", r.span_khz},
                     {"points", r.rows.size()},
                     {"summary", std::move(summary)},
                     {"rows", std::move(rows)}};
  return json_text(doc);
}

std::string response_csv(const std::vector<model::ResponseRow>& rows) {
  std::string out = "freq";
  for (const Column& c : kColumns) out += "," + std::string(c.key);
  out += "\n";
  for (const auto& row : rows) {
    out += base::shortest_text(row.f);
    for (const Column& c : kColumns) out += "," + base::shortest_text(row.*c.value);
    out += "\n";
  }
  return out;
}

}  // namespace cli
