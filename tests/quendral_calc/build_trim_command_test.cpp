// End-to-end tests of `build`, `trim` and `ground --measured-freq`: the
// worked example's build sheet against a hand calculation in every output
// form, its options and their errors; the SVG build sheet rendered by
// Debian's rsvg-convert (skipped, saying so, where it is not installed);
// the round trip of trim (a coil changed by n turns resonates where trim
// asks for -n turns, and the ground loss found at that resonance is the one
// it was evaluated with); and the errors of a measured frequency.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>

#include "model/calculate.h"
#include "model/fixed_coil.h"
#include "tests/support/calc_args.h"
#include "tests/support/calc_process.h"

namespace testutil {
namespace {

bool has_line(const std::string& text, const std::string& line) {
  for (const auto& l : lines_of(text)) {
    if (l == line) return true;
  }
  return false;
}

TEST(CalcBuild, WorkedExampleTable) {
  const CalcRun run = run_calc(with_command("build", worked_args()));
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "");
  // By hand: 1.45 m of each conductor; 37 turns of 13 AWG (1.828 mm) in
  // 100 mm, a helix on a 50 mm circle, two turns more 0.314 m; 14 AWG on
  // the same former needing 37.195 turns, the antenna resonant at 7.00902
  // MHz with 37 turns; 4.6 to 6.1 % lower, the stepped designs on record;
  // 0.540 uH and 629.3 pF to 50 ohms.
  const char* expected[] = {
      "Conductors to cut",
      "                      Lower section 1   1.450  metres of 25.0 mm, from the base to the coil",
      "                      Upper section 1   1.450  metres of 10.0 mm, from the coil to the top",
      "                  Whole turns to wind      37  turns",
      "                        Standard wire   1.828  mm, 13 AWG, enamelled",
      "                                Pitch   2.703  mm per turn",
      "                    Gap between turns   0.875  mm, the pitch less the wire",
      "               Wire diameter to pitch   0.676  0.66 designed, 0.6 to 0.72 not critical",
      "         Winding length at 0.66 ratio   102.5  mm; coil 100 mm: a tighter pitch than the "
      "model's wire-to-pitch ratio of 0.66",
      "                Former outer diameter   48.17  mm, coil diameter less one wire",
      "                           Spare wire    0.31  metres, for 2 turns added on the bench",
      "                          Wire to buy    6.33  metres, with two leads of 100 mm and the "
      "spare",
      "                  Other standard wire   1.628  mm, 14 AWG, enamelled",
      "                  Turns for resonance   37.20  turns, as calculated",
      "                            Resonance  7.0090  MHz",
      "            From the design frequency     9.0  kHz",
      "             Resonance shift per turn  -180.3  kHz per turn added, at 7.000 MHz",
      "                Model's bias, low end    -6.1  percent of the resonance, NEC-2 cross-checks "
      "on record",
      "               Model's bias, high end    -4.6  percent",
      "         Resonance to expect, low end  6.5815  MHz, the antenna as wound",
      "        Resonance to expect, high end  6.6866  MHz",
      "                      Series inductor   0.540  uH, from the feedpoint to the feeder's end",
      "                      Shunt capacitor   629.3  pF, across the 50-ohm feeder's end",
      "             Peak voltage across coil    4787  volts at that power, CW or PEP alike",
      "  Be ready to remove 1.7 to 2.3 turns, about 180 kHz each.",
      "                 Feedpoint resistance   17.15  ohms",
  };
  for (const char* line : expected) EXPECT_TRUE(has_line(run.out, line)) << line << "\n" << run.out;
  EXPECT_NE(run.out.find("NEC-2 itself is uncertain at the step (25 to 10 mm)"), std::string::npos);
  EXPECT_EQ(run.out.find("wound closer"), std::string::npos);
  EXPECT_EQ(run.out.find("as PEP"), std::string::npos);
}

TEST(CalcBuild, WorkedExampleJsonAndCsv) {
  const nlohmann::json doc = json_of(with_command(
      "build", worked_args({"--json", "--wire", "metric", "--lead", "4in", "--power", "1.5kW"})));
  const nlohmann::json& b = doc["build"];
  EXPECT_EQ(b["wire-system"], "metric");
  EXPECT_EQ(b["wire"], "1.80 mm");
  EXPECT_EQ(b["insulation"], "enamelled");
  EXPECT_EQ(b["next-wire"], "1.60 mm");
  EXPECT_EQ(b["tubing"], false);
  EXPECT_EQ(b["fits-at-ratio"], false);  // 37 x 1.80 / 0.66 = 100.9 mm
  EXPECT_EQ(b["turns"], 37);
  EXPECT_DOUBLE_EQ(b["lead"].get<double>(), 101.6);
  EXPECT_NEAR(b["former-dia"].get<double>(), 48.2, 1e-12);
  EXPECT_NEAR(b["wire-to-buy"].get<double>(), 5.812807 + 0.2032 + 2 * 5.812807 / 37, 1e-6);
  EXPECT_NEAR(b["lower-section-1"].get<double>(), 1.45, 1e-12);
  EXPECT_NEAR(b["upper-section-1"].get<double>(), 1.45, 1e-12);
  EXPECT_EQ(b["bias-from"], "record");
  EXPECT_EQ(b["match-layout"], "series-on-antenna-side");
  EXPECT_TRUE(b["match-shunt-uh"].is_null());
  EXPECT_NEAR(b["match-shunt-pf"].get<double>(), 629.32, 0.01);
  EXPECT_EQ(b["power"], 1500);
  // The coil's loss is its share RIN / RT of the power.
  EXPECT_NEAR(b["in-coil"].get<double>(), 1500 * 3.255959 / 17.150983, 1e-3);
  EXPECT_NEAR(b["coil-voltage-peak"].get<double>(),
              b["coil-voltage"].get<double>() * std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(doc["results"]["turns"].get<double>(), 37.050, 5e-4);
  ASSERT_TRUE(b["warnings"].is_array());
  EXPECT_EQ(b["warnings"].size(), 1u);

  const CalcRun csv = run_calc(with_command("build", worked_args({"--csv"})));
  EXPECT_EQ(csv.exit_code, 0);
  const std::vector<std::string> l = lines_of(csv.out);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_NE(l[0].find(",turns,wire-dia,pitch,"), std::string::npos) << l[0];
  EXPECT_NE(l[1].find(",37,1.828,"), std::string::npos) << l[1];
}

TEST(CalcBuild, TubingIsNeverANegativeGauge) {
  // 14.29 mm of conductor: tube, 5/8 in nearest.
  const CalcRun run = run_calc(with_command(
      "build", worked_args({"--coil-length", "300", "--coil-dia", "100", "--freq", "14"})));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(has_line(run.out,
                       "                        Standard tube   15.88  mm outer "
                       "diameter, 5/8 in tube, bare"))
      << run.out;
  EXPECT_NE(run.out.find("tubing: 14.29 mm is thicker than 8.25 mm"), std::string::npos);
  EXPECT_EQ(run.out.find("-1 AWG"), std::string::npos);
}

TEST(CalcBuild, SvgSheetRendersThroughRsvgConvert) {
  const std::string rsvg = find_in_path("rsvg-convert");
  if (rsvg.empty()) GTEST_SKIP() << "rsvg-convert not found (package librsvg2-bin)";
  const TempFile svg(""), png("");
  const CalcRun run = run_calc(with_command("build", worked_args({"--svg", svg.path()})));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(has_line(run.out, "                  Whole turns to wind      37  turns"));
  const std::string sheet = slurp(svg.path());
  EXPECT_EQ(sheet.rfind("<?xml", 0), 0u) << sheet.substr(0, 80);
  EXPECT_NE(sheet.find("13 AWG, enamelled"), std::string::npos);
  EXPECT_NE(sheet.find("NEC-2 itself is uncertain"), std::string::npos);
  EXPECT_NE(sheet.find("Bench log"), std::string::npos);
  EXPECT_NE(sheet.find("Match to 50 ohms, L-network"), std::string::npos);
  const CalcRun render = run_program(rsvg, {"-o", png.path(), svg.path()});
  EXPECT_EQ(render.exit_code, 0) << render.err;
  EXPECT_EQ(render.err, "");
  EXPECT_EQ(slurp(png.path()).substr(0, 8), "\x89PNG\r\n\x1a\n");
}

// The sheet's date is SOURCE_DATE_EPOCH's when it is set, so that two
// sheets made with it are the same to the byte; a malformed one is refused
// when a sheet is made, and not read otherwise.
TEST(CalcBuild, SvgSheetIsDatedAndReproducible) {
  const TempFile a(""), b("");
  for (const TempFile* file : {&a, &b}) {
    const CalcRun run = run_calc(with_command("build", worked_args({"--svg", file->path()})),
                                 {"SOURCE_DATE_EPOCH=1700000000"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
  }
  const std::string sheet = slurp(a.path());
  EXPECT_NE(sheet.find(" on 2023-11-14 (UTC)</text>"), std::string::npos);
  EXPECT_NE(sheet.find("quendral-calc 1."), std::string::npos);
  EXPECT_EQ(sheet, slurp(b.path()));
  expect_usage_error(run_calc(with_command("build", worked_args({"--svg", a.path()})),
                              {"SOURCE_DATE_EPOCH=yesterday"}),
                     "SOURCE_DATE_EPOCH: 'yesterday' is not a count of seconds");
  EXPECT_EQ(slurp(a.path()), sheet);  // the earlier sheet stays
  EXPECT_EQ(
      run_calc(with_command("build", worked_args()), {"SOURCE_DATE_EPOCH=yesterday"}).exit_code, 0);
  // Without it, today's date in UTC.
  const CalcRun today =
      run_calc(with_command("build", worked_args({"--svg", a.path()})), {"SOURCE_DATE_EPOCH="});
  EXPECT_EQ(today.exit_code, 0) << today.err;
  char date[16];
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::strftime(date, sizeof date, "%Y-%m-%d", &utc);
  EXPECT_NE(slurp(a.path()).find(std::string(" on ") + date + " (UTC)"), std::string::npos);
}

TEST(CalcBuild, Errors) {
  struct Case {
    const char* name;
    Args args;
    const char* message;
  };
  const Case cases[] = {
      {"unknown wire", worked_args({"--wire", "swg"}), "--wire: 'swg' is not a wire system"},
      {"negative lead", worked_args({"--lead", "-5"}), "--lead: '-5' is negative"},
      {"lead not a length", worked_args({"--lead", "5kHz"}), "--lead: '5kHz' has a unit"},
      {"power not a power", worked_args({"--power", "5ft"}), "--power: '5ft' is not a power"},
      {"missing input", worked_args({}, "--coil-dia"), "--coil-dia"},
      {"svg of a coil as long as the antenna",
       worked_args({"--coil-length", "3000", "--svg", "/dev/null"}),
       "cannot draw the build sheet: the coil is as long as the antenna or longer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expect_usage_error(run_calc(with_command("build", c.args)), c.message);
  }
}

// The worked example built with its coil changed by n turns resonates at
// this frequency in the fixed-coil model.
double resonance_with_turns_changed(double n) {
  const model::Design d = model::design_for(kWorked);
  return model::resonance(d, model::coil_with_turns(d, d.N + n));
}

TEST(CalcTrim, RoundTripToTheTurnsChanged) {
  for (const double n : {-2.0, -0.5, 1.0, 3.0}) {
    SCOPED_TRACE(n);
    const double measured = resonance_with_turns_changed(n);
    const nlohmann::json doc = json_of(with_command(
        "trim", worked_args({"--measured-freq", nlohmann::json(measured).dump(), "--json"})));
    EXPECT_NEAR(doc["trim"]["turns-to-add"].get<double>(), -n, 1e-3);
    EXPECT_EQ(n<0, doc["trim"]["top-change"].get<double>()> 0);
  }
}

TEST(CalcTrim, WorkedExampleMeasuredLowTable) {
  // By hand: at 6.8 MHz the coil acts as 38.191 turns; 1.141 to remove, or
  // 114.65 mm off the top; the antenna's own resistance there is 7.0006
  // ohm, so 20 ohms measured leaves 12.999 ohms of ground.
  const CalcRun run = run_calc(with_command(
      "trim", worked_args({"--measured-freq", "6800kHz", "--measured-r", "20"}, "--ground")));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> l = lines_of(run.out);
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l[0],
            "Remove 1.14 turns (about 180 kHz per turn), or cut 114.6 mm from the top section.");
  const char* expected[] = {
      "                   Measured resonance  6.8000  MHz",
      "        Shift to the design frequency   200.0  kHz",
      "               Turns the coil acts as   38.19  turns of the design's wire, in the model",
      "            Or add to the top section  -114.6  mm (negative: cut), turns as built",
      "             Antenna's own resistance    7.00  ohms there: radiation, coil, conductors",
      "               Ground loss resistance   13.00  ohms, to match the measurement",
  };
  for (const char* line : expected) EXPECT_TRUE(has_line(run.out, line)) << line << "\n" << run.out;
}

TEST(CalcTrim, GroundLossFoundWhereTheAntennaResonates) {
  // The worked example with 1.5 turns too many, over 10 ohms of ground:
  // its feedpoint resistance at its resonance is the measurement, and both
  // trim and ground give back the 10 ohms.
  const model::Design d = model::design_for(kWorked);
  const model::FixedCoil coil = model::coil_with_turns(d, d.N + 1.5);
  const double f = model::resonance(d, coil);
  const double r = model::evaluate_at(d, coil, f).RT;
  const Args measured = {"--measured-freq", nlohmann::json(f).dump(), "--measured-r",
                         nlohmann::json(r).dump(), "--json"};
  for (const char* command : {"trim", "ground"}) {
    SCOPED_TRACE(command);
    const nlohmann::json doc = json_of(with_command(command, worked_args(measured, "--ground")));
    EXPECT_NEAR(doc["inputs"]["ground"].get<double>(), 10, 1e-9);
  }
  // Assumed resonant at --freq instead, ground finds less: the radiation
  // resistance is higher at 7 MHz than at the measured 6.73 MHz.
  const nlohmann::json at_freq = json_of(with_command(
      "ground", worked_args({"--measured-r", nlohmann::json(r).dump(), "--json"}, "--ground")));
  EXPECT_LT(at_freq["inputs"]["ground"].get<double>(), 10 - 0.1);
}

TEST(CalcTrim, Errors) {
  struct Case {
    const char* name;
    const char* command;
    Args args;
    const char* message;
  };
  const Case cases[] = {
      {"missing", "trim", worked_args(), "--measured-freq is required"},
      {"zero", "trim", worked_args({"--measured-freq", "0"}),
       "--measured-freq: '0' is not a positive frequency"},
      {"not a frequency", "trim", worked_args({"--measured-freq", "7m"}),
       "--measured-freq: '7m' has a unit that does not fit"},
      {"taller than a quarter wave", "trim", worked_args({"--measured-freq", "30"}),
       "--measured-freq: at 30 MHz the antenna is taller than a quarter wave"},
      {"no coil near", "trim", worked_args({"--measured-freq", "1.5"}),
       "--measured-freq: no coil of the design's wire within a factor of 4 of its 37.05 turns"},
      {"ground, no coil near", "ground",
       worked_args({"--measured-freq", "1.5", "--measured-r", "20"}),
       "--measured-freq: no coil of the design's wire"},
      {"below the antenna's own", "trim",
       worked_args({"--measured-freq", "6.8", "--measured-r", "6.5"}),
       "--measured-r: 6.5 ohm is below the antenna's own resistance of 7.00064 ohm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expect_usage_error(run_calc(with_command(c.command, c.args)), c.message);
  }
}

TEST(CalcBuildTrim, Help) {
  for (const char* command : {"build", "trim"}) {
    SCOPED_TRACE(command);
    const CalcRun run = run_calc({command, "--help"});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_NE(run.out.find("--height"), std::string::npos);
  }
  EXPECT_NE(run_calc({"--help"}).out.find("trim"), std::string::npos);
  EXPECT_NE(run_calc({"ground", "--help"}).out.find("--measured-freq"), std::string::npos);
}

}  // namespace
}  // namespace testutil
