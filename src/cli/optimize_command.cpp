// `optimize`: the coil height of greatest radiating efficiency for the
// other seven inputs, the band of heights within 0.1 dB of it and the gain
// over the lowest coil position, followed by the whole design there.
#include "cli/commands.h"
#include "cli/figures.h"
#include "cli/held_design.h"
#include "cli/optimize.h"
#include "display/real_format.h"

namespace cli {
namespace {

// Decimals of the coil heights and dB figures: the search resolves 0.01 %.
constexpr int kDecimals = 2;

std::vector<Figure> optimum_rows(const Optimum& o) {
  using Repeat = Figure::Repeat;
  const std::string band =
      " height within " + display::format_real(kNearBestDb, 0, 1) + " dB of best";
  const std::string band_key = "within-" + display::format_real(kNearBestDb, 0, 1) + "-db-";
  return {
      {"coil-height", "Best coil height", "percent of height available", kDecimals, o.best.K,
       Repeat::kInJsonBlock},
      {"efficiency", "Radiating efficiency", "percent", kDecimals, o.best.EFF1 * 100,
       Repeat::kInJsonBlock},
      {"db", "Loss relative to 1/4-wave vertical", "dB when both above same ground", kDecimals,
       o.best.DB, Repeat::kInJsonBlock},
      {band_key + "from", "Lowest" + band, "percent of height available", kDecimals, o.within_from},
      {band_key + "to", "Highest" + band, "percent of height available", kDecimals, o.within_to},
      {"gain-over-lowest-db", "Gain over lowest coil position", "dB (coil height 0.1 %)", kDecimals,
       o.gain_db},
  };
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
  outcome.out = figures_output(form, optimum_rows(optimum), optimum.best, "optimum");
  return outcome;
}

}  // namespace

const Command kOptimizeCommand = {
    "optimize",
    "The coil height of greatest radiating efficiency (--coil-height is not needed), the heights "
    "within 0.1 dB of it, the gain over the lowest coil position, and the design there",
    no_arguments, nullptr, run_optimize};

}  // namespace cli
