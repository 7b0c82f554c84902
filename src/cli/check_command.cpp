// `check`: NEC-2's converged second opinion on the design, from nec2c run on
// decks in a private temporary folder, side by side with the model. The
// engine's runs are bounded in time, run side by side up to --jobs, and end
// with quendral-calc on SIGINT, SIGTERM or SIGHUP.
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>

#include "base/cores.h"
#include "base/number_text.h"
#include "base/refusal.h"
#include "cli/check_output.h"
#include "cli/commands.h"
#include "cli/held_design.h"
#include "cli/quantity.h"
#include "nec/nec_engine.h"
#include "nec/nec_pool.h"
#include "nec/nec_study.h"

namespace cli {
namespace {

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

// Limits of --timeout, seconds.
constexpr double kMinTimeout = 0.01;
constexpr double kMaxTimeout = 86400;
// Limit of --jobs.
constexpr int kMaxJobs = 256;

struct CheckTexts {
  std::optional<std::string> nec2c;  // the engine's path; nec2c on PATH when empty
  std::optional<std::string> timeout;
  std::optional<std::string> jobs;
};

void add_check_arguments(Arguments& arguments, CheckTexts& texts) {
  arguments.option("--nec2c", "the NEC-2 engine to run (default: nec2c on PATH)", "PATH",
                   texts.nec2c);
  arguments.option(
      "--timeout",
      "seconds all NEC-2 runs together may take, from " + base::note_text(kMinTimeout) + " to " +
          base::note_text(kMaxTimeout) + " (default " +
          base::note_text(std::chrono::duration<double>(nec::EngineLimits{}.time).count()) +
          "); past it check ends with exit code 2",
      "SECONDS", texts.timeout);
  arguments.option("--jobs",
                   "NEC-2 runs side by side at most, from 1 to " + std::to_string(kMaxJobs) +
                       " (default: the processors this process may use); the report is the same",
                   "N", texts.jobs);
}

std::chrono::milliseconds parse_timeout(const std::string& text) {
  const double seconds = parse_quantity(text, display::Dimension::kOhms, "--timeout");
  if (!(seconds >= kMinTimeout && seconds <= kMaxTimeout)) {
    throw base::Refusal("--timeout", text,
                        "is not a time from " + base::note_text(kMinTimeout) + " to " +
                            base::note_text(kMaxTimeout) + " seconds");
  }
  return std::chrono::milliseconds(static_cast<long long>(std::llround(seconds * 1000)));
}

int parse_jobs(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  const bool digits = !text.empty() && text[0] >= '0' && text[0] <= '9';
  if (!digits || ptr != end || ec != std::errc() || value < 1 || value > kMaxJobs) {
    throw base::Refusal("--jobs", text,
                        "is not a whole number from 1 to " + std::to_string(kMaxJobs));
  }
  return value;
}

// The engine to run: --nec2c when given, which must be an executable file,
// else nec2c on PATH.
std::string engine_path(const std::optional<std::string>& given) {
  if (given) {
    if (!nec::is_executable_file(*given)) {
      throw base::Refusal("--nec2c", *given,
                          "is not an executable program; " + std::string(nec::kNec2cPackageHint));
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
  nec::EngineLimits limits;
  if (texts.timeout) limits.time = parse_timeout(*texts.timeout);
  const int jobs = texts.jobs ? parse_jobs(*texts.jobs) : base::usable_cores();
  const std::string path = engine_path(texts.nec2c);
  nec::NecStudy study;
  int interrupted = 0;
  {
    nec::SignalWatch signals;  // before the engine's first run and the pool's threads
    try {
      nec::Nec2cEngine engine(path, limits, &signals);
      study = nec::nec_study(engine, d, jobs);
    } catch (const nec::EngineInterrupted& e) {
      interrupted = e.signal;  // the engine's folder is gone once here
    } catch (const nec::EngineTimedOut& e) {
      throw base::Refusal(std::string(e.what()) + " (--timeout allows longer)");
    }
  }
  if (interrupted != 0) end_by(interrupted);
  output.notes(std::move(held.notes));
  output.notes(warning_notes(study.warnings));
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
