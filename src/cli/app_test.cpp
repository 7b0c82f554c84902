// The application over fake sinks: a refused command writes nothing on
// stdout and one line on stderr; a write that fails is told in one line
// and a non-zero exit, a closed pipe ends quietly; notes come after the
// output; a streamed JSON sweep is the text one document of its rows gives.
#include "cli/app.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/json_output.h"
#include "tests/support/calc_args.h"
#include "tests/support/calc_process.h"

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

// The parser with only the chosen command's options gives what the parser
// with every command's gives: the same output, --help, messages and exit
// code, for every command and each of its options given without a value.
TEST(App, OnlyTheChosenCommandsParserSaysWhatEveryParserSays) {
  std::vector<Args> lines = {{},
                             {"--help"},
                             {"-h"},
                             {"--version"},
                             {"--bogus"},
                             {"-x"},
                             {"--"},
                             {"nosuch"},
                             {"--height"},
                             {"--height", "sweep"},
                             {"--json", "--csv"},
                             {"design", "sweep"},
                             {"sweep", "design"},
                             {"--help", "sweep"},
                             with(kWorked, {"--json"}),
                             with({"design"}, kWorked),
                             with({"sweep", "freq", "7", "7.3", "0.1", "--csv"}, kWorked)};
  for (const Command* command : commands()) {
    const std::string c(command->name);
    for (const Args& tail : std::vector<Args>{{},
                                              {"--help"},
                                              {"-h"},
                                              {"--help", "--bogus"},
                                              {"--bogus", "--help"},
                                              {"--version"},
                                              {"--bogus"},
                                              {"-q"},
                                              {"--height"},
                                              {"--height="},
                                              {"extra"},
                                              {"extra", "more"},
                                              {"--", "--height"},
                                              {"--json", "--csv"},
                                              {"--from"},
                                              {"--from", "/nonexistent"},
                                              {c},
                                              {"\x1b[2J"},
                                              {"--json=1"},
                                              {"--height", "1", "--height", "x"}}) {
      lines.push_back(with({c}, tail));
    }
    Arguments declared;
    command->declare(declared);
    for (const Argument& a : declared.list()) {
      if (a.kind == Argument::Kind::kOption) lines.push_back({c, a.name});
    }
  }
  for (const Args& args : lines) {
    std::string shown;
    for (const std::string& a : args) shown += " " + a;
    SCOPED_TRACE(shown);
    std::vector<const char*> argv = {"quendral-calc"};
    for (const auto& a : args) argv.push_back(a.c_str());
    StringSink chosen_out, chosen_err, every_out, every_err;
    const int chosen = run(static_cast<int>(argv.size()), argv.data(), chosen_out, chosen_err,
                           Surroundings{}, Parsers::kChosen);
    const int every = run(static_cast<int>(argv.size()), argv.data(), every_out, every_err,
                          Surroundings{}, Parsers::kEvery);
    EXPECT_EQ(chosen, every);
    EXPECT_EQ(chosen_out.text(), every_out.text());
    EXPECT_EQ(chosen_err.text(), every_err.text());
  }
}

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A sweep made on many threads is the sweep made on one, byte for byte, in
// every form and chart, its notes included: row counts of one block, of a
// block and one row, of eight blocks exactly (table and CSV) and of many
// blocks and a part; notes of rows raised and lowered to their limits, of
// heights lowered by figures that vary, of designs the model cannot
// evaluate.
TEST(App, SweepsOnAnyNumberOfThreadsAreTheSweepOnOne) {
  const testutil::TempFile svg("");
  const std::vector<Args> sweeps = {
      with({"sweep", "coil-height", "-5", "105", "1"}, kWorked),                       // 111 rows
      with({"sweep", "coil-height", "0", "12.8", "0.1"}, kWorked),                     // 129 rows
      with({"sweep", "coil-height", "0", "102.3", "0.1"}, kWorked),                    // 1024 rows
      with({"sweep", "freq", "1", "60", "0.05"}, kWorked),                             // 1181 rows
      with({"sweep", "coil-length", "5", "3500", "1.7"}, kWorked),                     // 2056 rows
      with({"sweep", "height", "0.5", "8", "0.01", "--coil-height", "99"}, kWorked)};  // 751
  const std::vector<Args> forms = {{},
                                   {"--csv"},
                                   {"--json"},
                                   {"--plot"},
                                   {"--plot", "--y", "feed-x"},
                                   {"--svg", svg.path()},
                                   {"--csv", "--svg", svg.path(), "--y", "turns"}};
  for (const Args& sweep : sweeps) {
    for (const Args& form : forms) {
      const Args args = with(sweep, form);
      SCOPED_TRACE(args[1] + " " + args[2] + " " + args[3] + " " + args[4] +
                   (form.empty() ? "" : " " + form[0]));
      StringSink one_out, one_err;
      ASSERT_EQ(run_on(with(args, {"--jobs", "1"}), one_out, one_err), 0) << one_err.text();
      const std::string one_svg = file_text(svg.path());
      for (const char* jobs : {"2", "3", "16"}) {
        SCOPED_TRACE(jobs);
        StringSink many_out, many_err;
        ASSERT_EQ(run_on(with(args, {"--jobs", jobs}), many_out, many_err), 0);
        EXPECT_EQ(many_out.text(), one_out.text());
        EXPECT_EQ(many_err.text(), one_err.text());
        EXPECT_EQ(file_text(svg.path()), one_svg);
      }
    }
  }
}

TEST(App, JobsAreAWholeNumberOfThreads) {
  for (const char* jobs : {"0", "-1", "1.5", "x", "", "1025", "99999999999", " 2"}) {
    SCOPED_TRACE(jobs);
    StringSink out, err;
    EXPECT_EQ(run_on(with({"sweep", "freq", "7", "7.3", "0.1", "--jobs", jobs}, kWorked), out, err),
              kUsageExit);
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(err.text(), "quendral-calc: --jobs: '" + std::string(jobs) +
                              "' is not a number of threads from 1 to 1024\n");
  }
}

}  // namespace
}  // namespace cli
