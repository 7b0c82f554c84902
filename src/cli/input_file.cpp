// The whole file is read first, so a read error and a parse error are told
// apart; every shape error names the member at fault.
#include "cli/input_file.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "cli/message.h"
#include "cli/usage_error.h"

namespace cli {
namespace {

[[noreturn]] void fail(std::string_view source, const std::string& why) {
  throw UsageError("--from: '" + std::string(source) + "' " + why);
}

double input_number(const nlohmann::json& value, const display::InputRow& field,
                    std::string_view source) {
  const std::string where =
      "--from '" + std::string(source) + "': inputs." + std::string(field.option);
  if (value.is_number()) {
    const double number = value.get<double>();
    if (std::isfinite(number)) return number;
    throw UsageError(where + ": '" + value.dump() + "' is out of range");
  }
  if (value.is_string()) return parse_quantity(value.get<std::string>(), field.dimension, where);
  throw UsageError(where + ": '" + one_line(value.dump()) + "' is not a number");
}

}  // namespace

PartialInputs parse_input_json(std::string_view json_text, std::string_view source) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(json_text);
  } catch (const nlohmann::json::exception& e) {  // also a number beyond a double
    std::string why = e.what();
    const std::size_t tag_end = why.find("] ");
    if (tag_end != std::string::npos) why.erase(0, tag_end + 2);
    fail(source, "is not JSON: " + one_line(why));
  }
  if (!doc.is_object() || !doc.contains("inputs") || !doc["inputs"].is_object()) {
    fail(source, "has no \"inputs\" object");
  }
  PartialInputs values;
  for (const auto& [key, value] : doc["inputs"].items()) {
    const display::InputRow* field = display::find_input(key);
    if (field == nullptr) {
      fail(source, "has an unknown input \"" + key + "\" (use " + input_names() + ")");
    }
    values[static_cast<std::size_t>(field->input)] = input_number(value, *field, source);
  }
  return values;
}

PartialInputs read_input_file(const std::string& path) {
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file) fail(path, std::string("cannot be read: ") + std::strerror(errno));
  std::string text;
  try {  // reading a directory throws from inside the stream buffer
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    fail(path, std::string("cannot be read: ") + std::strerror(errno));
  }
  if (file.bad()) fail(path, std::string("cannot be read: ") + std::strerror(errno));
  return parse_input_json(text, path);
}

}  // namespace cli
