// `check`: NEC-2's converged second opinion on the design, from nec2c run on
// decks in a private temporary folder, side by side with the model.
#include <cmath>
#include <csignal>

#include "base/refusal.h"
#include "cli/check_output.h"
#include "cli/commands.h"
#include "cli/held_design.h"
#include "nec/nec_engine.h"
#include "nec/nec_study.h"

namespace cli {
namespace {

std::string check_help() {
  return "Runs the NEC-2 engine nec2c (Debian package nec2c; found on PATH, or --nec2c PATH) on "
         "decks of the design over a perfect ground, the model's ground loss added in series.\n"
         "Tuned: the coil reactance that makes NEC-2 resonant at --freq (the coil's loss kept), "
         "the inductance and turns the model winds for it, the radiation resistance (NEC-2's "
         "feed resistance without coil and conductor loss), the feed resistance with them, the "
         "efficiency and dB against the quarter-wave vertical. Also the frequency where NEC-2 "
         "with the model's own coil is resonant.\n"
         "Converged: the segments are halved, the coil's span too, while NEC-2's rules allow, "
         "until the tuned reactance changes by less than " +
         base::note_text(nec::kConverged * 100) +
         " %. The coil is a lumped load on a span whose radius is graded from the lower "
         "conductor's to the upper's; the lower conductor's, the upper conductor's and the "
         "coil's own radius are reported beside it as part of NEC-2's uncertainty.\n"
         "--json and --csv give the same figures at full precision.";
}

struct CheckTexts {
  std::optional<std::string> nec2c;  // the engine's path; nec2c on PATH when empty
};

void add_check_arguments(Arguments& arguments, CheckTexts& texts) {
  arguments.option("--nec2c", "the NEC-2 engine to run (default: nec2c on PATH)", "PATH",
                   texts.nec2c);
}

// The engine to run: --nec2c when given, which must be an executable file,
// else nec2c on PATH.
std::string engine_path(const std::optional<std::string>& given) {
  if (given) {
    if (!nec::is_executable_file(*given)) {
      throw base::Refusal("--nec2c: '" + nec::printable(*given) +
                          "' is not an executable program; " + std::string(nec::kNec2cPackageHint));
    }
    return *given;
  }
  if (auto found = nec::nec2c_on_path()) return *found;
  throw base::Refusal("the NEC-2 engine nec2c is not on PATH: " +
                      std::string(nec::kNec2cPackageHint) + ", or give its path with --nec2c");
}

// Ends the process by `signal` as if it had not been caught.
[[noreturn]] void end_by(int signal) {
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  throw base::Refusal("interrupted");
}

void check(const CheckTexts& texts, const CommandLine& line, CommandOutput& output) {
  const Form form = line.form();
  HeldDesign held = line.design();
  const model::BuiltDesign& d = held.design;
  if (!(std::isgreater(d.L1, 0.0) && std::isgreater(d.L2, 0.0))) {
    throw base::Refusal(
        "no NEC-2 check for this design: the coil is as long as the antenna or longer");
  }
  const std::string path = engine_path(texts.nec2c);
  nec::NecStudy study;
  int interrupted = 0;
  {
    const nec::SignalCatcher catcher;
    try {
      nec::Nec2cEngine engine(path);
      study = nec::nec_study(engine, d);
    } catch (const nec::EngineInterrupted& e) {
      interrupted = e.signal;  // the engine's folder is gone once here
    }
  }
  if (interrupted != 0) end_by(interrupted);
  output.notes(std::move(held.notes));
  for (const auto& w : study.warnings) output.note("NEC-2 reports: " + w);
  if (std::isnan(study.tuned.reactance)) {
    output.note(
        "NEC-2 finds no resonance with coil reactances from 0.25 to 3 times "
        "the model's");
  }
  output.write(check_output(form, d, study, path));
}

// What check refuses is told as check's.
void run_check(const CheckTexts& texts, const CommandLine& line, CommandOutput& output) {
  try {
    check(texts, line, output);
  } catch (const base::Refusal& e) {
    throw base::Refusal("check: " + std::string(e.what()));
  }
}

CommandRun declare_check(Arguments& arguments) {
  return with_arguments<CheckTexts>(arguments, add_check_arguments, run_check);
}

}  // namespace

extern const Command kCheckCommand = {
    "check",
    "NEC-2's converged second opinion on the design, from nec2c, side by side with the model "
    "(see check --help)",
    declare_check, check_help};

}  // namespace cli
