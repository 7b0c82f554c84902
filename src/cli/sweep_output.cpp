// The JSON is the text that one document of all rows would give when
// written with two blanks of indentation: each row is its own small
// document, indented to its place inside "rows", between the rows a comma.
#include "cli/sweep_output.h"

#include <algorithm>
#include <string>

#include "cli/design_output.h"
#include "cli/held_design.h"
#include "cli/json_output.h"
#include "display/input_table.h"
#include "display/real_format.h"
#include "display/result_table.h"
#include "display/text.h"

namespace cli {
namespace {

// `text` with `blanks` blanks after each line end that is not its last
// character, and before its first line when `first` is set.
std::string indented(const std::string& text, std::size_t blanks, bool first) {
  const std::string pad(blanks, ' ');
  std::string out = first ? pad : "";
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

class TableWriter final : public SweepWriter {
 public:
  TableWriter(CommandOutput& output, const display::InputRow& var, std::size_t var_width)
      : output_(output), var_(var), var_width_(std::max(var_width, var.option.size())) {
    line_ = display::pad_left(var.option, var_width_);
    for (const auto& r : display::kResultRows) {
      line_ += "  " + display::pad_left(r.key, static_cast<std::size_t>(r.width));
    }
    line_ += "\n";
    output_.write(line_);
  }
  void row(const model::BuiltDesign& d) override {
    line_ = display::pad_left(base::shortest_text(display::input_value(d, var_.input)), var_width_);
    for (const auto& r : display::kResultRows) {
      const std::size_t width = std::max(r.key.size(), static_cast<std::size_t>(r.width));
      line_ += "  ";
      line_ += display::pad_left(display::format_real(r.value(d), r.width, r.decimals), width);
    }
    line_ += "\n";
    output_.write(line_);
  }
  void end() override {}

 private:
  CommandOutput& output_;
  const display::InputRow& var_;
  std::size_t var_width_;
  std::string line_;
};

class CsvWriter final : public SweepWriter {
 public:
  explicit CsvWriter(CommandOutput& output) : output_(output) {}
  // The header goes with the first row: a build adds its columns.
  void row(const model::BuiltDesign& d) override {
    if (first_) output_.write(csv_header(d));
    first_ = false;
    output_.write(rows_.row(d));
  }
  void end() override {}

 private:
  CommandOutput& output_;
  CsvRows rows_;
  bool first_ = true;
};

class JsonWriter final : public SweepWriter {
 public:
  JsonWriter(CommandOutput& output, std::string_view variable, const SweepTexts& s)
      : output_(output) {
    const nlohmann::ordered_json sweep = {
        {"variable", variable}, {"from", s.from}, {"to", s.to}, {"step", s.step}};
    output_.write("{\n  \"sweep\": " + indented(json_body(sweep), 2, false) + ",\n  \"rows\": [\n");
  }
  void row(const model::BuiltDesign& d) override {
    if (rows_++ > 0) output_.write(",\n");
    output_.write(indented(json_body(design_json(d)), 4, true));
  }
  // A sweep has one row at least.
  void end() override { output_.write("\n  ]\n}\n"); }

 private:
  CommandOutput& output_;
  long long rows_ = 0;
};

}  // namespace

std::unique_ptr<SweepWriter> table_writer(CommandOutput& output, const display::InputRow& var,
                                          std::size_t var_width) {
  return std::make_unique<TableWriter>(output, var, var_width);
}

std::unique_ptr<SweepWriter> csv_writer(CommandOutput& output) {
  return std::make_unique<CsvWriter>(output);
}

std::unique_ptr<SweepWriter> json_writer(CommandOutput& output, std::string_view variable,
                                         const SweepTexts& bounds) {
  return std::make_unique<JsonWriter>(output, variable, bounds);
}

}  // namespace cli
