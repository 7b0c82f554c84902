// The three forms of a design on stdout: the aligned table of the data
// screen (inputs, then the sixteen results with their captions, units and
// the screen's widths and decimals), a CSV header and rows at full
// precision, and a JSON object {"inputs": {...}, "results": {...}} at full
// precision with undefined values as null. Numbers never pass through a
// locale.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "model/design.h"

namespace cli {

enum class Form { kTable, kCsv, kJson };

// One line: caption right-aligned in 37 columns, the value text
// right-aligned in the 8 columns after it, two blanks, the unit text.
std::string table_line(std::string_view caption, std::string_view value, std::string_view unit);

// The inputs and the sixteen results of `d`, one per line.
std::string design_table(const model::Design& d);

// The column names: the eight inputs, then the sixteen results.
std::string csv_header();
// The values of `d` in the columns of csv_header(); "---" when undefined.
std::string csv_row(const model::Design& d);

// {"inputs": {...}, "results": {...}}, keys in table order.
nlohmann::ordered_json design_json(const model::Design& d);

// `value`, or null when it is not finite.
nlohmann::ordered_json json_number(double value);

// `doc` as indented text with a final line end.
std::string json_text(const nlohmann::ordered_json& doc);

}  // namespace cli
