// End-to-end tests of `response`: at the design frequency its row is the
// design's own, bit for bit, and the SWR is the textbook one of that
// impedance; the summary's band edges are where the rows' matched SWR
// reaches its levels; the default span shows the 3:1 points; every output
// form carries the same rows; frequencies where the model has no figures
// are marked; the terminal chart marks the 2:1 band; and each mistake in
// the options is refused in one line.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/support/calc_args.h"
#include "tests/support/calc_process.h"

namespace testutil {
namespace {

nlohmann::json response_json(const Args& extra) {
  Args args = with_command("response", worked_args(extra));
  args.push_back("--json");
  const CalcRun run = run_calc(args);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  return run.exit_code == 0 ? nlohmann::json::parse(run.out) : nlohmann::json::object();
}

// The SWR of load z on a line of z0, from the reflection coefficient.
double textbook_swr(std::complex<double> z, double z0) {
  const double g = std::abs((z - z0) / (z + z0));
  return (1 + g) / (1 - g);
}

const nlohmann::json* row_at(const nlohmann::json& rows, double f) {
  for (const auto& row : rows) {
    if (row["freq"].get<double>() == f) return &row;
  }
  return nullptr;
}

TEST(CalcResponse, AtTheDesignFrequencyTheRowIsTheDesign) {
  struct Case {
    const char* name;
    Args extra;  // after the worked example's options, so they override them
    double z0;
  };
  const Case cases[] = {
      {"worked example", {}, 50},
      {"on a 75-ohm line, few points", {"--z0", "75", "--points", "3"}, 75},
      {"feedpoint above the line", {"--ground", "60", "--span", "40"}, 50},
      {"14.2 MHz whip",
       {"--freq", "14.2", "--height", "1.5", "--lower-dia", "10", "--upper-dia", "5"},
       50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const nlohmann::json doc = response_json(c.extra);
    const double F = doc["inputs"]["freq"].get<double>();
    const nlohmann::json* row = row_at(doc["response"]["rows"], F);
    ASSERT_NE(row, nullptr);
    const nlohmann::json& results = doc["results"];
    EXPECT_EQ((*row)["feed-r"], results["feed-r"]);
    EXPECT_EQ((*row)["feed-x"], results["feed-x"]);
    EXPECT_EQ((*row)["efficiency"], results["efficiency"]);
    const std::complex<double> z((*row)["feed-r"].get<double>(), (*row)["feed-x"].get<double>());
    EXPECT_NEAR((*row)["feed-z"].get<double>(), std::abs(z), 1e-12 * std::abs(z));
    EXPECT_NEAR((*row)["swr"].get<double>(), textbook_swr(z, c.z0), 1e-12);
    EXPECT_NEAR((*row)["swr-matched"].get<double>(), 1, 1e-9);
    EXPECT_EQ(doc["response"]["z0"].get<double>(), c.z0);
  }
}

// The worked example at its design frequency, from its own rounded figures:
// 17.151 ohms and 22.554 % give SWR 50 / 17.151 = 2.915.
TEST(CalcResponse, TableRowAtTheDesignFrequency) {
  const CalcRun run = run_calc(with_command("response", worked_args({"--points", "5"})));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::vector<std::string> l = lines_of(run.out);
  ASSERT_GE(l.size(), 12u);
  EXPECT_EQ(l[3], " freq    feed-r    feed-x    feed-z      swr  swr-matched  efficiency");
  EXPECT_EQ(l[4], "  MHz       ohm       ohm       ohm                                 %");
  EXPECT_EQ(l[7], "7.000     17.15      0.00     17.15     2.92         1.00       22.55");
  EXPECT_NE(run.out.find("            Matched SWR 2:1 bandwidth"), std::string::npos);
  EXPECT_NE(run.out.find("Antenna Q"), std::string::npos);
}

TEST(CalcResponse, BandEdgesAreWhereTheRowsReachTheLevels) {
  const nlohmann::json doc = response_json({});
  const nlohmann::json& summary = doc["response"]["summary"];
  const double F = doc["inputs"]["freq"].get<double>();
  for (const char* level : {"1.5", "2", "3"}) {
    SCOPED_TRACE(level);
    const nlohmann::json& band = summary[std::string("swr-") + level];
    const double low = band["low"].get<double>(), high = band["high"].get<double>();
    ASSERT_LT(low, F);
    ASSERT_GT(high, F);
    EXPECT_NEAR(band["width-khz"].get<double>(), (high - low) * 1000, 1e-9);
    // Three points spanning the lower edge and its mirror about F: the
    // first row is the edge itself, to the frequency grid.
    const std::string span = nlohmann::json(2 * (F - low) * 1000).dump();
    const nlohmann::json edges = response_json({"--span", span, "--points", "3"});
    const nlohmann::json& first = edges["response"]["rows"][0];
    EXPECT_NEAR(first["freq"].get<double>(), low, 1e-6 * (F - low));
    EXPECT_NEAR(first["swr-matched"].get<double>(), std::stod(level), 1e-5);
  }
  // The Q and the 2:1 bandwidth of a resonance agree to a few percent:
  // B = F (s - 1) / (Q sqrt s) for a series RLC.
  const double q = summary["antenna-q"].get<double>();
  EXPECT_NEAR(summary["swr-2"]["width-khz"].get<double>(), F * 1000 / (q * std::sqrt(2.0)),
              0.03 * F * 1000 / q);
  EXPECT_NEAR(summary["resonance"].get<double>(), F, 1e-4 * F);
}

TEST(CalcResponse, DefaultSpanShowsTheThreeToOnePoints) {
  const nlohmann::json doc = response_json({});
  const nlohmann::json& rows = doc["response"]["rows"];
  ASSERT_EQ(rows.size(), 101u);
  EXPECT_EQ(doc["response"]["points"], 101);
  const double span = doc["response"]["span-khz"].get<double>();
  EXPECT_NEAR((rows.back()["freq"].get<double>() - rows.front()["freq"].get<double>()) * 1000, span,
              1e-9);
  EXPECT_GT(rows.front()["swr-matched"].get<double>(), 3);
  EXPECT_GT(rows.back()["swr-matched"].get<double>(), 3);
  EXPECT_EQ(rows[50]["freq"].get<double>(), 7);
}

TEST(CalcResponse, CsvCarriesTheJsonRows) {
  const CalcRun run = run_calc(
      with_command("response", worked_args({"--points", "7", "--span", "30kHz", "--csv"})));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::vector<std::string> l = lines_of(run.out);
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(l[0], "freq,feed-r,feed-x,feed-z,swr,swr-matched,efficiency");
  EXPECT_EQ(l[1].substr(0, l[1].find(',')), "6.985");
  const nlohmann::json doc = response_json({"--points", "7", "--span", "0.03 MHz"});
  const nlohmann::json& rows = doc["response"]["rows"];
  ASSERT_EQ(rows.size(), 7u);
  const char* keys[] = {"freq", "feed-r", "feed-x", "feed-z", "swr", "swr-matched", "efficiency"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    std::istringstream line(l[i + 1]);
    std::string field;
    for (const char* key : keys) {
      ASSERT_TRUE(std::getline(line, field, ','));
      EXPECT_EQ(std::stod(field), rows[i][key].get<double>()) << key;
    }
  }
}

// Extra turns make the antenna's own feedpoint the match's: the row at F is
// the antenna the `match` command describes, matched exactly.
TEST(CalcResponse, ThroughTheCoilMadeMatches) {
  const CalcRun match = run_calc(with_command("match", worked_args({"--json"})));
  ASSERT_EQ(match.exit_code, 0) << match.err;
  const nlohmann::json networks = nlohmann::json::parse(match.out)["match"]["networks"];
  for (const auto& network : networks) {
    const std::string name = network["network"].get<std::string>();
    SCOPED_TRACE(name);
    const nlohmann::json doc = response_json({"--network", name, "--points", "3"});
    EXPECT_EQ(doc["response"]["network"], name);
    const nlohmann::json& centre = doc["response"]["rows"][1];
    EXPECT_EQ(centre["feed-r"], network["antenna-r"]);
    EXPECT_EQ(centre["feed-x"], network["antenna-x"]);
    EXPECT_NEAR(centre["swr-matched"].get<double>(), 1, 1e-9);
    EXPECT_EQ(doc["response"]["turns-change"], network["turns-change"]);
  }
}

TEST(CalcResponse, NoFiguresAboveAQuarterWavelength) {
  // 10 m is a quarter wavelength at 7.5 MHz; the rows run from 6 to 8 MHz.
  Args args = with_command(
      "response", worked_args({"--height", "10", "--span", "2000", "--points", "11", "--json"}));
  const CalcRun run = run_calc(args);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err,
            "the model cannot evaluate the antenna at 3 of the 11 frequencies (---); above 7.5 "
            "MHz it is taller than a quarter wavelength\n");
  const nlohmann::json doc = nlohmann::json::parse(run.out);
  const nlohmann::json& rows = doc["response"]["rows"];
  EXPECT_TRUE(rows[7]["feed-r"].is_number());  // 7.4 MHz
  EXPECT_TRUE(rows[8]["feed-r"].is_null());    // 7.6 MHz
  EXPECT_TRUE(rows[10]["swr-matched"].is_null());
  // The 3:1 band's upper edge would lie above 7.5 MHz.
  EXPECT_TRUE(doc["response"]["summary"]["swr-3"]["high"].is_null());
  EXPECT_TRUE(doc["response"]["summary"]["swr-3"]["low"].is_number());
}

TEST(CalcResponse, PlotMarksTheTwoToOneBand) {
  const CalcRun run = run_calc(with_command("response", worked_args({"--plot"})));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::vector<std::string> l = lines_of(run.out);
  ASSERT_GT(l.size(), 25u);
  EXPECT_EQ(l[0], "SWR through the match on 50 ohms");
  EXPECT_NE(run.out.find("=== SWR 2:1 or less: 6.9750 to 7.0246 MHz, 49.6 kHz"), std::string::npos);
  EXPECT_NE(run.out.find("            Matched SWR 2:1 bandwidth    49.6  kHz"), std::string::npos);
  for (const auto& line : l) EXPECT_LT(line.size(), 80u) << line;
}

// Every row's figures end where the heading above them ends, at the widest
// span (frequencies down to 1 kHz, SWRs of billions), the narrowest (1 Hz)
// and the default.
TEST(CalcResponse, ColumnsStayAlignedForAnySpan) {
  for (const Args& extra : {Args{"--span", "13999", "--points", "7"},
                            Args{"--span", "0.001", "--points", "5"}, Args{}}) {
    SCOPED_TRACE(extra.empty() ? "default" : extra[1]);
    const CalcRun run = run_calc(with_command("response", worked_args(extra)));
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::vector<std::string> l = lines_of(run.out);
    const auto head = std::find_if(l.begin(), l.end(),
                                   [](const std::string& s) { return s.find("freq") != s.npos; });
    ASSERT_NE(head, l.end());
    // The end column of each heading.
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < head->size(); ++i) {
      if ((*head)[i] != ' ' && (i + 1 == head->size() || (*head)[i + 1] == ' ')) ends.push_back(i);
    }
    ASSERT_EQ(ends.size(), 7u);
    std::size_t rows = 0;
    for (auto line = head + 2; line != l.end() && !line->empty(); ++line, ++rows) {
      SCOPED_TRACE(*line);
      ASSERT_EQ(fields_of(*line).size(), 7u);
      ASSERT_EQ(line->size(), ends.back() + 1);
      for (std::size_t e : ends) {
        EXPECT_NE((*line)[e], ' ');
        if (e + 1 < line->size()) {
          EXPECT_EQ((*line)[e + 1], ' ');
        }
      }
    }
    EXPECT_GE(rows, 5u);
  }
}

// At any width the chart's legend carries the summary's 2:1 figures whole:
// its words, read across the lines it wraps onto, are the figures of the
// table's summary rows.
TEST(CalcResponse, PlotLegendKeepsEveryNumberWhole) {
  const CalcRun table = run_calc(with_command("response", worked_args()));
  ASSERT_EQ(table.exit_code, 0) << table.err;
  const auto figure = [&](const std::string& caption) {
    const std::size_t at = table.out.find(caption);
    return at == std::string::npos ? "" : fields_of(table.out.substr(at + caption.size()))[0];
  };
  const std::string legend = "SWR 2:1 or less: " + figure("Matched SWR 2:1, lowest frequency") +
                             " to " + figure("Matched SWR 2:1, highest frequency") + " MHz, " +
                             figure("Matched SWR 2:1 bandwidth") + " kHz";
  for (const int columns : {20, 30, 39, 40, 41, 45, 50, 52, 55, 60, 65, 70, 72, 80}) {
    SCOPED_TRACE(columns);
    const CalcRun run = run_calc(with_command("response", worked_args({"--plot"})),
                                 {"COLUMNS=" + std::to_string(columns)});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::vector<std::string> l = lines_of(run.out);
    const auto band = std::find_if(l.begin(), l.end(), [](const std::string& s) {
      return s.find("=== ") != std::string::npos;
    });
    const auto line = std::find_if(band, l.end(), [](const std::string& s) {
      return s.find("... SWR 2:1") != std::string::npos;
    });
    ASSERT_NE(line, l.end());
    std::string words;
    for (auto i = band; i != line; ++i) {
      for (const std::string& w : fields_of(*i)) {
        if (w != "===") words += (words.empty() ? "" : " ") + w;
      }
    }
    EXPECT_EQ(words, legend);
    for (auto i = l.begin(); i != line + 1; ++i) {
      EXPECT_LT(i->size(), static_cast<std::size_t>(std::max(columns, 40))) << *i;
    }
  }
}

TEST(CalcResponse, MistakesAreRefused) {
  struct Case {
    const char* name;
    Args extra;
    const char* message;
  };
  const Case cases[] = {
      {"one point", {"--points", "1"}, "--points: '1' is not a number of frequencies from 2 to"},
      {"too many points", {"--points", "10002"}, "from 2 to 10001"},
      {"points not whole", {"--points", "1.5"}, "--points: '1.5' is not a whole number"},
      {"points signed", {"--points", "+5"}, "--points: '+5' is not a whole number"},
      {"points huge", {"--points", "99999999999999999999"}, "from 2 to 10001"},
      {"span zero", {"--span", "0"}, "--span: '0' is not a span of at least 0.001 kHz (1 Hz)"},
      {"span negative", {"--span", "-50"}, "--span: '-50' is not a span of at least 0.001 kHz"},
      {"span below 1 Hz", {"--span", "0.0009"}, "--span: '0.0009' is not a span of at least"},
      {"span of nothing", {"--span", "1e-300"}, "--span: '1e-300' is not a span of at least"},
      {"span below 1 Hz in MHz", {"--span", "1e-7MHz"}, "--span: '1e-7MHz' is not a span of"},
      {"span past 0 Hz", {"--span", "14MHz"}, "--span: '14MHz' reaches down to 0 MHz or below"},
      {"span of ohms", {"--span", "50ohm"}, "--span: '50ohm' has a unit that does not fit"},
      {"span not a number", {"--span", "nan"}, "--span: 'nan' is not a number"},
      {"z0 zero", {"--z0", "0"}, "--z0: '0' is not an impedance in ohms from 1 to 10000"},
      {"z0 with a unit", {"--z0", "50ohm"}, "--z0: '50ohm' takes no unit"},
      {"unknown network", {"--network", "pi"}, "--network: 'pi' is not a match (use l-network"},
      {"coil-made match above the line",
       {"--network", "extra-turns", "--ground", "60"},
       "--network: extra-turns needs a feedpoint resistance below --z0 50 ohm; this one is"},
      {"both forms", {"--json", "--csv"}, "--json and --csv exclude each other"},
      {"a chart as JSON", {"--plot", "--json"}, "--plot excludes --json and --csv"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expect_usage_error(run_calc(with_command("response", worked_args(c.extra))), c.message);
  }
}

}  // namespace
}  // namespace testutil
