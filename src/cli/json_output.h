// The JSON form of every output: a design as {"inputs": {...}, "results":
// {...}} at full precision with undefined values as null, and a "warnings"
// array when the design's results call for one; the blocks each command
// adds beside it; the text of a document. Only the files that write a
// command's output forms include this header, so that the JSON library is
// compiled where JSON is made.
#pragma once

#include <cstddef>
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

// Appends to `text` the text json_text(design_json(d)) gives, byte for
// byte, without its final line end and with `indent` blanks before each of
// its lines: written directly, without a document, for rows written by the
// thousand. Numbers have the JSON library's own text.
void append_design_json(std::string& text, const model::BuiltDesign& d, std::size_t indent);

}  // namespace cli
