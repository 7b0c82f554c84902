#include "console/console.h"

#include "display/real_format.h"
#include "display/real_token.h"

namespace console {
namespace {

constexpr char kBackspace = 8;
constexpr char kEnter = 13;
constexpr char kEscape = 27;
constexpr char kLineEnd = '\r';  // marks the end of a typed line in the buffer

bool in_range(int lo, int v, int hi) {
  return lo <= v && v <= hi;
}

bool is_printable(unsigned char c) {
  return c >= 32 && c <= 126;
}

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
  const Key key = next_key();
  if (key.kind == Key::Kind::kExtended) {
    pending_scan_ = key.code;
    return 0;
  }
  return static_cast<char>(key.code);
}

void Console::rub_out() {
  line_.pop_back();
  if (cursor_col_ > win_x1_) {
    --cursor_col_;
  } else if (cursor_row_ > win_y1_) {
    --cursor_row_;
    cursor_col_ = win_x2_;
  } else {
    return;  // the character scrolled out of the window; nothing to erase
  }
  grid_.at(cursor_col_, cursor_row_) = Cell{' ', attr_};
}

void Console::edit_line() {
  line_.clear();
  line_pos_ = 0;
  for (;;) {
    const Key key = next_key();
    if (key.kind == Key::Kind::kExtended) continue;
    const char c = static_cast<char>(key.code);
    if (c == kEnter) {
      new_line();
      line_ += kLineEnd;
      return;
    }
    if (c == kBackspace) {
      if (!line_.empty()) rub_out();
    } else if (c == kEscape) {
      while (!line_.empty()) rub_out();
    } else if (is_printable(key.code) && static_cast<int>(line_.size()) < kMaxLine) {
      line_ += c;
      put_char(c);
    }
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
