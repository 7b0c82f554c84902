// `check`: NEC-2's converged second opinion on the design, from nec2c run on
// decks in a private temporary folder, side by side with the model. The
// engine's runs are bounded in time, run side by side up to --jobs, and end
// with quendral-calc on SIGINT, SIGTERM or SIGHUP.
#include <cmath>

#include "base/number_text.h"
#include "base/refusal.h"
#include "cli/check_output.h"
#include "cli/commands.h"
#include "cli/engine_options.h"
#include "cli/held_design.h"
#include "nec/nec_study.h"

namespace cli {
namespace {

// Runs a NEC-2 study of the design given on the command line and writes it beside the model's
// figures. The command's entry binds the options and the help text to run_check, which calls check
// and marks its refusals. check takes the design, lets the study run to its end, passes on the
// notes and then writes the output in the form asked for. The help text takes its step and limit
// from the study's own constants, so it follows when they change.
std::string check_help() {
  return "Runs the NEC-2 engine nec2c (Debian package nec2c; found on PATH, or --nec2c PATH) on "
         "decks of the design over a perfect ground, the model's ground loss added in series.\n"
         "Tuned: the coil reactance that makes NEC-2 resonant at --freq (the coil's loss kept), "
         "the inductance and turns the model winds for it, the radiation resistance (NEC-2's "
         "feed resistance without coil and conductor loss), the feed resistance with them, the "
         "efficiency and dB against the quarter-wave vertical, the antenna's Q (from NEC-2's feed "
         "impedance at " +
         base::note_text(nec::kQStep * 100) +
         " % either side of --freq, the coil's load at each) and the 2:1 bandwidth it gives, "
         "matched at --freq. Also the frequency where NEC-2 with the model's own coil is "
         "resonant.\n"
         "Converged: the segments are halved, the coil's span too, while NEC-2's rules allow, "
         "until the tuned reactance changes by less than " +
         base::note_text(nec::kConverged * 100) +
         " %. The coil is a lumped load on a span whose radius is graded from the lower "
         "conductor's to the upper's; the lower conductor's, the upper conductor's and the "
         "coil's own radius are each tuned and reported beside it as part of NEC-2's "
         "uncertainty, with the spread of the coil reactance, the radiation resistance and the "
         "bandwidth between them, and a verdict: which figures to trust, and how to wind the "
         "coil.\n"
         "--json and --csv give the same figures at full precision.\n"
         "An engine that fails, writes more than any listing, gives figures no antenna has, or "
         "is still running after --timeout seconds (all runs together) is stopped with "
         "everything it started, and check ends with exit code 2.";
}

void check(const EngineTexts& texts, const CommandLine& line, CommandOutput& output) {
  const Form form = line.form();
  HeldDesign held = line.design();
  // This refers into `held`, which therefore has to live to the end of the function. Moving the
  // notes out further down leaves the design itself untouched.
  const model::BuiltDesign& d = held.design;
  const EngineStudy run = run_engine_study(texts, d);
  const nec::NecStudy& study = run.study;
  const std::string& path = run.engine;
  output.notes(std::move(held.notes));
  output.notes(warning_notes(study.warnings));
  // A NaN reactance is how the study says that no coil tuned the antenna. That is a note and not a
  // refusal: the output is still written, with a verdict that says there is none.
  if (std::isnan(study.tuned.reactance)) {
    output.note(
        "NEC-2 finds no resonance with coil reactances from 0.25 to 3 times "
        "the model's");
  }
  output.write(check_output(form, d, study, path));
}

// What check refuses is told as check's.
void run_check(const EngineTexts& texts, const CommandLine& line, CommandOutput& output) {
  try {
    check(texts, line, output);
  } catch (const base::Refusal& e) {
    // The refusal is rebuilt with the command's name in front of its whole message. Other
    // exceptions pass through unchanged.
    throw base::Refusal("check: " + std::string(e.what()));
  }
}

CommandRun declare_check(Arguments& arguments) {
  // run_check is handed over here, not check, since calling check directly would lose the prefix
  // on refusals.
  return with_arguments<EngineTexts>(
      arguments, [](Arguments& a, EngineTexts& t) { add_engine_options(a, t, "check"); },
      run_check);
}

}  // namespace

// A const object at namespace scope is private to its source file by default; extern lets the rest
// of the program refer to this one.
extern const Command kCheckCommand = {
    "check",
    "NEC-2's converged second opinion on the design, from nec2c, side by side with the model, "
    "and what of the model to trust",
    declare_check, check_help};

}  // namespace cli
