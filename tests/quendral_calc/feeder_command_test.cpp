// End-to-end tests of the feeder options. The rig's figures of `response`
// agree with a line worked here on its own (its ABCD matrix, the
// attenuation fitted here from the cable's published points); what `match`
// gives for the networks at the antenna is `match` without a feeder at the
// power the feeder delivers, and the tuner in the shack passes on what it
// does not lose; a coil changed by n turns, seen at the rig through
// `response`, is what `trim --measured-at rig` maps back to -n turns and
// `ground --measured-at rig` to the ground loss it was evaluated with; and
// every mistake in the feeder and measurement options is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <nlohmann/json.hpp>

#include "tests/support/calc_args.h"
#include "tests/support/calc_process.h"
#include "tests/support/rg58_loss.h"

namespace testutil {
namespace {

using cplx = std::complex<double>;

// The defaults are the line most tests here use, 20 m of RG-58; a length without a unit is in
// metres. Tests append further options with plus().
Args feeder(const std::string& cable = "rg-58", const std::string& length = "20") {
  return {"--feeder", cable, "--feeder-length", length};
}

// The bare antenna's feed-r and feed-x are sent through the independent RG-58 model and every rig
// figure is compared with the result. With the l-network only the loss columns are checked, as
// they need no load impedance.
TEST(CalcFeeder, ResponseAtTheRigIsTheLineWorkedHere) {
  for (const char* network : {"none", "l-network"}) {
    SCOPED_TRACE(network);
    const nlohmann::json doc = json_of(with_command(
        "response",
        worked_args(plus(feeder(), {"--network", network, "--points", "9", "--json"}))));
    const nlohmann::json& rows = doc["response"]["rows"];
    ASSERT_EQ(rows.size(), 9u);
    for (const auto& row : rows) {
      const double f = row["freq"].get<double>();
      SCOPED_TRACE(f);
      // The network's input from the SWR at the antenna is not recoverable;
      // bare, the load is the feedpoint itself.
      if (std::string(network) == "none") {
        const cplx z(row["feed-r"].get<double>(), row["feed-x"].get<double>());
        // e.z is the impedance seen at the rig end and e.delivered the fraction of the rig's power
        // that reaches the load, so the loss in dB is -10 log10 of it and the efficiency is
        // multiplied by it.
        const RigEnd e = through_rg58(z, f, 20);
        // The tolerance scales with |z|, because far from resonance the reactance can be much
        // larger than the resistance.
        EXPECT_NEAR(row["rig-r"].get<double>(), e.z.real(), 1e-9 * std::abs(e.z));
        EXPECT_NEAR(row["rig-x"].get<double>(), e.z.imag(), 1e-9 * std::abs(e.z));
        EXPECT_NEAR(row["rig-swr"].get<double>(), swr_of(e.z, 50), 1e-9);
        EXPECT_NEAR(row["loss-db"].get<double>(), -10 * std::log10(e.delivered), 1e-9);
        EXPECT_NEAR(row["rig-efficiency"].get<double>(),
                    row["efficiency"].get<double>() * e.delivered, 1e-9);
      }
      // 30.48 m is 100 ft. At 7 MHz about 1.16 dB per 100 ft gives 1.16 * 20 / 30.48 = 0.76 dB,
      // the figure the table prints in the next test.
      EXPECT_NEAR(row["matched-db"].get<double>(), rg58_db_per_100ft(f) * 20 / 30.48, 1e-9);
      // The total loss splits into the loss of a matched line and what standing waves add, and the
      // two parts must sum to it for both networks.
      EXPECT_NEAR(row["loss-db"].get<double>(),
                  row["matched-db"].get<double>() + row["extra-db"].get<double>(), 1e-12);
    }
  }
}

// Reflections cross the lossy line twice, so the rig sees less of them. An SWR of 3 is a
// reflection of 0.5; with 0.76 dB each way it falls to about 0.42, an SWR of about 2.45, so each
// band within an SWR limit is wider at the rig.
TEST(CalcFeeder, TheRigSeesWiderBandsAndALowestSwrAboveTheResonance) {
  const nlohmann::json matched =
      json_of(with_command("response", worked_args(plus(feeder(), {"--json"}))));
  const nlohmann::json& antenna = matched["response"]["summary"];
  const nlohmann::json& rig = matched["response"]["rig-summary"];
  for (const char* level : {"swr-1.5", "swr-2", "swr-3"}) {
    SCOPED_TRACE(level);
    EXPECT_GT(rig[level]["width-khz"].get<double>(), antenna[level]["width-khz"].get<double>());
  }
  const nlohmann::json bare = json_of(
      with_command("response", worked_args(plus(feeder(), {"--network", "none", "--json"}))));
  const double resonance = bare["response"]["summary"]["resonance"].get<double>();
  const double lowest = bare["response"]["rig-summary"]["lowest-swr-freq"].get<double>();
  // Both figures are in MHz, so the window is 0.5 to 5 kHz. The lower bound makes the test fail if
  // the rig's lowest SWR were simply reported at the resonance.
  EXPECT_GT(lowest - resonance, 0.0005);  // above it, by about a kHz
  EXPECT_LT(lowest - resonance, 0.005);
  // The table says it.
  const CalcRun table = run_calc(with_command(
      "response", worked_args(plus(feeder(), {"--network", "none", "--points", "5"}))));
  ASSERT_EQ(table.exit_code, 0) << table.err;
  // These strings match the table's text with its spacing and rounding, so a change of layout or
  // of a printed digit shows up here.
  EXPECT_NE(table.out.find("At the rig through 20 m of RG-58C/U, 0.76 dB matched loss at 7 MHz"),
            std::string::npos)
      << table.out;
  EXPECT_NE(table.out.find("                Lowest SWR at the rig            7.0012  MHz"),
            std::string::npos)
      << table.out;
}

TEST(CalcFeeder, LengthsAndLossesInEitherUnit) {
  // With 2 points the rows are the two edges of the span, and row 0 is the lower one. The
  // reactance at the rig there depends on both the length and the loss of the line, so one number
  // compares two ways of writing it.
  auto rig_x = [](const Args& line) {
    const nlohmann::json doc = json_of(with_command(
        "response", worked_args(plus(line, {"--network", "none", "--points", "2", "--json"}))));
    return doc["response"]["rows"][0]["rig-x"].get<double>();
  };
  // 66 ft is 20.1168 m; 1.16 dB per 100 ft is 3.805774... dB per 100 m.
  EXPECT_EQ(rig_x(feeder("rg-58", "66ft")), rig_x(feeder("rg-58", "20.1168")));
  // The first form names its units; the second relies on a bare loss being dB per 100 m and gives
  // the frequency in kHz.
  EXPECT_NEAR(
      rig_x({"--feeder-length", "20", "--feeder-vf", "0.66", "--feeder-loss", "1.16dB/100ft@7MHz"}),
      rig_x({"--feeder-length", "20", "--feeder-vf", "0.66", "--feeder-loss",
             "3.805774278215223@7000kHz"}),
      1e-9);
  // Another line: its loss and impedance are the ones given.
  const nlohmann::json doc = json_of(with_command(
      "response", worked_args({"--feeder-length", "25", "--feeder-vf", "0.8", "--feeder-z0", "75",
                               "--feeder-loss", "2@1.75,4@7", "--points", "3", "--json"})));
  // The middle one of 3 rows is the design frequency, 7 MHz, where the second loss point applies
  // directly.
  const nlohmann::json& mid = doc["response"]["rows"][1];
  EXPECT_NEAR(mid["matched-db"].get<double>(), 1.0, 1e-12);  // 4 dB per 100 m over 25 m
  EXPECT_EQ(doc["response"]["z0"], 75);
  // No --feeder type was given, so the cable is null while the fitted line is still reported.
  EXPECT_EQ(doc["response"]["feeder"]["cable"], nullptr);
  EXPECT_NEAR(doc["response"]["feeder"]["k1"].get<double>(), 4 / std::sqrt(7.0), 1e-12);
  EXPECT_NEAR(mid["swr-matched"].get<double>(), 1, 1e-9);  // matched to 75 ohms
}

// The three networks at the antenna come first, each checked against a run of match without a
// feeder. The tuner is then checked from its own reported antenna impedance, since it has no such
// run to compare with.
TEST(CalcFeeder, MatchWeighsTheNetworkAtTheAntennaAgainstATunerInTheShack) {
  const nlohmann::json doc =
      json_of(with_command("match", worked_args(plus(feeder(), {"--json"}))));
  const nlohmann::json& m = doc["match"];
  ASSERT_EQ(m["networks"].size(), 3u);
  for (const auto& n : m["networks"]) {
    SCOPED_TRACE(n["network"].get<std::string>());
    EXPECT_EQ(n["feeder-power"], 100);
    // The rig's 100 W enter the feeder and the network gets what is left: a loss of 0.76 dB would
    // leave 100 * 10^-0.076, about 84 W.
    const double reaching = 100 * std::pow(10, -n["feeder-loss-db"].get<double>() / 10);
    // The network's figures are match's own at the power that reaches it.
    const nlohmann::json alone = json_of(
        with_command("match", worked_args({"--json", "--power", nlohmann::json(reaching).dump()})));
    for (const auto& a : alone["match"]["networks"]) {
      // Networks are paired by name, so the order in which the two runs list them does not matter.
      if (a["network"] != n["network"]) continue;
      EXPECT_NEAR(n["shunt-v"].get<double>(), a["shunt-v"].get<double>(), 1e-9);
      EXPECT_NEAR(n["loss-w"].get<double>(), a["loss-w"].get<double>(), 1e-9);
      // The run without a feeder counts efficiency from the network's input, so the share of the
      // rig's power that gets there is multiplied in.
      EXPECT_NEAR(n["efficiency-from-rig"].get<double>(),
                  a["efficiency-from-feeder"].get<double>() * reaching / 100, 1e-9);
    }
    // A network at the antenna matches the load to the line, so the feeder runs nearly flat,
    // whereas the tuner below leaves the antenna's mismatch on it.
    EXPECT_LT(n["feeder-swr"].get<double>(), 1.01);
  }
  const nlohmann::json& t = m["tuner-in-shack"];
  EXPECT_EQ(t["network"], "tuner-in-shack");
  // The tuner comes before the feeder, so its own loss is taken off the 100 W first and the feeder
  // carries the rest.
  EXPECT_NEAR(t["feeder-power"].get<double>(), 100 - t["loss-w"].get<double>(), 1e-9);
  EXPECT_NEAR(t["feeder-swr"].get<double>(),
              swr_of({t["antenna-r"].get<double>(), t["antenna-x"].get<double>()}, 50), 1e-9);
  // The line is worked at 7 MHz over 20 m, from the antenna to the shack. Here rig-r and rig-x are
  // the feeder's impedance at its shack end, ahead of the tuner, while swr below is what remains
  // after tuning.
  const RigEnd e =
      through_rg58({t["antenna-r"].get<double>(), t["antenna-x"].get<double>()}, 7, 20);
  EXPECT_NEAR(t["rig-r"].get<double>(), e.z.real(), 1e-9);
  EXPECT_NEAR(t["rig-x"].get<double>(), e.z.imag(), 1e-9);
  EXPECT_NEAR(t["feeder-loss-db"].get<double>(), -10 * std::log10(e.delivered), 1e-9);
  EXPECT_NEAR(t["swr"].get<double>(), 1, 0.02);  // the tuner, with its components' loss
  EXPECT_LT(t["efficiency-from-rig"].get<double>(),
            m["networks"][0]["efficiency-from-rig"].get<double>());
  // The CSV has a row for each way, the tuner last, under one header.
  const CalcRun csv = run_calc(with_command("match", worked_args(plus(feeder(), {"--csv"}))));
  ASSERT_EQ(csv.exit_code, 0) << csv.err;
  const std::vector<std::string> l = lines_of(csv.out);
  // One header, three networks and the tuner make five lines.
  ASSERT_EQ(l.size(), 5u);
  EXPECT_NE(l[4].find(",tuner-in-shack,"), std::string::npos);
  const auto commas = [](const std::string& s) { return std::count(s.begin(), s.end(), ','); };
  // The same number of commas in each line means the tuner's row fills the header's columns too,
  // even where a figure does not apply to it.
  for (const auto& line : l) EXPECT_EQ(commas(line), commas(l[0]));
  // And the table sets the ways side by side.
  const CalcRun table = run_calc(with_command("match", worked_args(feeder())));
  EXPECT_NE(table.out.find("The ways side by side, 100 W from the rig"), std::string::npos);
  EXPECT_NE(table.out.find("            tuner in the shack   2.915"), std::string::npos)
      << table.out;
}

// Where `response` puts the rig's impedance of the worked example built
// with n more turns, fed bare through 30 m of RG-213, at each of its rows.
struct RigReading {
  // In MHz, which is how --measured-freq reads a number without a unit.
  double f;
  std::string z;  // "R,X" at full precision
};
// Three points over 60 kHz put the rows at 7 MHz and 30 kHz to either side, so readings are taken
// below, near and above resonance. n may be negative or a fraction of a turn.
std::vector<RigReading> readings_with(double n) {
  const nlohmann::json doc = json_of(with_command(
      "response", worked_args(plus(feeder("rg-213", "30"),
                                   {"--network", "none", "--turns-change", nlohmann::json(n).dump(),
                                    "--points", "3", "--span", "60", "--json"}))));
  std::vector<RigReading> out;
  for (const auto& row : doc["response"]["rows"]) {
    // The JSON text of the numbers is passed on as it stands, because a rounded R or X would come
    // back from trim as a slightly different number of turns.
    out.push_back({row["freq"].get<double>(), row["rig-r"].dump() + "," + row["rig-x"].dump()});
  }
  return out;
}

// This is a round trip: response adds n turns and carries the impedance to the rig, then trim and
// ground carry it back to the feedpoint. A coil with 2 turns too many must yield -2 at each
// frequency, not only at resonance.
TEST(CalcFeeder, AChangedCoilReadAtTheRigTrimsBack) {
  for (double n : {-1.5, 0.5, 2.0}) {
    for (const RigReading& r : readings_with(n)) {
      SCOPED_TRACE(testing::Message() << n << " turns, read at " << r.f << " MHz: " << r.z);
      const Args read =
          plus(feeder("rg-213", "30"), {"--measured-at", "rig", "--measured-z", r.z,
                                        "--measured-freq", nlohmann::json(r.f).dump(), "--json"});
      // --ground is dropped so that the ground loss has to be found from the reading; 10 ohm is
      // the worked example's value, with which response was run.
      const nlohmann::json trim = json_of(with_command("trim", worked_args(read, "--ground")));
      EXPECT_NEAR(trim["trim"]["turns-to-add"].get<double>(), -n, 1e-3);
      EXPECT_NEAR(trim["inputs"]["ground"].get<double>(), 10, 1e-6);
      const nlohmann::json ground = json_of(with_command("ground", worked_args(read, "--ground")));
      EXPECT_NEAR(ground["inputs"]["ground"].get<double>(), 10, 1e-6);
    }
  }
}

TEST(CalcFeeder, ReadAtTheFeedpointTheImpedanceTrimsToo) {
  // The coil of 1 turn more shows R + jX at 7.02 MHz at the feedpoint.
  const nlohmann::json doc =
      json_of(with_command("response", worked_args({"--network", "none", "--turns-change", "1",
                                                    "--points", "2", "--span", "40", "--json"})));
  // The rows are the edges of the 40 kHz span, 6.98 and 7.02 MHz, and this is the upper one.
  const nlohmann::json& row = doc["response"]["rows"][1];
  // Without --measured-at the reading counts as taken at the feedpoint. --ground stays in the
  // arguments here, so trim is also tried with the ground loss given.
  const nlohmann::json trim = json_of(with_command(
      "trim", worked_args({"--measured-z", row["feed-r"].dump() + "," + row["feed-x"].dump(),
                           "--measured-freq", row["freq"].dump(), "--json"})));
  EXPECT_NEAR(trim["trim"]["turns-to-add"].get<double>(), -1, 1e-3);
}

// The same reading is given once as a resistance at resonance and once as R,X with X = 0. The
// results are compared exactly, so both ways in must lead to the same arithmetic.
TEST(CalcFeeder, AtZeroReactanceTheImpedanceIsAResonance) {
  const Args at = {"--measured-freq", "6.83", "--json"};
  const nlohmann::json r =
      json_of(with_command("trim", worked_args(plus(at, {"--measured-r", "21.5"}), "--ground")));
  const nlohmann::json z =
      json_of(with_command("trim", worked_args(plus(at, {"--measured-z", "21.5,0"}), "--ground")));
  for (const char* key : {"acting-turns", "turns-to-add", "top-change", "antenna-r"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(z["trim"][key], r["trim"][key]);
  }
  EXPECT_EQ(z["inputs"]["ground"], r["inputs"]["ground"]);
  // With no reactance, the frequency of the reading is itself the resonance.
  EXPECT_NEAR(z["trim"]["resonance"].get<double>(), 6.83, 1e-12);
}

TEST(CalcFeeder, MistakesAreRefused) {
  struct Case {
    const char* name;
    std::string command;
    Args extra;
    const char* message;
  };
  const Args at_rig = {"--measured-at", "rig", "--measured-z", "40,10", "--measured-freq", "7"};
  // Each entry is meant to hold one mistake, with the rest of the feeder complete. In the reading
  // the loss cannot explain, 2 ohm on 50 reflects 48/52 = 0.92 at the rig; undoing 0.76 dB each
  // way makes that about 1.1 at the feedpoint, more than a passive antenna can reflect. The 1 ohm
  // case would need a ground loss below zero.
  const Case cases[] = {
      {"unknown cable",
       "response",
       {"--feeder", "rg-6", "--feeder-length", "20"},
       "--feeder: 'rg-6' is not a cable (use lmr-400, lmr-240, lmr-600, belden-9913, rg-8x, "
       "rg-58, rg-213, rg-8-foam)"},
      {"no length", "response", {"--feeder", "rg-58"}, "the feeder needs --feeder-length"},
      {"rg-8x without vf", "match", feeder("rg-8x"),
       "--feeder rg-8x: its makers' velocity factors differ"},
      {"a length alone",
       "response",
       {"--feeder-length", "20"},
       "--feeder-length needs --feeder TYPE, or --feeder-loss and --feeder-vf"},
      {"a loss without vf",
       "response",
       {"--feeder-loss", "4@7", "--feeder-length", "20"},
       "--feeder-loss needs --feeder-vf"},
      {"length zero", "response", feeder("rg-58", "0"),
       "--feeder-length: '0' is not a length above 0 and up to 10000 m"},
      {"length of ohms", "response", feeder("rg-58", "20ohm"), "--feeder-length: '20ohm'"},
      {"vf above 1", "response", plus(feeder(), {"--feeder-vf", "1.2"}),
       "--feeder-vf: '1.2' is not a velocity factor above 0 and up to 1"},
      {"z0 of none", "response", plus(feeder(), {"--feeder-z0", "0"}),
       "--feeder-z0: '0' is not an impedance in ohms from 1 to 10000"},
      {"loss without @", "response", plus(feeder(), {"--feeder-loss", "4"}),
       "--feeder-loss: '4' is not a list of LOSS@FREQUENCY"},
      {"loss of a wrong unit", "response", plus(feeder(), {"--feeder-loss", "4dB/km@7"}),
       "--feeder-loss: '4dB/km@7' is not a list"},
      {"loss below 0", "response", plus(feeder(), {"--feeder-loss", "-1@7"}),
       "has a loss below 0 dB"},
      {"loss at 0 MHz", "response", plus(feeder(), {"--feeder-loss", "1@0"}),
       "has a frequency not above 0 MHz"},
      {"rig without z",
       "trim",
       {"--measured-at", "rig", "--measured-freq", "7"},
       "--measured-at rig needs --measured-z R,X"},
      {"rig without feeder", "trim", at_rig, "--measured-at rig needs the feeder"},
      {"where unknown",
       "ground",
       {"--measured-at", "shack", "--measured-z", "40,1"},
       "--measured-at: 'shack' is not where it was measured (use antenna or rig)"},
      {"z of one number",
       "trim",
       {"--measured-z", "40", "--measured-freq", "7"},
       "--measured-z: '40' is not R,X"},
      {"z of no resistance",
       "ground",
       {"--measured-z", "0,5", "--measured-freq", "7"},
       "--measured-z: '0,5' is not R,X"},
      {"z without frequency",
       "ground",
       {"--measured-z", "40,5"},
       "--measured-z needs --measured-freq"},
      {"r and z",
       "trim",
       {"--measured-z", "20,5", "--measured-r", "20", "--measured-freq", "7"},
       "--measured-r and --measured-z exclude each other"},
      {"neither r nor z", "ground", {}, "--measured-r is required"},
      {"a reading the loss cannot explain", "ground",
       plus(feeder(), {"--measured-at", "rig", "--measured-z", "2,0", "--measured-freq", "7"}),
       "needs a feedpoint that reflects more than it is fed"},
      {"z below the antenna's own",
       "ground",
       {"--measured-z", "1,0", "--measured-freq", "7"},
       "--measured-z: 1 ohm is below the antenna's own resistance"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // trim and ground find the ground loss themselves.
    const bool measures = c.command == "trim" || c.command == "ground";
    expect_usage_error(
        run_calc(with_command(c.command, worked_args(c.extra, measures ? "--ground" : ""))),
        c.message);
  }
}

// A feeder given with a feedpoint reading is no error: the exit code stays 0 and a note says so.
// All of stderr is compared, so a second message would fail the test.
TEST(CalcFeeder, AFeederNotUsedIsSaid) {
  const CalcRun run = run_calc(
      with_command("ground", worked_args(plus(feeder(), {"--measured-r", "20"}), "--ground")));
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err,
            "the feeder is not used: the measurement is at the feedpoint (--measured-at rig with "
            "--measured-z takes one read at the rig end of the feeder)\n");
}

}  // namespace
}  // namespace testutil
