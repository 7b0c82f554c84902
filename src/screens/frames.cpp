// The label lines are built from the tables of inputs and results: a header
// line holds the labels of the two inputs echoed on its row, each at its own
// column; a results line holds a result's caption right-aligned to column
// 37 and its unit text from column 48, and rows without a result of their
// own stay empty.
#include "screens/frames.h"

#include <string>
#include <vector>

#include "display/input_table.h"
#include "display/result_table.h"
#include "screens/regions.h"

namespace screens {
namespace {

constexpr int kHeaderRows = 4;

// `text` written into `line` from 1-based column `col`.
void place(std::string& line, int col, std::string_view text) {
  const std::size_t at = static_cast<std::size_t>(col - 1);
  if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
  line.replace(at, text.size(), text);
}

// The lines come from constant tables alone, so each set is built once.
const std::vector<std::string>& header_lines() {
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> built(kHeaderRows);
    for (const display::InputRow& row : display::kInputRows) {
      place(built[static_cast<std::size_t>(row.echo_row - 1)], row.label_col, row.label);
    }
    return built;
  }();
  return lines;
}

const std::vector<std::string>& result_lines() {
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> built(display::kResultAreaRows);
    for (const display::ResultRow& r : display::kResultRows) {
      if (!display::has_own_label(r)) continue;
      std::string& line = built[static_cast<std::size_t>(r.row - 1)];
      place(line, display::kCaptionEnd + 1 - static_cast<int>(r.caption.size()), r.caption);
      place(line, display::kUnitColumn, r.screen_unit);
    }
    return built;
  }();
  return lines;
}

// Writes the lines, each but the last ended by a line end: a line end after
// the last one would scroll the area and lose its first row.
void write_lines(console::Console& con, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i + 1 < lines.size()) {
      con.writeln(lines[i]);
    } else {
      con.write(lines[i]);
    }
  }
}

}  // namespace

const std::string& header_label_line(int row) {
  return header_lines()[static_cast<std::size_t>(row - 1)];
}

const std::string& result_label_line(int row) {
  return result_lines()[static_cast<std::size_t>(row - 1)];
}

void draw_header_labels(console::Console& con) {
  select_header_area(con);
  con.set_foreground(console::colour::kLightGreen);
  con.clear();
  write_lines(con, header_lines());
}

void draw_result_labels(console::Console& con) {
  select_results_area(con);
  con.clear();
  write_lines(con, result_lines());
}

}  // namespace screens
