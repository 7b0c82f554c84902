// Reading the eight inputs from a JSON file of the shape that --json writes:
// an object with an "inputs" object whose keys are the input option names
// and whose values are numbers in the inputs' own units (a string such as
// "10ft" is read like an option value). Other top-level members, such as
// "results", are ignored, so a design written with --json reads back.
#pragma once

#include <string>
#include <string_view>

#include "cli/inputs.h"

namespace cli {

// The inputs that `path` gives; those it lacks stay empty. Throws UsageError
// naming --from and the file when it cannot be read, is not JSON, or is not
// of the expected shape.
PartialInputs read_input_file(const std::string& path);

// The same from JSON text already read; `source` names it in messages.
PartialInputs parse_input_json(std::string_view json_text, std::string_view source);

}  // namespace cli
