// The lists of sections and the build's options as typed: a list and its
// text read back alike, lengths and diameters in any unit, the coil's side
// of each conductor, the wire's gauges against the AWG table's diameters,
// and the hat's options only together.
#include "cli/section_list.h"

#include <gtest/gtest.h>

#include "base/refusal.h"
#include "cli/build_options.h"

namespace cli {
namespace {

TEST(SectionList, ReadsUnitsAndReadsBack) {
  EXPECT_FALSE(is_section_list("25"));
  EXPECT_FALSE(is_section_list("1in"));
  EXPECT_TRUE(is_section_list("25:1,16"));
  const model::SectionList list = parse_sections("1in:2ft,16:50cm,8mm", "--lower-dia");
  ASSERT_EQ(list.count, 3);
  EXPECT_DOUBLE_EQ(list.at[0].DIA, 25.4);
  EXPECT_DOUBLE_EQ(list.at[0].LEN, 0.6096);
  EXPECT_DOUBLE_EQ(list.at[1].DIA, 16);
  EXPECT_DOUBLE_EQ(list.at[1].LEN, 0.5);
  EXPECT_DOUBLE_EQ(list.at[2].DIA, 8);
  EXPECT_EQ(sections_text(list), "25.4mm:0.6096m,16mm:0.5m,8mm");
  const model::SectionList again = parse_sections(sections_text(list), "--lower-dia");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(again.at[i].DIA, list.at[i].DIA);
    EXPECT_EQ(again.at[i].LEN, list.at[i].LEN);
  }
  EXPECT_EQ(coil_side_dia(list, false), 8);    // the lower conductor meets the coil at its top
  EXPECT_EQ(coil_side_dia(list, true), 25.4);  // the upper at its bottom
}

TEST(SectionList, WrongShapesAreRefused) {
  for (const char* text : {"25", "25:1", ":1,16", "25:1,,16", "25:1:2,16", "25:x,16", "25:1,16:2",
                           "25,16", "1:1,2:1,3:1,4:1,5:1,6:1,7:1,8:1,9"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(parse_sections(text, "--upper-dia"), base::Refusal);
  }
}

TEST(BuildOptions, WireGaugesAreTheTablesDiameters) {
  EXPECT_DOUBLE_EQ(parse_wire_dia("14awg"), 1.628);
  EXPECT_DOUBLE_EQ(parse_wire_dia("14 AWG"), 1.628);
  EXPECT_DOUBLE_EQ(parse_wire_dia("0000awg"), 11.68);
  EXPECT_DOUBLE_EQ(parse_wire_dia("40AWG"), 0.07987);
  EXPECT_DOUBLE_EQ(parse_wire_dia("1.6mm"), 1.6);
  EXPECT_DOUBLE_EQ(parse_wire_dia("0.1in"), 2.54);
  EXPECT_DOUBLE_EQ(parse_wire_dia("2"), 2);
  for (const char* text : {"41awg", "awg", "0", "-1", "thin"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(parse_wire_dia(text), base::Refusal);
  }
}

TEST(BuildOptions, HatAndMetalsTogether) {
  BuildTexts t;
  t.hat_spokes = "6";
  t.hat_length = "80cm";
  t.hat_ring = "true";
  t.conductor = "aluminum";  // the American spelling too
  const model::AntennaBuild b = parse_build(t, "25:1,16", std::nullopt, 5);
  EXPECT_EQ(b.hat.spokes, 6);
  EXPECT_DOUBLE_EQ(b.hat.length, 0.8);
  EXPECT_EQ(b.hat.wire_dia, 2);
  EXPECT_TRUE(b.hat.ring);
  EXPECT_EQ(b.conductor, model::Metal::kAluminium);
  EXPECT_EQ(b.lower.count, 2);
  EXPECT_TRUE(b.upper.uniform());
  EXPECT_FALSE(b.wire.given());
  // The file's texts under the command line's.
  BuildTexts line;
  line.hat_length = "1";
  EXPECT_EQ(*merged(t, line).hat_length, "1");
  EXPECT_EQ(*merged(t, line).hat_spokes, "6");
  BuildTexts ring_only;
  ring_only.hat_ring = "true";
  EXPECT_THROW(parse_build(ring_only, std::nullopt, std::nullopt, 5), base::Refusal);
  ring_only.hat_ring = "false";  // as a file may say it
  EXPECT_FALSE(parse_build(ring_only, std::nullopt, std::nullopt, 5).hat.present());
}

}  // namespace
}  // namespace cli
