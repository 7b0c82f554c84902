// `ground --measured-r OHMS`: the ground loss resistance that explains a
// feedpoint resistance measured at resonance, and the design with it; or
// one that explains an impedance measured near the resonance, at the
// feedpoint or at the rig end of the feeder (--measured-z).
#include "base/refusal.h"
#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/feeder_options.h"
#include "cli/figures_output.h"
#include "cli/measurement.h"
#include "cli/rig_measurement.h"
#include "display/result_table.h"

namespace cli {
namespace {

// Finds a ground loss resistance from a measurement and prints it with the design that has it.
// declare_ground ties the options to run_ground, which parses the texts and then takes one of two
// paths: an impedance goes to run_ground_from_impedance, a plain resistance to fit_ground. Both
// leave the ground input out of the required ones, build their rows with ground_rows and write
// them under "ground-fit". The feeder has to be parsed before the measurement, which may need it
// to get from the rig to the feedpoint.
constexpr const char* kGroundHelp =
    "The feedpoint resistance is the radiation resistance plus the coil, conductor and ground "
    "losses, and only the last depends on the ground: the ground loss is the measurement less "
    "the antenna's own resistance (antenna-r in CSV and under \"ground-fit\" in JSON), and a "
    "measurement below that is an error. Measure at the base, at the antenna's resonance: "
    "--measured-freq tells where that is when it is not --freq, and the coil is then the one "
    "that resonates the antenna there.\n"
    "--measured-z R,X at --measured-freq takes an impedance read off the resonance: the coil is "
    "the one that gives the antenna that reactance there, and R less the antenna's own "
    "resistance there is the ground loss. With --measured-at rig it was read at the rig end of "
    "the feeder (the feeder options) and is carried back through the feeder to the feedpoint "
    "first; what was found there is shown (feed-r-found, feed-x-found) with the feeder's loss. "
    "Through a lossy mismatched feeder neither the SWR minimum nor the reactance's zero at the "
    "rig is the antenna's resonance: read R,X near it instead.";

// Texts as typed; an unset one means the option was not given, which run_ground uses to choose its
// path and to refuse a missing measurement.
struct GroundTexts {
  std::optional<std::string> measured_r, measured_freq;
  MeasuredAtTexts at;
  FeederTexts feeder;
};

// Neither measurement option can be declared as required, because either one will do; run_ground
// checks that once it knows which was given.
void add_ground_arguments(Arguments& arguments, GroundTexts& texts) {
  arguments.option("--measured-r",
                   "feedpoint resistance an antenna analyser shows at resonance, ohms (required "
                   "unless --measured-z is given)",
                   "OHMS", texts.measured_r);
  add_measured_freq_option(arguments,
                           "frequency at which the antenna resonates, MHz or kHz (default --freq), "
                           "or where --measured-z was read",
                           texts.measured_freq);
  add_measured_at_options(arguments, texts.at);
  add_feeder_options(arguments, texts.feeder);
}

std::string ground_footer() {
  return kGroundHelp;
}

// The key must be one the result table holds, as the row found is used at once.
double result(std::string_view key, const model::BuiltDesign& d) {
  return display::find_result(key)->value(d);
}

// Rows for both kinds of measurement. With a measured 40 ohms and 25 ohms of the antenna's own,
// the ground row shows 15. The first two rows are figures of their own and go to every form; the
// others repeat values of the design and are marked for the table alone. Without
// measured_off_design the measured resistance is the first row, and run_ground_from_impedance
// relies on that.
std::vector<Figure> ground_rows(const GroundFit& fit, bool measured_off_design) {
  const model::BuiltDesign& d = fit.held.design;
  std::vector<Figure> rows = {
      {"measured-r", "Measured feedpoint resistance", "ohms, at resonance", 2, fit.measured},
      {"antenna-r", "Antenna's own resistance", "ohms: radiation, coil and conductor loss", 2,
       fit.own},
      {"ground", "Ground loss resistance", "ohms, to match the measurement", 2, d.RG,
       Figure::Repeat::kTableOnly},
      {"efficiency", "Radiating efficiency", "percent", 2, result("efficiency", d),
       Figure::Repeat::kTableOnly},
      {"db", "Loss relative to 1/4-wave vertical", "dB when both above same ground", 2,
       result("db", d), Figure::Repeat::kTableOnly},
      {"qw-efficiency", "Efficiency of 1/4-wave vertical", "percent when both above same ground", 2,
       result("qw-efficiency", d), Figure::Repeat::kTableOnly},
  };
  if (measured_off_design) {
    // The frequency goes ahead of the resistance measured at it. It is read from the antenna as
    // evaluated at the measurement, not from the design, whose frequency differs.
    rows.insert(rows.begin(),
                {"measured-freq", "Measured resonance", "MHz", 4, fit.at_measurement.F});
  }
  return rows;
}

// ground --measured-z: the coil from the reactance, the ground loss from
// the resistance, at the feedpoint.
void run_ground_from_impedance(const ImpedanceMeasurement& m, const GroundTexts& texts,
                               const CommandLine& line, CommandOutput& output) {
  // parse_measurement does not see --measured-r, so the clash is caught here, before any fitting.
  if (texts.measured_r) throw base::Refusal("--measured-r and --measured-z exclude each other");
  // The reactance settles the coil and the resistance settles the ground loss. Naming kRG as
  // supplied lets require_all pass without --ground.
  GroundFit fit =
      fit_ground_off_resonance(require_all(line.given(), model::Input::kRG), m.feedpoint.real(),
                               m.f, m.feedpoint.imag(), line.build());
  std::vector<Figure> rows = measurement_rows(m);
  // False keeps the frequency row out, so that the row erased next is the measured resistance.
  std::vector<Figure> more = ground_rows(fit, false);
  more.erase(more.begin());  // the measured resistance: the rows above give it
  rows.insert(rows.end(), more.begin(), more.end());
  // A ground loss given is accepted but has no effect, so the user is told instead of being left
  // to think that it counted.
  if (line.gave(model::Input::kRG)) {
    output.note("--ground is not used: ground finds it from --measured-z");
  }
  // Only the notes are moved from; the design inside fit.held is still needed for the output
  // below.
  output.notes(std::move(fit.held.notes));
  output.write(figures_output(line.form(), rows, fit.held.design, "ground-fit"));
}

void run_ground(const GroundTexts& texts, const CommandLine& line, CommandOutput& output) {
  const Form form = line.form();
  // Stays empty without --measured-freq; fit_ground then takes the design frequency as the
  // resonance, and the table gets no frequency row.
  std::optional<double> measured_freq;
  if (texts.measured_freq) measured_freq = parse_measured_freq(*texts.measured_freq);
  // Parsed on both paths, so a faulty feeder option is refused even when the measurement makes no
  // use of the feeder.
  const std::optional<Feeder> feeder = parse_feeder(texts.feeder);
  const std::optional<ImpedanceMeasurement> m = parse_measurement(texts.at, measured_freq, feeder);
  if (const std::string note = unused_feeder_note(feeder, m); !note.empty()) output.note(note);
  if (m) {
    run_ground_from_impedance(*m, texts, line, output);
    return;
  }
  // Comes after the impedance path has returned, since --measured-r is needed only when there is
  // no impedance.
  if (!texts.measured_r) throw base::Refusal("--measured-r is required (or --measured-z R,X)");
  const double measured =
      parse_quantity(*texts.measured_r, display::Dimension::kOhms, "--measured-r");
  GroundFit fit = fit_ground(require_all(line.given(), model::Input::kRG), measured, measured_freq,
                             line.build());
  const std::vector<Figure> rows = ground_rows(fit, measured_freq.has_value());
  if (line.gave(model::Input::kRG)) {
    output.note("--ground is not used: ground finds it from --measured-r");
  }
  output.notes(std::move(fit.held.notes));
  output.write(figures_output(form, rows, fit.held.design, "ground-fit"));
}

CommandRun declare_ground(Arguments& arguments) {
  return with_arguments<GroundTexts>(arguments, add_ground_arguments, run_ground);
}

}  // namespace

// A const object at namespace scope is private to its source file by default; extern lets other
// files refer to the command.
extern const Command kGroundCommand = {
    "ground",
    "The ground loss resistance that makes the feedpoint resistance equal a measured one "
    "(--ground is not needed), and the efficiencies that follow",
    declare_ground, ground_footer};

}  // namespace cli
