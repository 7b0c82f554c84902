// The COLUMNS variable: only a plain whole number in range sizes a chart.
#include "cli/terminal.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

TEST(ParseColumns, AcceptsOnlyAWholeNumberInRange) {
  struct Case {
    const char* text;
    std::optional<int> expected;
  };
  const Case cases[] = {
      {"80", 80},
      {"1", 1},
      {"10000", 10000},
      {"0", std::nullopt},
      {"-5", std::nullopt},
      {"10001", std::nullopt},
      {"120x", std::nullopt},
      {"", std::nullopt},
      {" 80", std::nullopt},
      {"8e1", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse_columns(c.text), c.expected);
  }
  EXPECT_EQ(parse_columns(nullptr), std::nullopt);
}

}  // namespace
}  // namespace cli
