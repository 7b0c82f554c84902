// The words of a match: each kind of match says why it is used, in its own
// sentence.
#include "cli/match_output.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

using model::MatchKind;

TEST(MatchReason, EachKindSaysWhyDifferently) {
  EXPECT_STRNE(match_reason(MatchKind::series_on_antenna_side),
               match_reason(MatchKind::shunt_on_antenna_side));
  EXPECT_STRNE(match_reason(MatchKind::already_matched), match_reason(MatchKind::not_possible));
}

}  // namespace
}  // namespace cli
