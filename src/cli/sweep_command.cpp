// `sweep VAR FROM TO STEP`: one design per value of one input, the other
// seven fixed, as a table, CSV, JSON or a chart of one result against VAR,
// in the terminal or as an SVG file. A chart marks the row of greatest
// efficiency and the rows around it within 0.1 dB of it, and draws the
// rows that are not resonant apart from the curve.
// Every mistake is found before the first row: the bounds, the range, the
// inputs. Then the rows are calculated in blocks, on every core the
// process may use (--jobs), written strictly in order by one writer and
// forgotten; only their notes are kept, folded by kind per block and merged
// in order, for stderr after the last row. The text and the notes are the
// same for any number of threads.
#include <algorithm>
#include <cmath>

#include "base/cores.h"
#include "base/refusal.h"
#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/held_design.h"
#include "cli/named_choice.h"
#include "cli/option_values.h"
#include "cli/ordered_blocks.h"
#include "cli/sweep_output.h"
#include "cli/sweep_values.h"
#include "display/input_table.h"
#include "display/real_format.h"
#include "display/result_table.h"
#include "pictures/design_caption.h"
#include "pictures/svg_chart.h"
#include "pictures/terminal_chart.h"
#include "search/coil_height_search.h"

namespace cli {
namespace {

constexpr int kChartRows = 20;
// A chart holds all its points: at most this many, about 1.5 MB of SVG and
// far closer together than a page or a terminal can show.
constexpr std::int64_t kMaxChartRows = 100'000;
constexpr std::string_view kDefaultY = "efficiency";
// Rows in a block of a chart, and of a form's text at most: a block is the
// work of a fraction of a millisecond, so that the first rows come at once.
constexpr std::int64_t kBlockRows = 128;
// The text of a block at most, about: with two blocks in flight for each
// core the text held stays within a few MB.
constexpr std::size_t kBlockBytes = 64 * 1024;
// --jobs takes at most this many threads.
constexpr int kMaxJobs = 1024;

struct SweepArgs {
  std::string variable, from, to, step;
  bool plot = false;
  std::string y;                    // result key for the chart; empty for the efficiency
  std::optional<std::string> svg;   // file for an SVG chart
  std::optional<std::string> jobs;  // threads that make rows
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
  arguments.option("--jobs",
                   "threads that make the rows side by side (default: one for each core the "
                   "process may use); the output is the same for any number",
                   "N", s.jobs);
}

// --jobs N, 1 to kMaxJobs; by default the cores the process may use.
int sweep_jobs(const SweepArgs& s) {
  if (!s.jobs) return std::min(base::usable_cores(), kMaxJobs);
  const auto jobs = whole_in_range(*s.jobs, 1, kMaxJobs);
  if (!jobs) {
    throw base::Refusal("--jobs", *s.jobs,
                        "is not a number of threads from 1 to " + std::to_string(kMaxJobs));
  }
  return *jobs;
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

// The rows of a sweep, each made on its own: any thread may make any row.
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
  HeldDesign at_value(double value) const {
    model::Inputs given = given_;
    given[var_.input] = value;
    return held_design(given, build_);
  }
  HeldDesign at(std::int64_t i) const { return at_value(range_[i]); }
  // VAR's text as calculated in row `i`.
  std::string var_text(std::int64_t i) const {
    return base::shortest_text(display::input_value(at(i).design, var_.input));
  }
  // The blocks of `block_rows` rows, the last one shorter.
  std::int64_t blocks(std::int64_t block_rows) const {
    return (size() + block_rows - 1) / block_rows;
  }
  std::int64_t block_end(std::int64_t block, std::int64_t block_rows) const {
    return std::min(size(), (block + 1) * block_rows);
  }

 private:
  const display::InputRow& var_;
  const SweepRange& range_;
  const model::AntennaBuild build_;
  const model::Inputs given_;
};

// A width for VAR's column from its first, second and last rows, without
// the rows between; a wider value in between moves its line.
std::size_t var_width(const SweepRows& rows) {
  std::size_t width = 0;
  for (const std::int64_t i : {std::int64_t{0}, std::int64_t{1}, rows.size() - 1}) {
    if (i < rows.size()) width = std::max(width, rows.var_text(i).size());
  }
  return width;
}

std::string axis_title(std::string_view caption, std::string_view unit) {
  return std::string(caption) + (unit.empty() ? "" : " (" + std::string(unit) + ")");
}

// The charted result against VAR in every row, each row's efficiency, DB
// and whether it is resonant, and the first row's design for the SVG title
// (the inputs but VAR are the same in every row).
struct ChartData {
  std::vector<double> x, y;
  std::vector<double> eff, db;  // EFF1 and DB
  std::vector<char> resonant;   // no result warning: the coil tunes the antenna
  model::BuiltDesign first;
};

// The points and notes of one block of rows.
struct ChartBlock {
  ChartData data;
  SweepNotes notes{SweepNotes::kEveryKind};
};

ChartData chart_data(const SweepRows& rows, SweepNotes& notes, const display::InputRow& var,
                     const display::ResultRow& y, int jobs) {
  const auto new_maker = [&rows, &var, &y] {
    return [&rows, &var, &y](std::int64_t block, ChartBlock& b) {
      b.data.x.clear();
      b.data.y.clear();
      b.data.eff.clear();
      b.data.db.clear();
      b.data.resonant.clear();
      b.notes.clear();
      for (std::int64_t i = block * kBlockRows; i < rows.block_end(block, kBlockRows); ++i) {
        const double value = rows.value(i);
        const HeldDesign held = rows.at_value(value);
        b.notes.add(value, held.notes);
        if (i == 0) b.data.first = held.design;
        b.data.x.push_back(display::input_value(held.design, var.input));
        b.data.y.push_back(y.value(held.design));
        b.data.eff.push_back(held.design.EFF1);
        b.data.db.push_back(held.design.DB);
        b.data.resonant.push_back(result_warnings(held.design).empty());
      }
    };
  };
  ChartData data;
  in_order<ChartBlock>(
      rows.blocks(kBlockRows), jobs, new_maker, [&data, &notes](const ChartBlock& b) {
        if (data.x.empty()) data.first = b.data.first;
        data.x.insert(data.x.end(), b.data.x.begin(), b.data.x.end());
        data.y.insert(data.y.end(), b.data.y.begin(), b.data.y.end());
        data.eff.insert(data.eff.end(), b.data.eff.begin(), b.data.eff.end());
        data.db.insert(data.db.end(), b.data.db.begin(), b.data.db.end());
        data.resonant.insert(data.resonant.end(), b.data.resonant.begin(), b.data.resonant.end());
        notes.merge(b.notes);
      });
  return data;
}

// The text and notes of one block of rows.
struct RowBlock {
  std::string text;
  SweepNotes notes{SweepNotes::kEveryKind};
};

// Writes the rows in `form`, and folds their notes into `notes` when
// `fold_notes`.
void write_rows(const SweepRows& rows, const SweepForm& form, bool fold_notes, int jobs,
                CommandOutput& output, SweepNotes& notes) {
  const std::int64_t block_rows = std::clamp<std::int64_t>(
      static_cast<std::int64_t>(kBlockBytes / form.row_bytes()), 1, kBlockRows);
  const auto new_maker = [&rows, &form, fold_notes, block_rows] {
    return [&rows, fold_notes, block_rows, text = form.rows()](std::int64_t block, RowBlock& b) {
      b.text.clear();
      b.notes.clear();
      for (std::int64_t i = block * block_rows; i < rows.block_end(block, block_rows); ++i) {
        const double value = rows.value(i);
        const HeldDesign held = rows.at_value(value);
        if (fold_notes) b.notes.add(value, held.notes);
        text->append(b.text, i, held.design);
      }
    };
  };
  output.write(form.heading());
  in_order<RowBlock>(rows.blocks(block_rows), jobs, new_maker,
                     [&output, &notes](const RowBlock& b) {
                       output.write(b.text);
                       notes.merge(b.notes);
                     });
  output.write(form.ending());
}

// The best row of a chart and its band: the rows next to it, each
// resonant with DB within search::kNearBestDb of the best's.
struct RowOptimum {
  std::int64_t best = -1;       // none when no row is resonant with a defined efficiency
  double from = NAN, to = NAN;  // VAR at the band's ends, from <= to
};

bool counts(const ChartData& d, std::size_t i) {
  return d.resonant[i] && std::isfinite(d.eff[i]);
}

RowOptimum row_optimum(const ChartData& d) {
  RowOptimum o;
  for (std::size_t i = 0; i < d.eff.size(); ++i) {
    if (counts(d, i) && (o.best < 0 || d.eff[i] > d.eff[static_cast<std::size_t>(o.best)])) {
      o.best = static_cast<std::int64_t>(i);
    }
  }
  if (o.best < 0) return o;
  const auto b = static_cast<std::size_t>(o.best);
  const double limit = d.db[b] + search::kNearBestDb;
  const auto in = [&](std::size_t i) { return counts(d, i) && d.db[i] <= limit; };
  std::size_t lo = b, hi = b;
  while (lo > 0 && in(lo - 1)) --lo;
  while (hi + 1 < d.eff.size() && in(hi + 1)) ++hi;
  o.from = std::min(d.x[lo], d.x[hi]);
  o.to = std::max(d.x[lo], d.x[hi]);
  return o;
}

// The labels of the best row's mark, of its band and of the points drawn
// apart, in the words of VAR.
struct ChartWords {
  std::string best, band, apart;
};

std::string x_text(double x, const display::InputRow& var) {
  return base::note_text(x) + (var.unit.empty() ? "" : " " + std::string(var.unit));
}

ChartWords chart_words(const ChartData& d, const RowOptimum& o, const display::InputRow& var) {
  ChartWords w;
  w.apart =
      "not resonant, drawn apart: the coil cannot tune the antenna (feedpoint reactance "
      "more than " +
      base::note_text(kSmallReactance) + " of its resistance)";
  if (o.best < 0) return w;
  const auto b = static_cast<std::size_t>(o.best);
  w.best = "the best row: radiating efficiency " + display::format_real(d.eff[b] * 100, 0, 2) +
           " % at " + x_text(d.x[b], var);
  w.band = "within " + display::format_real(search::kNearBestDb, 0, 1) +
           " dB of the best row: " + base::note_text(o.from) + " to " + x_text(o.to, var);
  return w;
}

// The charted values of the resonant rows (NaN for the others), and of the
// others (NaN for the resonant).
std::vector<double> resonant_only(const ChartData& d, bool resonant) {
  std::vector<double> out(d.y.size(), NAN);
  for (std::size_t i = 0; i < d.y.size(); ++i) {
    if (static_cast<bool>(d.resonant[i]) == resonant) out[i] = d.y[i];
  }
  return out;
}

std::string sweep_chart(const ChartData& data, const display::InputRow& var,
                        const display::ResultRow& y, const Surroundings& where) {
  const RowOptimum o = row_optimum(data);
  const ChartWords words = chart_words(data, o, var);
  pictures::Chart chart;
  chart.x = data.x;
  chart.y = resonant_only(data, true);
  chart.apart = resonant_only(data, false);
  chart.apart_label = words.apart;
  chart.x_title = axis_title(var.caption, var.unit);
  chart.y_title = axis_title(y.caption, y.short_unit);
  if (o.best >= 0) {
    chart.marks.push_back({data.x[static_cast<std::size_t>(o.best)], words.best});
    chart.band = pictures::ChartBand{o.from, o.to, words.band};
  }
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
  const RowOptimum o = row_optimum(data);
  const ChartWords words = chart_words(data, o, var);
  chart.curves.push_back({data.x, resonant_only(data, true), "", pictures::SvgStroke::kSolid});
  const std::vector<double> apart = resonant_only(data, false);
  if (std::any_of(apart.begin(), apart.end(), [](double v) { return std::isfinite(v); })) {
    chart.curves.push_back({data.x, apart, words.apart, pictures::SvgStroke::kMarkers});
  }
  if (o.best >= 0) {
    chart.marks.push_back({data.x[static_cast<std::size_t>(o.best)], words.best});
    chart.bands.push_back({o.from, o.to, words.band});
  }
  return pictures::render_svg_chart(chart);
}

std::unique_ptr<SweepForm> form_for(Form form, const SweepRows& rows, const display::InputRow& var,
                                    const SweepArgs& s) {
  switch (form) {
    case Form::kCsv:
      return csv_form(rows.at(0).design);
    case Form::kJson:
      return json_form(s.variable, {s.from, s.to, s.step});
    case Form::kTable:
      break;
  }
  return table_form(var, var_width(rows));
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
  const int jobs = sweep_jobs(s);
  const bool placed = line.option_for(model::Input::kK) == "--coil-position";
  if (placed && (var.input == model::Input::kHA || var.input == model::Input::kCL)) {
    throw base::Refusal("--coil-position with a sweep of " + std::string(var.option) +
                        ": the coil height would change from row to row; give --coil-height");
  }
  const SweepRows rows(line, var, range);
  SweepNotes notes;
  if (line.gave(var.input)) {
    output.note(line.option_for(var.input) + " is not used: sweep varies " +
                std::string(var.option));
  }
  const bool charted = s.plot || s.svg;
  if (charted) {
    // A chart's rows are all made, and the chart drawn and its file
    // written, before anything goes to stdout; a table's rows are then
    // made once more as they are written.
    const ChartData data = chart_data(rows, notes, var, y, jobs);
    const std::string chart = s.plot ? sweep_chart(data, var, y, line.surroundings()) : "";
    if (s.svg) write_option_file("--svg", *s.svg, sweep_svg(data, var, y));
    output.write(chart);
  }
  if (!s.plot) write_rows(rows, *form_for(form, rows, var, s), !charted, jobs, output, notes);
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
