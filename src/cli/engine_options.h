// The NEC-2 engine as the commands that run it take it (check, and build
// with --nec): the options --nec2c, --timeout and --jobs, and the converged
// study of a design run with them in a private folder, bounded in time and
// ended with quendral-calc on SIGINT, SIGTERM or SIGHUP.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "model/built_design.h"
#include "nec/nec_study.h"

namespace cli {

// The engine's options as typed; empty when not given.
struct EngineTexts {
  std::optional<std::string> nec2c;  // the engine's path; nec2c on PATH when empty
  std::optional<std::string> timeout;
  std::optional<std::string> jobs;
};

// Declares --nec2c, --timeout and --jobs; `command` names what ends with
// exit code 2 past the time-out in --timeout's help.
void add_engine_options(Arguments& arguments, EngineTexts& texts, std::string_view command);

// Whether any of the engine's options was given.
bool any_engine_option(const EngineTexts& texts);

struct EngineStudy {
  nec::NecStudy study;
  std::string engine;  // the engine's path as run
};

// NEC-2's study of calculated design `d` (nec::nec_study) with the engine
// `texts` names, all its runs within --timeout, side by side up to --jobs.
// Throws base::Refusal for a coil as long as the antenna, a wrong option, a
// missing engine or a time-out, nec::EngineError for the engine's faults;
// on SIGINT, SIGTERM or SIGHUP ends the engine with everything it started,
// removes its folder and ends the process by that signal.
EngineStudy run_engine_study(const EngineTexts& texts, const model::BuiltDesign& d);

}  // namespace cli
