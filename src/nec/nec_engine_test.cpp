// The engine with fake engines, shell scripts written for each test: it runs
// in its private folder on short relative names whatever TMPDIR is, and
// leaves nothing there; it ends an engine that hangs, one that ignores
// SIGTERM and one whose child hangs, each with every process it started, at
// the time limit, and one run that meets the limit ends the runs beside it;
// it leaves no child of an engine that ended; it refuses an output larger
// than its cap (exactly), a FIFO for an output, and quotes an excerpt of a
// failing engine's first line; runs from many threads at once keep to their
// own files; a signal taken before or during a run ends it.
#include "nec/nec_engine.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "tests/support/calc_process.h"
#include "tests/support/fake_nec2c.h"

namespace nec {
namespace {

using namespace std::chrono_literals;
using testutil::seconds_since;
using testutil::TempDir;
namespace fs = std::filesystem;

// TMPDIR set to `value` while one lives.
class TmpdirSet {
 public:
  explicit TmpdirSet(const std::string& value) {
    const char* old = std::getenv("TMPDIR");
    if (old != nullptr) old_ = old;
    had_ = old != nullptr;
    setenv("TMPDIR", value.c_str(), 1);
  }
  ~TmpdirSet() {
    if (had_) {
      setenv("TMPDIR", old_.c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }
  TmpdirSet(const TmpdirSet&) = delete;
  TmpdirSet& operator=(const TmpdirSet&) = delete;

 private:
  std::string old_;
  bool had_ = false;
};

// A folder path of about 200 characters under `dir`, made.
std::string long_folder(const std::string& dir) {
  std::string path = dir;
  while (path.size() < 200) path += "/" + std::string(40, 'd');
  fs::create_directories(path);
  return path;
}

EngineLimits quick(std::chrono::milliseconds time = 300ms) {
  EngineLimits limits;
  limits.time = time;
  limits.grace = 100ms;
  return limits;
}

TEST(EngineRun, RunsInItsFolderOnShortNamesUnderALongTmpdir) {
  const TempDir bin, tmp;
  const std::string tmpdir = long_folder(tmp.path());
  const TmpdirSet set(tmpdir);
  const std::string fake =
      bin.script("fake", "{ pwd -P; echo \"$1 $2 $3 $4\"; cat \"$2\"; } > \"$4\"");
  std::string folder;
  {
    Nec2cEngine engine(fake, quick());
    folder = engine.folder();
    EXPECT_EQ(folder.rfind(tmpdir + "/", 0), 0u);
    for (int run = 1; run <= 2; ++run) {
      const std::vector<std::string> lines = testutil::lines_of(engine.run("CE\nEN\n"));
      ASSERT_EQ(lines.size(), 4u);
      EXPECT_TRUE(fs::equivalent(lines[0], folder));
      const std::string n = std::to_string(run);
      EXPECT_EQ(lines[1], "-i d" + n + ".nec -o o" + n + ".txt");
      EXPECT_EQ(lines[2], "CE");
      EXPECT_TRUE(fs::is_empty(folder));  // each run's files go with it
    }
  }
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_TRUE(fs::is_empty(tmpdir));
}

TEST(EngineRun, RealNec2cUnderALongTmpdir) {
  const std::string nec2c = testutil::find_in_path("nec2c");
  if (nec2c.empty()) GTEST_SKIP() << "nec2c not installed";
  const TempDir tmp;
  const TmpdirSet set(long_folder(tmp.path()));
  Nec2cEngine engine(nec2c, quick(20s));
  const std::string deck =
      "CE\nGW 1 9 0 0 0 0 0 10 0.01\nGE 1\nGN 1\nEX 0 1 1 0 1 0\nFR 0 1 0 0 7 0\nXQ\nEN\n";
  EXPECT_NE(engine.run(deck).find("ANTENNA INPUT PARAMETERS"), std::string::npos);
}

// Fakes that do not end by themselves; each writes its pid (and its
// child's) where the test reads them.
struct Stubborn {
  const char* name;
  std::string body;   // with PIDS for the file of pids
  bool ignores_term;  // the run then takes the grace before SIGKILL
};

TEST(EngineRun, TheTimeLimitEndsAnEngineWithAllItStarted) {
  const Stubborn cases[] = {
      {"hangs", "echo $$ > PIDS\nexec sleep 30", false},
      {"ignores TERM", "trap '' TERM\necho $$ > PIDS\nwhile :; do sleep 0.05; done", true},
      {"its child hangs", "sleep 1000 &\necho $! > PIDS.child\necho $$ > PIDS\nwait", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir bin;
    std::string body = c.body;
    for (std::size_t at; (at = body.find("PIDS")) != std::string::npos;) {
      body.replace(at, 4, bin.path() + "/pid");
    }
    const std::string fake = bin.script("fake", body);
    const auto start = std::chrono::steady_clock::now();
    std::string folder;
    {
      Nec2cEngine engine(fake, quick());
      folder = engine.folder();
      EXPECT_THROW(engine.run("CE\nEN\n"), EngineTimedOut);
      // The limit is for all runs together: the next stops at once.
      EXPECT_THROW(engine.run("CE\nEN\n"), EngineTimedOut);
      EXPECT_EQ(engine.runs(), 1);
    }
    const double took = seconds_since(start);
    EXPECT_GE(took, 0.3);
    EXPECT_LT(took, c.ignores_term ? 1.5 : 1.2);
    EXPECT_FALSE(fs::exists(folder));
    const int pid = testutil::number_in(bin.path() + "/pid");
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(testutil::process_gone(pid));
    if (const int child = testutil::number_in(bin.path() + "/pid.child"); child > 0) {
      EXPECT_TRUE(testutil::process_gone(child));
    }
  }
}

TEST(EngineRun, OneRunAtTheLimitEndsTheRunsBesideIt) {
  const TempDir bin;
  const std::string fake = bin.script("fake", "exec sleep 30");
  Nec2cEngine engine(fake, quick());
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> threads;
  std::atomic<int> timed_out{0};
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&] {
      try {
        engine.run("CE\nEN\n");
      } catch (const EngineTimedOut&) {
        ++timed_out;
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(timed_out, 4);
  EXPECT_LT(seconds_since(start), 1.2);
}

TEST(EngineRun, NoChildOfAnEngineOutlivesItsRun) {
  const TempDir bin;
  const std::string fake = bin.script("fake", "sleep 1000 > /dev/null 2>&1 &\necho $! > '" +
                                                  bin.path() + "/child'\necho answer > \"$4\"");
  Nec2cEngine engine(fake, quick(5s));
  EXPECT_EQ(engine.run("CE\nEN\n"), "answer\n");
  const int child = testutil::number_in(bin.path() + "/child");
  ASSERT_GT(child, 0);
  EXPECT_TRUE(testutil::process_gone(child));
}

TEST(EngineRun, OutputsThatAreNoListingAreRefused) {
  const TempDir bin;
  struct Case {
    const char* name;
    std::string body;
    const char* message;  // empty for an output taken
  };
  const Case cases[] = {
      {"at the cap", "head -c 1000 /dev/zero | tr '\\0' x > \"$4\"", ""},
      {"a byte over the cap", "head -c 1001 /dev/zero | tr '\\0' x > \"$4\"",
       "wrote more than 1000 bytes of output"},
      {"a FIFO", "mkfifo \"$4\"", "wrote no output"},
      {"a link to an endless file", "ln -s /dev/zero \"$4\"", "wrote no output"},
      {"a long error line", "head -c 1000000 /dev/zero | tr '\\0' e >&2\nexit 3",
       "failed (exit status 3): eeee"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EngineLimits limits = quick(5s);
    limits.output_bytes = 1000;
    Nec2cEngine engine(bin.script("fake", c.body), limits);
    if (*c.message == '\0') {
      EXPECT_EQ(engine.run("CE\nEN\n"), std::string(1000, 'x'));
      continue;
    }
    try {
      engine.run("CE\nEN\n");
      ADD_FAILURE() << "taken";
    } catch (const EngineError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_LT(std::string(e.what()).size(), 400u);
    }
  }
}

TEST(EngineRun, RunsFromManyThreadsKeepToTheirFiles) {
  const TempDir bin;
  const std::string fake = bin.script("fake", "sleep 0.01\ncat \"$2\" > \"$4\"");
  Nec2cEngine engine(fake, quick(20s));
  std::vector<std::thread> threads;
  std::vector<std::string> answers(16);
  for (std::size_t i = 0; i < answers.size(); ++i) {
    threads.emplace_back([&, i] { answers[i] = engine.run("CM " + std::to_string(i) + "\n"); });
  }
  for (auto& t : threads) t.join();
  for (std::size_t i = 0; i < answers.size(); ++i) {
    EXPECT_EQ(answers[i], "CM " + std::to_string(i) + "\n");
  }
  EXPECT_EQ(engine.runs(), 16);
  EXPECT_TRUE(fs::is_empty(engine.folder()));
}

// Signals are blocked while the watch lives, so these are taken, not acted on.
TEST(EngineRun, ASignalBeforeOrDuringARunEndsIt) {
  const TempDir bin;
  const std::string fake = bin.script("fake", "echo $$ > '" + bin.path() + "/pid'\nexec sleep 30");
  {
    SignalWatch signals;
    Nec2cEngine engine(fake, quick(20s), &signals);
    raise(SIGHUP);  // before the run: no engine is started
    try {
      engine.run("CE\nEN\n");
      ADD_FAILURE() << "not interrupted";
    } catch (const EngineInterrupted& e) {
      EXPECT_EQ(e.signal, SIGHUP);
    }
    EXPECT_EQ(engine.runs(), 0);
  }
  {
    SignalWatch signals;
    Nec2cEngine engine(fake, quick(20s), &signals);
    std::thread sender([] {
      std::this_thread::sleep_for(100ms);
      kill(getpid(), SIGTERM);
    });
    const auto start = std::chrono::steady_clock::now();
    try {
      engine.run("CE\nEN\n");
      ADD_FAILURE() << "not interrupted";
    } catch (const EngineInterrupted& e) {
      EXPECT_EQ(e.signal, SIGTERM);
    }
    sender.join();
    EXPECT_LT(seconds_since(start), 1.0);
    EXPECT_TRUE(testutil::process_gone(testutil::number_in(bin.path() + "/pid")));
  }
}

}  // namespace
}  // namespace nec
