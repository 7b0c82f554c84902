// The JSON form of every output: a design as {"inputs": {...}, "results":
// {...}} at full precision with undefined values as null, and a "warnings"
// array when the design's results call for one; the blocks each command
// adds beside it; the text of a document. Only the files that write a
// command's output forms include this header, so that the JSON library is
// compiled where JSON is made.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "model/built_design.h"
#include "model/design.h"

namespace cli {

// {"inputs": {...}, "results": {...}}, keys in table order, and
// "warnings": [...] when result_warnings(d) holds any.
nlohmann::ordered_json design_json(const model::BuiltDesign& d);

// `value`, or null when it is not finite.
nlohmann::ordered_json json_number(double value);

// `doc` as indented text with a final line end.
std::string json_text(const nlohmann::ordered_json& doc);

}  // namespace cli
