// `sweep VAR FROM TO STEP`: one design per value of one input, the other
// seven fixed, as a table, CSV, JSON or a chart of one result against VAR.
#include <algorithm>

#include "cli/commands.h"
#include "cli/held_design.h"
#include "cli/plot.h"
#include "cli/sweep.h"
#include "cli/usage_error.h"
#include "display/real_format.h"
#include "display/result_table.h"
#include "display/text.h"

namespace cli {
namespace {

constexpr int kChartRows = 20;
constexpr std::string_view kDefaultY = "efficiency";

std::vector<Argument> sweep_arguments(Invocation& invocation) {
  SweepArgs& s = invocation.sweep;
  Argument y =
      option("--y", "result to chart (default efficiency), one of: " + display::result_names(),
             "RESULT", s.y);
  y.needs = "--plot";
  return {
      positional("VAR", "the input to vary, one of: " + input_names(), "INPUT", s.variable),
      positional("FROM", "first value, with a unit as VAR's option takes", "QUANTITY", s.from),
      positional("TO", "last value; the sweep stops at or before it", "QUANTITY", s.to),
      positional("STEP", "increment, negative when TO is below FROM", "QUANTITY", s.step),
      flag("--plot", "draw a chart in the terminal instead of a table", s.plot),
      y,
  };
}

const display::InputRow& sweep_variable(const SweepArgs& s) {
  const display::InputRow* field = display::find_input(s.variable);
  if (field == nullptr) {
    throw UsageError("sweep: VAR '" + s.variable + "' is not an input (use " + input_names() + ")");
  }
  return *field;
}

const display::ResultRow& chart_result(const SweepArgs& s) {
  const std::string_view key = s.y.empty() ? kDefaultY : std::string_view(s.y);
  const display::ResultRow* field = display::find_result(key);
  if (field == nullptr) {
    throw UsageError("--y: '" + s.y + "' is not a result (use " + display::result_names() + ")");
  }
  return *field;
}

std::vector<model::Design> sweep_rows(const Invocation& invocation, const display::InputRow& var,
                                      std::vector<std::string>& notes) {
  const SweepArgs& s = invocation.sweep;
  const double from = parse_quantity(s.from, var.dimension, "sweep FROM");
  const double to = parse_quantity(s.to, var.dimension, "sweep TO");
  const double step = parse_quantity(s.step, var.dimension, "sweep STEP");
  const std::vector<double> values = sweep_values(from, to, step, {s.from, s.to, s.step});
  InputValues given = require_all(gathered_inputs(invocation), var.input);
  std::vector<model::Design> rows;
  rows.reserve(values.size());
  for (double value : values) {
    given[static_cast<std::size_t>(var.input)] = value;
    HeldDesign held = held_design(given);
    const std::string where = "at " + std::string(var.option) + " " + shortest_text(value) + " " +
                              std::string(var.unit) + ": ";
    for (const auto& note : held.notes) notes.push_back(where + note);
    rows.push_back(held.design);
  }
  return rows;
}

// VAR as calculated, then the sixteen results with the data screen's
// roundings; each column as wide as its heading or its values.
std::string sweep_table(const std::vector<model::Design>& rows, const display::InputRow& var) {
  std::vector<std::string> var_texts;
  std::size_t var_width = var.option.size();
  for (const model::Design& row : rows) {
    var_texts.push_back(shortest_text(model::input_value(row, var.input)));
    var_width = std::max(var_width, var_texts.back().size());
  }
  std::string out = display::pad_left(std::string(var.option), var_width);
  for (const auto& r : display::kResultRows) {
    out += "  " + display::pad_left(std::string(r.key), static_cast<std::size_t>(r.width));
  }
  out += "\n";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    out += display::pad_left(var_texts[i], var_width);
    for (const auto& r : display::kResultRows) {
      const std::size_t width = std::max(r.key.size(), static_cast<std::size_t>(r.width));
      out += "  " +
             display::pad_left(display::format_real(r.value(rows[i]), r.width, r.decimals), width);
    }
    out += "\n";
  }
  return out;
}

std::string sweep_json(const std::vector<model::Design>& rows, const SweepArgs& s) {
  nlohmann::ordered_json doc;
  doc["sweep"] = {{"variable", s.variable}, {"from", s.from}, {"to", s.to}, {"step", s.step}};
  doc["rows"] = nlohmann::ordered_json::array();
  for (const model::Design& row : rows) doc["rows"].push_back(design_json(row));
  return json_text(doc);
}

std::string axis_title(std::string_view caption, std::string_view unit) {
  return std::string(caption) + (unit.empty() ? "" : " (" + std::string(unit) + ")");
}

std::string sweep_chart(const std::vector<model::Design>& rows, const display::InputRow& var,
                        const display::ResultRow& y, const Surroundings& where) {
  Chart chart;
  for (const model::Design& row : rows) {
    chart.x.push_back(model::input_value(row, var.input));
    chart.y.push_back(y.value(row));
  }
  chart.x_title = axis_title(var.caption, var.unit);
  chart.y_title = axis_title(y.caption, y.short_unit);
  return render_chart(chart, {where.columns, kChartRows, where.unicode});
}

Outcome run_sweep(const Invocation& invocation, const Surroundings& where) {
  const SweepArgs& s = invocation.sweep;
  const Form form = output_form(invocation);
  if (s.plot && form != Form::kTable) throw UsageError("--plot excludes --json and --csv");
  const display::InputRow& var = sweep_variable(s);
  const display::ResultRow& y = chart_result(s);
  Outcome outcome;
  const std::vector<model::Design> rows = sweep_rows(invocation, var, outcome.notes);
  if (s.plot) {
    outcome.out = sweep_chart(rows, var, y, where);
  } else if (form == Form::kCsv) {
    outcome.out = csv_header();
    for (const model::Design& row : rows) outcome.out += csv_row(row);
  } else if (form == Form::kJson) {
    outcome.out = sweep_json(rows, s);
  } else {
    outcome.out = sweep_table(rows, var);
  }
  return outcome;
}

}  // namespace

const Command kSweepCommand = {
    "sweep", "One design per value of one input: a table, CSV, JSON or --plot chart",
    sweep_arguments, nullptr, run_sweep};

}  // namespace cli
