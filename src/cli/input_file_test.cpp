// Inputs from JSON: the shape that --json writes reads back, a file may give
// only some inputs, and each way a file can be wrong is named.
#include "cli/input_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "base/refusal.h"

namespace cli {
namespace {

// Turns the stored input into an optional, so that an absent input compares unequal to every
// number instead of passing as zero.
std::optional<double> value_of(const GivenInputs& v, model::Input input) {
  return v[input];
}

// The null under "results" must not disturb the reading: the reader stores values only while it is
// inside "inputs".
TEST(InputJson, ReadsTheInputsOfAWrittenDesign) {
  const GivenInputs v = parse_input_json(
      R"({"inputs": {"height": 3.0, "lower-dia": 25.0, "upper-dia": 10.0, "coil-length": 100.0,
          "coil-dia": 50.0, "coil-height": 50.0, "ground": 3.5, "freq": 7.0},
          "results": {"efficiency": null}})",
      "f.json");
  EXPECT_EQ(value_of(v, model::Input::kHA), 3.0);
  EXPECT_EQ(value_of(v, model::Input::kDIA1), 25.0);
  EXPECT_EQ(value_of(v, model::Input::kDIA2), 10.0);
  EXPECT_EQ(value_of(v, model::Input::kCL), 100.0);
  EXPECT_EQ(value_of(v, model::Input::kCD), 50.0);
  EXPECT_EQ(value_of(v, model::Input::kK), 50.0);
  EXPECT_EQ(value_of(v, model::Input::kRG), 3.5);
  EXPECT_EQ(value_of(v, model::Input::kF), 7.0);
}

// The reader finds the key it already holds and overwrites its kind and text, so a string may
// replace a number: 7 gives way to "14MHz".
TEST(InputJson, AKeyGivenTwiceTakesItsLastValue) {
  const GivenInputs v =
      parse_input_json(R"({"inputs": {"freq": 7, "height": 3, "freq": "14MHz"}})", "f.json");
  EXPECT_EQ(value_of(v, model::Input::kF), 14);
  EXPECT_EQ(value_of(v, model::Input::kHA), 3);
}

// Strings are converted to the input's own unit: 10 ft is 3.048 m and 7100 kHz is 7.1 MHz. Inputs
// that the file leaves out stay empty rather than taking a default.
TEST(InputJson, SomeInputsAndUnitStrings) {
  const GivenInputs v =
      parse_input_json(R"({"inputs": {"height": "10ft", "freq": "7100kHz"}})", "f.json");
  EXPECT_EQ(value_of(v, model::Input::kHA), 3.048);
  EXPECT_EQ(value_of(v, model::Input::kF), 7.1);
  EXPECT_FALSE(value_of(v, model::Input::kDIA1).has_value());
}

// A number is read from its text in the file, as an option: what an option
// refuses, the file refuses too, as a number or as a string.
TEST(InputJson, NumbersAreTakenAsTheirText) {
  struct Case {
    const char* name;
    const char* text;
    double expected;
  };
  // An integer too big for 64 bits reaches the reader as a float with its text, so it is still
  // accepted. 0e-400 is a true zero and passes, unlike 1e-400, which is refused in the test below.
  const Case cases[] = {
      {"integer", R"({"inputs": {"freq": 7}})", 7},
      {"integer beyond 64 bits", R"({"inputs": {"freq": 100000000000000000000000}})", 1e23},
      {"fraction", R"({"inputs": {"freq": 7.1}})", 7.1},
      {"smallest subnormal", R"({"inputs": {"freq": 5e-324}})", 5e-324},
      {"largest double", R"({"inputs": {"freq": 1.7976931348623157e308}})", 1.7976931348623157e308},
      {"zero written small", R"({"inputs": {"ground": 0e-400}})", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GivenInputs v = parse_input_json(c.text, "f.json");
    // The rows give either "ground" or "freq", so the text itself tells which input to look up.
    const std::optional<double> value =
        value_of(v, std::string(c.text).find("ground") != std::string::npos ? model::Input::kRG
                                                                            : model::Input::kF);
    EXPECT_EQ(value, c.expected);
  }
}

TEST(InputJson, WrongFilesAreNamed) {
  struct Case {
    const char* name;
    std::string text;
    // Only the start is compared, so the JSON library's own wording and the full list of input
    // names may follow it.
    const char* message_start;
  };
  // Of the 100000 unknown keys the reader keeps only the first, so the message must name k0. The
  // valid "freq" at the end does not rescue the file.
  std::string many_keys = R"({"inputs": {)";
  for (int i = 0; i < 100000; ++i) many_keys += "\"k" + std::to_string(i) + "\": 1, ";
  many_keys += R"("freq": 7}})";
  // Two mechanisms refuse numbers out of range: 1e400 stops the JSON parser, and the message takes
  // its last token, while 1e-400 passes the parser and is refused when its text is read as an
  // option. For nesting, the 65th opening bracket arrives at depth 64 and stops the reading, even
  // inside an ignored member; 64 brackets parse and fail only for lack of an "inputs" object.
  const Case cases[] = {
      {"not JSON", "{height: 3}", "--from: 'f.json' is not JSON: "},
      {"many unknown keys: the first is named", many_keys,
       "--from: 'f.json' has an unknown input \"k0\""},
      {"empty", "", "--from: 'f.json' is not JSON: "},
      {"number beyond a double", R"({"inputs": {"height": 1e400}})",
       "--from 'f.json': inputs.height: '1e400' is out of range"},
      {"number below the smallest double", R"({"inputs": {"height": 1e-400}})",
       "--from 'f.json': inputs.height: '1e-400' is out of range"},
      {"string below the smallest double", R"({"inputs": {"height": "1e-400"}})",
       "--from 'f.json': inputs.height: '1e-400' is out of range"},
      {"negative ground loss", R"({"inputs": {"ground": -7}})",
       "--from 'f.json': inputs.ground: '-7' is below 0"},
      {"negative ground loss as a string", R"({"inputs": {"ground": "-0.5"}})",
       "--from 'f.json': inputs.ground: '-0.5' is below 0"},
      {"array as a value", R"({"inputs": {"height": [[[1, 2], {"a": [3]}]]}})",
       "--from 'f.json': inputs.height: '[...]' is not a number"},
      {"object as a value", R"({"inputs": {"height": {"m": 3}}})",
       "--from 'f.json': inputs.height: '{...}' is not a number"},
      {"deeper than 64 levels", std::string(65, '[') + std::string(65, ']'),
       "--from: 'f.json' nests arrays or objects deeper than 64 levels"},
      {"deep inside an ignored member",
       R"({"results": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
       "--from: 'f.json' nests arrays or objects deeper than 64 levels"},
      {"64 levels are JSON, but not inputs", std::string(64, '[') + std::string(64, ']'),
       "--from: 'f.json' has no \"inputs\" object"},
      {"control characters in a key", "{\"inputs\": {\"\\u001b]0;x\\u0007\": 3}}",
       "--from: 'f.json' has an unknown input \"\\x1b]0;x\\x07\""},
      {"long string quoted short", R"({"inputs": {"height": ")" + std::string(5000, 'x') + "\"}}",
       "--from 'f.json': inputs.height: 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...' is "
       "not a number"},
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
      // Reached only when nothing was thrown; without it, a wrongly accepted file would pass the
      // test.
      ADD_FAILURE() << "accepted";
    } catch (const base::Refusal& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.message_start, 0), 0u) << e.what();
      // Whatever the file holds, the message stays on one line and short, so excerpts must escape
      // control characters and cut the 5000-character string.
      EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
      EXPECT_LT(std::string(e.what()).size(), 300u);
    }
  }
}

TEST(InputFile, UnreadableFilesAreNamed) {
  struct Case {
    const char* path;
    const char* message;
  };
  // A directory can be opened for reading, so "/" fails at the first read, not at open. The two
  // devices never reach an end of file; they are refused because the buffer stops growing one byte
  // past the limit. The system's error texts are compared in full.
  const Case cases[] = {
      {"/nonexistent/quendral.json",
       "--from: '/nonexistent/quendral.json' cannot be read: No such file or directory"},
      {"/", "--from: '/' cannot be read: Is a directory"},
      {"/dev/zero", "--from: '/dev/zero' is larger than 1 MiB: not an input file"},
      {"/dev/urandom", "--from: '/dev/urandom' is larger than 1 MiB: not an input file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      read_input_file(c.path);
      ADD_FAILURE() << "accepted";
    } catch (const base::Refusal& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// A file of `size` bytes: an input file padded with blanks.
class PaddedFile {
 public:
  // The size must be at least the length of the JSON text, because the padding is an unsigned
  // difference. Trailing blanks are valid JSON, so only the size can make such a file fail.
  explicit PaddedFile(std::size_t size) {
    const std::string json = R"({"inputs": {"freq": 7}})";
    // Creates the file and writes its unique name into path_ in place; the descriptor is not
    // needed, since the stream below opens the file by name.
    int fd = mkstemp(path_.data());
    close(fd);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a test reads the file.
    std::ofstream(path_, std::ios::binary) << json << std::string(size - json.size(), ' ');
  }
  ~PaddedFile() { unlink(path_.c_str()); }
  const std::string& path() const { return path_; }

 private:
  // mkstemp needs the six X's at the end, which it replaces.
  std::string path_ = "/tmp/quendral-input-XXXXXX";
};

// Both sides of the boundary: 1048576 bytes are read and parsed, and one more blank is refused.
TEST(InputFile, ReadUpToTheLimit) {
  const PaddedFile whole(kMaxInputFileBytes);
  EXPECT_EQ(value_of(read_input_file(whole.path()), model::Input::kF), 7);
  const PaddedFile over(kMaxInputFileBytes + 1);
  EXPECT_THROW(read_input_file(over.path()), base::Refusal);
}

}  // namespace
}  // namespace cli
