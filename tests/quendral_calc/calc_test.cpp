// End-to-end tests of the quendral-calc executable: the worked example in
// every output form, units, limits, input files, sweeps, charts, help, and
// each class of error with its exit code and one-line message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "model/calculate.h"
#include "tests/support/calc_args.h"
#include "tests/support/calc_process.h"

namespace testutil {
namespace {

// Asks for exit code 0 and something on stdout, and shows stderr when the code differs. Notes on
// stderr do not fail it, because a design held to a limit also exits with 0; a test that wants
// silence compares err itself.
void expect_success(const CalcRun& run) {
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_FALSE(run.out.empty());
}

// Cuts at each comma and knows no quoting, which is enough for plain names and numbers. Empty
// fields are kept: "a,,b" gives "a", "" and "b", and an empty line gives one empty field.
std::vector<std::string> split_csv(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = line.find(',', start);
    // For the last field comma is npos, so the count is a huge number; substr stops at the end of
    // the line.
    fields.push_back(line.substr(start, comma - start));
    // Must return before the step below: npos + 1 wraps to 0 and the loop would start again at the
    // first field.
    if (comma == std::string::npos) return fields;
    start = comma + 1;
  }
}

// One shown result: its value as the worked example rounds it, the
// half-unit of its last digit there, and the model's own value.
struct Expected {
  // The name of the result, the same in the CSV header and in the JSON "results" object.
  const char* key;
  double rounded;
  // The tolerance against the rounded value: 27.6423 has four decimals, so 0.00005. Where the
  // rounded value is exact, as 3 * 7 / 300 = 0.07, 1e-12 leaves room for floating-point error
  // alone.
  double half_unit;
  // A plain function pointer, so the lambdas in the table must capture nothing. It returns the
  // value in the unit the tool shows, hence the factor of 100 on the efficiencies.
  double (*model)(const model::Design&);
};

// Shared by the CSV and the JSON test. A result added to the tool needs a row here and a new count
// in the JSON test, which expects 16.
const Expected kWorkedResults[] = {
    {"wavelengths", 0.07, 1e-12, [](const model::Design& d) { return d.HA * d.F / 300; }},
    {"coil-midpoint", 1.5, 1e-12, [](const model::Design& d) { return d.HC; }},
    {"inductance", 27.6423, 5e-5, [](const model::Design& d) { return d.UHC; }},
    {"turns", 37.050, 5e-4, [](const model::Design& d) { return d.N; }},
    {"wire-dia", 1.7814, 5e-5, [](const model::Design& d) { return d.WIREDIA; }},
    {"awg", 13.314, 5e-4, [](const model::Design& d) { return d.AWG; }},
    {"self-resonance", 17.941, 5e-4, [](const model::Design& d) { return d.FSELF; }},
    {"coil-q", 420.85, 5e-3, [](const model::Design& d) { return d.Q3; }},
    {"radiation-r", 3.8683, 5e-5, [](const model::Design& d) { return d.RR; }},
    {"coil-loss", 3.2560, 5e-5, [](const model::Design& d) { return d.RIN; }},
    {"conductor-loss", 0.026712, 5e-7, [](const model::Design& d) { return d.RW; }},
    {"feed-r", 17.151, 5e-4, [](const model::Design& d) { return d.RT; }},
    {"feed-x", 0.0034, 5e-5, [](const model::Design& d) { return d.XIN; }},
    {"efficiency", 22.554, 5e-4, [](const model::Design& d) { return d.EFF1 * 100; }},
    {"db", 5.4179, 5e-5, [](const model::Design& d) { return d.DB; }},
    {"qw-efficiency", 78.527, 5e-4, [](const model::Design& d) { return d.EFF2 * 100; }},
};

// Compares the whole text, so a change of caption, blank or number of digits fails. The table
// rounds harder than the other forms: 27.6423 is shown as 27.64, 37.050 turns as 37, and a
// reactance of 0.0034 ohm as 0.0.
TEST(CalcDesign, WorkedExampleTable) {
  const CalcRun run = run_calc(worked_args());
  expect_success(run);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> expected = {
      "                       Height overall    3.00  metres",
      "               Lower antenna diameter    25.0  mm",
      "               Upper antenna diameter    10.0  mm",
      "                          Coil length     100  mm",
      "                        Coil diameter    50.0  mm",
      "                          Coil height    50.0  percent of height available",
      "               Ground loss resistance    10.0  ohms",
      "                            Frequency    7.00  megahertz",
      "",
      "               Overall antenna height   0.070  wavelengths",
      "              Height of coil midpoint    1.50  metres above antenna base",
      "                      Coil inductance   27.64  micro-Henrys",
      "              Number of turns on coil      37",
      "                   Coil wire diameter    1.78  milli-metres",
      "                      Coil wire gauge      13  AWG",
      "      Self-resonant frequency of coil   17.94  MHz, with self-capacitance",
      "                               Coil Q     421  incl effect of self-capacitance",
      "",
      "                 Radiation resistance    3.87  ohms transformed to feedpoint",
      "                       Coil wire loss    3.26  ohms transformed to feedpoint",
      "               Antenna conductor loss    0.03  ohms transformed to feedpoint",
      "                 Feedpoint resistance   17.15  ohms",
      "                  Feedpoint reactance     0.0  ohms",
      "",
      "                 Radiating efficiency   22.55  percent",
      "   Loss relative to 1/4-wave vertical     5.4  dB when both above same ground",
      "      Efficiency of 1/4-wave vertical    78.5  percent when both above same ground",
  };
  EXPECT_EQ(lines_of(run.out), expected);
  // "design" named gives the same.
  EXPECT_EQ(run_calc(with_command("design", worked_args())).out, run.out);
}

// Looks the values up by header name, so the order of the columns is free; what counts is that
// header and row have the same number of fields.
TEST(CalcDesign, WorkedExampleCsv) {
  const CalcRun run = run_calc(worked_args({"--csv"}));
  expect_success(run);
  const std::vector<std::string> l = lines_of(run.out);
  ASSERT_EQ(l.size(), 2u);
  const std::vector<std::string> header = split_csv(l[0]), row = split_csv(l[1]);
  ASSERT_EQ(header.size(), row.size());
  std::map<std::string, double> values;
  // std::stod throws on a field that does not start with a number, which also ends the test as
  // failed.
  for (std::size_t i = 0; i < header.size(); ++i) values[header[i]] = std::stod(row[i]);
  const model::Design d = model::design_for(kWorked);
  for (const auto& e : kWorkedResults) {
    SCOPED_TRACE(e.key);
    // Checked first because operator[] on the map would add a missing key with the value 0 and
    // blur the cause of the failure.
    ASSERT_EQ(values.count(e.key), 1u);
    // Two separate checks: the first ties the output to the worked example within its rounding,
    // the second to the model's own double. The second has no tolerance, so the CSV must carry
    // enough digits to read back as the same double.
    EXPECT_NEAR(values[e.key], e.rounded, e.half_unit);
    EXPECT_EQ(values[e.key], e.model(d));
  }
  EXPECT_EQ(values["height"], 3);
  EXPECT_EQ(values["freq"], 7);
}

TEST(CalcDesign, WorkedExampleJson) {
  const CalcRun run = run_calc(worked_args({"--json"}));
  expect_success(run);
  const nlohmann::json doc = nlohmann::json::parse(run.out);
  const model::Design d = model::design_for(kWorked);
  // With 16 results here and 16 different keys found in the loop, no result can be present that
  // the table does not cover.
  ASSERT_EQ(doc["results"].size(), 16u);
  for (const auto& e : kWorkedResults) {
    SCOPED_TRACE(e.key);
    // Stops before get<double>, which throws on the null that stands for an undefined result.
    ASSERT_TRUE(doc["results"][e.key].is_number());
    EXPECT_NEAR(doc["results"][e.key].get<double>(), e.rounded, e.half_unit);
    EXPECT_EQ(doc["results"][e.key].get<double>(), e.model(d));
  }
  const std::pair<const char*, double> inputs[] = {
      {"height", 3},    {"lower-dia", 25},   {"upper-dia", 10}, {"coil-length", 100},
      {"coil-dia", 50}, {"coil-height", 50}, {"ground", 10},    {"freq", 7}};
  // The count together with the loop shows that these eight inputs, and no others, are echoed.
  ASSERT_EQ(doc["inputs"].size(), 8u);
  for (const auto& [key, value] : inputs) EXPECT_EQ(doc["inputs"][key].get<double>(), value) << key;
}

// Mixes units, with and without a blank before them, and compares without tolerance: each
// conversion must land on the very double that the literal gives, such as 10 ft on 3.048 m and
// 7100 kHz on 7.1 MHz.
TEST(CalcDesign, UnitsConvertExactly) {
  const CalcRun run = run_calc({"--height", "10ft", "--lower-dia", "1in", "--upper-dia", "0.5 in",
                                "--coil-length", "10cm", "--coil-dia", "0.05m", "--coil-height",
                                "50", "--ground", "10", "--freq", "7100kHz", "--json"});
  expect_success(run);
  const nlohmann::json in = nlohmann::json::parse(run.out)["inputs"];
  EXPECT_EQ(in["height"].get<double>(), 3.048);
  EXPECT_EQ(in["lower-dia"].get<double>(), 25.4);
  EXPECT_EQ(in["upper-dia"].get<double>(), 12.7);
  EXPECT_EQ(in["coil-length"].get<double>(), 100);
  EXPECT_EQ(in["coil-dia"].get<double>(), 50);
  EXPECT_EQ(in["freq"].get<double>(), 7.1);
}

// An input beyond a limit is no error: the run succeeds, the design is worked with the held value,
// and stderr says so.
TEST(CalcDesign, LimitsActAndAreReported) {
  struct Case {
    const char* name;
    Args extra;
    const char* key;
    // The value the tool works with instead of the typed one, compared exactly.
    double held;
    const char* note;
  };
  // At 7 MHz a wavelength is 300 / 7 m, so 12 m is 0.28 wavelength and too high. The limit of 0.24
  // is 72 / 7 m, and the height is held just under it at 71.999 / 7 = 10.28557 m, told as 10.2856.
  // In the last case 30 m at the raised 0.1 MHz is 0.01 wavelength, so the height limit stays out
  // of it.
  const Case cases[] = {
      {"height above 0.24 wavelength",
       {"--height", "12"},
       "height",
       71.999 / 7,
       "height reduced to 0.24 wavelength: 10.2856 m"},
      {"coil height below its range",
       {"--coil-height", "-5"},
       "coil-height",
       0.1,
       "coil-height raised to its lower limit: 0.1 %"},
      {"frequency below its limit",
       {"--freq", "0", "--height", "30"},
       "freq",
       0.1,
       "freq raised to its lower limit: 0.1 MHz"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Args extra = c.extra;
    extra.push_back("--json");
    const CalcRun run = run_calc(worked_args(extra));
    expect_success(run);
    // Compares all of stderr, so a second note from another limit would fail the case.
    EXPECT_EQ(run.err, std::string(c.note) + "\n");
    // The JSON inputs show the held value, not what was typed.
    EXPECT_EQ(nlohmann::json::parse(run.out)["inputs"][c.key].get<double>(), c.held);
  }
}

// A coil of 3000 mm is as long as the whole 3 m antenna. The model has no answer for that, yet the
// run exits with 0: the reason goes to stderr and the results are marked as undefined.
TEST(CalcDesign, UndefinedDesignShowsDashesAndNull) {
  const CalcRun table = run_calc(worked_args({"--coil-length", "3000"}));
  EXPECT_EQ(table.exit_code, 0);
  // Five blanks and three dashes fill the eight characters a figure such as "   27.64" takes, so
  // the units stay in line.
  EXPECT_NE(table.out.find("     ---  micro-Henrys"), std::string::npos) << table.out;
  EXPECT_NE(table.err.find("the model cannot evaluate this design"), std::string::npos);
  const CalcRun json = run_calc(worked_args({"--coil-length", "3000", "--json"}));
  EXPECT_EQ(json.exit_code, 0);
  const nlohmann::json doc = nlohmann::json::parse(json.out);
  EXPECT_TRUE(doc["results"]["inductance"].is_null());
  EXPECT_TRUE(doc["results"]["efficiency"].is_null());
  // JSON has no literal for NaN; printed as such it would make the document unreadable to a strict
  // parser.
  EXPECT_EQ(json.out.find(": nan"), std::string::npos);
  EXPECT_EQ(json.out.find(": NaN"), std::string::npos);
}

// The tool's JSON output serves as its own input file. Equal bytes the second time mean that no
// input lost digits on the way, and the empty stderr that the "results" beside the "inputs" draw
// no complaint.
TEST(CalcDesign, FromFileRoundTrips) {
  const CalcRun first = run_calc(worked_args({"--json"}));
  expect_success(first);
  const TempFile file(first.out);
  const CalcRun again = run_calc({"--from", file.path(), "--json"});
  expect_success(again);
  EXPECT_EQ(again.out, first.out);
  EXPECT_EQ(again.err, "");
  // An option overrides the file.
  const CalcRun moved = run_calc({"--from", file.path(), "--coil-height", "80", "--csv"});
  expect_success(moved);
  // Compared with a run that uses no file, so the other seven inputs must have come from the file
  // unchanged.
  EXPECT_EQ(moved.out, run_calc(worked_args({"--coil-height", "80", "--csv"})).out);
}

// A sweep row must be the text a single design prints, to the last digit. From 0 to 100 by 25
// there are 100 / 25 + 1 = 5 rows, and the header makes six lines.
TEST(CalcSweep, RowsEqualSingleDesigns) {
  const CalcRun sweep = run_calc(with_command(
      "sweep", worked_args({"coil-height", "0", "100", "25", "--csv"}, "--coil-height")));
  expect_success(sweep);
  const std::vector<std::string> rows = lines_of(sweep.out);
  const char* heights[] = {"0", "25", "50", "75", "100"};
  ASSERT_EQ(rows.size(), 6u);
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(heights[i]);
    const std::vector<std::string> single =
        lines_of(run_calc(worked_args({"--coil-height", heights[i], "--csv"})).out);
    ASSERT_EQ(single.size(), 2u);
    EXPECT_EQ(rows[0], single[0]);
    // Row 0 is the header, so height i stands in line i + 1. The ends match too, since 0 and 100
    // are held to the same limits in a sweep as in a single design.
    EXPECT_EQ(rows[i + 1], single[1]);
  }
  // The two ends are held to the coil height's range, and say so.
  EXPECT_NE(sweep.err.find("at coil-height 0 %: coil-height raised to its lower limit: 0.1 %"),
            std::string::npos);
  EXPECT_NE(sweep.err.find("at coil-height 100 %: coil-height lowered to its upper limit: 99.9 %"),
            std::string::npos);
}

// Runs one sweep as a table and as JSON. The arguments are kept without the command so that --json
// can be added before "sweep" is put to them.
TEST(CalcSweep, TableAndJsonHaveOneRowPerValue) {
  const Args args = worked_args({"freq", "7", "7.2", "0.1"}, "--freq");
  const CalcRun table = run_calc(with_command("sweep", args));
  expect_success(table);
  const std::vector<std::string> l = lines_of(table.out);
  ASSERT_EQ(l.size(), 4u);
  // rfind with position 0 can match at the start alone, so it tests for a prefix.
  EXPECT_EQ(l[0].rfind("freq  wavelengths", 0), 0u);
  // Values are set flush right under their captions: "7" takes the four characters of "freq", and
  // 0.070 ends under the last letter of "wavelengths" after a gap of two.
  EXPECT_EQ(l[1].rfind("   7        0.070", 0), 0u);
  EXPECT_EQ(l[2].rfind(" 7.1  ", 0), 0u);
  EXPECT_EQ(l[3].rfind(" 7.2  ", 0), 0u);
  Args json_args = args;
  json_args.push_back("--json");
  const nlohmann::json doc = nlohmann::json::parse(run_calc(with_command("sweep", json_args)).out);
  ASSERT_EQ(doc["rows"].size(), 3u);
  EXPECT_EQ(doc["rows"][1]["inputs"]["freq"].get<double>(), 7.1);
  // Exact on purpose: adding 0.1 to 7.1 in doubles gives 7.199999999999999, while 7 + 2 * 0.1
  // gives 7.2. A sweep that summed its steps would fail here.
  EXPECT_EQ(doc["rows"][2]["inputs"]["freq"].get<double>(), 7.2);
}

// Draws the same sweep in ASCII and in UTF-8. It starts and stops at the limits of the coil
// height, 0.1 and 99.9, so no row is held to a limit.
TEST(CalcSweep, ChartFitsTheTerminalAndItsCharacterSet) {
  const Args args = with_command(
      "sweep", worked_args({"coil-height", "0.1", "99.9", "0.5", "--plot"}, "--coil-height"));
  const CalcRun ascii = run_calc(args, {"COLUMNS=70"});
  expect_success(ascii);
  const std::vector<std::string> l = lines_of(ascii.out);
  EXPECT_EQ(l.front(), "Radiating efficiency (%)");
  // The x title, then the legends of the best row, its band and the rows
  // that are not resonant (the top three coil heights).
  const auto title = std::find_if(l.begin(), l.end(), [](const std::string& line) {
    return line.find("Coil height (%)") != std::string::npos;
  });
  // Without a title the distance below would be 0 and the cause of the failure hidden.
  ASSERT_NE(title, l.end());
  // Counts the title line itself, so four lines follow it.
  EXPECT_EQ(l.end() - title, 5);
  for (const char* legend : {"=== within 0.1 dB of the best row: ",
                             "::: the best row: radiating efficiency ", "xxx not resonant"}) {
    EXPECT_NE(ascii.out.find(legend), std::string::npos) << legend;
  }
  std::size_t widest = 0;
  for (const auto& line : l) widest = std::max(widest, line.size());
  // One less than COLUMNS, so the last column stays free. size() counts bytes, which equal columns
  // here because the output is pure ASCII, as checked next.
  EXPECT_EQ(widest, 69u);
  // The cast matters where char is signed: a byte such as 0xe2 would be negative there and pass as
  // less than 0x80.
  EXPECT_TRUE(std::all_of(ascii.out.begin(), ascii.out.end(),
                          [](char c) { return static_cast<unsigned char>(c) < 0x80; }));

  const CalcRun utf8 = run_calc(args, {"LC_ALL=C.UTF-8", "COLUMNS=70"});
  expect_success(utf8);
  EXPECT_NE(utf8.out.find("\u2514"), std::string::npos);  // box-drawing corner
  EXPECT_EQ(utf8.out.find('*'), std::string::npos);       // braille, not stars

  Args feed = args;
  feed.insert(feed.end(), {"--y", "feed-r"});
  // Sets no COLUMNS, as the width has no bearing on the first line. That line names the result
  // chosen by --y; without the option it was the radiating efficiency.
  EXPECT_EQ(lines_of(run_calc(feed).out).front(), "Feedpoint resistance (ohm)");
}

// Help goes to stdout with exit code 0 and leaves stderr empty, with or without a command before
// it.
TEST(CalcHelp, HelpAndVersion) {
  for (const Args& args : {Args{"--help"}, Args{"design", "--help"}, Args{"sweep", "--help"},
                           Args{"optimize", "--help"}, Args{"nec", "--help"},
                           Args{"ground", "--help"}, Args{"power", "--help"}}) {
    SCOPED_TRACE(args.front());
    const CalcRun run = run_calc(args);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_NE(run.out.find("--height"), std::string::npos);
    EXPECT_EQ(run.err, "");
  }
  EXPECT_NE(run_calc({"sweep", "--help"}).out.find("--plot"), std::string::npos);
  // What NEC-2 users must know: the segment rule chosen and the radius step.
  const std::string nec = run_calc({"nec", "--help"}).out;
  EXPECT_NE(nec.find("each 0.001 to 0.05 wavelength long"), std::string::npos) << nec;
  EXPECT_NE(nec.find("extended thin-wire kernel (EK)"), std::string::npos);
  EXPECT_NE(nec.find("NEC-2 handles steps in wire radius poorly"), std::string::npos);
  const CalcRun version = run_calc({"--version"});
  EXPECT_EQ(version.exit_code, 0);
  // Only the name in front is fixed, so a new version number does not break the test.
  EXPECT_EQ(version.out.rfind("quendral-calc ", 0), 0u);
}

// These are errors in what the user gave, unlike lost output, which ends with exit code 1. The
// message names the option, or the part of the sweep, that was at fault.
TEST(CalcErrors, OneLineNamingTheOptionAndExitTwo) {
  // Valid JSON of the wrong shape, against an object cut off in the middle below: the two must be
  // told apart. Both files have to outlive the runs that read them.
  const TempFile not_inputs("[1, 2]");
  const TempFile not_json("{\"inputs\": {\"height\": 3");
  struct Case {
    const char* name;
    Args args;
    const char* message;
  };
  // "3,5" must not pass as 3 with the rest dropped. With a step of -10 the sweep from 10 moves
  // away from 90 and would never arrive, so it is refused before it starts. For the temporary
  // files the message leaves out the path, which the test does not fix.
  const Case cases[] = {
      {"not a number", worked_args({"--height", "3,5"}), "--height: '3,5' is not a number"},
      {"unit not fitting", worked_args({"--freq", "7m"}),
       "--freq: '7m' has a unit that does not fit (use MHz, kHz)"},
      {"unknown option", worked_args({"--heigth", "3"}), "--heigth"},
      {"unknown command", {"desing"}, "desing"},
      {"unknown result",
       with_command("sweep", worked_args({"coil-height", "1", "9", "1", "--plot", "--y", "gain"})),
       "--y: 'gain' is not a result"},
      {"unknown sweep variable", with_command("sweep", worked_args({"colour", "1", "9", "1"})),
       "sweep VAR: 'colour' is not an input"},
      {"step not reaching the end",
       with_command("sweep", worked_args({"coil-height", "10", "90", "-10"})),
       "sweep: STEP '-10' does not reach TO '90' from FROM '10'"},
      {"sweep bound not a number", with_command("sweep", worked_args({"height", "1", "2x", "0.5"})),
       "sweep TO: '2x' has a unit that does not fit"},
      {"file not readable",
       {"--from", "/nonexistent/quendral.json"},
       "--from: '/nonexistent/quendral.json' cannot be read"},
      {"file not the expected JSON", {"--from", not_inputs.path()}, "has no \"inputs\" object"},
      {"file not JSON", {"--from", not_json.path()}, "is not JSON"},
      {"missing input", worked_args({}, "--freq"), "missing input --freq"},
      {"json and csv", worked_args({"--json", "--csv"}), "--json and --csv exclude each other"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expect_usage_error(run_calc(c.args), c.message);
  }
}

}  // namespace
}  // namespace testutil
