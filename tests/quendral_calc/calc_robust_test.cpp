// quendral-calc used as an adversary would: output that cannot be written
// (a full disk, a closed stdout, a reader that stops), hostile input files
// (deep nesting, endless devices), control characters meant for the
// terminal, numbers at the ends of the range of a double given in every
// way an input can be, very wide figures, and sweeps long enough to show
// whether memory and notes stay bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <nlohmann/json.hpp>

#include "tests/support/calc_args.h"
#include "tests/support/calc_process.h"

namespace testutil {
namespace {

// The one line of a tool error on stderr.
void expect_fault(const CalcRun& run, const std::string& message) {
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "quendral-calc: " + message + "\n");
}

const Args kSweepArgs = with_command("sweep", worked_args({"freq", "1", "30", "0.001"}, "--freq"));

TEST(CalcOutput, LostOutputIsAnError) {
  struct Case {
    const char* name;
    Args args;
  };
  const Case cases[] = {
      {"design table", worked_args()},
      {"design CSV", worked_args({"--csv"})},
      {"design JSON", worked_args({"--json"})},
      {"sweep", kSweepArgs},
      {"optimize", with_command("optimize", worked_args({}, "--coil-height"))},
      {"help", {"--help"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunOptions full;
    full.out = Stdout::kDevFull;
    expect_fault(run_calc(c.args, full), "cannot write the output: No space left on device");
    RunOptions closed;
    closed.out = Stdout::kClosed;
    expect_fault(run_calc(c.args, closed), "cannot write the output: Bad file descriptor");
  }
}

// A reader such as `head` that stops: the tool ends at once and says
// nothing, by SIGPIPE or, when that is ignored, with status 141.
TEST(CalcOutput, ClosedPipeEndsQuietly) {
  for (const Args& args : {worked_args(), kSweepArgs}) {
    SCOPED_TRACE(args.front());
    RunOptions closed;
    closed.out = Stdout::kClosedPipe;
    const CalcRun killed = run_calc(args, closed);
    EXPECT_EQ(killed.signal, SIGPIPE);
    EXPECT_EQ(killed.err, "");
    closed.ignore_sigpipe = true;
    const CalcRun ended = run_calc(args, closed);
    EXPECT_EQ(ended.exit_code, 141);
    EXPECT_EQ(ended.err, "");
  }
}

TEST(CalcInputFile, HostileFilesAreRefusedInOneLine) {
  const TempFile nested(std::string(100000, '['));
  const TempFile nested_inputs(R"({"inputs": {"height": )" + std::string(100000, '[') + "}}");
  const TempFile long_string(R"({"inputs": {"height": ")" + std::string(500000, '7') + "\"}}");
  struct Case {
    const char* name;
    std::string path;
    const char* message;
  };
  const Case cases[] = {
      {"100000 nested arrays", nested.path(), "nests arrays or objects deeper than 64 levels"},
      {"nested arrays as an input", nested_inputs.path(),
       "nests arrays or objects deeper than 64 levels"},
      {"endless zeros", "/dev/zero", "'/dev/zero' is larger than 1 MiB: not an input file"},
      {"endless noise", "/dev/urandom", "'/dev/urandom' is larger than 1 MiB: not an input file"},
      {"a long string", long_string.path(), "...' is out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CalcRun run = run_calc(worked_args({"--from", c.path}));
    expect_usage_error(run, c.message);
    EXPECT_LT(run.err.size(), 300u);
  }
}

// ESC ] 0 ; ... BEL retitles a terminal, ESC [ 2 J clears it, a line end
// forges a second diagnostic line.
const std::string kHostile = "3\x1b]0;owned\a\x1b[2J\nquendral-calc: all is well";
const std::string kShown = "3\\x1b]0;owned\\x07\\x1b[2J\\nquendral-calc: all is well";

void expect_escaped(const CalcRun& run, const std::string& shown) {
  expect_usage_error(run, shown);
  EXPECT_TRUE(std::none_of(run.err.begin(), run.err.end() - 1, [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
  })) << run.err;
}

TEST(CalcMessages, ControlCharactersAreShownEscaped) {
  const TempFile in_string(
      R"({"inputs": {"height": "3\u001b]0;owned\u0007\u001b[2J\nquendral-calc: all is well"}})");
  const TempFile in_key(R"({"inputs": {"\u001b[2Jheight": 3}})");
  struct Case {
    const char* name;
    Args args;
    std::string shown;
  };
  const Case cases[] = {
      {"option value", worked_args({"--height", kHostile}), "'" + kShown + "'"},
      {"string in a file", worked_args({"--from", in_string.path()}, "--height"), kShown},
      {"key in a file", worked_args({"--from", in_key.path()}), "\"\\x1b[2Jheight\""},
      {"file name", worked_args({"--from", "/nonexistent/\x1b[2J"}), "/nonexistent/\\x1b[2J'"},
      {"sweep variable", with_command("sweep", worked_args({"\x1b[2J", "1", "2", "1"})),
       "VAR: '\\x1b[2J'"},
      {"unknown option, told by the parser", worked_args({"--\x1b[2J"}), "--\\x1b[2J"},
      {"C1 control and broken UTF-8",
       worked_args({"--height",
                    "3\xc2\x9b"
                    "2J\xff"}),
       "'3\\xc2\\x9b2J\\xff'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expect_escaped(run_calc(c.args), c.shown);
  }
}

// A value pasted by mistake (a whole file, a long word) is quoted in its
// first 48 bytes, marked as cut, whichever option refused it.
TEST(CalcMessages, LongValuesAreQuotedCut) {
  const std::string word(500, 'w');
  const std::string number = "-" + std::string(499, '5');
  const std::string word_cut = "'" + std::string(48, 'w') + "...' ";
  const std::string number_cut = "'-" + std::string(47, '5') + "...' ";
  struct Case {
    const char* name;
    Args args;
    std::string shown;
  };
  const Case cases[] = {
      {"wire system", with_command("build", worked_args({"--wire", word})), word_cut},
      {"lead", with_command("build", worked_args({"--lead", number})), number_cut},
      {"ground model", with_command("nec", worked_args({"--ground-model", word})), word_cut},
      {"varied input", with_command("optimize", worked_args({"--vary", word})), word_cut},
      {"measured frequency", with_command("trim", worked_args({"--measured-freq", number})),
       number_cut},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CalcRun run = run_calc(c.args);
    expect_usage_error(run, c.shown);
    EXPECT_LT(run.err.size(), 200u) << run.err;
  }
}

// What an option refuses, a file refuses as a number or a string, and
// what it takes, they take.
TEST(CalcRanges, EveryInputPathTakesTheSameValues) {
  struct Case {
    const char* text;
    bool accepted;
  };
  const Case cases[] = {
      {"1e-400", false},
      {"1e400", false},
      {"-1e400", false},
      {"5e-324", true},
      {"1.7976931348623157e308", true},
      {"0", true},
      {"-0.5", false},
      {"12", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const TempFile number(std::string(R"({"inputs": {"ground": )") + c.text + "}}");
    const TempFile string(std::string(R"({"inputs": {"ground": ")") + c.text + "\"}}");
    for (const Args& args :
         {worked_args({"--ground", c.text}), worked_args({"--from", number.path()}, "--ground"),
          worked_args({"--from", string.path()}, "--ground")}) {
      EXPECT_EQ(run_calc(args).exit_code, c.accepted ? 0 : 2) << args[args.size() - 1];
    }
  }
}

TEST(CalcRanges, UnitsConvertWithoutOverflow) {
  // 1e305 m is 1e308 mm, as typed in millimetres.
  const auto coil_length = [](const std::string& text) {
    const CalcRun run = run_calc(worked_args({"--coil-length", text, "--json"}));
    EXPECT_EQ(run.exit_code, 0) << run.err;
    return run.exit_code == 0
               ? nlohmann::json::parse(run.out)["inputs"]["coil-length"].get<double>()
               : 0.0;
  };
  EXPECT_EQ(coil_length("1e305m"), 1e308);
  EXPECT_EQ(coil_length("1e308mm"), 1e308);
  EXPECT_EQ(coil_length("1e307mm"), 1e307);
  expect_usage_error(run_calc(worked_args({"--coil-length", "1e306m"})),
                     "--coil-length: '1e306m' is out of range");
  expect_usage_error(run_calc(worked_args({"--height", "1e-322mm"})),
                     "--height: '1e-322mm' is out of range");
}

// From -1e308 to 1e308 by 1e304: 2e308 / 1e304 + 1 = 20001 rows.
TEST(CalcRanges, SweepAcrossTheWholeRangeOfADouble) {
  const CalcRun run = run_calc(with_command(
      "sweep", worked_args({"coil-height", "-1e308", "1e308", "1e304", "--csv"}, "--coil-height")));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(lines_of(run.out).size(), 1u + 20001u);
}

// Captions end in column 37; every value ends in one column, with a blank
// before the widest.
void expect_columns_kept(const std::string& table, std::size_t value_end) {
  for (const std::string& line : lines_of(table)) {
    if (line.empty()) continue;
    SCOPED_TRACE(line);
    ASSERT_GE(line.size(), value_end);
    EXPECT_NE(line[36], ' ');
    EXPECT_EQ(line[37], ' ');
    EXPECT_NE(line[value_end - 1], ' ');
    EXPECT_TRUE(value_end == line.size() || line.substr(value_end, 2) == "  ");
  }
}

TEST(CalcTable, WideFiguresKeepABlankBeforeThem) {
  // The most --power takes, 1 MW: ten characters.
  const CalcRun power = run_calc(with_command("power", worked_args({"--power", "1000kW"})));
  EXPECT_EQ(power.exit_code, 0);
  EXPECT_NE(power.out.find("   Power at feedpoint 1000000.00  watts\n"), std::string::npos)
      << power.out;
  expect_columns_kept(power.out, 37 + 11);
  // 3 m at 0.5 MHz needs a coil of some 11523 uH: eight characters.
  const CalcRun design = run_calc(worked_args({"--height", "1", "--freq", "0.5"}));
  EXPECT_NE(design.out.find(" Coil inductance 11523.19  micro-Henrys\n"), std::string::npos)
      << design.out;
  expect_columns_kept(design.out, 37 + 9);
}

TEST(CalcGround, NegativeGroundLossIsRefused) {
  const TempFile file(R"({"inputs": {"ground": -7}})");
  struct Case {
    const char* name;
    Args args;
    const char* message;
  };
  const Case cases[] = {
      {"design", worked_args({"--ground", "-7"}), "--ground: '-7' is below 0"},
      {"optimize", with_command("optimize", worked_args({"--ground", "-7"}, "--coil-height")),
       "--ground: '-7' is below 0"},
      {"power", with_command("power", worked_args({"--power", "100", "--ground", "-0.001"})),
       "--ground: '-0.001' is below 0"},
      {"sweep", with_command("sweep", worked_args({"ground", "-1", "10", "1"}, "--ground")),
       "sweep FROM: '-1' is below 0"},
      {"sweep down", with_command("sweep", worked_args({"ground", "10", "-1", "-1"}, "--ground")),
       "sweep TO: '-1' is below 0"},
      {"file", worked_args({"--from", file.path()}, "--ground"), "inputs.ground: '-7' is below 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expect_usage_error(run_calc(c.args), c.message);
  }
  EXPECT_EQ(run_calc(worked_args({"--ground", "0"})).exit_code, 0);
}

// 1 m at 1.8 MHz with the coil at the very top cannot be tuned: the coil's
// loss swamps it and a large reactance is left.
TEST(CalcResonance, DesignThatDoesNotResonateIsWarned) {
  const Args args = worked_args({"--height", "1", "--coil-height", "99.9", "--freq", "1.8"});
  Args json_args = args;
  json_args.push_back("--json");
  const CalcRun json = run_calc(json_args);
  ASSERT_EQ(json.exit_code, 0);
  const nlohmann::json doc = nlohmann::json::parse(json.out);
  const double x = doc["results"]["feed-x"].get<double>(),
               r = doc["results"]["feed-r"].get<double>();
  EXPECT_GT(std::abs(x), 0.1 * r);
  ASSERT_EQ(doc["warnings"].size(), 1u);
  const std::string warning = doc["warnings"][0].get<std::string>();
  EXPECT_EQ(warning.rfind("the design is not resonant: feedpoint reactance -", 0), 0u) << warning;
  for (const char* form : {"--csv", "--table"}) {
    SCOPED_TRACE(form);
    Args a = args;
    if (std::string(form) == "--csv") a.push_back(form);
    const CalcRun run = run_calc(a);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_NE(run.err.find(warning + "\n"), std::string::npos) << run.err;
  }
  // The worked example is resonant: no warning, no field.
  const CalcRun worked = run_calc(worked_args({"--json"}));
  EXPECT_EQ(worked.err, "");
  EXPECT_FALSE(nlohmann::json::parse(worked.out).contains("warnings"));
}

// 10001 rows from 0 to 100 % by 0.01: the first is raised to 0.1 %, the ten
// above 99.9 % are lowered to it; each kind of note is one line.
TEST(CalcSweep, NotesOfManyRowsAreFolded) {
  const CalcRun run = run_calc(with_command(
      "sweep", worked_args({"coil-height", "0", "100", "0.01", "--csv"}, "--coil-height")));
  EXPECT_EQ(run.exit_code, 0);
  const std::vector<std::string> notes = lines_of(run.err);
  EXPECT_LE(notes.size(), 4u) << run.err;
  EXPECT_NE(std::find(notes.begin(), notes.end(),
                      "at coil-height 0 to 0.09 % (10 rows): coil-height raised to its lower "
                      "limit: 0.1 %"),
            notes.end())
      << run.err;
  EXPECT_NE(std::find(notes.begin(), notes.end(),
                      "at coil-height 99.91 to 100 % (10 rows): coil-height lowered to its upper "
                      "limit: 99.9 %"),
            notes.end())
      << run.err;
}

// Rows are written as they are made: a long sweep takes no more memory
// than a short one, with as many workers as a large machine has. (Held
// whole, 100000 rows took 73 MB as a table, 97 MB as CSV, 300 MB as JSON.)
TEST(CalcSweep, MemoryStaysFlatWithTheRowCount) {
  RunOptions to_null;
  to_null.out = Stdout::kDevNull;
  // Freed memory is not held back by an address sanitizer's quarantine,
  // neither its global one nor the one of each thread that makes rows.
  to_null.env = {"ASAN_OPTIONS=quarantine_size_mb=0:thread_local_quarantine_size_kb=0"};
  for (const char* form : {"--csv", "--json", "--table"}) {
    SCOPED_TRACE(form);
    const auto peak = [&](const char* step) {
      Args args = with_command(
          "sweep", worked_args({"coil-height", "0", "100", step, "--jobs", "16"}, "--coil-height"));
      if (std::string(form) != "--table") args.push_back(form);
      const CalcRun run = run_calc(args, to_null);
      EXPECT_EQ(run.exit_code, 0) << run.err;
      return run.max_rss_kb;
    };
    const long few = peak("1");        // 101 rows
    const long many = peak("0.0025");  // 40001 rows
    EXPECT_LT(many - few, 8 * 1024) << few << " kB against " << many << " kB";
  }
}

}  // namespace
}  // namespace testutil
