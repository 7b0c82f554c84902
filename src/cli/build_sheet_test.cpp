// The worked example's build sheet: the figures a builder reads off it, by
// hand (1.45 m of 25 mm below the coil and of 10 mm above it; 37 turns of
// 13 AWG, 1.828 mm, in 100 mm on a 48.17 mm former, 0.875 mm apart; 14 AWG
// on that former makes a 49.80 mm coil of 37.195 turns; the antenna with
// 37 turns resonates 9.0 kHz above 7 MHz; the stepped designs on record put
// it 4.6 to 6.1 % lower; 0.540 uH and 629.3 pF match its 17.15 ohms to 50),
// the advice and warnings under them; and the date of the sheet, from
// SOURCE_DATE_EPOCH when it is set.
#include "cli/build_sheet.h"

#include <gtest/gtest.h>

#include "base/message.h"
#include "base/refusal.h"
#include "model/calculate.h"
#include "tests/support/worked_example.h"

namespace cli {
namespace {

TEST(BuildSheet, WorkedExampleFigures) {
  const model::Design d = model::design_for(testutil::kWorkedExample);
  const workshop::BuildPlan plan = workshop::plan_build(d, {});
  const pictures::BuildSheet sheet = build_sheet_of(plan, d);
  const pictures::BuildFigure expected[] = {
      {"Lower conductor, from the base", "1.450", "m of 25.0 mm"},
      {"Upper conductor, from the coil", "1.450", "m of 10.0 mm"},
      {"Whole turns to wind", "37", "turns (the design's 37.05)"},
      {"Wire", "1.828", "mm, 13 AWG, enamelled"},
      {"Pitch", "2.703", "mm per turn; gap 0.875 mm; wire to pitch 0.676"},
      {"Winding length at 0.66 ratio", "102.5",
       "mm; coil 100 mm: a tighter pitch than the model's wire-to-pitch ratio of 0.66"},
      {"Former outer diameter", "48.17", "mm"},
      {"Wire to buy", "6.33", "m, with two leads of 100 mm and 0.31 m for 2 turns more"},
      {"Other size on the same former", "1.628",
       "mm, 14 AWG, enamelled: 37 turns (37.20), coil diameter 49.80 mm"},
      {"Resonance with this coil (model)", "7.0090",
       "MHz, +9.0 kHz from the design; 17.07 ohms, 22.71 % there"},
      {"Resonance shift per turn added", "-180.3",
       "kHz at 7.000 MHz; matched 2:1 bandwidth 49.6 kHz"},
      {"Model's bias", "-6.1 to -4.6",
       "% (NEC-2 cross-checks on record): the antenna at 6.581 to 6.687 MHz as wound"},
      {"Match to 50 ohms, L-network", "0.540",
       "uH in series at the feedpoint; 629.3 pF across the feeder's end"},
  };
  ASSERT_EQ(sheet.figures.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].caption);
    EXPECT_EQ(sheet.figures[i].caption, expected[i].caption);
    EXPECT_EQ(sheet.figures[i].value, expected[i].value);
    EXPECT_EQ(sheet.figures[i].unit, expected[i].unit);
  }
  // The advice first, then the one warning (the coil's voltage and heat),
  // each short enough to print.
  ASSERT_EQ(sheet.warnings.size(), plan.advice.size() + 1);
  EXPECT_EQ(sheet.warnings.front(), plan.advice.front());
  EXPECT_EQ(sheet.warnings.back(), plan.warnings.back());
  for (const auto& line : sheet.warnings) EXPECT_LE(line.size(), 110u) << line;
}

TEST(BuildSheet, DateFromSourceDateEpochOrNow) {
  // 1700000000 s is 2023-11-14 22:13:20 UTC; 253402300799 s the last
  // second of 9999.
  EXPECT_EQ(sheet_date("1700000000", 0), "2023-11-14");
  EXPECT_EQ(sheet_date("0", 1700000000), "1970-01-01");
  EXPECT_EQ(sheet_date("253402300799", 0), "9999-12-31");
  EXPECT_EQ(sheet_date(nullptr, 1700000000), "2023-11-14");
  EXPECT_EQ(sheet_date(nullptr, 86399), "1970-01-01");
  EXPECT_EQ(sheet_date(nullptr, 86400), "1970-01-02");
  for (const char* bad :
       {"", "abc", "-1", "1.5", " 1", "1e9", "253402300800", "99999999999999999999"}) {
    SCOPED_TRACE(bad);
    try {
      sheet_date(bad, 0);
      ADD_FAILURE() << "accepted";
    } catch (const base::Refusal& e) {
      EXPECT_EQ(std::string(e.what()),
                "SOURCE_DATE_EPOCH: '" + std::string(bad) +
                    "' is not a count of seconds since 1970-01-01 UTC up to the year 9999");
    }
  }
  EXPECT_EQ(sheet_footer("2023-11-14"),
            "Made by " + std::string(base::name_and_version()) + " on 2023-11-14 (UTC)");
}

}  // namespace
}  // namespace cli
