// The application over fake sinks: a refused command writes nothing on
// stdout and one line on stderr; a write that fails is told in one line
// and a non-zero exit, a closed pipe ends quietly; notes come after the
// output; a streamed JSON sweep is the text one document of its rows gives.
#include "cli/app.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <nlohmann/json.hpp>

#include "cli/json_output.h"
#include "tests/support/calc_args.h"

namespace cli {
namespace {

using Args = std::vector<std::string>;

const Args kWorked = testutil::worked_args();

Args with(Args args, const Args& extra) {
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

int run_on(const Args& args, TextSink& out, TextSink& err) {
  std::vector<const char*> argv = {"quendral-calc"};
  for (const auto& a : args) argv.push_back(a.c_str());
  return run(static_cast<int>(argv.size()), argv.data(), out, err, Surroundings{});
}

TEST(App, RefusedCommandWritesNothingOnStdout) {
  for (const Args& args : {with(kWorked, {"--height", "x"}), Args{"--nonsense"},
                           with({"sweep", "freq", "1", "2", "0"}, kWorked)}) {
    SCOPED_TRACE(args.back());
    StringSink out, err;
    EXPECT_EQ(run_on(args, out, err), kUsageExit);
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(std::count(err.text().begin(), err.text().end(), '\n'), 1);
  }
}

TEST(App, FailedWritesAreTold) {
  struct Case {
    const char* name;
    std::size_t capacity;
    int error;
    int exit;
    const char* err;
  };
  const Case cases[] = {
      {"full at once", 0, ENOSPC, kFaultExit,
       "quendral-calc: cannot write the output: No space left on device\n"},
      {"full after some rows", 5000, ENOSPC, kFaultExit,
       "quendral-calc: cannot write the output: No space left on device\n"},
      {"closed pipe", 5000, EPIPE, kBrokenPipeExit, ""},
  };
  const Args sweep = with({"sweep", "freq", "1", "100", "0.01"}, kWorked);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StringSink out(c.capacity, c.error), err;
    EXPECT_EQ(run_on(sweep, out, err), c.exit);
    EXPECT_EQ(err.text(), c.err);
  }
}

TEST(App, NotesThatCannotBeWrittenMakeTheRunFail) {
  StringSink out, full_err(0, ENOSPC), closed_err(0, EPIPE);
  const Args noted = with(kWorked, {"--coil-height", "100"});  // lowered to 99.9: a note
  EXPECT_EQ(run_on(noted, out, full_err), kFaultExit);
  EXPECT_EQ(run_on(noted, out, closed_err), kBrokenPipeExit);
  StringSink quiet_out, quiet_err(0, ENOSPC);
  EXPECT_EQ(run_on(kWorked, quiet_out, quiet_err), 0);  // nothing to say, nothing lost
}

TEST(App, StreamedJsonSweepIsTheDocumentOfItsRows) {
  StringSink out, err;
  ASSERT_EQ(run_on(with({"sweep", "freq", "7", "7.3", "0.1", "--json"}, kWorked), out, err), 0);
  const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(out.text());
  EXPECT_EQ(doc.dump(2) + "\n", out.text());
  ASSERT_EQ(doc["rows"].size(), 4u);
  EXPECT_EQ(doc["rows"][3]["inputs"]["freq"].get<double>(), 7.3);
  EXPECT_EQ(doc["sweep"]["step"].get<std::string>(), "0.1");
}

}  // namespace
}  // namespace cli
