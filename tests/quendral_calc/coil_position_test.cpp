// --coil-position: the coil's midpoint above the base in place of the coil
// height, in every command that takes the inputs.
#include <gtest/gtest.h>

#include "tests/support/calc_args.h"
#include "tests/support/calc_process.h"

namespace testutil {
namespace {

// Each position is converted to a coil height by the formula below and compared with what design
// and power report. For 1.5 m that is 100 (1.5 - 0.05) / 2.9 = 50, and for 2 m it is about 67.24.
TEST(CalcCoilPosition, GivesTheCoilHeightThatPutsTheMidpointThere) {
  // The worked example's 100 mm coil on 3 m: the midpoint runs from 0.05 m
  // to 2.95 m, and K = 100 (position - 0.05) / 2.9.
  struct Case {
    const char* position;
    double metres;
  };
  const Case cases[] = {{"1.5m", 1.5}, {"5ft", 5 * 0.3048}, {"200cm", 2.0}, {"0.05", 0.05}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    for (const char* command : {"design", "power"}) {
      SCOPED_TRACE(command);
      Args args = with_command(
          command, worked_args({"--coil-position", c.position, "--json"}, "--coil-height"));
      // Only power is given a transmitter power; design runs on the same inputs without it.
      if (std::string(command) == "power") args.insert(args.end(), {"--power", "100"});
      const nlohmann::json doc = json_of(args);
      const double K = 100 * (c.metres - 0.05) / 2.9;
      // At 0.05 m the formula gives K = 0, but the reported coil height is held at 0.1 or more,
      // hence the max.
      EXPECT_NEAR(doc["inputs"]["coil-height"].get<double>(), std::max(K, 0.1), 1e-12);
      // With K raised to 0.1 the midpoint lies about 3 mm above the position asked for, so it is
      // compared only where K was not raised.
      if (K >= 0.1) {
        EXPECT_NEAR(doc["results"]["coil-midpoint"].get<double>(), c.metres, 1e-12);
      }
    }
  }
}

// `args` without `option` and its value.
Args without(Args args, const std::string& option) {
  // The bound i + 1 < size keeps the value inside the vector when both elements are erased, and an
  // empty list ends the loop at once.
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == option) args.erase(args.begin() + i, args.begin() + i + 2);
  }
  return args;
}

TEST(CalcCoilPosition, MistakesAreRefusedInOneLine) {
  struct Case {
    const char* name;
    Args args;
    const char* says;
  };
  // The worked example brings its own --coil-height, so worked_args drops it unless the clash is
  // the point. The wire case must lose --coil-length as well, which takes without() for the second
  // option.
  const Case cases[] = {
      {"beyond the antenna", worked_args({"--coil-position", "3m"}, "--coil-height"),
       "--coil-position: '3m' puts the coil's midpoint beyond the antenna: a 100 mm coil on 3 m "
       "sits from 0.05 to 2.95 m above the base"},
      {"with the coil height", worked_args({"--coil-position", "1m"}),
       "--coil-position and --coil-height place the same coil: give one"},
      {"with the coil's wire",
       without(worked_args({"--coil-position", "1m", "--wire-dia", "14awg"}, "--coil-length"),
               "--coil-height"),
       "--coil-position needs the coil's length, which --wire-dia finds"},
      {"a sweep of the height",
       with_command("sweep", worked_args({"height", "2", "3", "0.5", "--coil-position", "1m"},
                                         "--coil-height")),
       "--coil-position with a sweep of height"},
      {"not a length", worked_args({"--coil-position", "1 MHz"}, "--coil-height"),
       "--coil-position: '1 MHz'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expect_usage_error(run_calc(c.args), c.says);
  }
}

// Unlike the mistakes above, an option that is merely superfluous leaves exit code 0 and gets a
// note on stderr.
TEST(CalcCoilPosition, AnOptionACommandDoesNotUseIsSaid) {
  const CalcRun searched =
      run_calc(with_command("optimize", worked_args({"--coil-position", "1m"}, "--coil-height")));
  EXPECT_EQ(searched.exit_code, 0);
  EXPECT_NE(searched.err.find("--coil-position is not used: optimize searches it"),
            std::string::npos);
  // The --coil-height that goes unused here is the worked example's own, which worked_args adds.
  const CalcRun swept =
      run_calc(with_command("sweep", worked_args({"coil-height", "10", "20", "5"})));
  EXPECT_EQ(swept.exit_code, 0);
  EXPECT_NE(swept.err.find("--coil-height is not used: sweep varies coil-height"),
            std::string::npos)
      << swept.err;
}

}  // namespace
}  // namespace testutil
