// What the program's frames cost on an ANSI terminal (xterm-256color's
// codes, 80 x 25): the frames of a whole run, from the introduction through
// the worked example's entry to a step key, each read back exactly; the
// first full frame and the step key `4` within their byte bounds. The step
// key changes six cells (the coil-height echo's last digit, the midpoint
// height, three results): with a cursor address or a line move to each run
// of them, one colour code for each change of colour and the characters,
// they take 59 bytes, and 1.1 times that is the most the key may cost. The
// bounds are what the frames take with a few bytes to spare: one that fails
// means the frames grew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/frame_encoder.h"
#include "console/headless_terminal.h"
#include "flow/program.h"
#include "tests/support/ansi_screen.h"
#include "tests/support/worked_example.h"

namespace flow {
namespace {

constexpr std::size_t kFirstFrameBound = 1560;  // bytes; 1516 sent
constexpr std::size_t kDataScreenBound = 1940;  // bytes; 1891 sent
constexpr std::size_t kStepKeyBound = 53;       // bytes; 51 sent, at most 1.1 x 59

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

TEST(FrameBytes, TheDataScreenWithinItsBounds) {
  RecordingTerminal t(std::string("E") + testutil::kWorkedExampleTyped + "4");
  console::Console con(t);
  model::Design design;
  EXPECT_THROW(run(con, design), console::InputEnded);
  ASSERT_GE(t.frames_before_key.size(), 3u);

  console::FrameEncoder encoder(testutil::ansi_codes(), console::ColourMode::kSixteen);
  testutil::AnsiScreen screen(console::kRows, console::kColumns);
  std::vector<std::size_t> bytes;
  for (std::size_t i = 0; i < t.frames.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& f = t.frames[i];
    const std::string sent = encoder.frame(f.grid, f.col, f.row);
    screen.feed(sent);
    ASSERT_EQ(screen.error(), "");
    ASSERT_EQ(screen.differences(f.grid, console::ColourMode::kSixteen), "");
    bytes.push_back(sent.size());
  }
  // The step key is the last one read: what the frames after it cost, until
  // the program waited again.
  const std::size_t step_from = t.frames_before_key[t.frames_before_key.size() - 2];
  std::size_t step = 0;
  for (std::size_t i = step_from; i < bytes.size(); ++i) step += bytes[i];
  // The data screen drawn whole, as after a resize.
  encoder.forget();
  const auto& last = t.frames.back();
  const std::string whole = encoder.frame(last.grid, last.col, last.row);
  screen.feed(whole);
  EXPECT_EQ(screen.differences(last.grid, console::ColourMode::kSixteen), "");
  std::cout << "first full frame: " << bytes.front()
            << " bytes; data screen drawn whole: " << whole.size() << " bytes; step key 4: " << step
            << " bytes\n";
  EXPECT_LE(bytes.front(), kFirstFrameBound);
  EXPECT_LE(whole.size(), kDataScreenBound);
  EXPECT_LE(step, kStepKeyBound);
  EXPECT_GT(step, 0u);
}

}  // namespace
}  // namespace flow
