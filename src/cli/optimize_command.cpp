// `optimize`: the coil height of greatest radiating efficiency for the
// other seven inputs, the band of heights within 0.1 dB of it and the gain
// over the lowest coil position, followed by the whole design there.
#include "cli/commands.h"
#include "cli/held_design.h"
#include "cli/optimize.h"
#include "display/real_format.h"

namespace cli {
namespace {

// Decimals of the coil heights and dB figures: the search resolves 0.01 %.
constexpr int kDecimals = 2;

std::string fixed(double value) {
  return display::format_real(value, 8, kDecimals);
}

std::string optimum_table(const Optimum& o) {
  const std::string band =
      " height within " + display::format_real(kNearBestDb, 0, 1) + " dB of best";
  std::string out;
  out += table_line("Best coil height", fixed(o.best.K), "percent of height available");
  out += table_line("Radiating efficiency", fixed(o.best.EFF1 * 100), "percent");
  out += table_line("Loss relative to 1/4-wave vertical", fixed(o.best.DB),
                    "dB when both above same ground");
  out += table_line("Lowest" + band, fixed(o.within_from), "percent of height available");
  out += table_line("Highest" + band, fixed(o.within_to), "percent of height available");
  out += table_line("Gain over lowest coil position", fixed(o.gain_db), "dB (coil height 0.1 %)");
  return out + "\n" + design_table(o.best);
}

std::string optimum_csv(const Optimum& o) {
  std::string header = csv_header();
  header.insert(header.size() - 1, ",within-0.1-db-from,within-0.1-db-to,gain-over-lowest-db");
  std::string row = csv_row(o.best);
  row.insert(row.size() - 1, "," + shortest_text(o.within_from) + "," + shortest_text(o.within_to) +
                                 "," + shortest_text(o.gain_db));
  return header + row;
}

std::string optimum_json(const Optimum& o) {
  nlohmann::ordered_json doc = design_json(o.best);
  doc["optimum"] = {{"coil-height", json_number(o.best.K)},
                    {"efficiency", json_number(o.best.EFF1 * 100)},
                    {"db", json_number(o.best.DB)},
                    {"within-0.1-db-from", json_number(o.within_from)},
                    {"within-0.1-db-to", json_number(o.within_to)},
                    {"gain-over-lowest-db", json_number(o.gain_db)}};
  return json_text(doc);
}

Outcome run_optimize(const Invocation& invocation, const Surroundings& /*surroundings*/) {
  const Form form = output_form(invocation);
  InputValues given = require_all(gathered_inputs(invocation), model::Input::kK);
  // The coil height is the search's own; any value in range holds unchanged.
  given[static_cast<std::size_t>(model::Input::kK)] =
      *display::input_row(model::Input::kK).typed.lower;
  HeldDesign held = limited_design(given);
  const Optimum optimum = optimize_coil_height(held.design);
  Outcome outcome{"", std::move(held.notes)};
  if (invocation.inputs[static_cast<std::size_t>(model::Input::kK)]) {
    outcome.notes.insert(outcome.notes.begin(), "--coil-height is not used: optimize searches it");
  }
  for (auto& note : result_notes(optimum.best)) outcome.notes.push_back(std::move(note));
  switch (form) {
    case Form::kTable:
      outcome.out = optimum_table(optimum);
      break;
    case Form::kCsv:
      outcome.out = optimum_csv(optimum);
      break;
    case Form::kJson:
      outcome.out = optimum_json(optimum);
      break;
  }
  return outcome;
}

}  // namespace

const Command kOptimizeCommand = {
    "optimize",
    "The coil height of greatest radiating efficiency (--coil-height is not needed), the heights "
    "within 0.1 dB of it, the gain over the lowest coil position, and the design there",
    no_arguments, nullptr, run_optimize};

}  // namespace cli
