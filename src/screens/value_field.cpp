// The field is rewritten from its first column to its limit on every call,
// which needs no memory of what the previous value covered.
#include "screens/value_field.h"

#include <string>

namespace screens {
namespace {

void set_attr(console::Console& con, console::Attr a) {
  con.set_foreground(a.fg + (a.blink ? console::colour::kBlink : 0));
  con.set_background(a.bg);
}

}  // namespace

void write_value(console::Console& con, const ValueField& field, std::string_view text,
                 std::string_view label_line, console::Attr label_attr) {
  const auto room = static_cast<std::size_t>(field.limit_col - field.col + 1);
  std::string shown(text);
  if (shown.size() > room) {
    shown.resize(room - 1);
    shown += kCutMark;
  }
  con.go_to(field.col, field.row);
  con.write(shown);
  const int rest_from = field.col + static_cast<int>(shown.size());
  if (rest_from > field.limit_col) return;
  std::string rest;
  for (int col = rest_from; col <= field.limit_col; ++col) {
    const auto at = static_cast<std::size_t>(col - 1);
    rest += at < label_line.size() ? label_line[at] : ' ';
  }
  const console::Attr value_attr = con.attr();
  set_attr(con, label_attr);
  con.go_to(rest_from, field.row);
  con.write(rest);
  set_attr(con, value_attr);
}

}  // namespace screens
