// Reading nec2c's output: the lines of a real nec2c file for two cases, cut
// to what the reader looks at, give back their impedances and powers; a
// field that is not a number or beyond any antenna's and a case without its
// power budget are caught; the engine's trouble lines are folded by their
// text, each an excerpt.
#include "nec/nec_listing.h"

#include <gtest/gtest.h>

#include "nec/nec_engine.h"

namespace nec {
namespace {

// The tests below vary this text by finding a figure and replacing its ten characters. Each figure
// searched for occurs once here; were one missing, find() would give npos and replace() would
// throw std::out_of_range.
const char* const kCase =
    "                        --------- ANTENNA INPUT PARAMETERS ---------\n"
    "  TAG   SEG       VOLTAGE (VOLTS)         CURRENT (AMPS)         IMPEDANCE (OHMS)        "
    "ADMITTANCE (MHOS)     POWER\n"
    "  No:   No:     REAL      IMAGINARY     REAL      IMAGINARY     REAL      IMAGINARY    REAL "
    "      IMAGINARY   (WATTS)\n"
    "    1     1  1.0000E+00  0.0000E+00  2.9862E-05 -1.1033E-03  2.4514E+01  9.0571E+02  "
    "2.9862E-05 -1.1033E-03  1.4931E-05\n"
    "\n"
    "                               ---------- POWER BUDGET ---------\n"
    "                               INPUT POWER   =  1.4931E-05 Watts\n"
    "                               RADIATED POWER=  7.1706E-06 Watts\n"
    "                               STRUCTURE LOSS=  7.7604E-06 Watts\n";

TEST(NecOutput, CasesInOrder) {
  std::string second = kCase;
  second.replace(second.find("2.4514E+01"), 10, "7.8119E+00");
  second.replace(second.find("9.0571E+02"), 10, "-4.8251E+01");
  // The "header" line and the empty line between the cases stand for text outside any case, which
  // the reader must pass over.
  const NecOutput out = read_nec_output(std::string("header\n") + kCase + "\n" + second);
  ASSERT_EQ(out.cases.size(), 2u);
  // Compared exactly, so the parsed token must give the same double as the literal, with no
  // tolerance for rounding.
  EXPECT_EQ(out.cases[0].feed, std::complex<double>(24.514, 905.71));
  EXPECT_EQ(out.cases[0].input_power, 1.4931e-05);
  EXPECT_EQ(out.cases[0].radiated_power, 7.1706e-06);
  EXPECT_EQ(out.cases[1].feed, std::complex<double>(7.8119, -48.251));
  EXPECT_TRUE(out.warnings.empty());
}

TEST(NecOutput, TroubleLinesAreGathered) {
  const NecOutput out = read_nec_output(
      std::string(
          "  NOTE, SOME OF THE ABOVE SEGMENTS HAVE BEEN LOADED TWICE - IMPEDANCES ADDED\n") +
      kCase);
  ASSERT_EQ(out.warnings.kinds().size(), 1u);
  // rfind at position 0 tests for a prefix, so this also shows that the two leading blanks were
  // trimmed.
  EXPECT_EQ(out.warnings.kinds()[0].text.rfind("NOTE, SOME", 0), 0u);
}

TEST(NecOutput, TroubleLinesAreFoldedByTheirText) {
  std::string text = kCase;
  for (int i = 0; i < 3; ++i) text += "  WARNING: ZERO RADIUS\n";
  for (int i = 0; i < 100; ++i) text += " ERROR " + std::to_string(i) + "\n";
  // This 1 MiB line arrives when the table is already full, so it is counted and its text is not
  // kept.
  text += " NOTE " + std::string(1 << 20, 'n') + "\n";
  const NecOutput out = read_nec_output(text);
  const auto& kinds = out.warnings.kinds();
  // The WARNING takes one place and ERROR 0 to ERROR 62 the other 63; ERROR 63 to 99 find the
  // table full.
  ASSERT_EQ(kinds.size(), WarningTally::kFoldedKinds);
  EXPECT_EQ(kinds[0].text, "WARNING: ZERO RADIUS");
  EXPECT_EQ(kinds[0].count, 3);
  EXPECT_EQ(kinds[1].text, "ERROR 0");
  EXPECT_EQ(kinds[1].count, 1);
  // 63 kinds of ERROR kept, 37 and the long NOTE counted.
  EXPECT_EQ(out.warnings.others(), 100 - 63 + 1);
  for (const auto& k : kinds) EXPECT_LE(k.text.size(), kEngineLineBytes + 3);
}

TEST(WarningTally, AddingTalliesKeepsTheOrderOfFirstAppearance) {
  WarningTally first, second;
  first.add("NOTE a");
  first.add("NOTE b", 2);
  second.add("NOTE c");
  second.add("  NOTE a  ", 5);  // trimmed, the same text
  // "NOTE a" keeps its first place and counts 1 + 5 = 6, although `second` met it after "NOTE c",
  // which is new here and goes last.
  first.add(second);
  ASSERT_EQ(first.kinds().size(), 3u);
  EXPECT_EQ(first.kinds()[0].text, "NOTE a");
  EXPECT_EQ(first.kinds()[0].count, 6);
  EXPECT_EQ(first.kinds()[1].count, 2);
  EXPECT_EQ(first.kinds()[2].text, "NOTE c");
  // A long line is an excerpt, control characters escaped.
  WarningTally long_line;
  // The hex escape ends at '[', which is no hex digit, so this is one ESC byte; the text expected
  // below spells it as the four characters \x1b.
  long_line.add("NOTE \x1b[2J" + std::string(500, 'x'));
  EXPECT_EQ(long_line.kinds()[0].text.rfind("NOTE \\x1b[2J", 0), 0u);
  EXPECT_LE(long_line.kinds()[0].text.size(), kEngineLineBytes + 3 + 3);
}

TEST(NecOutput, GarbledOutputIsRefused) {
  struct Case {
    const char* name;
    std::string text;
  };
  std::string nan_feed = kCase;
  // The row still starts with its tag number, so it is taken as the data row and the refusal comes
  // from its resistance field.
  nan_feed.replace(nan_feed.find("2.4514E+01"), 10, "nan");
  std::string comma = kCase;
  // A comma does not separate fields, so "7,1706E-06" reaches the number parser whole.
  comma.replace(comma.find("7.1706E-06"), 10, "7,1706E-06");
  const std::string cut = std::string(kCase).substr(0, std::string(kCase).find("RADIATED"));
  std::string short_row = kCase;
  // Erasing from here to the end leaves a row of six fields and no power budget; the row is
  // refused first, for having fewer than eight.
  short_row.erase(short_row.find("  2.4514E+01"));
  std::string huge = kCase;
  huge.replace(huge.find("2.4514E+01"), 10, "1" + std::string(300, '0'));
  std::string beyond = kCase;
  // Exactly kLargestFigure with a minus sign: the limit is exclusive and applies to the magnitude.
  beyond.replace(beyond.find("9.0571E+02"), 10, "-1.0000E+15");
  // In "two headers" the first 80 bytes hold the whole header line and the start of the next, so
  // the second header arrives while a data row is still awaited.
  const Case cases[] = {
      {"nan impedance", nan_feed},
      {"a 301-digit resistance", huge},
      {"a reactance of -1e15 ohm", beyond},
      {"decimal comma", comma},
      {"no radiated power", cut},
      {"short row", short_row},
      {"two headers", std::string(kCase).substr(0, 80) + kCase},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(read_nec_output(c.text), EngineError);
  }
}

}  // namespace
}  // namespace nec
