// Fuzzes the whole program, run headless from an arbitrary key sequence, and
// checks every frame the terminal is asked to show, not only the last:
// - the grid holds printable characters and palette colours, and the
//   cursor is inside the screen;
// - nothing on screen reads "nan" or "inf";
// - on the data screen, every label of the header and results areas is
//   intact outside the value fields, and every value field shows either
//   nothing (before the value is known) or exactly the design's value;
// - every input is within its typed limits once entered (the height may be
//   lowered to 0.24 wavelength), and none is ever infinite;
// - the radiating efficiency lies within 0-100 % whenever the ground loss
//   it was calculated with is not negative.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/headless_terminal.h"
#include "display/input_table.h"
#include "display/real_format.h"
#include "display/result_table.h"
#include "flow/program.h"
#include "fuzz_keys.h"
#include "model/inputs.h"
#include "screens/frames.h"

// The checks are not part of what is fuzzed: no coverage feedback from them,
// which would also slow every run down.
#define NOT_FUZZED __attribute__((no_sanitize("coverage")))

namespace {

[[noreturn]] void fail() {
  __builtin_trap();
}

// A value field never shows "nan" or "inf" in any spelling; words such as
// "resonant" or "influence" are fine, so whole blank-separated words are
// tested, without building strings: the check runs on every frame.
NOT_FUZZED bool word_is(const console::Grid& grid, int row, int from, int to, const char* word) {
  int n = 0;
  for (int col = from; col <= to; ++col, ++n) {
    char c = grid.at(col, row).ch;
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (word[n] == '\0' || word[n] != c) return false;
  }
  return word[n] == '\0';
}

NOT_FUZZED bool is_non_finite_word(const console::Grid& grid, int row, int from, int to) {
  const char first = grid.at(from, row).ch;
  if ((first == '-' || first == '+') && from < to) ++from;
  if (word_is(grid, row, from, to, "nan") || word_is(grid, row, from, to, "inf") ||
      word_is(grid, row, from, to, "infinity")) {
    return true;
  }
  return to - from >= 3 && word_is(grid, row, from, from + 3, "nan(");
}

// The prompt line (row 25) is left out: it echoes whatever the user types.
NOT_FUZZED void check_screen_text(const console::Grid& grid) {
  for (int row = 1; row < console::kRows; ++row) {
    int start = 0;
    for (int col = 1; col <= console::kColumns + 1; ++col) {
      const bool blank = col > console::kColumns || grid.at(col, row).ch == ' ';
      if (!blank && start == 0) start = col;
      if (blank && start != 0) {
        if (is_non_finite_word(grid, row, start, col - 1)) fail();
        start = 0;
      }
    }
  }
}

// The label line's character in column `col`, a blank past its end.
NOT_FUZZED char label_at(const std::string& line, int col) {
  const auto at = static_cast<std::size_t>(col - 1);
  return at < line.size() ? line[at] : ' ';
}

// Screen row `row` shows the label from `from` to `to`.
NOT_FUZZED bool shows_label(const console::Grid& grid, int row, const std::string& line, int from,
                            int to) {
  for (int col = from; col <= to; ++col) {
    if (grid.at(col, row).ch != label_at(line, col)) return false;
  }
  return true;
}

// format_real of the last value asked for in each field, since most frames
// show the same values as the one before.
NOT_FUZZED const std::string& formatted(int col, int row, double value, int width, int decimals) {
  struct Memo {
    double value = 0;
    bool set = false;
    std::string text;
  };
  static Memo memo[console::kRows + 1][console::kColumns + 1];
  Memo& m = memo[row][col];
  if (!m.set || std::memcmp(&m.value, &value, sizeof value) != 0) {
    m = {value, true, display::format_real(value, width, decimals)};
  }
  return m.text;
}

// The field from `col` to `limit` of screen row `row` shows `text`, cut
// with '>' when it does not fit, then the label.
NOT_FUZZED bool shows_value(const console::Grid& grid, int row, const std::string& line, int col,
                            int limit, const std::string& text) {
  const int room = limit - col + 1;
  const bool cut = static_cast<int>(text.size()) > room;
  const int len = cut ? room : static_cast<int>(text.size());
  for (int i = 0; i < len; ++i) {
    const char expected = cut && i == len - 1 ? '>' : text[static_cast<std::size_t>(i)];
    if (grid.at(col + i, row).ch != expected) return false;
  }
  return shows_label(grid, row, line, col + len, limit);
}

// One area row: columns before the first field are the label's; each field
// shows its blank label or the value.
struct Field {
  int col, limit;
  double value;
  int width, decimals;
};

NOT_FUZZED void check_area_row(const console::Grid& grid, int screen_row, const std::string& line,
                               const Field* fields, int count) {
  int first = console::kColumns + 1;
  for (int i = 0; i < count; ++i) first = std::min(first, fields[i].col);
  if (!shows_label(grid, screen_row, line, 1, first - 1)) fail();
  for (int i = 0; i < count; ++i) {
    const Field& f = fields[i];
    if (shows_label(grid, screen_row, line, f.col, f.limit)) continue;
    const std::string& text = formatted(f.col, screen_row, f.value, f.width, f.decimals);
    if (!shows_value(grid, screen_row, line, f.col, f.limit, text)) fail();
  }
}

NOT_FUZZED int limit_of(int col, int next_col) {
  return next_col > col ? next_col - 1 : console::kColumns;
}

NOT_FUZZED void check_header(const console::Grid& grid, const model::Design& d) {
  for (int row = 1; row <= 4; ++row) {
    Field fields[2];
    int count = 0;
    for (const display::InputRow& r : display::kInputRows) {
      if (r.echo_row != row) continue;
      fields[count++] = {r.echo_col, 0, display::input_value(d, r.input),
                         display::kHeaderValueWidth, r.decimals};
    }
    if (count != 2) fail();
    fields[0].limit = limit_of(fields[0].col, fields[1].col);
    fields[1].limit = limit_of(fields[1].col, fields[0].col);
    check_area_row(grid, row, screens::header_label_line(row), fields, count);
  }
}

NOT_FUZZED void check_results(const console::Grid& grid, const model::Design& d) {
  for (int row = 1; row <= display::kResultAreaRows; ++row) {
    Field fields[2];
    int count = 0;
    for (const display::ResultRow& r : display::kResultRows) {
      if (r.row == row) fields[count++] = {r.col, 0, r.value(d), r.width, r.decimals};
    }
    for (int i = 0; i < count; ++i) {
      fields[i].limit = limit_of(fields[i].col, count == 2 ? fields[1 - i].col : 0);
    }
    check_area_row(grid, row + 4, screens::result_label_line(row), fields, count);
  }
}

NOT_FUZZED bool on_data_screen(const console::Grid& grid) {
  return shows_label(grid, 1, screens::header_label_line(1), 1, 26);
}

// An input not yet entered is NaN; an entered one is finite and within its
// typed limits, but for a height lowered to 0.24 wavelength.
NOT_FUZZED void check_inputs(const model::Design& d) {
  for (const display::InputRow& r : display::kInputRows) {
    const double v = display::input_value(d, r.input);
    if (std::isnan(v)) continue;
    if (std::isinf(v)) fail();
    if (display::hold(r.typed, v) == v) continue;
    const bool lowered_height = r.input == model::Input::kHA && d.F > 0 && v <= 72 / d.F;
    if (!lowered_height) fail();
  }
  // The results are those of the last calculation, whose ground loss may
  // since have been typed anew: RT tells the one it used.
  const bool ground_not_negative = d.RT >= (d.RR + d.RIN) + d.RW;
  if (ground_not_negative && !std::isnan(d.EFF1) && (d.EFF1 < 0 || d.EFF1 > 1)) fail();
}

NOT_FUZZED void check_frame(const console::Grid& grid, int col, int row, const model::Design& d) {
  fuzz::check_grid(grid);
  if (col < 1 || col > console::kColumns || row < 1 || row > console::kRows) fail();
  check_screen_text(grid);
  check_inputs(d);
  if (on_data_screen(grid)) {
    check_header(grid, d);
    check_results(grid, d);
  }
}

// The headless terminal with every frame checked against the design.
class CheckingTerminal : public console::Terminal {
 public:
  CheckingTerminal(std::vector<console::Key> keys, const model::Design& d)
      : inner_(std::move(keys)), design_(d) {}
  void show(const console::Grid& grid, int col, int row) override {
    inner_.show(grid, col, row);
    check_frame(grid, col, row, design_);
  }
  console::Key read_key() override { return inner_.read_key(); }

 private:
  console::HeadlessTerminal inner_;
  const model::Design& design_;
};

model::Design design_not_yet_entered() {
  model::Design d;
  for (const display::InputRow& r : display::kInputRows) {
    display::input_ref(d, r.input) = std::numeric_limits<double>::quiet_NaN();
  }
  return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  model::Design design = design_not_yet_entered();
  CheckingTerminal terminal(fuzz::keys_from(data, size), design);
  console::Console con(terminal);
  try {
    if (flow::run(con, design) != 0) fail();
  } catch (const console::InputEnded&) {
  }
  check_frame(con.grid(), 1, 1, design);
  return 0;
}
