// End-to-end tests of quendral-calc optimize: the coil-height optimum
// against a brute-force scan of the model, the same figures when --vary
// names the coil height alone, a three-input search in every output form
// with its limits, a subset of inputs, and each mistake in --vary and the
// limits with its one-line message; what ends each band, and the band of
// the coil as found held.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "cli/held_design.h"
#include "tests/support/brute_force.h"
#include "tests/support/calc_args.h"
#include "tests/support/calc_process.h"
#include "tests/support/design_within_limits.h"

namespace testutil {
namespace {

// This list sets no limit, so a search with it runs under the default ones. Its order, height
// first, is not the order in which the results are printed: length, diameter, height.
const Args kAllThree = {"--vary", "coil-height,coil-length,coil-dia"};

// The second argument leaves --coil-height out of the worked example, since optimize finds that
// value itself. Passing it would add a "not used" line to stderr, as the three-input table run
// shows.
Args optimize(const Args& extra = {}) {
  return with_command("optimize", worked_args(extra, "--coil-height"));
}

// The JSON printed for `args` with --json added; the run must exit with 0
// (checked).
nlohmann::json run_json(const Args& args) {
  // The copy leaves the caller's arguments as they were, so the same list can serve again for a
  // table run.
  Args with_json = args;
  with_json.push_back("--json");
  const CalcRun run = run_calc(with_json);
  // ASSERT_EQ cannot be used in a function that returns a value, so a failed run goes on to the
  // parse, which throws on output that is not JSON and so ends the test there.
  EXPECT_EQ(run.exit_code, 0) << run.err;
  return nlohmann::json::parse(run.out);
}

// The captions of the figures above the design table.
std::vector<std::string> captions(const std::string& table) {
  std::vector<std::string> out;
  for (const std::string& line : lines_of(table)) {
    // The first blank line parts the figures from the design table; without this stop the table's
    // rows would count as captions.
    if (line.empty()) break;
    const std::size_t start = line.find_first_not_of(' ');
    // Captions are right-aligned in a column of 37 characters, with the values after it. "Widest
    // coil allowed" has 19 characters, so it starts at 18 and 37 - 18 = 19 are taken. Each line
    // must therefore begin its text before column 37.
    out.push_back(line.substr(start, 37 - start));
  }
  return out;
}

// Takes ordered_json because plain nlohmann::json sorts its keys, which would hide a change in the
// order they are printed in.
std::vector<std::string> keys_of(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

TEST(CalcOptimize, AgreesWithABruteForceScan) {
  const nlohmann::json doc = run_json(optimize());
  const nlohmann::json& o = doc["optimum"];
  // The scan must hold the same inputs as the run, so both start from the worked example; only the
  // coil height then moves.
  const model::Design held = testutil::design_within_limits(testutil::kWorkedExample);
  const Scan s = scan_coil_height(held);
  const double best_db = o["db"].get<double>();
  // db is a loss, so the band reaches up to the best plus 0.1. The level and the centre come from
  // the tool's own optimum, not the scan's, so that both bands are cut at the same level.
  const ScanBand band = band_around(s, o["coil-height"].get<double>(), best_db + 0.1);
  // Search resolution 1e-7 %, scan resolution 0.001 %.
  EXPECT_NEAR(o["coil-height"].get<double>(), s.x[s.best], 0.01);
  // The scan's efficiency is a fraction, the tool's a percentage, hence the 100. The check is
  // one-sided: the optimum may lie between two scan points and beat them all, but may fall short
  // of the best one by no more than 1e-7 of its value.
  EXPECT_GE(o["efficiency"].get<double>(), s.eff[s.best] * 100 * (1 - 1e-7));
  // The loss is flat around its minimum, so it can be held far closer than the height at which it
  // occurs.
  EXPECT_NEAR(best_db, s.db[s.best], 1e-6);
  EXPECT_NEAR(o["within-0.1-db-from"].get<double>(), band.from, 0.001);
  EXPECT_NEAR(o["within-0.1-db-to"].get<double>(), band.to, 0.001);
  // The scan's first point is its lowest coil height; its loss less the best loss is the gain.
  EXPECT_NEAR(o["gain-over-lowest-db"].get<double>(), s.db.front() - best_db, 1e-9);
  // The design shown is the one at the optimum.
  EXPECT_EQ(doc["inputs"]["coil-height"].get<double>(), o["coil-height"].get<double>());
}

TEST(CalcOptimize, CoilHeightAloneIsTheDefault) {
  const CalcRun plain = run_calc(optimize());
  ASSERT_EQ(plain.exit_code, 0) << plain.err;
  const std::vector<std::string> expected = {
      "Best coil height",
      "Radiating efficiency",
      "Loss relative to 1/4-wave vertical",
      "Lowest height within 0.1 dB of best",
      "Highest height within 0.1 dB of best",
      "Lowest height ended by",
      "Highest height ended by",
      "Gain over lowest coil position",
  };
  EXPECT_EQ(captions(plain.out), expected);
  // Naming the coil height must change nothing, so both streams are compared whole with those of
  // the plain run.
  const CalcRun named = run_calc(optimize({"--vary", "coil-height"}));
  EXPECT_EQ(named.out, plain.out);
  EXPECT_EQ(named.err, plain.err);
  // These follow the order of the captions above. The band keys of the coil height carry no input
  // name, unlike those of the other two inputs.
  const std::vector<std::string> keys = {
      "coil-height",          "efficiency",         "db",
      "within-0.1-db-from",   "within-0.1-db-to",   "within-0.1-db-from-end",
      "within-0.1-db-to-end", "gain-over-lowest-db"};
  EXPECT_EQ(keys_of(nlohmann::ordered_json::parse(run_calc(optimize({"--json"})).out)["optimum"]),
            keys);
}

TEST(CalcOptimize, NotesABandCutByAnIsolatedHeight) {
  // Nearly a quarter wave high: without a coil it resonates near 74.03 %.
  const CalcRun run =
      run_calc({"optimize", "--height", "10", "--lower-dia", "200", "--upper-dia", "200",
                "--coil-length", "50", "--coil-dia", "60", "--ground", "30", "--freq", "7"});
  // A band cut short is only a note on stderr: the run still succeeds and prints its table.
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find("Lowest height within 0.1 dB of best   74.03"), std::string::npos);
  // Compared whole, so the note must be the only line on stderr. The table is searched just for
  // the leading 74.03, while the note gives the same end to four decimals.
  EXPECT_EQ(run.err,
            "the band within 0.1 dB of best ends at 74.0309 %, at a stretch narrower than 0.01 % "
            "where the design is undefined or more than that below the best; beyond it the band "
            "goes on\n");
}

TEST(CalcOptimize, ThreeInputsInEveryForm) {
  // worked_args keeps all three coil inputs here, so the run is given values for inputs it also
  // searches. That is accepted, with one line on stderr for each.
  const CalcRun table = run_calc(with_command("optimize", worked_args(kAllThree)));
  ASSERT_EQ(table.exit_code, 0) << table.err;
  const std::vector<std::string> expected = {
      "Best coil length",
      "Best coil diameter",
      "Best coil height",
      "Radiating efficiency",
      "Loss relative to 1/4-wave vertical",
      "Shortest coil within 0.1 dB of best",
      "Longest coil within 0.1 dB of best",
      "Shortest coil ended by",
      "Longest coil ended by",
      "Narrowest coil within 0.1 dB of best",
      "Widest coil within 0.1 dB of best",
      "Narrowest coil ended by",
      "Widest coil ended by",
      "Lowest height within 0.1 dB of best",
      "Highest height within 0.1 dB of best",
      "Lowest height ended by",
      "Highest height ended by",
      "Lowest height, the coil held",
      "Highest height, the coil held",
      "Lowest, the coil held, ended by",
      "Highest, the coil held, ended by",
      "Gain over lowest coil position",
      "Longest coil allowed",
      "Lowest self-resonance allowed",
      "Coil length held at a limit",
      "Coil diameter held at a limit",
      "Coil height held at a limit",
      "Self-resonance held at its limit",
  };
  EXPECT_EQ(captions(table.out), expected);
  EXPECT_EQ(table.err,
            "--coil-height is not used: optimize searches it\n"
            "--coil-length is not used: optimize searches it\n"
            "--coil-dia is not used: optimize searches it\n");

  const nlohmann::json doc = run_json(with_command("optimize", worked_args(kAllThree)));
  const nlohmann::json& o = doc["optimum"];
  for (const char* input : {"coil-length", "coil-dia", "coil-height"}) {
    SCOPED_TRACE(input);
    const double best = o[input].get<double>();
    EXPECT_EQ(doc["inputs"][input].get<double>(), best);
    // Builds the key prefix: "coil-length-" gives "coil-length-within-0.1-db-from", while the coil
    // height's band is plain "within-0.1-db-from".
    const std::string band = std::string(input) == "coil-height" ? "" : std::string(input) + "-";
    // A band may end at the optimum itself, when a limit stops it there, so equality is allowed at
    // both ends.
    EXPECT_LE(o[band + "within-0.1-db-from"].get<double>(), best);
    EXPECT_GE(o[band + "within-0.1-db-to"].get<double>(), best);
  }
  // The worked example's own coil resonates at 15.6 MHz, above the limit:
  // it is one the search could choose, so the best can only be better.
  EXPECT_GT(o["efficiency"].get<double>(), 23.711);
  // No limit option was given, so these are the defaults, which are reported all the same.
  EXPECT_EQ(o["max-coil-length"].get<double>(), 1000);
  EXPECT_EQ(o["min-self-resonance"].get<double>(), 14);
  EXPECT_EQ(o["self-resonance-at-limit"].get<double>(), 1);
  // The flag alone would not show that the coil really sits at the limit; its self-resonance must
  // also be 14 MHz to one part in a million.
  EXPECT_NEAR(doc["results"]["self-resonance"].get<double>(), 14, 14e-6);

  // The inputs are named in yet another order; the columns must still come as length, diameter,
  // height.
  const CalcRun csv = run_calc(with_command(
      "optimize", worked_args({"--csv", "--vary", "coil-dia,coil-height,coil-length"})));
  ASSERT_EQ(csv.exit_code, 0) << csv.err;
  const std::string header = lines_of(csv.out).at(0);
  // The leading comma makes the match begin at a column's start, so a longer name with the same
  // ending cannot pass for the first one.
  const std::string extra =
      ",coil-length-within-0.1-db-from,coil-length-within-0.1-db-to,"
      "coil-length-within-0.1-db-from-end,coil-length-within-0.1-db-to-end,"
      "coil-dia-within-0.1-db-from,coil-dia-within-0.1-db-to,"
      "coil-dia-within-0.1-db-from-end,coil-dia-within-0.1-db-to-end,within-0.1-db-from,"
      "within-0.1-db-to,within-0.1-db-from-end,within-0.1-db-to-end,"
      "coil-held-within-0.1-db-from,coil-held-within-0.1-db-to,"
      "coil-held-within-0.1-db-from-end,coil-held-within-0.1-db-to-end,gain-over-lowest-db,"
      "max-coil-length,min-self-resonance,"
      "coil-length-at-limit,coil-dia-at-limit,coil-height-at-limit,self-resonance-at-limit";
  // Guards the unsigned subtraction below, which would wrap round on a header shorter than the
  // expected tail.
  ASSERT_GT(header.size(), extra.size());
  EXPECT_EQ(header.substr(header.size() - extra.size()), extra);
}

// A 6 m vertical of 25 mm at 3.65 MHz over 10 ohms: the best coil's band
// of heights ends at the optimum, at the self-resonance limit, and says so;
// the same coil held goes on to where it is 0.1 dB down, which a scan of
// the coil height with that coil finds too (steps of 0.01 %).
TEST(CalcOptimize, TellsWhatEndsEachBand) {
  // The three searched inputs are left out altogether, which optimize accepts.
  const Args args = {"optimize",
                     "--height",
                     "6",
                     "--lower-dia",
                     "25",
                     "--upper-dia",
                     "25",
                     "--ground",
                     "10",
                     "--freq",
                     "3.65",
                     "--vary",
                     "coil-height,coil-length,coil-dia"};
  const nlohmann::json doc = run_json(args);
  const nlohmann::json& o = doc["optimum"];
  const double best = o["coil-height"].get<double>();
  // The band of the search stops at the optimum because a higher coil would break the
  // self-resonance limit.
  EXPECT_NEAR(o["within-0.1-db-to"].get<double>(), best, 1e-3);
  EXPECT_EQ(o["within-0.1-db-to-end"].get<double>(), 1);    // the self-resonance limit
  EXPECT_EQ(o["within-0.1-db-from-end"].get<double>(), 0);  // the 0.1 dB loss
  EXPECT_EQ(o["coil-held-within-0.1-db-to-end"].get<double>(), 0);
  // The values go by position and must match the arguments above: height in metres, the two
  // conductor diameters, coil length and diameter in mm, coil height in %, ground resistance in
  // ohms, frequency in MHz.
  const model::Design held = design_within_limits(
      {6, 25, 25, o["coil-length"].get<double>(), o["coil-dia"].get<double>(), best, 10, 3.65});
  // From 0.1 to 99.9 % in 9980 steps is 99.8 / 9980 = 0.01 % a step.
  const Scan s = scan(held, {model::Input::kK, 0.1, 99.9, 9980}, Counting::kDefined);
  const ScanBand band = band_around(s, best, o["db"].get<double>() + 0.1);
  // The tolerance is just over one scan step, as the scan cannot place an end more finely.
  EXPECT_NEAR(o["coil-held-within-0.1-db-to"].get<double>(), band.to, 0.011);
  EXPECT_NEAR(o["coil-held-within-0.1-db-from"].get<double>(), band.from, 0.011);
  // Makes sure the two bands really differ: the held coil's goes on more than 5 points above the
  // optimum, where the other one ends.
  EXPECT_GT(band.to, best + 5);
  const CalcRun table = run_calc(args);
  ASSERT_EQ(table.exit_code, 0) << table.err;
  // The table gives the same codes as the JSON, 1 and 0, each with its meaning in words.
  EXPECT_NE(table.out.find("Highest height ended by       1  the self-resonance limit"),
            std::string::npos)
      << table.out;
  EXPECT_NE(table.out.find("Lowest height ended by       0  the 0.1 dB loss"), std::string::npos);
}

TEST(CalcOptimize, LimitsHoldTheOptimum) {
  // Unlimited, the best coil is 130 mm long and 71 mm wide.
  const nlohmann::json narrow = run_json(with_command(
      "optimize", worked_args({"--vary", "coil-dia,coil-height", "--max-coil-dia", "4cm"})));
  // 4cm is 40 mm, less than the unlimited 71 mm, so the limit binds. The comparison is exact: the
  // optimum must be put on the limit, not merely close to it.
  EXPECT_EQ(narrow["optimum"]["coil-dia"].get<double>(), 40);
  EXPECT_EQ(narrow["optimum"]["max-coil-dia"].get<double>(), 40);
  EXPECT_EQ(narrow["optimum"]["coil-dia-at-limit"].get<double>(), 1);
  // The coil length is not in --vary, so it stays at the worked example's 100 mm.
  EXPECT_EQ(narrow["inputs"]["coil-length"].get<double>(), 100);
  const nlohmann::json shorter = run_json(with_command(
      "optimize",
      worked_args({"--vary", "coil-length,coil-dia,coil-height", "--max-coil-length", "50"})));
  // A bare 50 is read as mm, and is again under the unlimited best of 130 mm.
  EXPECT_EQ(shorter["optimum"]["coil-length"].get<double>(), 50);
  EXPECT_EQ(shorter["optimum"]["coil-length-at-limit"].get<double>(), 1);
  EXPECT_EQ(shorter["optimum"]["max-coil-length"].get<double>(), 50);
}

TEST(CalcOptimize, ASubsetKeepsTheOtherInputs) {
  const nlohmann::json doc =
      run_json(with_command("optimize", worked_args({"--vary", "coil-dia"})));
  EXPECT_EQ(doc["inputs"]["coil-height"].get<double>(), 50);
  EXPECT_EQ(doc["inputs"]["coil-length"].get<double>(), 100);
  // The gain is measured from the lowest coil position, so it appears only when the coil height is
  // searched; likewise the length limit only when the length is.
  EXPECT_EQ(doc["optimum"].count("gain-over-lowest-db"), 0u);
  EXPECT_EQ(doc["optimum"].count("max-coil-length"), 0u);
  EXPECT_EQ(doc["optimum"]["coil-dia"].get<double>(), doc["inputs"]["coil-dia"].get<double>());
  // Without its coil height a subset that keeps it is missing an input.
  expect_usage_error(
      run_calc(with_command("optimize", worked_args({"--vary", "coil-dia"}, "--coil-height"))),
      "missing input --coil-height");
}

// The widest limit a coil can have, the overall height, is taken and shown
// in the value column.
TEST(CalcOptimize, LimitsUpToTheOverallHeight) {
  // The limit is inclusive: 3m equals the worked example's 3000 mm and passes, while 3001mm is
  // refused in the table of mistakes below.
  const CalcRun run =
      run_calc(optimize({"--vary", "coil-dia,coil-height", "--max-coil-dia", "3m"}));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find("                  Widest coil allowed  3000.0  mm, --max-coil-dia\n"),
            std::string::npos)
      << run.out;
}

TEST(CalcOptimize, MistakesInVaryAndLimits) {
  struct Case {
    const char* name;
    Args extra;
    // Part of the expected line is enough: the empty name's message stops before the list of
    // inputs that the first case spells out.
    const char* message;
  };
  // A case without --vary searches the coil height alone, which is why --max-coil-length by itself
  // is a mistake. 1e308 still fits a double, so it is refused for exceeding the antenna's height,
  // not as an unreadable number.
  const Case cases[] = {
      {"not a searchable input",
       {"--vary", "coil-height,height"},
       "--vary: 'height' is not an input to search (use coil-height, coil-length, coil-dia)"},
      {"empty name", {"--vary", "coil-dia,"}, "--vary: '' is not an input to search"},
      {"named twice", {"--vary", "coil-dia,coil-dia"}, "--vary: 'coil-dia' is named twice"},
      {"length limit without the length",
       {"--max-coil-length", "1m"},
       "--max-coil-length needs coil-length in --vary"},
      {"diameter limit without the diameter",
       {"--vary", "coil-length", "--max-coil-dia", "1m"},
       "--max-coil-dia needs coil-dia in --vary"},
      {"limit below the lower limit",
       {"--vary", "coil-dia", "--max-coil-dia", "4mm"},
       "--max-coil-dia: '4mm' is below the coil-dia lower limit of 5 mm"},
      {"limit not a length",
       {"--vary", "coil-length", "--max-coil-length", "3MHz"},
       "--max-coil-length: '3MHz' has a unit that does not fit"},
      {"coil wider than the antenna is tall",
       {"--vary", "coil-dia,coil-height", "--max-coil-dia", "1e308"},
       "--max-coil-dia: '1e308' is above the overall height of 3000 mm"},
      {"coil longer than the antenna",
       {"--vary", "coil-length,coil-height", "--max-coil-length", "3001mm"},
       "--max-coil-length: '3001mm' is above the overall height of 3000 mm"},
  };
  for (const auto& c : cases) {
    // All cases fail at the same statement, so the name is what tells them apart in the output.
    SCOPED_TRACE(c.name);
    expect_usage_error(run_calc(optimize(c.extra)), c.message);
  }
}

}  // namespace
}  // namespace testutil
