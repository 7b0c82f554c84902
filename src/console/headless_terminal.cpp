// The headless terminal's key script and its record of the latest show.
#include "console/headless_terminal.h"

namespace console {

void HeadlessTerminal::type(std::string_view text) {
  bool in_character = false;  // inside a character that is not ASCII
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      script_.push_back(Key::ch(b == '\n' ? 13 : b));
    } else if (!(in_character && (b & 0xC0) == 0x80)) {
      script_.push_back(Key::not_ascii());
    }
    in_character = b >= 0x80;
  }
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
