// The options are parsed before the engine is looked for, and the engine
// before its first run; the signals are watched from before the first run
// and the pool's threads, and acted on once the engine's folder is gone.
#include "cli/engine_options.h"

#include <chrono>
#include <cmath>
#include <csignal>

#include "base/cores.h"
#include "base/number_text.h"
#include "base/refusal.h"
#include "cli/option_values.h"
#include "cli/quantity.h"
#include "nec/nec_engine.h"

namespace cli {
namespace {

// Limits of --timeout, seconds.
constexpr double kMinTimeout = 0.01;
constexpr double kMaxTimeout = 86400;
// Limit of --jobs.
constexpr int kMaxJobs = 256;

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
  const auto jobs = whole_in_range(text, 1, kMaxJobs);
  if (!jobs) {
    throw base::Refusal("--jobs", text,
                        "is not a whole number from 1 to " + std::to_string(kMaxJobs));
  }
  return *jobs;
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

}  // namespace

void add_engine_options(Arguments& arguments, EngineTexts& texts, std::string_view command) {
  arguments.option("--nec2c", "the NEC-2 engine to run (default: nec2c on PATH)", "PATH",
                   texts.nec2c);
  arguments.option(
      "--timeout",
      "seconds all NEC-2 runs together may take, from " + base::note_text(kMinTimeout) + " to " +
          base::note_text(kMaxTimeout) + " (default " +
          base::note_text(std::chrono::duration<double>(nec::EngineLimits{}.time).count()) +
          "); past it " + std::string(command) + " ends with exit code 2",
      "SECONDS", texts.timeout);
  arguments.option("--jobs",
                   "NEC-2 runs side by side at most, from 1 to " + std::to_string(kMaxJobs) +
                       " (default: the processors this process may use); the report is the same",
                   "N", texts.jobs);
}

bool any_engine_option(const EngineTexts& texts) {
  return texts.nec2c || texts.timeout || texts.jobs;
}

EngineStudy run_engine_study(const EngineTexts& texts, const model::BuiltDesign& d) {
  if (!(std::isgreater(d.L1, 0.0) && std::isgreater(d.L2, 0.0))) {
    throw base::Refusal(
        "no NEC-2 check for this design: the coil is as long as the antenna or longer");
  }
  nec::EngineLimits limits;
  if (texts.timeout) limits.time = parse_timeout(*texts.timeout);
  const int jobs = texts.jobs ? parse_jobs(*texts.jobs) : base::usable_cores();
  EngineStudy out;
  out.engine = engine_path(texts.nec2c);
  int interrupted = 0;
  {
    nec::SignalWatch signals;  // before the engine's first run and the pool's threads
    try {
      nec::Nec2cEngine engine(out.engine, limits, &signals);
      out.study = nec::nec_study(engine, d, jobs);
    } catch (const nec::EngineInterrupted& e) {
      interrupted = e.signal;  // the engine's folder is gone once here
    } catch (const nec::EngineTimedOut& e) {
      throw base::Refusal(std::string(e.what()) + " (--timeout allows longer)");
    }
  }
  if (interrupted != 0) end_by(interrupted);
  return out;
}

}  // namespace cli
