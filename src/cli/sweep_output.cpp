// The JSON is the text that one document of all rows would give when
// written with two blanks of indentation: each row is written as its own
// small document would be, indented to its place inside "rows", between
// the rows a comma.
#include "cli/sweep_output.h"

#include <algorithm>
#include <string>

#include "base/number_text.h"
#include "cli/design_output.h"
#include "cli/json_output.h"
#include "display/input_table.h"
#include "display/real_format.h"
#include "display/result_table.h"
#include "display/text.h"

namespace cli {
namespace {

// The blanks before each row of "rows".
constexpr std::size_t kJsonRowIndent = 4;

// `text` with `blanks` blanks after each line end that is not its last
// character.
std::string indented(const std::string& text, std::size_t blanks) {
  const std::string pad(blanks, ' ');
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '\n' && i + 1 < text.size()) out += pad;
  }
  return out;
}

// The text of `doc` without its final line end.
std::string json_body(const nlohmann::ordered_json& doc) {
  std::string text = json_text(doc);
  text.pop_back();
  return text;
}

// Appends `s` right-aligned in `width` columns; longer text whole.
void append_right(std::string& text, std::string_view s, std::size_t width) {
  if (s.size() < width) text.append(width - s.size(), ' ');
  text += s;
}

std::size_t result_width(const display::ResultRow& r) {
  return std::max(r.key.size(), static_cast<std::size_t>(r.width));
}

class TableRows final : public SweepRowText {
 public:
  TableRows(const display::InputRow& var, std::size_t var_width)
      : var_(var), var_width_(var_width) {}
  void append(std::string& text, std::int64_t, const model::BuiltDesign& d) override {
    var_text_.clear();
    base::append_shortest(var_text_, display::input_value(d, var_.input));
    append_right(text, var_text_, var_width_);
    for (const auto& r : display::kResultRows) {
      text += "  ";
      append_right(text, display::format_real(r.value(d), r.width, r.decimals), result_width(r));
    }
    text += '\n';
  }

 private:
  const display::InputRow& var_;
  std::size_t var_width_;
  std::string var_text_;
};

class TableForm final : public SweepForm {
 public:
  TableForm(const display::InputRow& var, std::size_t var_width)
      : var_(var), var_width_(std::max(var_width, var.option.size())) {}
  std::string heading() const override {
    std::string line = display::pad_left(var_.option, var_width_);
    for (const auto& r : display::kResultRows) {
      line += "  " + display::pad_left(r.key, static_cast<std::size_t>(r.width));
    }
    return line + "\n";
  }
  std::unique_ptr<SweepRowText> rows() const override {
    return std::make_unique<TableRows>(var_, var_width_);
  }
  std::string ending() const override { return ""; }
  std::size_t row_bytes() const override { return heading().size(); }

 private:
  const display::InputRow& var_;
  std::size_t var_width_;
};

class CsvRowText final : public SweepRowText {
 public:
  void append(std::string& text, std::int64_t, const model::BuiltDesign& d) override {
    rows_.append(text, d);
  }

 private:
  CsvRows rows_;
  bool first_ = true;
};

class CsvForm final : public SweepForm {
 public:
  explicit CsvForm(std::string heading) : heading_(std::move(heading)) {}
  std::string heading() const override { return heading_; }
  std::unique_ptr<SweepRowText> rows() const override { return std::make_unique<CsvRowText>(); }
  std::string ending() const override { return ""; }
  // 24 values of up to 20 characters and their commas.
  std::size_t row_bytes() const override { return 24 * 21; }

 private:
  std::string heading_;
};

class JsonRows final : public SweepRowText {
 public:
  void append(std::string& text, std::int64_t index, const model::BuiltDesign& d) override {
    if (index > 0) text += ",\n";
    append_design_json(text, d, kJsonRowIndent);
  }
};

class JsonForm final : public SweepForm {
 public:
  JsonForm(std::string_view variable, const SweepTexts& s) {
    const nlohmann::ordered_json sweep = {
        {"variable", variable}, {"from", s.from}, {"to", s.to}, {"step", s.step}};
    heading_ = "{\n  \"sweep\": " + indented(json_body(sweep), 2) + ",\n  \"rows\": [\n";
  }
  std::string heading() const override { return heading_; }
  std::unique_ptr<SweepRowText> rows() const override { return std::make_unique<JsonRows>(); }
  std::string ending() const override { return "\n  ]\n}\n"; }
  // 31 lines of key and value, 24 of them up to 20 characters of number.
  std::size_t row_bytes() const override { return 31 * 25 + 24 * 20; }

 private:
  std::string heading_;
};

}  // namespace

std::unique_ptr<SweepForm> table_form(const display::InputRow& var, std::size_t var_width) {
  return std::make_unique<TableForm>(var, var_width);
}

std::unique_ptr<SweepForm> csv_form(const model::BuiltDesign& first) {
  return std::make_unique<CsvForm>(csv_header(first));
}

std::unique_ptr<SweepForm> json_form(std::string_view variable, const SweepTexts& bounds) {
  return std::make_unique<JsonForm>(variable, bounds);
}

}  // namespace cli
