// `check` against hostile fake engines (tests/support/fake_nec2c.h): one
// that hangs, one that ignores SIGTERM and one whose child hangs each end at
// --timeout with exit code 2, one line, the folder removed and every process
// they started gone; an engine's child never outlives check; output beyond
// the cap and figures no antenna has are engine faults; every quoted text on
// stderr is short and repeated warnings fold; and a signal sent at any
// moment, while the deck is written and the engine spawned included, ends
// check by that signal with nothing left behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <random>
#include <thread>

#include "tests/support/calc_args.h"
#include "tests/support/calc_process.h"
#include "tests/support/engine_signal.h"
#include "tests/support/fake_nec2c.h"

namespace testutil {
namespace {

using namespace std::chrono_literals;

// `text` with every "PIDS" replaced by `path`.
std::string with_pid_file(std::string text, const std::string& path) {
  for (std::size_t at; (at = text.find("PIDS")) != std::string::npos;) text.replace(at, 4, path);
  return text;
}

// Every pid listed in the file at `path`, one a line.
std::vector<int> pids_in(const std::string& path) {
  std::vector<int> pids;
  for (const std::string& line : lines_of(slurp(path))) {
    if (!line.empty()) pids.push_back(std::stoi(line));
  }
  return pids;
}

TEST(CalcCheckEngine, HostileEnginesEndAtTheTimeoutWithAllTheyStarted) {
  struct Case {
    const char* name;
    std::string body;  // PIDS: the file of pids
  };
  const Case cases[] = {
      {"hangs", "echo $$ >> PIDS\nexec sleep 30"},
      {"ignores TERM", "trap '' TERM\necho $$ >> PIDS\nwhile :; do sleep 0.05; done"},
      {"its child hangs", "sleep 1000 &\necho $! >> PIDS\necho $$ >> PIDS\nwait"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir bin, tmp;
    const std::string pids = bin.path() + "/pids";
    const std::string engine = bin.script("engine", with_pid_file(c.body, pids));
    const auto start = std::chrono::steady_clock::now();
    const CalcRun run =
        run_calc(with_command("check", worked_args({"--nec2c", engine, "--timeout", "0.3"})),
                 {"TMPDIR=" + tmp.path()});
    const double took = seconds_since(start);
    expect_usage_error(run, "did not end within 0.3 s and was stopped (--timeout allows longer)");
    EXPECT_GE(took, 0.3);
    EXPECT_LT(took, 2.0);
    EXPECT_TRUE(tmp.empty());
    const std::vector<int> started = pids_in(pids);
    EXPECT_FALSE(started.empty());
    for (int pid : started) EXPECT_TRUE(process_gone(pid)) << pid;
  }
}

TEST(CalcCheckEngine, NoChildOfAnEngineOutlivesCheck) {
  const TempDir bin, tmp;
  const std::string pids = bin.path() + "/pids";
  const std::string engine = bin.script(
      "engine", fake_nec2c_body({}, "sleep 1000 > /dev/null 2>&1 &\necho $! >> " + pids));
  const CalcRun run = run_calc(with_command("check", worked_args({"--nec2c", engine, "--json"})),
                               {"TMPDIR=" + tmp.path()});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  const std::vector<int> children = pids_in(pids);
  const nlohmann::json doc = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_TRUE(doc.is_object());
  EXPECT_GE(children.size(), doc["check"]["engine-runs"].get<std::size_t>());  // one a run
  for (int pid : children) EXPECT_TRUE(process_gone(pid)) << pid;
  EXPECT_TRUE(tmp.empty());
}

TEST(CalcCheckEngine, OutputBeyondTheCapIsAnEngineFault) {
  const TempDir bin, tmp;
  const std::string flood = bin.script(
      "flood", fake_nec2c_body({}, "", "head -c 17000000 /dev/zero | tr '\\0' x >> \"$4\""));
  const std::string sound = bin.script("sound", fake_nec2c_body());
  // Runs side by side as on a large machine. Freed memory is not held back
  // by an address sanitizer's quarantine, and the peak of a sound run is
  // what the process takes anyway (under a sanitizer, the spawning test's
  // own memory is in it too), so the difference is what reading holds.
  const auto check = [&](const std::string& engine) {
    return run_calc(with_command("check", worked_args({"--nec2c", engine, "--jobs", "16"})),
                    {"TMPDIR=" + tmp.path(),
                     "ASAN_OPTIONS=quarantine_size_mb=0:thread_local_quarantine_size_kb=0"});
  };
  const CalcRun flooded = check(flood);
  expect_usage_error(flooded, "wrote more than 16 MB of output");
  const CalcRun fine = check(sound);
  EXPECT_EQ(fine.exit_code, 0) << fine.err;
  EXPECT_LT(flooded.max_rss_kb - fine.max_rss_kb, 32 * 1024)
      << fine.max_rss_kb << " kB against " << flooded.max_rss_kb << " kB";
  EXPECT_TRUE(tmp.empty());
}

TEST(CalcCheckEngine, FiguresNoAntennaHasAreAnEngineFault) {
  struct Case {
    const char* name;
    FakeAntenna antenna;
    const char* message;
  };
  FakeAntenna negative, above_all, left, huge, nan;
  negative.radiation_r = -3;
  // 20 ohm radiating of 8 ohm fed, 18 with the ground loss: 111 %.
  above_all.radiation_r = 20;
  above_all.loss_factor = 0;
  above_all.loss_offset = -12;
  left.jump = 126;
  huge.feed_r_text = "1" + std::string(300, '0');
  nan.feed_r_text = "nan";
  const Case cases[] = {
      {"a negative radiation resistance", negative, "a radiation resistance of -3 ohm"},
      {"an efficiency above 100 %", above_all,
       "a radiation resistance of 20 ohm, more than the feed resistance with the losses, 8 ohm"},
      {"126 ohm left when tuned", left, "the tuned antenna is left with -126"},
      {"a 301-digit resistance", huge, "is beyond any antenna's"},
      {"nan", nan, "feed resistance 'nan' is not a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir bin, tmp;
    const std::string engine = bin.script("engine", fake_nec2c_body(c.antenna));
    const CalcRun run =
        run_calc(with_command("check", worked_args({"--nec2c", engine})), {"TMPDIR=" + tmp.path()});
    expect_usage_error(run, c.message);
    EXPECT_LT(run.err.size(), 300u) << run.err;
    EXPECT_TRUE(tmp.empty());
  }
}

TEST(CalcCheckEngine, QuotedTextOnStderrIsShort) {
  const TempDir bin, tmp;
  struct Case {
    const char* name;
    Args extra;
    int exit_code;
    const char* message;
  };
  const std::string long_line = "head -c 1000000 /dev/zero | tr '\\0' e";
  const Case cases[] = {
      {"a 130 kB --nec2c",
       {"--nec2c", "/" + std::string(130'000, 'p')},
       2,
       "is not an executable program"},
      {"a 1 MB error line",
       {"--nec2c", bin.script("fails", long_line + " >&2\nexit 3")},
       2,
       "failed (exit status 3): eeee"},
      {"a 1 MB note",
       {"--nec2c", bin.script("notes", fake_nec2c_body({}, "",
                                                       "{ printf ' NOTE '; " + long_line +
                                                           "; echo; } >> \"$4\""))},
       0,
       "times): NOTE eeee"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CalcRun run =
        run_calc(with_command("check", worked_args(c.extra)), {"TMPDIR=" + tmp.path()});
    EXPECT_EQ(run.exit_code, c.exit_code);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err.substr(0, 300);
    EXPECT_LT(run.err.size(), 300u);
    EXPECT_EQ(lines_of(run.err).size(), 1u);
  }
}

TEST(CalcCheckEngine, RepeatedAndManyWarningsFold) {
  const TempDir bin, tmp;
  // Each run: one WARNING line twice, then 14807 distinct ones.
  const std::string engine =
      bin.script("engine", fake_nec2c_body({}, "",
                                           "{ echo ' WARNING: SEGMENT TOO SHORT'; "
                                           "echo ' WARNING: SEGMENT TOO SHORT'; "
                                           "seq 1 14807 | sed 's/^/ WARNING /'; } >> \"$4\""));
  const CalcRun run = run_calc(with_command("check", worked_args({"--nec2c", engine, "--json"})),
                               {"TMPDIR=" + tmp.path()});
  ASSERT_EQ(run.exit_code, 0) << run.err.substr(0, 300);
  const std::vector<std::string> lines = lines_of(run.err);
  const nlohmann::json doc = nlohmann::json::parse(run.out, nullptr, false);
  const int runs = doc["check"]["engine-runs"].get<int>();
  // Four kinds told one by one, the rest in one line: 63 kinds kept of
  // the first run, of which 60 are folded, and every other line.
  ASSERT_EQ(lines.size(), 5u) << run.err;
  EXPECT_EQ(lines[0],
            "NEC-2 reports (" + std::to_string(2 * runs) + " times): WARNING: SEGMENT TOO SHORT");
  EXPECT_EQ(lines[1], "NEC-2 reports (" + std::to_string(runs) + " times): WARNING 1");
  const long other_lines = static_cast<long>(runs) * (14807 - 3);
  EXPECT_EQ(lines[4],
            "NEC-2 reports " + std::to_string(other_lines) + " more lines of other kinds");
  EXPECT_EQ(doc["check"]["warnings"].size(), 5u);
}

TEST(CalcCheckEngine, TimeoutAndJobsAreChecked) {
  struct Case {
    Args extra;
    const char* message;
  };
  const Case cases[] = {
      {{"--timeout", "0"}, "--timeout: '0' is not a time from 0.01 to 86400 seconds"},
      {{"--timeout", "1e9"}, "--timeout: '1e9' is not a time from 0.01 to 86400 seconds"},
      {{"--timeout", "1min"}, "--timeout: '1min'"},
      {{"--jobs", "0"}, "--jobs: '0' is not a whole number from 1 to 256"},
      {{"--jobs", "2.5"}, "--jobs: '2.5' is not a whole number from 1 to 256"},
      {{"--jobs", "99999999999"}, "--jobs: '99999999999' is not a whole number from 1 to 256"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    expect_usage_error(run_calc(with_command("check", worked_args(c.extra))), c.message);
  }
}

// An engine that answers a few runs and hangs at a later one; the signal
// comes at a random moment from the start of quendral-calc to well into the
// hang, so that it lands in every phase: before the signals are watched,
// while a deck is written, while an engine is spawned or waited for.
TEST(CalcCheckEngine, ASignalAtAnyMomentEndsCheckByIt) {
  constexpr int kTries = 50;
  std::mt19937 random(22);
  std::uniform_int_distribution<int> delay_us(0, 15'000), hang_at(1, 4);
  const int signals[] = {SIGTERM, SIGINT, SIGHUP};
  for (int i = 0; i < kTries; ++i) {
    const int sig = signals[i % 3], hang = hang_at(random), delay = delay_us(random);
    SCOPED_TRACE("try " + std::to_string(i) + ": signal " + std::to_string(sig) + " after " +
                 std::to_string(delay) + " us, the engine hangs at run " + std::to_string(hang));
    const TempDir bin, tmp;
    const std::string pids = bin.path() + "/pids", count = bin.path() + "/count";
    // Each run appends a line and counts the lines: runs side by side never
    // read a count another is rewriting, so from run `hang` on every run
    // hangs, and check cannot end before the signal.
    const std::string engine = bin.script(
        "engine", fake_nec2c_body({}, "echo . >> " + count + "\nn=$(wc -l < " + count +
                                          ")\necho $$ >> " + pids + "\nif [ $n -ge " +
                                          std::to_string(hang) + " ]; then exec sleep 30; fi"));
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid =
        start_calc(with_command("check", worked_args({"--nec2c", engine, "--timeout", "20"})),
                   {"TMPDIR=" + tmp.path()});
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(delay));
    kill(pid, sig);
    const int status = wait_for(pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
    EXPECT_LT(seconds_since(start), 3.0);
    EXPECT_TRUE(tmp.empty());
    for (int p : pids_in(pids)) EXPECT_TRUE(process_gone(p)) << p;
  }
}

TEST(CalcCheckEngine, ASignalEndsAnEngineThatIgnoresTerm) {
  const TempDir bin, tmp;
  const std::string pids = bin.path() + "/pids";
  const std::string engine = bin.script("engine", "trap '' TERM\nsleep 1000 &\necho $! >> " + pids +
                                                      "\necho $$ >> " + pids + "\nwait");
  const pid_t pid =
      start_calc(with_command("check", worked_args({"--nec2c", engine})), {"TMPDIR=" + tmp.path()});
  ASSERT_GT(pid, 0);
  for (int i = 0; i < 500 && pids_in(pids).size() < 2; ++i) std::this_thread::sleep_for(10ms);
  ASSERT_GE(pids_in(pids).size(), 2u);  // an engine and its child, of each run started
  const auto start = std::chrono::steady_clock::now();
  kill(pid, SIGTERM);
  const int status = wait_for(pid);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  EXPECT_LT(seconds_since(start), 2.0);
  EXPECT_TRUE(tmp.empty());
  for (int p : pids_in(pids)) EXPECT_TRUE(process_gone(p)) << p;
}

}  // namespace
}  // namespace testutil
