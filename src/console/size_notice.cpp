// Wrapping the size notice: greedy, word by word, with each size kept whole.
#include "console/size_notice.h"

#include <cstddef>

namespace console {
namespace {

// The notice's words; each size is one word, and so is how to quit.
std::vector<std::string> notice_words(int term_columns, int term_rows) {
  std::vector<std::string> words = {"Quendral", "needs",    "a",    "terminal", "of", "at",
                                    "least",    "80 x 25;", "this", "one",      "is"};
  words.push_back(std::to_string(term_columns) + " x " + std::to_string(term_rows) + ".");
  words.push_back("Q quits.");
  return words;
}

}  // namespace

std::vector<std::string> size_notice_lines(int term_columns, int term_rows) {
  const std::size_t width = term_columns > 1 ? static_cast<std::size_t>(term_columns) : 1;
  std::vector<std::string> lines(1);
  for (std::string word : notice_words(term_columns, term_rows)) {
    std::string& line = lines.back();
    if (!line.empty() && line.size() + 1 + word.size() <= width) {
      line += ' ' + word;
      continue;
    }
    if (!line.empty()) lines.emplace_back();
    // A word wider than a line goes on over as many lines as it needs.
    while (word.size() > width) {
      lines.back() = word.substr(0, width);
      word.erase(0, width);
      lines.emplace_back();
    }
    lines.back() = word;
  }
  if (term_rows >= 1 && lines.size() > static_cast<std::size_t>(term_rows)) {
    lines.resize(static_cast<std::size_t>(term_rows));
  }
  return lines;
}

}  // namespace console
