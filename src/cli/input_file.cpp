// The file is read whole (to its size limit) first, so a read error and a
// parse error are told apart. The JSON is read by events (nlohmann's SAX
// interface), not into a document: the reader keeps only the members of
// "inputs", each as its kind and text, and stops at the first level too
// deep, so no input can make it recurse or hold much. Every shape error
// names the member at fault and quotes only a short, flat excerpt.
#include "cli/input_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <vector>

#include "base/message.h"
#include "base/refusal.h"

namespace cli {
namespace {

// Bytes of the first read of an input file.
constexpr std::size_t kFirstReadBytes = 4096;

using Json = nlohmann::json;

// Bytes of a JSON reader's message shown at most.
constexpr std::size_t kParseMessageBytes = 160;

[[noreturn]] void fail(std::string_view source, const std::string& why) {
  throw base::Refusal("--from", source, why);
}

// A member of "inputs" as the file gives it.
struct Member {
  enum class Kind { kNumber, kString, kBool, kOther };
  std::string key;
  Kind kind = Kind::kOther;
  std::string text;  // the number's or the string's text; a flat stand-in for others
};

// Collects the members of the top-level "inputs" object. Depth 1 is inside
// the top-level value, depth 2 inside "inputs" when it is an object.
class InputsReader final : public nlohmann::json_sax<Json> {
 public:
  bool null() override { return scalar(Member::Kind::kOther, "null"); }
  bool boolean(bool value) override {
    return scalar(Member::Kind::kBool, value ? "true" : "false");
  }
  bool number_integer(number_integer_t value) override {
    return scalar(Member::Kind::kNumber, std::to_string(value));
  }
  bool number_unsigned(number_unsigned_t value) override {
    return scalar(Member::Kind::kNumber, std::to_string(value));
  }
  bool number_float(number_float_t /*value*/, const string_t& text) override {
    return scalar(Member::Kind::kNumber, text);
  }
  bool string(string_t& value) override { return scalar(Member::Kind::kString, value); }
  bool binary(binary_t& /*value*/) override { return scalar(Member::Kind::kOther, "binary"); }
  bool start_object(std::size_t /*elements*/) override { return open(true); }
  bool start_array(std::size_t /*elements*/) override { return open(false); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool key(string_t& name) override {
    if (depth_ == 1) in_inputs_key_ = name == "inputs";
    if (depth_ == 2 && capturing_) take_key(name);
    return true;
  }
  bool parse_error(std::size_t /*position*/, const std::string& last_token,
                   const nlohmann::detail::exception& e) override {
    error_ = e.what();
    const std::size_t tag_end = error_.find("] ");
    if (tag_end != std::string::npos) error_.erase(0, tag_end + 2);
    overflow_ = e.id == 406;  // a number beyond a double
    last_token_ = last_token;
    return false;
  }

  bool top_is_object() const { return top_is_object_; }
  bool has_inputs() const { return has_inputs_; }
  bool too_deep() const { return too_deep_; }
  const std::string& error() const { return error_; }
  bool overflow() const { return overflow_; }
  const std::string& last_token() const { return last_token_; }
  // The member being read when the reader stopped, if any.
  const Member* current() const { return depth_ == 2 ? member() : nullptr; }
  // The members of the last "inputs" object in the order of their keys'
  // first appearance, each input once with its last value, and the first
  // key that is not an input, if any (which ends the reading).
  const std::vector<Member>& members() const { return members_; }

 private:
  // Only the eight inputs and one unknown key are kept, so that a file of
  // many keys costs no more than one of a few.
  void take_key(const std::string& name) {
    current_ = members_.size();
    for (std::size_t i = 0; i < members_.size(); ++i) {
      if (members_[i].key == name) current_ = i;
    }
    if (current_ < members_.size()) return;
    if (display::find_input(name) == nullptr && find_build_option(name) == nullptr) {
      if (has_unknown_) {
        current_ = kNone;
        return;
      }
      has_unknown_ = true;
    }
    members_.push_back({name, Member::Kind::kOther, ""});
  }
  Member* member() {
    return capturing_ && current_ < members_.size() ? &members_[current_] : nullptr;
  }
  const Member* member() const {
    return capturing_ && current_ < members_.size() ? &members_[current_] : nullptr;
  }
  bool scalar(Member::Kind kind, std::string text) {
    if (depth_ == 0) top_is_object_ = false;
    if (depth_ == 1 && in_inputs_key_) has_inputs_ = false;
    if (depth_ == 2 && member() != nullptr) {
      member()->kind = kind;
      member()->text = std::move(text);
    }
    return true;
  }
  bool open(bool object) {
    if (depth_ == kMaxInputDepth) {
      too_deep_ = true;
      return false;
    }
    if (depth_ == 0) top_is_object_ = object;
    if (depth_ == 1 && in_inputs_key_) {
      has_inputs_ = object;
      capturing_ = object;
      if (object) {
        members_.clear();
        has_unknown_ = false;
      }
    }
    if (depth_ == 2 && member() != nullptr) {
      member()->kind = Member::Kind::kOther;
      member()->text = object ? "{...}" : "[...]";
    }
    ++depth_;
    return true;
  }
  bool close() {
    --depth_;
    if (depth_ == 1) capturing_ = false;
    return true;
  }

  int depth_ = 0;
  bool top_is_object_ = false;
  bool in_inputs_key_ = false;
  bool has_inputs_ = false;
  bool capturing_ = false;
  bool too_deep_ = false;
  bool overflow_ = false;
  bool has_unknown_ = false;
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t current_ = kNone;  // index in members_ of the key being read
  std::string error_, last_token_;
  std::vector<Member> members_;
};

std::string member_place(std::string_view source, std::string_view key) {
  return "--from '" + base::excerpt(source) + "': inputs." + base::excerpt(key);
}

[[noreturn]] void stopped(const InputsReader& reader, std::string_view source) {
  if (reader.too_deep()) {
    fail(source,
         "nests arrays or objects deeper than " + std::to_string(kMaxInputDepth) + " levels");
  }
  const Member* member = reader.current();
  if (reader.overflow() && member != nullptr && display::find_input(member->key) != nullptr) {
    throw base::Refusal(member_place(source, member->key), reader.last_token(), "is out of range");
  }
  fail(source, "is not JSON: " + base::excerpt(reader.error(), kParseMessageBytes));
}

double member_value(const Member& m, const display::InputRow& field, std::string_view source) {
  const std::string where = member_place(source, field.option);
  if (m.kind == Member::Kind::kOther || m.kind == Member::Kind::kBool) {
    throw base::Refusal(where, m.text, "is not a number");
  }
  return parse_conductor_input(field, m.text, where);
}

// The members of the file's "inputs", its shape checked.
InputsReader read_members(std::string_view json_text, std::string_view source) {
  InputsReader reader;
  if (!Json::sax_parse(json_text.begin(), json_text.end(), &reader)) stopped(reader, source);
  if (!reader.top_is_object() || !reader.has_inputs()) fail(source, "has no \"inputs\" object");
  return reader;
}

// The file read whole, or a Refusal.
std::string file_text(const std::string& path);

std::string error_text(int error) {
  return std::string("cannot be read: ") + std::strerror(error);
}

}  // namespace

GivenInputs parse_input_json(std::string_view json_text, std::string_view source) {
  const InputsReader reader = read_members(json_text, source);
  GivenInputs values;
  for (const Member& m : reader.members()) {
    if (find_build_option(m.key) != nullptr) continue;  // parse_build_json's
    const display::InputRow* field = display::find_input(m.key);
    if (field == nullptr) {
      fail(source, "has an unknown input \"" + base::excerpt(m.key) + "\" (use " +
                       display::input_names() + ")");
    }
    values[field->input] = member_value(m, *field, source);
  }
  return values;
}

FileBuild parse_build_json(std::string_view json_text, std::string_view source) {
  const InputsReader reader = read_members(json_text, source);
  FileBuild file;
  for (const Member& m : reader.members()) {
    const display::InputRow* field = display::find_input(m.key);
    if (field != nullptr && m.kind == Member::Kind::kString) {
      if (field->input == model::Input::kDIA1) file.lower_dia = m.text;
      if (field->input == model::Input::kDIA2) file.upper_dia = m.text;
    }
    const BuildOption* option = find_build_option(m.key);
    if (option == nullptr) continue;
    const bool flag = option->type_name.empty();
    const bool fits = flag ? m.kind == Member::Kind::kBool || m.kind == Member::Kind::kString
                           : m.kind == Member::Kind::kNumber || m.kind == Member::Kind::kString;
    if (!fits) {
      throw base::Refusal(member_place(source, m.key), m.text,
                          flag ? "is not true or false" : "is not a number or a string");
    }
    file.build.*option->text = m.text;
  }
  return file;
}

FileBuild read_build_file(const std::string& path) {
  return parse_build_json(file_text(path), path);
}

GivenInputs read_input_file(const std::string& path) {
  return parse_input_json(file_text(path), path);
}

namespace {

std::string file_text(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail(path, error_text(errno));
  // Grown as the file is read, to one byte past the limit at most: an input
  // file is a few hundred bytes.
  std::string text(kFirstReadBytes, '\0');
  std::size_t filled = 0;
  int error = 0;
  for (;;) {
    if (filled == text.size()) {
      if (text.size() > kMaxInputFileBytes) break;
      text.resize(std::min(2 * text.size(), kMaxInputFileBytes + 1));
    }
    const ssize_t got = ::read(fd, text.data() + filled, text.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) error = errno;
    if (got <= 0) break;
    filled += static_cast<std::size_t>(got);
  }
  ::close(fd);
  if (error != 0) fail(path, error_text(error));
  if (filled > kMaxInputFileBytes) {
    fail(path, "is larger than " + std::to_string(kMaxInputFileBytes / 1024 / 1024) +
                   " MiB: not an input file");
  }
  text.resize(filled);
  return text;
}

}  // namespace

}  // namespace cli
