// Reading nec2c's output: the lines of a real nec2c file for two cases, cut
// to what the reader looks at, give back their impedances and powers; a
// field that is not a number, a case without its power budget and the
// engine's trouble lines are caught.
#include "nec/nec_listing.h"

#include <gtest/gtest.h>

#include "nec/nec_engine.h"

namespace nec {
namespace {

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
  const NecOutput out = read_nec_output(std::string("header\n") + kCase + "\n" + second);
  ASSERT_EQ(out.cases.size(), 2u);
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
  EXPECT_EQ(out.warnings.kinds()[0].text.rfind("NOTE, SOME", 0), 0u);
}

TEST(NecOutput, GarbledOutputIsRefused) {
  struct Case {
    const char* name;
    std::string text;
  };
  std::string nan_feed = kCase;
  nan_feed.replace(nan_feed.find("2.4514E+01"), 10, "nan");
  std::string comma = kCase;
  comma.replace(comma.find("7.1706E-06"), 10, "7,1706E-06");
  const std::string cut = std::string(kCase).substr(0, std::string(kCase).find("RADIATED"));
  std::string short_row = kCase;
  short_row.erase(short_row.find("  2.4514E+01"));
  const Case cases[] = {
      {"nan impedance", nan_feed},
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
