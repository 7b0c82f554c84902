// The forms of a design: the table keeps the data screen's columns and
// roundings, CSV and JSON carry full precision, and an undefined value is
// "---" in text and null in JSON.
#include "cli/design_output.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <random>
#include <sstream>
#include <vector>

#include "cli/json_output.h"
#include "tests/support/design_within_limits.h"
#include "tests/support/random_designs.h"

namespace cli {
namespace {

// A design with hand-picked values, no calculation.
model::Design sample() {
  model::Design d;
  d.HA = 2.5;
  d.DIA1 = 25;
  d.DIA2 = 10;
  d.CL = 100;
  d.CD = 50;
  d.K = 50;
  d.RG = -3;
  d.F = 12;  // 0.1 wavelength
  d.HC = 1.25;
  d.UHC = 12.345;
  d.N = 2.5;
  d.WIREDIA = 9.0;
  d.AWG = -0.6;
  d.FSELF = 40;
  d.Q3 = 300;
  d.RR = 1.005;
  d.RIN = 0.125;
  d.RW = 0.01;
  d.RT = 7;
  d.XIN = -0.01;
  d.EFF1 = 0.1 / 3;
  d.DB = std::nan("");
  d.EFF2 = 0.5;
  return d;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(DesignTable, RowsFollowTheDataScreen) {
  const std::vector<std::string> l = lines(design_table(sample()));
  // 8 inputs, a blank, 8 coil rows, a blank, 5 resistances, a blank, 3 efficiencies.
  ASSERT_EQ(l.size(), 27u);
  struct Row {
    std::size_t index;
    const char* text;
  };
  const Row rows[] = {
      {0, "                       Height overall    2.50  metres"},
      {3, "                          Coil length     100  mm"},
      {6, "               Ground loss resistance    -3.0  ohms"},
      {7, "                            Frequency   12.00  megahertz"},
      {8, ""},
      {9, "               Overall antenna height   0.100  wavelengths"},
      {11, "                      Coil inductance   12.35  micro-Henrys"},  // stored 12.345 lies
                                                                            // above the tie
      {12, "              Number of turns on coil       3"},
      {14, "                      Coil wire gauge      -1  AWG"},
      {17, ""},
      {18, "                 Radiation resistance    1.00  ohms transformed to feedpoint"},
      {19, "                       Coil wire loss    0.13  ohms transformed to feedpoint"},
      {22, "                  Feedpoint reactance    -0.0  ohms"},
      {24, "                 Radiating efficiency    3.33  percent"},
      {25, "   Loss relative to 1/4-wave vertical     ---  dB when both above same ground"},
      {26, "      Efficiency of 1/4-wave vertical    50.0  percent when both above same ground"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(l[r.index], r.text);
  }
}

// The value column is the data screen's eight columns until a value needs
// them all; then it is one wider than the widest value, for every line.
TEST(DesignTable, WideValuesWidenTheColumnAndKeepABlank) {
  struct Case {
    const char* name;
    std::vector<TableLine> lines;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"seven characters fit",
       {{"Coil inductance", "1406.89", "micro-Henrys"}, {"Coil Q", "421", ""}},
       {"                      Coil inductance 1406.89  micro-Henrys",
        "                               Coil Q     421"}},
      {"eight characters widen by one",
       {{"Coil inductance", "14069.89", "micro-Henrys"}, {}, {"Coil Q", "421", ""}},
       {"                      Coil inductance 14069.89  micro-Henrys", "",
        "                               Coil Q      421"}},
      {"the widest decides",
       {{"Power at feedpoint", "1000000000.00", "watts"}, {"Feedpoint current", "7635.817", "A"}},
       {"                   Power at feedpoint 1000000000.00  watts",
        "                    Feedpoint current      7635.817  A"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(lines(table_text(c.lines)), c.expected);
  }
}

TEST(DesignJson, WarningsOnlyWhenTheDesignNeedsThem) {
  model::Design d = sample();
  EXPECT_FALSE(design_json(d).contains("warnings"));
  d.XIN = -50;  // against RT = 7 ohm
  const nlohmann::ordered_json doc = design_json(d);
  ASSERT_EQ(doc["warnings"].size(), 1u);
  EXPECT_EQ(doc["warnings"][0].get<std::string>().rfind("the design is not resonant", 0), 0u);
}

TEST(DesignCsv, OneColumnPerInputAndResult) {
  const std::vector<std::string> header = lines(csv_header());
  const std::vector<std::string> row = lines(csv_row(sample()));
  ASSERT_EQ(header.size(), 1u);
  ASSERT_EQ(row.size(), 1u);
  EXPECT_EQ(header[0].rfind("height,lower-dia,upper-dia,coil-length,coil-dia,coil-height,ground,"
                            "freq,wavelengths,coil-midpoint,",
                            0),
            0u);
  EXPECT_EQ(std::count(header[0].begin(), header[0].end(), ','), 23);
  EXPECT_EQ(row[0],
            "2.5,25,10,100,50,50,-3,12,0.1,1.25,12.345,2.5,9,-0.6,40,300,1.005,0.125,0.01,7,-0.01,"
            "3.3333333333333335,---,50");
}

// More columns go after the design's, before the line end.
TEST(DesignCsv, ExtraColumnsGoBeforeTheLineEnd) {
  EXPECT_EQ(extended("height,freq\n", ",power,in-coil"), "height,freq,power,in-coil\n");
  EXPECT_EQ(extended("2.5,12\n", ""), "2.5,12\n");
}

TEST(DesignJson, FullPrecisionAndNullForUndefined) {
  const nlohmann::ordered_json doc = design_json(sample());
  EXPECT_EQ(doc["inputs"]["ground"].get<double>(), -3);
  EXPECT_EQ(doc["results"]["efficiency"].get<double>(), 0.1 / 3 * 100);
  EXPECT_TRUE(doc["results"]["db"].is_null());
  const nlohmann::json back = nlohmann::json::parse(json_text(doc));
  EXPECT_EQ(back["results"]["efficiency"].get<double>(), 0.1 / 3 * 100);
  EXPECT_EQ(back["results"].size(), 16u);
  EXPECT_EQ(back["inputs"].size(), 8u);
}

// The JSON written directly has the bytes of the document the JSON library
// writes: for calculated designs (with and without warnings), for designs
// whose members are any 64 bits (NaN of every payload, infinities,
// subnormals, -0), and for the numbers whose text differs between the
// library and the shortest form ("3.0", "1e-05", digits of its own).
TEST(DesignJson, WrittenDirectlyAsTheLibraryWritesTheDocument) {
  const auto library_text = [](const model::Design& d, std::size_t indent) {
    std::string text = json_text(design_json(d));
    text.pop_back();
    std::string out(indent, ' ');
    for (const char c : text) {
      out += c;
      if (c == '\n') out.append(indent, ' ');
    }
    return out;
  };
  std::vector<model::Design> designs;
  testutil::RandomDesigns random(11);
  for (int i = 0; i < 1000; ++i) {
    model::Inputs in = random.next();
    if (i % 3 == 0) in.K = 99.9;  // near the top of short antennas: not resonant
    designs.push_back(testutil::design_within_limits(in));
  }
  std::mt19937_64 bits(5);
  for (int i = 0; i < 1000; ++i) {
    model::Design d;
    double members[sizeof(model::Design) / sizeof(double)];
    for (double& m : members) m = std::bit_cast<double>(bits());
    std::memcpy(&d, members, sizeof d);
    designs.push_back(d);
  }
  const double special[] = {0.0,
                            -0.0,
                            3.0,
                            0.1,
                            1e-5,
                            0.0001,
                            1e15,
                            1e16,
                            1e21,
                            5e-324,
                            1.7e308,
                            -2.5e-7,
                            123456789012345678.0,
                            31322315702267408.0};
  for (const double v : special) {
    model::Design d = sample();
    d.HA = d.RT = d.XIN = v;
    designs.push_back(d);
  }
  int warned = 0;
  for (const model::Design& d : designs) {
    warned += design_json(d).contains("warnings") ? 1 : 0;
    for (const std::size_t indent : {0, 4}) {
      std::string direct;
      append_design_json(direct, d, indent);
      ASSERT_EQ(direct, library_text(d, indent)) << library_text(d, indent);
    }
  }
  EXPECT_GT(warned, 100);
}

// Rows of many designs, one after the other, are each design's own row,
// though an input's text is made only when it changes (0 and -0 apart,
// NaN alike).
TEST(DesignCsv, RowsOfManyDesignsAreEachDesignsRow) {
  std::vector<model::Design> designs;
  model::Design d = sample();
  const double heights[] = {2.5, 2.5, 0.0, -0.0, -0.0, std::nan(""), std::nan(""), 2.5, 1e300};
  for (const double h : heights) {
    d.HA = h;
    d.RT += 1;
    designs.push_back(d);
  }
  CsvRows rows;
  std::string text, expected;
  for (const model::Design& one : designs) {
    rows.append(text, one);
    expected += csv_row(one);
  }
  EXPECT_EQ(text, expected);
  EXPECT_NE(expected.find("\n-0,25,"), std::string::npos);
}

}  // namespace
}  // namespace cli
