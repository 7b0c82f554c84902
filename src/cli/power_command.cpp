// `power --power WATTS`: the feedpoint current, where the power goes, and
// the coil's current and voltage at that power, followed by the design.
#include <cmath>

#include "base/refusal.h"
#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/figures_output.h"
#include "cli/held_design.h"
#include "model/power.h"

namespace cli {
namespace {

// Computes and writes the figures for one transmit power. declare_power ties the option to
// run_power, which parses the power text, gets the built design from the command line, has the
// model work out the figures and passes them to the output as labelled rows. Notes about the
// design and about doubtful results go out before the figures.
constexpr const char* kPowerHelp =
    "Figures, as CSV columns and JSON keys under \"power\": power, feed-current (A), radiated, "
    "in-coil, in-conductors, in-ground (W), coil-current (A), coil-voltage (V). Currents and "
    "voltages are RMS when the power is the mean power. The coil's current is the feedpoint "
    "current carried up the conductor below the coil, a lossless line in the model; the voltage "
    "across the coil is that current times the coil's own impedance with its self-capacitance. "
    "Above 0.6 of the coil's self-resonant frequency a note says that the model loses accuracy.";

// Holds the option as typed; run_power parses it.
struct PowerTexts {
  std::optional<std::string> power;
};

void add_power_arguments(Arguments& arguments, PowerTexts& texts) {
  add_power_option(arguments,
                   "mean power into the feedpoint: watts, or with a unit W or kW (100, 1.5kW)",
                   texts.power, true);
}

std::string power_footer() {
  return kPowerHelp;
}

// The first string of each row is the name that kPowerHelp documents, in the same order, so a
// renamed or added figure needs the help text changed too.
std::vector<Figure> power_rows(const model::PowerFigures& p) {
  return {
      {"power", "Power at feedpoint", "watts", 2, p.power},
      {"feed-current", "Feedpoint current", "amperes RMS", 3, p.feed_current},
      {"radiated", "Power radiated", "watts", 2, p.radiated},
      {"in-coil", "Power lost in coil", "watts", 2, p.in_coil},
      {"in-conductors", "Power lost in antenna conductors", "watts", 2, p.in_conductors},
      {"in-ground", "Power lost in ground", "watts", 2, p.in_ground},
      {"coil-current", "Current through coil", "amperes RMS", 3, p.coil_current},
      {"coil-voltage", "Voltage across coil", "volts RMS", 1, p.coil_voltage},
  };
}

std::string self_resonance_note(const model::BuiltDesign& d) {
  return "the coil works at " + base::note_text(d.F / d.FSELF) +
         " of its self-resonant frequency, above " + base::note_text(model::kSelfResonanceCaution) +
         ": the model loses accuracy, so take the coil's current and voltage as rough";
}

void run_power(const PowerTexts& texts, const CommandLine& line, CommandOutput& output) {
  const Form form = line.form();
  // The optional is dereferenced without a test, so the option's text must be set before this
  // runs.
  const double watts = parse_power(*texts.power);
  HeldDesign held = line.design();
  // A reference into `held`, which must outlive it; moving held.notes out below leaves the design
  // in place.
  const model::BuiltDesign& d = held.design;
  const std::vector<Figure> rows = power_rows(model::power_figures(d, watts));
  output.notes(std::move(held.notes));
  // False when either side is NaN, so an undefined frequency gives no note. kPowerHelp writes this
  // limit out as 0.6 and does not follow the constant.
  if (std::isgreater(d.F, model::kSelfResonanceCaution * d.FSELF))
    output.note(self_resonance_note(d));
  // The negated test lets zero and negative values through, and isfinite then drops NaN and minus
  // infinity: an RT of -2 or 0 gives the note, NaN does not.
  if (!std::isgreater(d.RT, 0.0) && std::isfinite(d.RT)) {
    output.note("the feedpoint resistance is not positive (" + base::note_text(d.RT) +
                " ohm): no current follows from the power");
  }
  output.write(figures_output(form, rows, d, "power"));
}

CommandRun declare_power(Arguments& arguments) {
  return with_arguments<PowerTexts>(arguments, add_power_arguments, run_power);
}

}  // namespace

// Without extern, a const at namespace scope would be visible in this source file alone unless
// declared extern earlier.
extern const Command kPowerCommand = {
    "power",
    "The design at a transmit power: feedpoint current, power radiated and lost in the coil, "
    "the conductors and the ground, and the coil's current and voltage (RMS for a mean power)",
    declare_power, power_footer};

}  // namespace cli
