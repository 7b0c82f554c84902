// End-to-end tests of `match`, all from its JSON at full precision: every
// network it offers makes the antenna's feedpoint the feeder's impedance at
// the design frequency (computed here from the components' reactances
// alone), the L-network's components are the textbook ones, the power that
// enters is the power into the antenna plus each component's I^2 R, and
// the figures scale with the power as they must. Then the table and CSV,
// and the refused options.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "tests/support/calc_args.h"
#include "tests/support/calc_process.h"

namespace testutil {
namespace {

using cplx = std::complex<double>;
constexpr double kTwoPi = 6.283185307179586;

nlohmann::json match_json(const Args& extra) {
  Args args = with_command("match", worked_args(extra));
  args.push_back("--json");
  const CalcRun run = run_calc(args);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  return run.exit_code == 0 ? nlohmann::json::parse(run.out) : nlohmann::json::object();
}

double number(const nlohmann::json& n, const char* key) {
  return n[key].is_null() ? 0.0 : n[key].get<double>();
}

// A component of reactance x (0: none) with loss |x| / q.
cplx part(double x, double q) {
  return {std::fabs(x) / q, x};
}

// The Q of the component on `side` of network `n`.
double q_of(const nlohmann::json& n, const std::string& side, double q_coil, double q_capacitor) {
  return n[side + "-part"] == "inductor" ? q_coil : q_capacitor;
}

// What the feeder sees through network `n` (its reactances and layout as
// the JSON gives them) with the antenna's own impedance `z_ant`.
cplx seen_by_feeder(const nlohmann::json& n, cplx z_ant, double q_coil, double q_capacitor) {
  const cplx zs = part(number(n, "series-x"), q_of(n, "series", q_coil, q_capacitor));
  const double xp = number(n, "shunt-x");
  if (xp == 0) return z_ant + zs;
  const cplx zp = part(xp, q_of(n, "shunt", q_coil, q_capacitor));
  if (n["layout"] == "shunt-on-antenna-side") return zs + 1.0 / (1.0 / z_ant + 1.0 / zp);
  return 1.0 / (1.0 / (z_ant + zs) + 1.0 / zp);
}

struct Line {
  const char* name;
  Args extra;
  double z0;
  std::size_t networks;
};

const Line kLines[] = {
    {"17 ohms on 50", {}, 50, 3},
    {"17 ohms on 75", {"--z0", "75"}, 75, 3},
    {"17 ohms on 12: shunt across the antenna", {"--z0", "12"}, 12, 1},
    {"67 ohms on 50", {"--ground", "60"}, 50, 1},
    {"a 14.2 MHz whip on 50",
     {"--freq", "14.2", "--height", "1.5", "--lower-dia", "10", "--upper-dia", "5"},
     50,
     3},
};

TEST(CalcMatch, EveryNetworkMakesTheFeedpointTheLine) {
  for (const auto& line : kLines) {
    SCOPED_TRACE(line.name);
    const nlohmann::json doc = match_json(line.extra);
    const nlohmann::json& m = doc["match"];
    EXPECT_EQ(m["feed-r"], doc["results"]["feed-r"]);
    const bool low = m["feed-r"].get<double>() < line.z0;
    EXPECT_EQ(m["kind"], low ? "series-on-antenna-side" : "shunt-on-antenna-side");
    ASSERT_EQ(m["networks"].size(), line.networks);
    for (const auto& n : m["networks"]) {
      SCOPED_TRACE(n["network"].get<std::string>());
      const cplx z_ant(n["antenna-r"].get<double>(), n["antenna-x"].get<double>());
      EXPECT_EQ(n["layout"], m["kind"]);
      const double inf = std::numeric_limits<double>::infinity();
      const cplx z_in = seen_by_feeder(n, z_ant, inf, inf);
      EXPECT_NEAR(std::abs(z_in - line.z0), 0, 1e-9 * line.z0) << z_in;
    }
  }
}

// The L-network for R < z0 in its textbook form: Q = sqrt(z0 / R - 1), the
// series reactance R Q less the antenna's own, the shunt reactance -z0 / Q.
TEST(CalcMatch, LNetworkIsTheTextbookOne) {
  const nlohmann::json doc = match_json({});
  const double R = doc["match"]["feed-r"].get<double>(), X = doc["match"]["feed-x"].get<double>();
  const double F = doc["inputs"]["freq"].get<double>();
  const nlohmann::json& n = doc["match"]["networks"][0];
  ASSERT_EQ(n["network"], "l-network");
  const double q = std::sqrt(50 / R - 1);
  EXPECT_NEAR(n["series-x"].get<double>(), R * q - X, 1e-9);
  EXPECT_NEAR(n["series-uh"].get<double>(), (R * q - X) / (kTwoPi * F), 1e-12);
  EXPECT_TRUE(n["series-pf"].is_null());
  // The antenna's own reactance, a few milliohms here, shifts the shunt
  // reactance by about as much.
  EXPECT_NEAR(n["shunt-x"].get<double>(), -50 / q, 0.01);
  EXPECT_NEAR(n["shunt-pf"].get<double>(), 1e6 / (kTwoPi * F * -n["shunt-x"].get<double>()), 1e-9);
  EXPECT_EQ(n["series-part"], "inductor");
  EXPECT_EQ(n["shunt-part"], "capacitor");
  // The worked example's: 17.15 ohms need 0.540 uH and 629 pF.
  EXPECT_NEAR(n["series-uh"].get<double>(), 0.540, 5e-4);
  EXPECT_NEAR(n["shunt-pf"].get<double>(), 629.3, 0.05);
}

// Power in = power into the antenna + I^2 |X| / Q of each component, and
// each component's voltage is its current times its impedance.
TEST(CalcMatch, PowerInIsPowerOutPlusTheComponentsLoss) {
  const double q_l = 150, q_c = 800, power = 400;
  for (const auto& line : kLines) {
    SCOPED_TRACE(line.name);
    Args extra = line.extra;
    extra.insert(extra.end(), {"--q-inductor", "150", "--q-capacitor", "800", "--power", "0.4kW"});
    const nlohmann::json doc = match_json(extra);
    EXPECT_EQ(doc["match"]["power"].get<double>(), power);
    const bool low = doc["match"]["kind"] == "series-on-antenna-side";
    for (const auto& n : doc["match"]["networks"]) {
      SCOPED_TRACE(n["network"].get<std::string>());
      const cplx z_ant(n["antenna-r"].get<double>(), n["antenna-x"].get<double>());
      double lost = 0;
      for (const char* side : {"series", "shunt"}) {
        const std::string s = side;
        const double x = number(n, (s + "-x").c_str());
        const double q = q_of(n, s, q_l, q_c);
        const double i = number(n, (s + "-i").c_str()), v = number(n, (s + "-v").c_str());
        EXPECT_NEAR(number(n, (s + "-loss").c_str()), i * i * std::fabs(x) / q, 1e-9 * power);
        EXPECT_NEAR(v, i * std::abs(part(x, q)), 1e-9 * std::max(v, 1.0));
        lost += i * i * std::fabs(x) / q;
      }
      // The antenna's current: the series element's, or the shunt
      // voltage over the antenna's impedance when the shunt is across it.
      const bool series_feeds_antenna = low && !n["series-i"].is_null();
      const double i_ant =
          series_feeds_antenna ? number(n, "series-i") : number(n, "shunt-v") / std::abs(z_ant);
      const double into_antenna = i_ant * i_ant * z_ant.real();
      EXPECT_NEAR(into_antenna + lost, power, 1e-9 * power);
      EXPECT_NEAR(n["loss-w"].get<double>(), lost, 1e-9 * power);
      EXPECT_NEAR(n["loss-db"].get<double>(), 10 * std::log10(power / into_antenna), 1e-9);
      const cplx z_in = seen_by_feeder(n, z_ant, q_l, q_c);
      EXPECT_NEAR(n["input-r"].get<double>(), z_in.real(), 1e-9);
      EXPECT_NEAR(n["input-x"].get<double>(), z_in.imag(), 1e-9);
    }
    // With the antenna as designed, the efficiency from the feeder is the
    // network's times the radiating efficiency.
    const nlohmann::json& l = doc["match"]["networks"][0];
    EXPECT_NEAR(
        l["efficiency-from-feeder"].get<double>(),
        (1 - l["loss-w"].get<double>() / power) * doc["results"]["efficiency"].get<double>(), 1e-9);
  }
}

TEST(CalcMatch, VoltagesAndCurrentsGoWithTheRootOfThePower) {
  const nlohmann::json at_100 = match_json({});
  const nlohmann::json at_1600 = match_json({"--power", "1600 W"});
  for (std::size_t i = 0; i < at_100["match"]["networks"].size(); ++i) {
    const nlohmann::json& a = at_100["match"]["networks"][i];
    const nlohmann::json& b = at_1600["match"]["networks"][i];
    SCOPED_TRACE(a["network"].get<std::string>());
    EXPECT_NEAR(b["shunt-v"].get<double>(), 4 * a["shunt-v"].get<double>(), 1e-9);
    EXPECT_NEAR(b["shunt-i"].get<double>(), 4 * a["shunt-i"].get<double>(), 1e-9);
    EXPECT_NEAR(b["loss-w"].get<double>(), 16 * a["loss-w"].get<double>(), 1e-9);
    EXPECT_NEAR(b["loss-db"].get<double>(), a["loss-db"].get<double>(), 1e-12);
  }
  // 100 W into a lossless capacitor across the 50-ohm feeder: sqrt(100 x 50) V.
  const nlohmann::json ideal = match_json({"--q-capacitor", "1000000"});
  EXPECT_NEAR(ideal["match"]["networks"][1]["shunt-v"].get<double>(), std::sqrt(5000.0), 2e-3);
}

TEST(CalcMatch, CoilMadeMatchesChangeTheTurns) {
  const nlohmann::json doc = match_json({});
  const nlohmann::json& n = doc["match"]["networks"];
  const double turns = doc["results"]["turns"].get<double>();
  EXPECT_EQ(n[0]["turns-change"], 0);
  for (std::size_t i : {1u, 2u}) {
    SCOPED_TRACE(n[i]["network"].get<std::string>());
    EXPECT_NEAR(n[i]["coil-turns"].get<double>(), turns + n[i]["turns-change"].get<double>(),
                1e-12 * turns);
    EXPECT_TRUE(n[i]["series-x"].is_null());
    // Wheeler's inductance at a fixed former goes with the turns squared.
    const double ratio = n[i]["coil-turns"].get<double>() / turns;
    EXPECT_NEAR(n[i]["coil-inductance"].get<double>(),
                doc["results"]["inductance"].get<double>() * ratio * ratio, 1e-9);
  }
  EXPECT_EQ(n[1]["network"], "extra-turns");
  EXPECT_GT(n[1]["turns-change"].get<double>(), 0);
  EXPECT_EQ(n[1]["shunt-part"], "capacitor");
  EXPECT_EQ(n[2]["network"], "shunt-coil");
  EXPECT_LT(n[2]["turns-change"].get<double>(), 0);
  EXPECT_EQ(n[2]["shunt-part"], "inductor");
  // The turns add about the L-network's series reactance at the feedpoint.
  EXPECT_NEAR(n[1]["antenna-x-change"].get<double>(), n[0]["series-x"].get<double>(), 0.5);
}

TEST(CalcMatch, TableAndCsv) {
  const CalcRun table = run_calc(with_command("match", worked_args()));
  ASSERT_EQ(table.exit_code, 0) << table.err;
  const std::vector<std::string> l = lines_of(table.out);
  ASSERT_GT(l.size(), 2u);
  EXPECT_EQ(l[0], "Match to 50 ohms at 7 MHz, 100 W, Q 200 (coils) and 1000 (capacitors)");
  EXPECT_NE(l[1].find("the feedpoint resistance is below the feeder's impedance"),
            std::string::npos);
  for (const char* expected :
       {"                    Series inductance   0.540  micro-Henrys",
        "                    Shunt capacitance   629.3  pF",
        "      Turns added to the loading coil", "     Turns taken off the loading coil",
        "                       Height overall    3.00  metres"}) {
    EXPECT_NE(table.out.find(expected), std::string::npos) << expected;
  }
  const CalcRun csv = run_calc(with_command("match", worked_args({"--csv"})));
  ASSERT_EQ(csv.exit_code, 0) << csv.err;
  const std::vector<std::string> rows = lines_of(csv.out);
  ASSERT_EQ(rows.size(), 4u);
  const auto fields = [](const std::string& s) { return std::count(s.begin(), s.end(), ',') + 1; };
  for (const auto& row : rows) EXPECT_EQ(fields(row), fields(rows[0]));
  EXPECT_NE(rows[0].find(",network,series-part,shunt-part,turns-change,"), std::string::npos);
  EXPECT_NE(rows[2].find(",extra-turns,none,capacitor,"), std::string::npos);
}

// The heading's feedpoint impedance is written to the table rows' three
// decimals, its sign kept where a negative reactance rounds to zero.
TEST(CalcMatch, HeadingImpedanceHasTheRowsDecimals) {
  const struct {
    const char* height;
    const char* expected;
  } cases[] = {{"50", "Feedpoint 17.151 + j0.003 ohms: "},
               {"60", "Feedpoint 18.272 - j0.000 ohms: "},
               {"90", "Feedpoint 29.959 - j0.254 ohms: "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    const Args args = worked_args({"--coil-height", c.height});
    const CalcRun table = run_calc(with_command("match", args));
    ASSERT_EQ(table.exit_code, 0) << table.err;
    const std::vector<std::string> l = lines_of(table.out);
    ASSERT_GT(l.size(), 2u);
    EXPECT_EQ(l[1].rfind(c.expected, 0), 0u) << l[1];
    // The same figures at full precision, rounded here.
    const nlohmann::json m = match_json({"--coil-height", c.height})["match"];
    char text[64];
    const double x = m["feed-x"].get<double>();
    std::snprintf(text, sizeof text, "Feedpoint %.3f %s j%.3f ohms: ", m["feed-r"].get<double>(),
                  x < 0 ? "-" : "+", std::fabs(x));
    EXPECT_EQ(l[1].rfind(text, 0), 0u) << l[1];
  }
}

TEST(CalcMatch, MistakesAreRefused) {
  struct Case {
    const char* name;
    Args extra;
    const char* message;
  };
  const Case cases[] = {
      {"no power", {"--power", "0"}, "--power: '0' is not a power above 0 W"},
      {"power of ohms", {"--power", "5ohm"}, "--power: '5ohm' is not a power (watts, or a number"},
      {"coil Q zero", {"--q-inductor", "0"}, "--q-inductor: '0' is not a Q from 1 to 1000000"},
      {"capacitor Q huge", {"--q-capacitor", "2e6"}, "--q-capacitor: '2e6' is not a Q from 1"},
      {"Q not a number", {"--q-capacitor", "inf"}, "--q-capacitor: 'inf' is not a number"},
      {"z0 negative", {"--z0", "-50"}, "--z0: '-50' is not an impedance in ohms from 1 to 10000"},
      {"input missing", {}, "--freq"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Args args = c.extra.empty() ? worked_args({}, "--freq") : worked_args(c.extra);
    expect_usage_error(run_calc(with_command("match", args)), c.message);
  }
}

}  // namespace
}  // namespace testutil
