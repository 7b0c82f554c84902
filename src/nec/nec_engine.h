// The seam between quendral-calc and a NEC-2 engine: a deck goes in, the
// text of the engine's output file comes out. The real engine is Debian's
// nec2c, run as a child process with an argument vector (never through a
// shell) on files in a private temporary folder that is removed on every
// way out; a fake beside it serves the unit tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/refusal.h"

namespace nec {

// An engine that is missing, fails or writes what cannot be read: one line,
// exit code 2.
class EngineError : public base::Refusal {
 public:
  using base::Refusal::Refusal;
};

// SIGINT, SIGTERM or SIGHUP arrived while the engine ran; the child has been
// ended. Deliberately not a std::exception: only the command that runs the
// engine catches it, once every temporary file is gone, and then ends the
// process by the same signal.
struct EngineInterrupted {
  int signal;
};

class NecEngine {
 public:
  virtual ~NecEngine() = default;
  // The engine's output for `deck`. Throws EngineError when the engine
  // cannot be run, ends with a non-zero status or writes no output, and
  // EngineInterrupted as above.
  virtual std::string run(const std::string& deck) = 0;
};

// How a user gets the engine.
inline constexpr std::string_view kNec2cPackageHint =
    "install the Debian package nec2c (apt-get install nec2c)";

// Whether `path` names a regular file this process may execute.
bool is_executable_file(const std::string& path);

// nec2c in the first directory of PATH that has it; none when no directory
// does.
std::optional<std::string> nec2c_on_path();

// While one lives, SIGINT, SIGTERM and SIGHUP (those not ignored when it was
// made) are remembered instead of ending the process, and interrupt a wait
// for the engine; its end restores the former handlers.
class SignalCatcher {
 public:
  SignalCatcher();
  ~SignalCatcher();
  SignalCatcher(const SignalCatcher&) = delete;
  SignalCatcher& operator=(const SignalCatcher&) = delete;
  // The signal that arrived, 0 for none.
  static int caught();
};

// nec2c at `path`, run as `path -i DECK -o OUTPUT` in the C locale, with
// stdin from /dev/null and its stdout and stderr in a log in the folder.
class Nec2cEngine final : public NecEngine {
 public:
  // Makes the private folder (mkdtemp under TMPDIR or /tmp); throws
  // EngineError when it cannot.
  explicit Nec2cEngine(std::string path);
  // Removes the folder and everything in it.
  ~Nec2cEngine() override;
  Nec2cEngine(const Nec2cEngine&) = delete;
  Nec2cEngine& operator=(const Nec2cEngine&) = delete;

  std::string run(const std::string& deck) override;

 private:
  std::string path_;
  std::string folder_;
};

// `text` with every control character written as \xNN, for messages.
std::string printable(const std::string& text);

}  // namespace nec
