#include "console/headless_terminal.h"

namespace console {

void HeadlessTerminal::type(std::string_view text) {
  for (char c : text) script_.push_back(Key::ch(c == '\n' ? 13 : static_cast<unsigned char>(c)));
}

void HeadlessTerminal::show(const Grid&, int col, int row) {
  ++shows_;
  cursor_col_ = col;
  cursor_row_ = row;
}

Key HeadlessTerminal::read_key() {
  if (next_ >= script_.size()) throw InputEnded();
  return script_[next_++];
}

}  // namespace console
