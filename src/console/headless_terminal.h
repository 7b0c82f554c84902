// A terminal without a screen, for tests and fuzzing: it replays a fixed
// key script and throws InputEnded when the script runs out, so a run that
// waits for more keys always ends. The grid stays in the console, where
// tests read it cell by cell.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "console/terminal.h"

namespace console {

class HeadlessTerminal : public Terminal {
 public:
  HeadlessTerminal() = default;
  explicit HeadlessTerminal(std::vector<Key> script) : script_(std::move(script)) {}

  // Appends the characters of `text` as keys; "\n" stands for Enter, and a
  // UTF-8 character (a byte of 128 or more and the continuation bytes after
  // it) for one key that is not ASCII.
  void type(std::string_view text);
  void press(Key key) { script_.push_back(key); }

  void show(const Grid& grid, int col, int row) override;
  Key read_key() override;

  std::size_t keys_left() const { return script_.size() - next_; }
  int shows() const { return shows_; }
  int cursor_col() const { return cursor_col_; }
  int cursor_row() const { return cursor_row_; }

 private:
  std::vector<Key> script_;
  std::size_t next_ = 0;
  int shows_ = 0;
  int cursor_col_ = 1, cursor_row_ = 1;
};

}  // namespace console
