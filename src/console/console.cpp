// The console's cell grid, window, cursor and attribute, its key read and
// its line editor with the numeric read over the typed line.
#include "console/console.h"

#include "display/real_format.h"
#include "display/real_token.h"

namespace console {
namespace {

constexpr char kBackspace = 8;
constexpr char kEnter = 13;
constexpr char kEscape = 27;
constexpr char kLineEnd = '\r';       // marks the end of a typed line in the buffer
constexpr char kNotAsciiShown = '?';  // a character that is not ASCII, typed

bool in_range(int lo, int v, int hi) {
  return lo <= v && v <= hi;
}

bool is_printable(unsigned char c) {
  return c >= 32 && c <= 126;
}

bool is_not_ascii(const Key& key) {
  return key.kind == Key::Kind::kNotAscii || (key.kind == Key::Kind::kChar && key.code >= 128);
}

// Sets a flag for the lifetime of the scope, also when it is left by an
// exception.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

char upcase(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

Console::Console(Terminal& terminal) : terminal_(terminal) {}

void Console::window(int x1, int y1, int x2, int y2) {
  if (!(in_range(1, x1, x2) && x2 <= kColumns && in_range(1, y1, y2) && y2 <= kRows)) return;
  win_x1_ = x1;
  win_y1_ = y1;
  win_x2_ = x2;
  win_y2_ = y2;
  cursor_col_ = x1;
  cursor_row_ = y1;
}

void Console::clear() {
  for (int row = win_y1_; row <= win_y2_; ++row) blank_row(row);
  cursor_col_ = win_x1_;
  cursor_row_ = win_y1_;
}

void Console::go_to(int x, int y) {
  if (!in_range(1, x, win_width()) || !in_range(1, y, win_y2_ - win_y1_ + 1)) return;
  cursor_col_ = win_x1_ + x - 1;
  cursor_row_ = win_y1_ + y - 1;
}

void Console::set_foreground(int k) {
  attr_.fg = static_cast<std::uint8_t>(((k % 16) + 16) % 16);
  attr_.blink = k >= 16;
}

void Console::set_background(int k) {
  attr_.bg = static_cast<std::uint8_t>(((k % 8) + 8) % 8);
}

void Console::blank_row(int row) {
  for (int col = win_x1_; col <= win_x2_; ++col) grid_.at(col, row) = Cell{' ', attr_};
}

void Console::scroll_up() {
  for (int row = win_y1_; row < win_y2_; ++row) {
    for (int col = win_x1_; col <= win_x2_; ++col) grid_.at(col, row) = grid_.at(col, row + 1);
  }
  blank_row(win_y2_);
}

void Console::new_line() {
  cursor_col_ = win_x1_;
  if (cursor_row_ < win_y2_) {
    ++cursor_row_;
  } else {
    scroll_up();
  }
}

void Console::put_char(char c) {
  // The wrap is deferred: a character in the last column stays visible and
  // the cursor waits past the edge until the next character needs a cell.
  if (cursor_col_ > win_x2_) new_line();
  grid_.at(cursor_col_, cursor_row_) = Cell{c, attr_};
  ++cursor_col_;
}

void Console::write(std::string_view text) {
  for (char c : text) put_char(is_printable(static_cast<unsigned char>(c)) ? c : ' ');
}

void Console::writeln(std::string_view text) {
  write(text);
  new_line();
}

void Console::write_real(double value, int width, int decimals) {
  write(display::format_real(value, width, decimals));
}

void Console::flush() {
  const int col = cursor_col_ > win_x2_ ? win_x2_ : cursor_col_;
  terminal_.show(grid_, col, cursor_row_);
}

Key Console::next_key() {
  flush();
  return terminal_.read_key();
}

char Console::read_key() {
  if (pending_scan_ >= 0) {
    const char code = static_cast<char>(pending_scan_);
    pending_scan_ = -1;
    return code;
  }
  Key key = next_key();
  while (is_not_ascii(key)) key = next_key();
  if (key.kind == Key::Kind::kExtended) {
    pending_scan_ = key.code;
    return 0;
  }
  return static_cast<char>(key.code);
}

int Console::field_cells() const {
  return (win_x2_ - field_col_ + 1) + (win_y2_ - field_row_) * win_width();
}

// Screen cell of field cell `index` (0-based, reading order in the window).
void Console::field_cell(int index, int& col, int& row) const {
  const int offset = (field_col_ - win_x1_) + index;
  col = win_x1_ + offset % win_width();
  row = field_row_ + offset / win_width();
}

void Console::start_field() {
  if (cursor_col_ > win_x2_) new_line();  // a wrap was pending
  field_col_ = cursor_col_;
  field_row_ = cursor_row_;
  if (field_cells() < 2 && !(field_col_ == win_x1_ && field_row_ == win_y1_)) {
    new_line();
    field_col_ = cursor_col_;
    field_row_ = cursor_row_;
  }
  field_used_ = 0;
}

// Writes the end of line_ into the field, blanks what the editor wrote
// before beyond it, and puts the cursor right after the text.
void Console::show_field() {
  const int capacity = field_cells() - 1;
  const int length = static_cast<int>(line_.size());
  const int shown = length < capacity ? length : capacity > 0 ? capacity : 0;
  const int last = shown > field_used_ ? shown : field_used_;
  int col = 0, row = 0;
  for (int i = 0; i < last; ++i) {
    field_cell(i, col, row);
    const char c = i < shown ? line_[static_cast<std::size_t>(length - shown + i)] : ' ';
    grid_.at(col, row) = Cell{c, attr_};
  }
  field_used_ = shown;
  field_cell(shown, cursor_col_, cursor_row_);
}

void Console::edit_line() {
  line_.clear();
  line_pos_ = 0;
  start_field();
  const FlagScope editing(editing_);
  for (;;) {
    const Key key = next_key();
    const bool room = static_cast<int>(line_.size()) < kMaxLine;
    if (is_not_ascii(key)) {
      if (room) line_ += kNotAsciiShown;
    } else if (key.kind == Key::Kind::kExtended) {
      continue;
    } else if (key.code == kEnter) {
      new_line();
      line_ += kLineEnd;
      return;
    } else if (key.code == kBackspace) {
      if (!line_.empty()) line_.pop_back();
    } else if (key.code == kEscape) {
      line_.clear();
    } else if (is_printable(key.code) && room) {
      line_ += static_cast<char>(key.code);
    }
    show_field();
  }
}

bool Console::skip_to_token() {
  while (line_pos_ < line_.size() && (line_[line_pos_] == ' ' || line_[line_pos_] == kLineEnd)) {
    ++line_pos_;
  }
  return line_pos_ < line_.size();
}

std::string Console::take_token() {
  const std::size_t start = line_pos_;
  while (line_pos_ < line_.size() && line_[line_pos_] != ' ' && line_[line_pos_] != kLineEnd) {
    ++line_pos_;
  }
  return line_.substr(start, line_pos_ - start);
}

double Console::read_real() {
  while (!skip_to_token()) edit_line();
  const std::optional<double> value = display::parse_real_token(take_token());
  if (!value) {
    error_status_ = kInvalidNumber;
    return 0;
  }
  return *value;
}

int Console::error_status() {
  const int status = error_status_;
  error_status_ = 0;
  return status;
}

}  // namespace console
