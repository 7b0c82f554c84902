// The seam between quendral-calc and a NEC-2 engine: a deck goes in, the
// text of the engine's output file comes out. The real engine is Debian's
// nec2c, run as a child process with an argument vector (never through a
// shell), in a private temporary folder on files with short names, within
// a time limit and a cap on what it writes; a signal to end quendral-calc
// ends it too. A fake beside it serves the unit tests.
#pragma once

#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/refusal.h"
#include "nec/nec_child.h"

namespace nec {

// An engine that is missing, fails, runs too long or writes what cannot be
// read or no antenna gives: one line, exit code 2.
class EngineError : public base::Refusal {
 public:
  using base::Refusal::Refusal;
};

// The time limit passed; the engine has been ended.
class EngineTimedOut : public EngineError {
 public:
  using EngineError::EngineError;
};

// SIGINT, SIGTERM or SIGHUP arrived while the engine was used; every run
// has been ended. Deliberately not a std::exception: only the command that
// runs the engine catches it, once every temporary file is gone, and then
// ends the process by the same signal.
struct EngineInterrupted {
  int signal;
};

class NecEngine {
 public:
  virtual ~NecEngine() = default;
  // The engine's output for `deck`. Several threads may call it at once.
  // Throws EngineError when the engine cannot be run, ends with a non-zero
  // status, runs past its time or writes no output or too much, and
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
// made) are blocked in the thread that made it and in every thread it starts
// after, so none is lost or acted on by default: one that arrives is kept
// pending until take() takes it, whatever the program was doing. Make it
// before any other thread starts. Its end restores the former signal mask,
// which delivers a signal that came and was not taken.
class SignalWatch {
 public:
  SignalWatch();
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;
  // Readable while a watched signal is pending; -1 when there is none to
  // poll (then take() must be asked now and then).
  int fd() const { return fd_; }
  // The first watched signal taken, taking those pending without waiting;
  // 0 for none. Any thread may ask.
  int take();
  // The signal mask the program had, for the processes it starts.
  const sigset_t& former_mask() const { return former_; }

 private:
  sigset_t watched_{};
  sigset_t former_{};
  int fd_ = -1;
  std::atomic<int> taken_{0};
};

// What the whole of an engine's work may take.
struct EngineLimits {
  // Seconds for all the runs of one engine together, from its making.
  std::chrono::milliseconds time = std::chrono::seconds(60);
  // Between SIGTERM and SIGKILL to a run that is ended.
  std::chrono::milliseconds grace = std::chrono::milliseconds(300);
  // Bytes of an output file read at most: 100 times the largest listing
  // of any deck check writes (164 kB, 16 cases on 68 segments).
  std::size_t output_bytes = std::size_t{16} << 20;
};

// nec2c at `path`, run as `path -i dNN.nec -o oNN.txt` in its private
// folder, in the C locale, with stdin from /dev/null and its stdout and
// stderr in a log beside those.
class Nec2cEngine final : public NecEngine {
 public:
  // Makes the private folder (mkdtemp under TMPDIR or /tmp); throws
  // EngineError when it cannot. The time limit starts now. With `signals`
  // a run ends as soon as it takes a signal.
  explicit Nec2cEngine(std::string path, const EngineLimits& limits = {},
                       SignalWatch* signals = nullptr);
  // Removes the folder and everything in it.
  ~Nec2cEngine() override;
  Nec2cEngine(const Nec2cEngine&) = delete;
  Nec2cEngine& operator=(const Nec2cEngine&) = delete;

  std::string run(const std::string& deck) override;
  // The runs started so far.
  int runs() const { return runs_; }
  const std::string& folder() const { return folder_; }

 private:
  // Why the runs are to end: 0 for no reason, a signal, or kTimeUp.
  static constexpr int kTimeUp = -1;
  void release();
  int stop_reason();
  void set_stop(int reason);
  [[noreturn]] void throw_stop(int reason) const;
  std::string run_in_folder(const std::string& deck, int number);

  std::string shown_;    // the path as given, an excerpt for messages
  std::string program_;  // the path made absolute
  EngineLimits limits_;
  SignalWatch* signals_;
  Clock::time_point deadline_;
  std::vector<std::string> env_;
  std::string folder_;
  int dir_fd_ = -1;
  int wake_fd_ = -1;  // an eventfd written once when the runs are to end
  std::atomic<int> runs_{0};
  std::atomic<int> stop_{0};
};

}  // namespace nec
