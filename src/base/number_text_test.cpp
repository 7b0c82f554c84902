// Numbers as text: the shortest decimal that reads back as the value, "---"
// for one that is not finite.
#include "base/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace base {
namespace {

TEST(ShortestText, ReadsBackAndAppends) {
  EXPECT_EQ(shortest_text(0.1), "0.1");
  EXPECT_EQ(shortest_text(100), "100");
  EXPECT_EQ(shortest_text(1.0 / 3), "0.3333333333333333");
  EXPECT_EQ(shortest_text(1e21), "1e+21");
  EXPECT_EQ(shortest_text(-0.0), "-0");
  EXPECT_EQ(shortest_text(NAN), "---");
  EXPECT_EQ(shortest_text(-INFINITY), "---");
  std::string line = "a,";
  append_shortest(line, 2.5);
  line += ',';
  append_shortest(line, INFINITY);
  EXPECT_EQ(line, "a,2.5,---");
}

}  // namespace
}  // namespace base
