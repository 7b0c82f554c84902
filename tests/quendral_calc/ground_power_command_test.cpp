// End-to-end tests of `ground` and `power`: the ground loss found from a
// measurement reproduces it when fed back, and matches the worked example's
// own ground loss; a measurement below the antenna's own resistance is an
// error. The powers of the worked example at 100 W against a hand
// calculation from its figures, their scaling with the power and its units,
// the self-resonance warning, and the errors of --power.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <nlohmann/json.hpp>

#include "tests/support/calc_args.h"
#include "tests/support/calc_process.h"

namespace testutil {
namespace {

TEST(CalcGround, FoundLossReproducesTheMeasurement) {
  struct Case {
    const char* name;
    Args args;
  };
  const Case cases[] = {
      {"good radials", worked_args({"--measured-r", "8.4"}, "--ground")},
      {"worked example", worked_args({"--measured-r", "25"}, "--ground")},
      {"one ground rod", worked_args({"--measured-r", "120.75"}, "--ground")},
      {"coil low", worked_args({"--measured-r", "31", "--coil-height", "5"}, "--ground")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Args ground_args = with_command("ground", c.args);
    ground_args.push_back("--json");
    const nlohmann::json found = json_of(ground_args);
    const double measured = found["ground-fit"]["measured-r"].get<double>();
    const double ground = found["inputs"]["ground"].get<double>();
    Args again = c.args;
    const auto measured_at = std::find(again.begin(), again.end(), "--measured-r");
    again.erase(measured_at, measured_at + 2);
    again.insert(again.end(), {"--ground", nlohmann::json(ground).dump(), "--json"});
    const nlohmann::json design = json_of(again);
    EXPECT_NEAR(design["results"]["feed-r"].get<double>(), measured, 1e-9 * measured);
    EXPECT_EQ(design["results"]["efficiency"], found["results"]["efficiency"]);
  }
}

TEST(CalcGround, WorkedExampleGivesBackItsGroundLoss) {
  // The worked example's feedpoint resistance, 17.151 ohms with 10 ohms of
  // ground, gives back 10 ohms to the rounding of 17.151 and an efficiency
  // of 22.554 %.
  const nlohmann::json found = json_of(
      with_command("ground", worked_args({"--measured-r", "17.151", "--json"}, "--ground")));
  EXPECT_NEAR(found["inputs"]["ground"].get<double>(), 10, 5e-4);
  EXPECT_NEAR(found["results"]["efficiency"].get<double>(), 22.554, 5e-3);
  EXPECT_NEAR(found["ground-fit"]["antenna-r"].get<double>(), 3.8683 + 3.2560 + 0.026712, 2e-4);
}

// At the edge, a measurement equal to the antenna's own resistance needs
// no ground loss: 0, never below; one step below it is refused.
TEST(CalcGround, MeasurementAtTheAntennasOwnResistance) {
  const Args base = with_command("ground", worked_args({"--json"}, "--ground"));
  Args first = base;
  first.insert(first.end(), {"--measured-r", "25"});
  const double own = json_of(first)["ground-fit"]["antenna-r"].get<double>();
  Args equal = base;
  equal.insert(equal.end(), {"--measured-r", nlohmann::json(own).dump()});
  const nlohmann::json at = json_of(equal);
  EXPECT_EQ(at["inputs"]["ground"].get<double>(), 0.0);
  EXPECT_FALSE(std::signbit(at["inputs"]["ground"].get<double>()));
  Args below = with_command("ground", worked_args({}, "--ground"));
  below.insert(below.end(), {"--measured-r", nlohmann::json(std::nextafter(own, 0.0)).dump()});
  expect_usage_error(run_calc(below), "is below the antenna's own resistance");
}

TEST(CalcGround, NotesAndErrors) {
  const CalcRun ignored = run_calc(with_command("ground", worked_args({"--measured-r", "25"})));
  EXPECT_EQ(ignored.exit_code, 0);
  EXPECT_EQ(ignored.err, "--ground is not used: ground finds it from --measured-r\n");
  EXPECT_NE(ignored.out.find("Ground loss resistance   17.85  ohms, to match"), std::string::npos);

  struct Case {
    const char* name;
    Args args;
    const char* message;
  };
  const Case cases[] = {
      {"below the antenna's own resistance", worked_args({"--measured-r", "7"}, "--ground"),
       "--measured-r: 7 ohm is below the antenna's own resistance of 7.15098 ohm"},
      {"not a number", worked_args({"--measured-r", "25ohm"}, "--ground"),
       "--measured-r: '25ohm' takes no unit"},
      {"missing", worked_args({}, "--ground"), "--measured-r is required"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expect_usage_error(run_calc(with_command("ground", c.args)), c.message);
  }
}

// The worked example at 100 W, from its rounded figures: I = sqrt(P / RT),
// each power I^2 times its resistance. The line below the coil is
// lossless, so the coil's current carries the coil's loss:
// |I_coil|^2 R3 = I^2 RIN, with R3 the real part of the coil with its
// self-capacitance, (RCOIL + j w L) || 1 / (j w C).
struct HandFigures {
  double current, radiated, in_coil, in_conductors, in_ground, coil_current, coil_voltage;
};

HandFigures worked_at_100_watts() {
  const double RT = 17.151, RR = 3.8683, RIN = 3.2560, RW = 0.026712, RG = 10;
  const double omega = 2 * 3.141592653589793 * 7, UHC = 27.6423, PF = 2.8470, RCOIL = 2.4491;
  const std::complex<double> winding(RCOIL, omega * UHC), capacitance(0, -1e6 / (omega * PF));
  const std::complex<double> coil = winding * capacitance / (winding + capacitance);
  HandFigures h{};
  h.current = std::sqrt(100 / RT);
  h.radiated = 100 * RR / RT;
  h.in_coil = 100 * RIN / RT;
  h.in_conductors = 100 * RW / RT;
  h.in_ground = 100 * RG / RT;
  h.coil_current = h.current * std::sqrt(RIN / coil.real());
  h.coil_voltage = h.coil_current * std::abs(coil);
  return h;
}

TEST(CalcPower, WorkedExampleAtOneHundredWatts) {
  const nlohmann::json doc =
      json_of(with_command("power", worked_args({"--power", "100", "--json"})));
  const nlohmann::json& p = doc["power"];
  const HandFigures h = worked_at_100_watts();
  const std::pair<const char*, double> expected[] = {
      {"feed-current", h.current},      {"radiated", h.radiated},
      {"in-coil", h.in_coil},           {"in-conductors", h.in_conductors},
      {"in-ground", h.in_ground},       {"coil-current", h.coil_current},
      {"coil-voltage", h.coil_voltage},
  };
  for (const auto& [key, value] : expected) {
    SCOPED_TRACE(key);
    EXPECT_NEAR(p[key].get<double>(), value, 5e-4 * value);
  }
  EXPECT_EQ(p["power"].get<double>(), 100);
  const double sum = p["radiated"].get<double>() + p["in-coil"].get<double>() +
                     p["in-conductors"].get<double>() + p["in-ground"].get<double>();
  EXPECT_NEAR(sum, 100, 1e-9 * 100);
}

TEST(CalcPower, FiguresScaleWithThePowerAndItsUnit) {
  const nlohmann::json one =
      json_of(with_command("power", worked_args({"--power", "1W", "--json"})))["power"];
  const nlohmann::json more =
      json_of(with_command("power", worked_args({"--power", "1.5kW", "--json"})))["power"];
  EXPECT_EQ(more["power"].get<double>(), 1500);
  for (const char* key : {"radiated", "in-coil", "in-conductors", "in-ground"}) {
    SCOPED_TRACE(key);
    EXPECT_NEAR(more[key].get<double>(), 1500 * one[key].get<double>(),
                1e-9 * more[key].get<double>());
  }
  for (const char* key : {"feed-current", "coil-current", "coil-voltage"}) {
    SCOPED_TRACE(key);
    EXPECT_NEAR(more[key].get<double>(), std::sqrt(1500) * one[key].get<double>(),
                1e-9 * more[key].get<double>());
  }
}

TEST(CalcPower, TableAndSelfResonanceWarning) {
  const CalcRun worked = run_calc(with_command("power", worked_args({"--power", "100"})));
  EXPECT_EQ(worked.exit_code, 0);
  EXPECT_EQ(worked.err, "");  // 7 MHz is 0.39 of the coil's 17.94 MHz
  EXPECT_NE(worked.out.find("                    Feedpoint current   2.415  amperes RMS\n"),
            std::string::npos)
      << worked.out;
  // A coil of 200 mm diameter resonates by itself at 11.03 MHz: 7 MHz is 0.63 of it.
  const CalcRun wide =
      run_calc(with_command("power", worked_args({"--power", "100", "--coil-dia", "200"})));
  EXPECT_EQ(wide.exit_code, 0);
  const std::vector<std::string> l = lines_of(wide.err);
  ASSERT_EQ(l.size(), 1u) << wide.err;
  EXPECT_NE(l[0].find("0.634687 of its self-resonant frequency, above 0.6"), std::string::npos);
}

// One rule for --power in power, build and match: above 0 W, at most
// 1000 kW, whatever unit it is typed in.
TEST(CalcPower, OneRangeInEveryCommand) {
  struct Case {
    const char* power;
    bool taken;
  };
  const Case cases[] = {
      {"0", false},       {"-0", false},    {"0kW", false},   {"-5", false},
      {"1e-400", false},  {"1e308", false}, {"1e400", false}, {"1000.001kW", false},
      {"1000001", false}, {"1e-3", true},   {"1000kW", true}, {"1000000 W", true},
  };
  for (const std::string command : {"power", "build", "match"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(command + " --power " + c.power);
      const CalcRun run = run_calc(with_command(command, worked_args({"--power", c.power})));
      if (c.taken) {
        EXPECT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(run.err.find("power"), std::string::npos) << run.err;
      } else {
        expect_usage_error(run, std::string("--power: '") + c.power +
                                    "' is not a power above 0 W and at most 1000 kW");
      }
    }
    const CalcRun help = run_calc({command, "--help"});
    EXPECT_NE(help.out.find("above 0 W and at most 1000 kW"), std::string::npos) << help.out;
  }
}

TEST(CalcPower, Errors) {
  struct Case {
    const char* name;
    Args args;
    const char* message;
  };
  const Case cases[] = {
      {"negative", worked_args({"--power", "-5"}), "--power: '-5' is not a power above 0 W"},
      {"unit not a power", worked_args({"--power", "5ft"}), "--power: '5ft' is not a power"},
      {"missing", worked_args(), "--power is required"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expect_usage_error(run_calc(with_command("power", c.args)), c.message);
  }
}

}  // namespace
}  // namespace testutil
