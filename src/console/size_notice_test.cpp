// The size notice: the whole sentence, with both sizes whole, within the
// terminal's width from 80 columns down to 20, and cut to its height.
#include "console/size_notice.h"

#include <gtest/gtest.h>

#include <string>

namespace console {
namespace {

// Puts one space at each line break, so the result equals the sentence only when every break fell
// between words; a word split over two lines would come back with a space inside it.
std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& line : lines) s += (s.empty() ? "" : " ") + line;
  return s;
}

TEST(SizeNotice, WholeSentenceWithinTheWidth) {
  // The sentence for 79 x 25 has 76 characters, so it fits on one line there. At 70 columns the
  // first 67 fit and "Q quits." moves to a second line.
  const struct {
    int columns, rows;
    const char* sentence;
    std::size_t lines;
  } cases[] = {
      {79, 25, "Quendral needs a terminal of at least 80 x 25; this one is 79 x 25. Q quits.", 1},
      {70, 20, "Quendral needs a terminal of at least 80 x 25; this one is 70 x 20. Q quits.", 2},
      {40, 10, "Quendral needs a terminal of at least 80 x 25; this one is 40 x 10. Q quits.", 2},
      {20, 10, "Quendral needs a terminal of at least 80 x 25; this one is 20 x 10. Q quits.", 4},
      {20, 100, "Quendral needs a terminal of at least 80 x 25; this one is 20 x 100. Q quits.", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.columns) + " x " + std::to_string(c.rows));
    const std::vector<std::string> lines = size_notice_lines(c.columns, c.rows);
    EXPECT_EQ(joined(lines), c.sentence);
    EXPECT_EQ(lines.size(), c.lines);
    const std::string present = std::to_string(c.columns) + " x " + std::to_string(c.rows) + ".";
    bool needed_whole = false, present_whole = false;
    // Looks at one line at a time because joined() would hide a size broken at its own spaces: "80
    // x" and "25;" join back into the same text.
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), static_cast<std::size_t>(c.columns)) << line;
      needed_whole = needed_whole || line.find("80 x 25;") != std::string::npos;
      present_whole = present_whole || line.find(present) != std::string::npos;
    }
    EXPECT_TRUE(needed_whole) << "80 x 25 on one line";
    EXPECT_TRUE(present_whole) << "the present size on one line";
  }
}

TEST(SizeNotice, TwentyColumnsBreaksBetweenWords) {
  // The second and third lines are exactly 20 characters long, so this also pins that a line may
  // fill the whole width.
  const std::vector<std::string> expected = {"Quendral needs a", "terminal of at least",
                                             "80 x 25; this one is", "20 x 10. Q quits."};
  EXPECT_EQ(size_notice_lines(20, 10), expected);
}

TEST(SizeNotice, CutToTheTerminalsRowsAndBrokenWhereAWordIsTooWide) {
  EXPECT_EQ(size_notice_lines(20, 2).size(), 2u);
  // At 5 columns the notice takes 17 lines, so 30 rows cut nothing and the last pieces are checked
  // too.
  const std::vector<std::string> narrow = size_notice_lines(5, 30);
  for (const std::string& line : narrow) EXPECT_LE(line.size(), 5u) << line;
  EXPECT_EQ(narrow.front(), "Quend");
}

}  // namespace
}  // namespace console
