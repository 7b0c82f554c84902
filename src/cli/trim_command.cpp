// `trim --measured-freq MHZ [--measured-r OHMS]`: the turns to add to or
// remove from the built coil, or the length to add to or cut from the top
// section, that bring the resonance measured on the bench back to the
// design frequency; with the resistance measured there, the ground loss that
// explains it and the efficiencies that follow. Then the design.
#include <cmath>

#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/figures_output.h"
#include "cli/held_design.h"
#include "cli/measurement.h"
#include "display/real_format.h"
#include "display/result_table.h"
#include "model/trim.h"

namespace cli {
namespace {

// Below this many turns the antenna is as resonant as a coil can be wound.
constexpr double kNothingToTrim = 0.005;

constexpr const char* kTrimHelp =
    "The model's coil of the design's wire that resonates the antenna at --measured-freq stands "
    "for the coil as built; the turns to add are the design's turns less its turns (negative: "
    "remove), and the top section change is the one with which that coil resonates the antenna "
    "at --freq. The model's trim figures are good for the direction and the size of a step: "
    "trim, measure again and run trim again. With --measured-r the ground loss is found as "
    "ground --measured-freq finds it (--ground is then not needed). CSV columns and JSON keys "
    "under \"trim\" follow the table.";

struct TrimTexts {
  std::optional<std::string> measured_freq, measured_r;
};

void add_trim_arguments(Arguments& arguments, TrimTexts& texts) {
  add_measured_freq_option(arguments,
                           "frequency at which the built antenna resonates (XIN zero), MHz or kHz",
                           texts.measured_freq, true);
  arguments.option("--measured-r", "feedpoint resistance measured there, ohms", "OHMS",
                   texts.measured_r);
}

std::string trim_footer() {
  return kTrimHelp;
}

std::string mm(double value) {
  return display::format_real(std::fabs(value), 0, 1) + " mm";
}

// The advice in one line.
std::string trim_sentence(const model::TrimFit& t) {
  if (std::isnan(t.turns_to_add)) return "No trim follows: the model cannot evaluate this design.";
  if (std::fabs(t.turns_to_add) < kNothingToTrim) {
    return "The antenna resonates at its design frequency: nothing to trim.";
  }
  const bool add = t.turns_to_add > 0;
  std::string s = std::string(add ? "Add " : "Remove ") +
                  display::format_real(std::fabs(t.turns_to_add), 0, 2) + " turns (about " +
                  display::format_real(std::fabs(t.khz_per_turn), 0, 0) + " kHz per turn)";
  if (std::isnan(t.top_change)) return s + "; no change of the top section alone does the same.";
  return s + ", or " +
         (t.top_change > 0 ? "add " + mm(t.top_change) + " to"
                           : "cut " + mm(t.top_change) + " from") +
         " the top section.";
}

std::vector<Figure> trim_rows(const model::TrimFit& t, const model::BuiltDesign& d) {
  const std::string at = "kHz per turn added, at " + display::format_real(d.F, 0, 3) + " MHz";
  return {
      {"measured-freq", "Measured resonance", "MHz", 4, t.measured},
      {"shift-needed", "Shift to the design frequency", "kHz", 1, d.F * 1000 - t.measured * 1000},
      {"acting-turns", "Turns the coil acts as", "turns of the design's wire, in the model", 2,
       t.acting_turns},
      {"turns-to-add", "Turns to add", "turns (negative: remove)", 2, t.turns_to_add},
      {"khz-per-turn", "Resonance shift per turn", at, 1, t.khz_per_turn},
      {"top-change", "Or add to the top section", "mm (negative: cut), turns as built", 1,
       t.top_change},
      {"top-length", "Top section after that change", "metres", 3, t.top_length},
  };
}

std::vector<Figure> ground_rows(const GroundFit& fit) {
  using Repeat = Figure::Repeat;
  const model::BuiltDesign& d = fit.held.design;
  return {
      {"measured-r", "Measured feedpoint resistance", "ohms, at the measured resonance", 2,
       fit.measured},
      {"antenna-r", "Antenna's own resistance", "ohms there: radiation, coil, conductors", 2,
       fit.own},
      {"ground", "Ground loss resistance", "ohms, to match the measurement", 2, d.RG,
       Repeat::kTableOnly},
      {"measured-efficiency", "Radiating efficiency there", "percent", 2,
       fit.at_measurement.EFF1 * 100},
      {"efficiency", "Radiating efficiency when trimmed", "percent", 2,
       display::find_result("efficiency")->value(d), Repeat::kTableOnly},
  };
}

void run_trim(const TrimTexts& texts, const CommandLine& line, CommandOutput& output) {
  const Form form = line.form();
  const double measured = parse_measured_freq(*texts.measured_freq);
  const std::optional<std::string>& r_text = texts.measured_r;
  const GivenInputs inputs = line.given();
  std::optional<GroundFit> fit;
  HeldDesign held;
  if (r_text) {
    const double r = parse_quantity(*r_text, display::Dimension::kOhms, "--measured-r");
    fit = fit_ground(require_all(inputs, model::Input::kRG), r, measured, line.build());
    held = fit->held;
  } else {
    held = line.design();
    measured_antenna(held.design, measured);  // refuses a frequency the model cannot reach
  }
  const model::BuiltDesign& d = held.design;
  const model::TrimFit t = model::fit_trim(d, measured);
  std::vector<Figure> rows = trim_rows(t, d);
  if (fit) {
    const std::vector<Figure> more = ground_rows(*fit);
    rows.insert(rows.end(), more.begin(), more.end());
  }
  if (r_text && line.gave(model::Input::kRG)) {
    output.note("--ground is not used: trim finds it from --measured-r");
  }
  output.notes(std::move(held.notes));
  if (form == Form::kTable) output.write(trim_sentence(t) + "\n\n");
  output.write(figures_output(form, rows, d, "trim"));
}

CommandRun declare_trim(Arguments& arguments) {
  return with_arguments<TrimTexts>(arguments, add_trim_arguments, run_trim);
}

}  // namespace

extern const Command kTrimCommand = {
    "trim",
    "From the resonance measured on the built antenna (and its feedpoint resistance) to the "
    "turns to add or remove, or the top length to change, and the ground loss",
    declare_trim, trim_footer, true};

}  // namespace cli
