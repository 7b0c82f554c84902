// What the data screen's frames cost on an ANSI terminal (xterm-256color's
// codes, 80 x 25), measured on a whole headless run from the introduction
// through the worked example's entry to the step key `4`: each frame as
// the encoder sends it, read back by a small ANSI terminal model. Shared by
// the test that bounds the bytes and the benchmark that reports them.
#pragma once

#include <string>
#include <vector>

#include "console/frame_encoder.h"
#include "console/headless_terminal.h"
#include "flow/program.h"
#include "tests/support/ansi_screen.h"
#include "tests/support/worked_example.h"

namespace testutil {

// The step key changes six cells (the coil-height echo's last digit, the
// midpoint height, three results): with a cursor address or a line move to
// each run of them, one colour code for each change of colour and the
// characters, they take 59 bytes.
inline constexpr std::size_t kStepKeyChangedCellsBytes = 59;

// A headless terminal that keeps every frame shown and how many had been
// shown when each key was read.
class RecordingTerminal : public console::Terminal {
 public:
  explicit RecordingTerminal(const std::string& keys) { keys_.type(keys); }
  struct Frame {
    console::Grid grid;
    int col, row;
  };
  void show(const console::Grid& grid, int col, int row) override {
    frames.push_back({grid, col, row});
  }
  console::Key read_key() override {
    frames_before_key.push_back(frames.size());
    return keys_.read_key();
  }
  std::vector<Frame> frames;
  std::vector<std::size_t> frames_before_key;

 private:
  console::HeadlessTerminal keys_;
};

struct FrameCosts {
  std::vector<std::size_t> frames;  // bytes of each frame sent, in order
  std::size_t step_key = 0;         // bytes of the frames after the last key
  std::size_t whole = 0;            // bytes of the data screen drawn whole
  std::string error;                // the first frame the model read back wrong; empty when none
};

inline FrameCosts frame_costs() {
  RecordingTerminal t(std::string("E") + kWorkedExampleTyped + "4");
  console::Console con(t);
  model::Design design;
  FrameCosts costs;
  try {
    flow::run(con, design);
  } catch (const console::InputEnded&) {
  }
  if (t.frames_before_key.size() < 3) {
    costs.error = "the run read fewer than three keys";
    return costs;
  }
  console::FrameEncoder encoder(ansi_codes(), console::ColourMode::kSixteen);
  AnsiScreen screen(console::kRows, console::kColumns);
  for (std::size_t i = 0; i < t.frames.size(); ++i) {
    const auto& f = t.frames[i];
    const std::string sent = encoder.frame(f.grid, f.col, f.row);
    screen.feed(sent);
    const std::string wrong =
        screen.error() + screen.differences(f.grid, console::ColourMode::kSixteen);
    if (!wrong.empty() && costs.error.empty()) {
      costs.error = "frame " + std::to_string(i) + ": " + wrong;
    }
    costs.frames.push_back(sent.size());
  }
  // The step key is the last one read: what the frames after it cost, until
  // the program waited again.
  const std::size_t step_from = t.frames_before_key[t.frames_before_key.size() - 2];
  for (std::size_t i = step_from; i < costs.frames.size(); ++i) costs.step_key += costs.frames[i];
  // The data screen drawn whole, as after a resize.
  encoder.forget();
  const auto& last = t.frames.back();
  const std::string whole = encoder.frame(last.grid, last.col, last.row);
  screen.feed(whole);
  const std::string wrong = screen.differences(last.grid, console::ColourMode::kSixteen);
  if (!wrong.empty() && costs.error.empty()) costs.error = "the whole screen: " + wrong;
  costs.whole = whole.size();
  return costs;
}

}  // namespace testutil
