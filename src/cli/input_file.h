// Reading the eight inputs from a JSON file of the shape that --json writes:
// an object with an "inputs" object whose keys are the input option names
// and whose values are numbers in the inputs' own units (a string such as
// "10ft" is read like an option value). Other top-level members, such as
// "results", are ignored, so a design written with --json reads back.
//
// A value in the file is taken exactly as the same text given as an option:
// a number's text as written in the file (so 1e-400, which a JSON reader
// would take for 0, is out of range as it is on the command line), and a
// string as the option's text. A file is read up to kMaxInputFileBytes and
// its arrays and objects nest kMaxInputDepth levels at most; a bigger or
// deeper file is refused.
//
// The same "inputs" object may hold the build's options (cli/build_options.h)
// by their names, "hat-ring" as true or false, and "lower-dia" and
// "upper-dia" as a list of sections in a string.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "cli/build_options.h"
#include "cli/given_inputs.h"

namespace cli {

inline constexpr std::size_t kMaxInputFileBytes = 1024 * 1024;
inline constexpr int kMaxInputDepth = 64;

// The inputs that `path` gives; those it lacks stay empty. Throws base::Refusal
// naming --from and the file when it cannot be read, is too big, is not
// JSON, nests too deep, or is not of the expected shape.
GivenInputs read_input_file(const std::string& path);

// The same from JSON text already read; `source` names it in messages.
GivenInputs parse_input_json(std::string_view json_text, std::string_view source);

// The build's options that `path` gives, as texts, and the conductors'
// texts when they are strings (lists of sections among them).
struct FileBuild {
  BuildTexts build;
  std::optional<std::string> lower_dia, upper_dia;
};
FileBuild read_build_file(const std::string& path);
FileBuild parse_build_json(std::string_view json_text, std::string_view source);

}  // namespace cli
