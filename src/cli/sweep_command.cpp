// `sweep VAR FROM TO STEP`: one design per value of one input, the other
// seven fixed, as a table, CSV, JSON or a chart of one result against VAR,
// in the terminal or as an SVG file.
// Every mistake is found before the first row: the bounds, the range, the
// inputs. Then each row is calculated, written and forgotten; only its
// notes are kept, folded by kind, for stderr after the last row.
#include <algorithm>

#include "base/message.h"
#include "base/refusal.h"
#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/held_design.h"
#include "cli/named_choice.h"
#include "cli/sweep_output.h"
#include "cli/sweep_values.h"
#include "cli/text_sink.h"
#include "display/input_table.h"
#include "display/result_table.h"
#include "pictures/design_caption.h"
#include "pictures/svg_chart.h"
#include "pictures/terminal_chart.h"

namespace cli {
namespace {

constexpr int kChartRows = 20;
// A chart holds all its points: at most this many, about 1.5 MB of SVG and
// far closer together than a page or a terminal can show.
constexpr std::int64_t kMaxChartRows = 100'000;
constexpr std::string_view kDefaultY = "efficiency";

struct SweepArgs {
  std::string variable, from, to, step;
  bool plot = false;
  std::string y;                   // result key for the chart; empty for the efficiency
  std::optional<std::string> svg;  // file for an SVG chart
};

void add_sweep_arguments(Arguments& arguments, SweepArgs& s) {
  arguments.positional("VAR", "the input to vary, one of: " + display::input_names(), "INPUT",
                       s.variable);
  arguments.choices(display::name_list(display::kInputRows, display::input_option));
  arguments.positional("FROM", "first value, with a unit as VAR's option takes", "QUANTITY",
                       s.from);
  arguments.positional("TO", "last value; the sweep stops at or before it", "QUANTITY", s.to);
  arguments.positional("STEP", "increment, negative when TO is below FROM", "QUANTITY", s.step);
  arguments.flag("--plot", "draw a chart in the terminal instead of a table", s.plot);
  add_svg_option(arguments, "also write the chart as a standalone SVG file", s.svg);
  arguments.option("--y",
                   "result to chart with --plot or --svg (default efficiency), one of: " +
                       display::result_names(),
                   "RESULT", s.y);
  arguments.choices(display::name_list(display::kResultRows, display::result_key));
}

const display::InputRow& sweep_variable(const SweepArgs& s) {
  return named_choice(display::kInputRows, display::input_option, s.variable, "sweep VAR",
                      "an input");
}

const display::ResultRow& chart_result(const SweepArgs& s) {
  if (s.y.empty()) return *display::find_result(kDefaultY);
  return named_choice(display::kResultRows, display::result_key, s.y, "--y", "a result");
}

// FROM and TO are values VAR must be able to take; every row lies between
// them.
SweepRange sweep_range(const SweepArgs& s, const display::InputRow& var) {
  const double from = parse_input(var, s.from, "sweep FROM");
  const double to = parse_input(var, s.to, "sweep TO");
  const double step = parse_quantity(s.step, var.dimension, "sweep STEP");
  return SweepRange(from, to, step, {s.from, s.to, s.step});
}

// The rows of a sweep, made one at a time.
class SweepRows {
 public:
  SweepRows(const CommandLine& line, const display::InputRow& var, const SweepRange& range)
      : var_(var),
        range_(range),
        build_(line.build()),
        given_(require_all(line.given(), var.input)) {
    refuse_varying_built(var.input, build_, "sweep");
  }
  std::int64_t size() const { return range_.size(); }
  double value(std::int64_t i) const { return range_[i]; }
  // The design with VAR at `value`.
  HeldDesign at_value(double value) {
    given_[var_.input] = value;
    return held_design(given_, build_);
  }
  HeldDesign at(std::int64_t i) { return at_value(range_[i]); }
  // VAR's text as calculated in row `i`.
  std::string var_text(std::int64_t i) {
    return base::shortest_text(display::input_value(at(i).design, var_.input));
  }

 private:
  const display::InputRow& var_;
  const SweepRange& range_;
  model::AntennaBuild build_;
  model::Inputs given_;
};

// A width for VAR's column from its first, second and last rows, without
// the rows between; a wider value in between moves its line.
std::size_t var_width(SweepRows& rows) {
  std::size_t width = 0;
  for (const std::int64_t i : {std::int64_t{0}, std::int64_t{1}, rows.size() - 1}) {
    if (i < rows.size()) width = std::max(width, rows.var_text(i).size());
  }
  return width;
}

std::string axis_title(std::string_view caption, std::string_view unit) {
  return std::string(caption) + (unit.empty() ? "" : " (" + std::string(unit) + ")");
}

// The charted result against VAR in every row, and the first row's design
// for the SVG title (the inputs but VAR are the same in every row).
struct ChartData {
  std::vector<double> x, y;
  model::BuiltDesign first;
};

ChartData chart_data(SweepRows& rows, SweepNotes& notes, const display::InputRow& var,
                     const display::ResultRow& y) {
  ChartData data;
  for (std::int64_t i = 0; i < rows.size(); ++i) {
    const double value = rows.value(i);
    const HeldDesign held = rows.at_value(value);
    notes.add(value, held.notes);
    if (i == 0) data.first = held.design;
    data.x.push_back(display::input_value(held.design, var.input));
    data.y.push_back(y.value(held.design));
  }
  return data;
}

std::string sweep_chart(const ChartData& data, const display::InputRow& var,
                        const display::ResultRow& y, const Surroundings& where) {
  pictures::Chart chart;
  chart.x = data.x;
  chart.y = data.y;
  chart.x_title = axis_title(var.caption, var.unit);
  chart.y_title = axis_title(y.caption, y.short_unit);
  return pictures::render_chart(chart, {where.columns, kChartRows, where.unicode});
}

// "Coil height" as in "against coil height".
std::string lower_first(std::string_view caption) {
  std::string text(caption);
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
    text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

std::string sweep_svg(const ChartData& data, const display::InputRow& var,
                      const display::ResultRow& y) {
  pictures::SvgChart chart;
  chart.title = {std::string(y.caption) + " against " + lower_first(var.caption),
                 pictures::design_caption(data.first, var.input)};
  chart.x_title = axis_title(var.caption, var.unit);
  chart.y_title = axis_title(y.caption, y.short_unit);
  chart.curves.push_back({data.x, data.y, "", pictures::SvgStroke::kSolid});
  return pictures::render_svg_chart(chart);
}

std::unique_ptr<SweepWriter> writer_for(Form form, CommandOutput& output, SweepRows& rows,
                                        const display::InputRow& var, const SweepArgs& s) {
  switch (form) {
    case Form::kCsv:
      return csv_writer(output);
    case Form::kJson:
      return json_writer(output, s.variable, {s.from, s.to, s.step});
    case Form::kTable:
      break;
  }
  return table_writer(output, var, var_width(rows));
}

void run_sweep(const SweepArgs& s, const CommandLine& line, CommandOutput& output) {
  const Form form = line.form();
  if (s.plot && form != Form::kTable) throw base::Refusal("--plot excludes --json and --csv");
  const display::InputRow& var = sweep_variable(s);
  if (!s.y.empty() && !s.plot && !s.svg) throw base::Refusal("--y needs --plot or --svg");
  const display::ResultRow& y = chart_result(s);
  const SweepRange range = sweep_range(s, var);
  if ((s.plot || s.svg) && range.size() > kMaxChartRows) {
    throw base::Refusal(std::string(s.plot ? "--plot" : "--svg") + ": a chart takes at most " +
                        std::to_string(kMaxChartRows) + " rows; this sweep has " +
                        std::to_string(range.size()));
  }
  SweepRows rows(line, var, range);
  SweepNotes notes;
  const bool charted = s.plot || s.svg;
  if (charted) {
    // A chart's rows are all made, and the chart drawn and its file
    // written, before anything goes to stdout; a table's rows are then
    // made once more as they are written.
    const ChartData data = chart_data(rows, notes, var, y);
    const std::string chart = s.plot ? sweep_chart(data, var, y, line.surroundings()) : "";
    if (s.svg) write_option_file("--svg", *s.svg, sweep_svg(data, var, y));
    output.write(chart);
  }
  if (!s.plot) {
    const std::unique_ptr<SweepWriter> writer = writer_for(form, output, rows, var, s);
    for (std::int64_t i = 0; i < rows.size(); ++i) {
      const double value = rows.value(i);
      const HeldDesign held = rows.at_value(value);
      if (!charted) notes.add(value, held.notes);
      writer->row(held.design);
    }
    writer->end();
  }
  output.notes(notes.lines(var.option, var.unit));
  if (var.input == model::Input::kK) {
    const double a = range[0], b = range[range.size() - 1];
    const std::string fit = coil_height_fit_note(rows.at(0).design, std::min(a, b), std::max(a, b));
    if (!fit.empty()) output.note(fit);
  }
}

CommandRun declare_sweep(Arguments& arguments) {
  return with_arguments<SweepArgs>(arguments, add_sweep_arguments, run_sweep);
}

}  // namespace

extern const Command kSweepCommand = {
    "sweep", "One design per value of one input: a table, CSV, JSON, a --plot or an --svg chart",
    declare_sweep, nullptr};

}  // namespace cli
