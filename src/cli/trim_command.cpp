// `trim --measured-freq MHZ [--measured-r OHMS]`: the turns to add to or
// remove from the built coil, or the length to add to or cut from the top
// section, that bring the resonance measured on the bench back to the
// design frequency; with the resistance measured there, the ground loss that
// explains it and the efficiencies that follow. Or from an impedance
// measured anywhere near the resonance, at the feedpoint or at the rig end
// of the feeder. Then the design.
#include <cmath>

#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/feeder_options.h"
#include "cli/figures_output.h"
#include "cli/held_design.h"
#include "cli/measurement.h"
#include "cli/rig_measurement.h"
#include "display/real_format.h"
#include "display/result_table.h"
#include "model/fixed_coil.h"
#include "model/measured_impedance.h"
#include "model/trim.h"

namespace cli {
namespace {

// Below this many turns the antenna is as resonant as a coil can be wound.
constexpr double kNothingToTrim = 0.005;

// Option names and row keys are typed by hand in this text, so renaming one in add_trim_arguments
// or in the row builders needs the same change here.
constexpr const char* kTrimHelp =
    "The model's coil of the design's wire that resonates the antenna at --measured-freq stands "
    "for the coil as built; the turns to add are the design's turns less its turns (negative: "
    "remove), and the top section change is the one with which that coil resonates the antenna "
    "at --freq. The model's trim figures are good for the direction and the size of a step: "
    "trim, measure again and run trim again. With --measured-r the ground loss is found as "
    "ground --measured-freq finds it (--ground is then not needed). CSV columns and JSON keys "
    "under \"trim\" follow the table.\n"
    "--measured-z R,X takes the impedance an analyser reads at --measured-freq, which need not "
    "be the resonance: the coil as built is the model's coil that gives the antenna that "
    "reactance there, and the resistance gives the ground loss. With --measured-at rig the "
    "reading is at the rig end of the feeder (the feeder options): it is carried back through "
    "the feeder to the feedpoint, and what was found there is shown (feed-r-found, "
    "feed-x-found) with the feeder's loss. Read in the shack, the SWR minimum and the zero of "
    "the reactance are not the antenna's resonance once the feeder is lossy and mismatched: "
    "the SWR minimum lies above it (the feeder's loss grows with frequency) and the "
    "reactance's zero wherever the feeder's length turns it; take R,X at any frequency near "
    "the resonance instead.";

// Raw option texts as typed. Parsing waits until run_trim, and an empty optional means the option
// was not given, which is how run_trim chooses between its ways of working.
struct TrimTexts {
  std::optional<std::string> measured_freq, measured_r;
  MeasuredAtTexts at;
  FeederTexts feeder;
};

void add_trim_arguments(Arguments& arguments, TrimTexts& texts) {
  // run_trim dereferences this text without a test, so the option must be present whenever the
  // command runs.
  add_measured_freq_option(arguments,
                           "frequency at which the built antenna resonates (XIN zero), MHz or kHz",
                           texts.measured_freq, true);
  arguments.option("--measured-r", "feedpoint resistance measured there, ohms", "OHMS",
                   texts.measured_r);
  add_measured_at_options(arguments, texts.at);
  add_feeder_options(arguments, texts.feeder);
}

std::string trim_footer() {
  return kTrimHelp;
}

// The sign is dropped because trim_sentence already says it in words: a change of -12.34 reads
// "cut 12.3 mm from".
std::string mm(double value) {
  return display::format_real(std::fabs(value), 0, 1) + " mm";
}

// The advice in one line.
std::string trim_sentence(const model::TrimFit& t) {
  // NaN has to be caught first. It compares false with everything, so it would pass the next test,
  // fail the sign test and come out as advice to remove turns.
  if (std::isnan(t.turns_to_add)) return "No trim follows: the model cannot evaluate this design.";
  // The limit matches the two decimals printed below: 0.004 turns would read as 0.00, while 0.006
  // still gives "Add 0.01 turns".
  if (std::fabs(t.turns_to_add) < kNothingToTrim) {
    return "The antenna resonates at its design frequency: nothing to trim.";
  }
  const bool add = t.turns_to_add > 0;
  std::string s = std::string(add ? "Add " : "Remove ") +
                  display::format_real(std::fabs(t.turns_to_add), 0, 2) + " turns (about " +
                  display::format_real(std::fabs(t.khz_per_turn), 0, 0) + " kHz per turn)";
  // A NaN here means that no top length was found, while the turns are still valid, so the
  // sentence keeps that half of the advice.
  if (std::isnan(t.top_change)) return s + "; no change of the top section alone does the same.";
  return s + ", or " +
         (t.top_change > 0 ? "add " + mm(t.top_change) + " to"
                           : "cut " + mm(t.top_change) + " from") +
         " the top section.";
}

// The order of the rows matters: trim_rows_after removes the first two by position. Frequencies
// are held in MHz and the shift is shown in kHz, so a design at 3.65 measured at 3.6 gives +50,
// positive when the resonance must rise.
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

// `at_resonance`: measured at the resonance (--measured-r), or found from
// an impedance measured near it (--measured-z).
std::vector<Figure> ground_rows(const GroundFit& fit, bool at_resonance = true) {
  using Repeat = Figure::Repeat;
  // This design already carries the ground loss that was fitted, so d.RG below is a result and not
  // something the user typed.
  const model::BuiltDesign& d = fit.held.design;
  // EFF1 is a fraction and is scaled to percent here, 0.42 becoming 42, while the value from the
  // result table is used as it comes. That lookup is dereferenced unchecked, so "efficiency" must
  // remain a name the table knows.
  return {
      {"measured-r", "Measured feedpoint resistance",
       at_resonance ? "ohms, at the measured resonance" : "ohms, at the measured frequency", 2,
       fit.measured, at_resonance ? Repeat::kEverywhere : Repeat::kTableOnly, at_resonance},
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

// The rows of an impedance measurement and what it stands for at the
// feedpoint: the figures before the trim's.
std::vector<Figure> measurement_rows(const ImpedanceMeasurement& m, double resonance,
                                     const model::BuiltDesign& d) {
  std::vector<Figure> rows = cli::measurement_rows(m);
  // With an impedance reading the resonance is computed, not measured, so it gets a key of its own
  // instead of "measured-freq".
  rows.push_back({"resonance", "Resonance of the antenna as built",
                  "MHz, in the model with that coil", 4, resonance});
  // Same key as the second row of trim_rows. trim_rows_after drops that one, so the figure appears
  // once in the joined list.
  rows.push_back(
      {"shift-needed", "Shift to the design frequency", "kHz", 1, d.F * 1000 - resonance * 1000});
  return rows;
}

// The trim rows that follow a measurement's own.
std::vector<Figure> trim_rows_after(const model::TrimFit& t, const model::BuiltDesign& d) {
  // Seven rows become five. A row inserted at the top of trim_rows would make the erase below
  // remove the wrong ones.
  std::vector<Figure> rows = trim_rows(t, d);
  rows.erase(rows.begin(), rows.begin() + 2);  // the measured resonance and its shift
  return rows;
}

// A line naming what the reading at the rig stands for at the feedpoint.
std::string found_sentence(const ImpedanceMeasurement& m, double resonance) {
  // The feeder is dereferenced only in the branch for a reading at the rig, so a reading at the
  // feedpoint may come without one.
  std::string s = m.at == MeasuredAt::kRig ? "Through " + feeder_heading(*m.feeder, m.f) + ": " +
                                                 measured_ohms(m.measured) + " at the rig is " +
                                                 measured_ohms(m.feedpoint) + " at the feedpoint"
                                           : measured_ohms(m.feedpoint) + " at the feedpoint";
  return s + " at " + display::format_real(m.f, 0, 4) +
         " MHz; with that coil the model's antenna resonates at " +
         display::format_real(resonance, 0, 4) + " MHz.";
}

// trim --measured-z: the coil from the measured reactance, the ground loss
// from the measured resistance, both at the feedpoint.
void run_trim_from_impedance(const ImpedanceMeasurement& m, const TrimTexts& texts,
                             const CommandLine& line, CommandOutput& output) {
  const Form form = line.form();
  // Both options supply a resistance for the ground fit, and only one can be used.
  if (texts.measured_r) throw base::Refusal("--measured-r and --measured-z exclude each other");
  // Ground loss is the unknown here, which is why kRG is named to require_all. The fit comes first
  // because the steps after it work on the design it returns.
  GroundFit fit =
      fit_ground_off_resonance(require_all(line.given(), model::Input::kRG), m.feedpoint.real(),
                               m.f, m.feedpoint.imag(), line.build());
  const model::BuiltDesign& d = fit.held.design;
  // The reading may be off resonance, so the path has two steps: the reactance at m.f gives the
  // turns the coil acts as, and the model's antenna with those turns gives the resonance that
  // fit_trim expects as its measured frequency.
  const double acting = model::turns_with_reactance_at(d, m.f, m.feedpoint.imag());
  const double resonance = model::resonance(d, model::coil_with_turns(d, acting));
  model::TrimFit t = model::fit_trim(d, resonance);
  // fit_trim worked the acting turns out again from the resonance. The turns found directly from
  // the reactance replace them, and the difference is redone so that the rows agree: a target of
  // 60 with 57.5 acting gives 2.5 to add.
  t.acting_turns = acting;
  t.turns_to_add = t.target_turns - acting;
  std::vector<Figure> rows = measurement_rows(m, resonance, d);
  const std::vector<Figure> trimmed = trim_rows_after(t, d), ground = ground_rows(fit, false);
  // Rows are joined in reading order: the measurement, the trim, then the ground loss.
  rows.insert(rows.end(), trimmed.begin(), trimmed.end());
  rows.insert(rows.end(), ground.begin(), ground.end());
  if (line.gave(model::Input::kRG)) {
    output.note("--ground is not used: trim finds it from --measured-z");
  }
  // Only the notes are moved out. The design in the same object stays intact, and d still refers
  // to it for the output below.
  output.notes(std::move(fit.held.notes));
  // The sentences go with the table alone, so the other forms hold nothing but figures.
  if (form == Form::kTable) {
    output.write(found_sentence(m, resonance) + "\n" + trim_sentence(t) + "\n\n");
  }
  output.write(figures_output(form, rows, d, "trim"));
}

// Parses the texts and picks one of three ways: an impedance goes to run_trim_from_impedance, a
// resistance fits the ground loss first, and a frequency alone uses the design as given.
void run_trim(const TrimTexts& texts, const CommandLine& line, CommandOutput& output) {
  const Form form = line.form();
  const double measured = parse_measured_freq(*texts.measured_freq);
  // The feeder is parsed before the measurement because parse_measurement needs it to handle a
  // reading taken through it.
  const std::optional<Feeder> feeder = parse_feeder(texts.feeder);
  const std::optional<ImpedanceMeasurement> m = parse_measurement(texts.at, measured, feeder);
  if (const std::string note = unused_feeder_note(feeder, m); !note.empty()) output.note(note);
  // Leaving here keeps --measured-r out of this path; the function called refuses the two
  // together.
  if (m) {
    run_trim_from_impedance(*m, texts, line, output);
    return;
  }
  const std::optional<std::string>& r_text = texts.measured_r;
  const GivenInputs inputs = line.given();
  std::optional<GroundFit> fit;
  HeldDesign held;
  if (r_text) {
    const double r = parse_quantity(*r_text, display::Dimension::kOhms, "--measured-r");
    fit = fit_ground(require_all(inputs, model::Input::kRG), r, measured, line.build());
    // A copy, not a move: ground_rows reads the design inside fit again further down.
    held = fit->held;
  } else {
    held = line.design();
    measured_antenna(held.design, measured);  // refuses a frequency the model cannot reach
  }
  // Refers into held, so held must outlive the output. Moving its notes later does not touch the
  // design.
  const model::BuiltDesign& d = held.design;
  const model::TrimFit t = model::fit_trim(d, measured);
  std::vector<Figure> rows = trim_rows(t, d);
  // Without a measured resistance there is nothing to fit, so the ground rows are left out.
  if (fit) {
    const std::vector<Figure> more = ground_rows(*fit);
    rows.insert(rows.end(), more.begin(), more.end());
  }
  // Tied to r_text because without a measured resistance the given ground loss is part of the
  // design and does count.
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

// A const object at namespace scope is private to its source file by default; extern lets the rest
// of the program link to it.
extern const Command kTrimCommand = {
    "trim",
    "From the resonance measured on the built antenna (and its feedpoint resistance) to the "
    "turns to add or remove, or the top length to change, and the ground loss",
    declare_trim, trim_footer};

}  // namespace cli
