// Fuzzes the line editor and the numeric read on a one-row prompt window:
// every read ends with a finite value and a status of 0 or 106, the grid
// stays valid, the script always runs out, and at every wait for a key the
// field after the prompt shows the end of the line being edited (all of it
// when it fits), the cursor right after it and blanks beyond.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/terminal.h"
#include "fuzz_keys.h"

namespace {

// Replays the fuzzer's keys and checks the edit field at every show.
class FieldCheckingTerminal : public console::Terminal {
 public:
  explicit FieldCheckingTerminal(std::vector<console::Key> keys) : keys_(std::move(keys)) {}

  void show(const console::Grid& grid, int col, int row) override {
    if (console == nullptr || row != console::kRows) __builtin_trap();
    if (!editing_field_known) return;
    const std::string_view line = console->line_being_edited();
    // A prompt that ends in the last column or past it leaves no field on
    // its row: the field starts on the next one, at column 1.
    const int start = prompt_end >= console::kColumns ? 1 : prompt_end;
    const std::size_t capacity = static_cast<std::size_t>(console::kColumns - start);
    const std::size_t shown = line.size() < capacity ? line.size() : capacity;
    if (col != start + static_cast<int>(shown)) __builtin_trap();
    for (int c = start; c <= console::kColumns; ++c) {
      const std::size_t i = static_cast<std::size_t>(c - start);
      const char expected = i < shown ? line[line.size() - shown + i] : ' ';
      if (grid.at(c, row).ch != expected) __builtin_trap();
    }
  }

  console::Key read_key() override {
    if (next_ >= keys_.size()) throw console::InputEnded();
    const console::Key key = keys_[next_++];
    // Enter ends the line and scrolls the one-row window: a further line
    // for the same read starts at column 1.
    if (key == console::Key::ch(13)) prompt_end = 1;
    return key;
  }

  const console::Console* console = nullptr;
  int prompt_end = 1;  // cursor column after the latest prompt
  bool editing_field_known = false;

 private:
  std::vector<console::Key> keys_;
  std::size_t next_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FieldCheckingTerminal terminal(fuzz::keys_from(data, size));
  console::Console con(terminal);
  terminal.console = &con;
  con.window(1, 25, 80, 25);
  con.set_background(4);
  con.set_foreground(10);
  con.clear();
  try {
    for (;;) {
      con.write(" Enter a number ....  ");
      terminal.prompt_end = con.where_x();
      terminal.editing_field_known = true;
      const double value = con.read_real();
      terminal.editing_field_known = false;
      const int status = con.error_status();
      if (!std::isfinite(value) || (status != 0 && status != 106)) __builtin_trap();
      if (status != 0 && value != 0) __builtin_trap();
      fuzz::check_grid(con.grid());
    }
  } catch (const console::InputEnded&) {
  }
  fuzz::check_grid(con.grid());
  return 0;
}
