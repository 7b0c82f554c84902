// Inputs from JSON: the shape that --json writes reads back, a file may give
// only some inputs, and each way a file can be wrong is named.
#include "cli/input_file.h"

#include <gtest/gtest.h>

#include "cli/usage_error.h"

namespace cli {
namespace {

std::optional<double> value_of(const PartialInputs& v, model::Input input) {
  return v[static_cast<std::size_t>(input)];
}

TEST(InputJson, ReadsTheInputsOfAWrittenDesign) {
  const PartialInputs v = parse_input_json(
      R"({"inputs": {"height": 3.0, "lower-dia": 25.0, "upper-dia": 10.0, "coil-length": 100.0,
          "coil-dia": 50.0, "coil-height": 50.0, "ground": -3.5, "freq": 7.0},
          "results": {"efficiency": null}})",
      "f.json");
  EXPECT_EQ(value_of(v, model::Input::kHA), 3.0);
  EXPECT_EQ(value_of(v, model::Input::kDIA1), 25.0);
  EXPECT_EQ(value_of(v, model::Input::kDIA2), 10.0);
  EXPECT_EQ(value_of(v, model::Input::kCL), 100.0);
  EXPECT_EQ(value_of(v, model::Input::kCD), 50.0);
  EXPECT_EQ(value_of(v, model::Input::kK), 50.0);
  EXPECT_EQ(value_of(v, model::Input::kRG), -3.5);
  EXPECT_EQ(value_of(v, model::Input::kF), 7.0);
}

TEST(InputJson, SomeInputsAndUnitStrings) {
  const PartialInputs v =
      parse_input_json(R"({"inputs": {"height": "10ft", "freq": "7100kHz"}})", "f.json");
  EXPECT_EQ(value_of(v, model::Input::kHA), 3.048);
  EXPECT_EQ(value_of(v, model::Input::kF), 7.1);
  EXPECT_FALSE(value_of(v, model::Input::kDIA1).has_value());
}

TEST(InputJson, WrongFilesAreNamed) {
  struct Case {
    const char* name;
    const char* text;
    const char* message_start;
  };
  const Case cases[] = {
      {"not JSON", "{height: 3}", "--from: 'f.json' is not JSON: "},
      {"empty", "", "--from: 'f.json' is not JSON: "},
      {"number beyond a double", R"({"inputs": {"height": 1e400}})",
       "--from: 'f.json' is not JSON: number overflow"},
      {"array", "[1, 2]", "--from: 'f.json' has no \"inputs\" object"},
      {"inputs not an object", R"({"inputs": [3]})", "--from: 'f.json' has no \"inputs\" object"},
      {"unknown input", R"({"inputs": {"heigth": 3}})",
       "--from: 'f.json' has an unknown input \"heigth\" (use height, lower-dia"},
      {"not a number", R"({"inputs": {"height": true}})",
       "--from 'f.json': inputs.height: 'true' is not a number"},
      {"null", R"({"inputs": {"freq": null}})",
       "--from 'f.json': inputs.freq: 'null' is not a number"},
      {"bad unit string", R"({"inputs": {"freq": "7 m"}})",
       "--from 'f.json': inputs.freq: '7 m' has a unit that does not fit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      parse_input_json(c.text, "f.json");
      ADD_FAILURE() << "accepted";
    } catch (const UsageError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.message_start, 0), 0u) << e.what();
      EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
    }
  }
}

TEST(InputFile, UnreadableFilesAreNamed) {
  struct Case {
    const char* path;
    const char* message;
  };
  const Case cases[] = {
      {"/nonexistent/quendral.json",
       "--from: '/nonexistent/quendral.json' cannot be read: No such file or directory"},
      {"/", "--from: '/' cannot be read: Is a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      read_input_file(c.path);
      ADD_FAILURE() << "accepted";
    } catch (const UsageError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace cli
