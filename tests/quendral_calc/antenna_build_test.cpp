// End-to-end tests of the build options: conductors of sections, a capacity
// hat, the metals and the coil's wire, through every command that takes the
// inputs. The design shows its sections, hat and metals and reads itself
// back from its JSON; each mistake is one line on stderr; the limits are
// notes, not figures; NEC-2 decks of builds at the corners of the input
// range keep the segment rules and run in nec2c without a warning, and
// check tunes a hat-loaded design.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "tests/support/calc_args.h"
#include "tests/support/calc_process.h"

namespace testutil {
namespace {

// The worked example with a telescoping top, a hat and aluminium.
Args telescoping(const Args& extra = {}) {
  // Sections run from the coil outwards, and the last one carries no length because it takes what
  // is left. The worked example has 1.45 m above its coil, so the 5 mm whip gets 1.45 - 0.6 - 0.5
  // = 0.35 m, the figure several tests below expect.
  Args args = worked_args({"--upper-dia", "12mm:0.6m,8mm:0.5m,5mm", "--hat-spokes", "4",
                           "--hat-length", "0.6", "--hat-ring", "--conductor", "aluminium"});
  // The extra options go behind the build's own, so a caller can add an output form or sections
  // for the lower conductor without repeating the hat.
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

// The part has to lie within one line, so a label and its figure cannot match from two different
// rows. Runs of spaces count as they stand, which ties the callers to the table's column widths
// too.
bool has_line(const std::string& text, const std::string& part) {
  for (const std::string& line : lines_of(text)) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

TEST(CalcAntennaBuild, DesignShowsSectionsHatAndMetal) {
  const CalcRun run = run_calc(telescoping());
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // The third section's 0.350 m is worked out by the program, not typed: it shows that the
  // remainder reaches the printed table.
  for (const char* part : {"Upper section 1    12.0  mm, 0.600 m long, from the coil",
                           "Upper section 2     8.0  mm, 0.500 m long",
                           "Upper section 3     5.0  mm, 0.350 m long, to the top",
                           "Top hat spokes       4  of 0.600 m, 2 mm wire, joined by a ring",
                           "Conductor resistivity    2.65  micro-ohm cm, aluminium",
                           "Top hat capacitance", "Current into the hat", "Hat wire loss"}) {
    EXPECT_TRUE(has_line(run.out, part)) << part << "\n" << run.out;
  }
  // A conductor given in sections has no one diameter, so the plain diameter row has to give way
  // to the section rows.
  EXPECT_FALSE(has_line(run.out, "Upper antenna diameter"));
}

TEST(CalcAntennaBuild, JsonReadsItselfBack) {
  // The file has to outlive both runs that read it by path, so it is a named object and not a
  // temporary inside the first call.
  const TempFile written(run_calc(with_command("design", telescoping({"--json"}))).out);
  const nlohmann::json doc = json_of({"--from", written.path(), "--json"});
  // The inputs keep the list as typed, without the derived 0.35 m. Writing that length out would
  // make the file unreadable, since a last section with a length is refused.
  EXPECT_EQ(doc["inputs"]["upper-dia"], "12mm:0.6m,8mm:0.5m,5mm");
  EXPECT_EQ(doc["inputs"]["hat-spokes"], 4);
  EXPECT_EQ(doc["inputs"]["hat-ring"], true);
  EXPECT_EQ(doc["inputs"]["conductor"], "aluminium");
  // Comparing whole documents catches an input lost on the way through the file even when no line
  // above names it.
  EXPECT_EQ(doc, json_of(with_command("design", telescoping({"--json"}))));
  ASSERT_EQ(doc["sections"]["upper"].size(), 3u);
  // The 1.45 m is half of the 3 m height less the 0.1 m coil.
  EXPECT_DOUBLE_EQ(doc["sections"]["upper"][2]["length"].get<double>(), 1.45 - 0.6 - 0.5);
  // The command line over the file: another hat.
  const nlohmann::json other = json_of({"--from", written.path(), "--hat-length", "0.3", "--json"});
  // Spokes of 0.3 m in place of the file's 0.6 m must lower the capacitance. Equal values would
  // mean the file had won over the command line.
  EXPECT_LT(other["results"]["hat-capacitance"].get<double>(),
            doc["results"]["hat-capacitance"].get<double>());
}

TEST(CalcAntennaBuild, CsvCarriesTheBuild) {
  const CalcRun run = run_calc(telescoping({"--csv"}));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::vector<std::string> rows = lines_of(run.out);
  ASSERT_EQ(rows.size(), 2u);
  // The names are matched as one run of neighbouring columns, so moving or inserting a column
  // among them fails here, as it would upset anyone reading by position.
  EXPECT_NE(rows[0].find(",upper-sections,hat-spokes,hat-length,hat-wire-dia,hat-ring,conductor"),
            std::string::npos);
  // The section list holds commas itself, so it has to be quoted; unquoted it would split into
  // three fields and push the later values under the wrong headings.
  EXPECT_NE(rows[1].find(",\"12mm:0.6m,8mm:0.5m,5mm\",4,0.6,2,true,aluminium,copper,"),
            std::string::npos)
      << rows[1];
}

// The second argument of worked_args() names the option to leave out. It is needed here because a
// wire diameter and a coil length together are refused, as MistakesAreOneLine checks.
TEST(CalcAntennaBuild, WireGivenFindsTheCoilLength) {
  const nlohmann::json doc = json_of(
      with_command("design", worked_args({"--wire-dia", "14awg", "--json"}, "--coil-length")));
  // The gauge is turned into 1.628 mm first and the coil length is then solved for it. The result
  // therefore gets a tolerance, while the input below must be 1.628 exactly.
  EXPECT_NEAR(doc["results"]["wire-dia"].get<double>(), 1.628, 1e-9);
  EXPECT_EQ(doc["inputs"]["wire-dia"], 1.628);
  // The length goes back in as text, so it needs enough digits to bring the wire diameter back
  // within 1e-9 mm.
  const double CL = doc["inputs"]["coil-length"].get<double>();
  // The same coil typed as its length winds the same wire.
  const nlohmann::json typed = json_of(with_command(
      "design",
      worked_args({"--coil-length", base::shortest_text(CL), "--json"}, "--coil-length")));
  EXPECT_NEAR(typed["results"]["wire-dia"].get<double>(), 1.628, 1e-9);
  const CalcRun table = run_calc(worked_args({"--wire-dia", "1.628"}, "--coil-length"));
  EXPECT_TRUE(has_line(table.out, "mm, found for 1.628 mm wire")) << table.out;
  const CalcRun build =
      run_calc(with_command("build", worked_args({"--wire-dia", "14awg"}, "--coil-length")));
  EXPECT_TRUE(has_line(build.out, "Coil length to wind")) << build.out;
  EXPECT_TRUE(has_line(build.out, "Standard wire   1.628  mm, 14 AWG")) << build.out;
}

TEST(CalcAntennaBuild, BuildCutsEverySectionAndSpoke) {
  // The upper conductor comes from telescoping(); the lower one's last section is again the
  // remainder, 1.45 - 1 = 0.45 m. The ring runs through the spokes' tips, 0.6 m from the axis, so
  // its wire is 2 pi x 0.6 = 3.770 m.
  const CalcRun run = run_calc(with_command("build", telescoping({"--lower-dia", "25mm:1m,16mm"})));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  for (const char* part :
       {"Conductors to cut", "Lower section 1   1.000  metres of 25.0 mm",
        "Lower section 2   0.450  metres of 16.0 mm, to the coil",
        "Upper section 3   0.350  metres of 5.0 mm, to the top",
        // 0.6 m from the axis less the 5 mm top section's radius
        "Each hat spoke   0.598  metres of 2.0 mm wire, 4 of them", "Hat ring   3.770  metres"}) {
    EXPECT_TRUE(has_line(run.out, part)) << part << "\n" << run.out;
  }
}

TEST(CalcAntennaBuild, MistakesAreOneLine) {
  struct Case {
    const char* name;
    Args args;
    // May be just a part of the line expected on stderr, as several cases below give a fragment.
    const char* message;
  };
  // The cases keep to one mistake at a time, so that the message is not decided by which check
  // runs first. The nine sections, for instance, have lengths adding up to 0.8 m and would fit in
  // 1.45 m; it is their number that is refused. The 5 mm spoke is measured against 5 x 2 mm = 10
  // mm. Silver and brass appear once each because the two lists of metals differ: silver is for
  // coil wire, brass for conductors.
  const Case cases[] = {
      {"sections longer than the conductor", worked_args({"--upper-dia", "12mm:0.9m,8mm:0.6m,5mm"}),
       "--upper-dia: the sections given (0.9 + 0.6 m = 1.5 m) do not fit the 1.45 m of conductor "
       "above the coil at coil height 50 %: their lengths must add up to less than 1.45 m"},
      {"last section with a length", worked_args({"--lower-dia", "25mm:1m,16mm:0.3m"}),
       "gives the last section a length"},
      {"a section without a length", worked_args({"--lower-dia", "25mm,16mm:0.3m,10"}),
       "has no length for section 1"},
      {"nine sections", worked_args({"--lower-dia", "9:.1,8:.1,7:.1,6:.1,5:.1,4:.1,3:.1,2:.1,1"}),
       "has 9 sections: at most 8"},
      {"length not positive", worked_args({"--lower-dia", "25mm:0m,16mm"}),
       "--lower-dia section 1 length: '0m' is not positive"},
      {"one spoke", worked_args({"--hat-spokes", "1", "--hat-length", "1"}),
       "--hat-spokes: '1' is not a whole number of spokes from 2 to 64"},
      {"hat without spokes", worked_args({"--hat-length", "1"}), "--hat-length needs --hat-spokes"},
      {"ring without a hat", worked_args({"--hat-ring"}), "--hat-ring needs a hat"},
      {"spoke too short for its wire",
       worked_args({"--hat-spokes", "4", "--hat-length", "5mm", "--hat-wire-dia", "2"}),
       "is shorter than 5 diameters of the hat's wire: at least 10 mm"},
      {"magnetic steel", worked_args({"--conductor", "steel"}),
       "--conductor: 'steel' is magnetic: its loss depends on its permeability"},
      {"silver conductors", worked_args({"--conductor", "silver"}),
       "is not a metal of conductors the model knows (use copper, aluminium, brass, stainless)"},
      {"brass coil wire", worked_args({"--coil-wire", "brass"}),
       "is not a metal of coil wire the model knows (use copper, aluminium, silver)"},
      {"wire and coil length", worked_args({"--wire-dia", "14awg"}),
       "--wire-dia finds the coil length: give it or --coil-length, not both"},
      {"no such gauge", worked_args({"--wire-dia", "45awg"}, "--coil-length"),
       "--wire-dia: '45awg' is not a gauge from 40 AWG to 0000 AWG"},
      {"wire no coil winds", worked_args({"--wire-dia", "40mm"}, "--coil-length"),
       "--wire-dia: no coil from 5 mm long to the antenna's height winds the model's wire of 40 "
       "mm"},
      {"sweeping a conductor of sections",
       with_command("sweep", worked_args({"lower-dia", "10", "20", "5", "--lower-dia", "25:1,16"})),
       "sweep lower-dia: --lower-dia gives sections"},
      {"searching the coil length of a wire",
       with_command("optimize", worked_args({"--vary", "coil-length,coil-dia", "--wire-dia", "2"},
                                            "--coil-length")),
       "--vary coil-length: --wire-dia finds the coil length"},
  };
  for (const Case& c : cases) {
    // All cases fail at the same source line, so the trace is what tells them apart.
    SCOPED_TRACE(c.name);
    expect_usage_error(run_calc(c.args), c.message);
  }
}

TEST(CalcAntennaBuild, HatThatNeedsNoCoilIsANote) {
  // At 7 MHz the wavelength is about 43 m, so 6 m is some 0.14 of it, and eight ringed 3 m spokes
  // load it past the point where a coil would help. That is a valid answer: the exit code stays 0
  // and the reason goes to stderr.
  const CalcRun run = run_calc({"--height",      "6",   "--lower-dia", "40", "--upper-dia",   "20",
                                "--coil-length", "150", "--coil-dia",  "75", "--coil-height", "50",
                                "--ground",      "10",  "--freq",      "7",  "--hat-spokes",  "8",
                                "--hat-length",  "3",   "--hat-ring"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.err.find("with the hat the antenna needs no coil at this coil height"),
            std::string::npos)
      << run.err;
  // Dashes stand where the figure would be, so that no made-up inductance is read as a design.
  EXPECT_TRUE(has_line(run.out, "Coil inductance     ---")) << run.out;
}

TEST(CalcAntennaBuild, ThinSectionIsNoted) {
  // The first section takes 1 m and leaves 0.45 m of 1 mm rod. The build is still computed, with
  // the doubt raised as a note.
  const CalcRun run = run_calc(worked_args({"--upper-dia", "10mm:1m,1mm"}));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.err.find("upper section 2 (1 mm) is thinner than the coil's"), std::string::npos)
      << run.err;
}

TEST(CalcAntennaBuild, SweepSaysWhereTheSectionsFit) {
  const CalcRun run = run_calc(with_command(
      "sweep", worked_args({"coil-height", "10", "90", "10", "--lower-dia", "25mm:1.2m,16mm"})));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  // L1 = K (3 - 0.1) / 100 above 1.2 m: K above 41.38 %.
  EXPECT_NE(run.err.find("the sections fit for coil heights above 41.38 % (--lower-dia's)"),
            std::string::npos)
      << run.err;
  // With steps of 10 %, 40 % gives 0.4 x 2.9 = 1.16 m, short of the 1.2 m section, while 50 %
  // gives 1.45 m. The rows at 10, 20, 30 and 40 % are therefore named together, and the sweep
  // still succeeds.
  EXPECT_NE(run.err.find("at coil-height 10 to 40 % (4 rows"), std::string::npos) << run.err;
}

TEST(CalcAntennaBuild, EveryCommandTakesTheBuild) {
  // Each command's output differs from the plain worked example's.
  for (const char* command : {"design", "power", "response", "match", "build", "nec"}) {
    SCOPED_TRACE(command);
    Args plain = with_command(command, worked_args());
    Args built = with_command(command, telescoping());
    // The power goes into both runs, so it cannot be what makes their outputs differ.
    if (std::string(command) == "power") {
      plain.insert(plain.end(), {"--power", "100"});
      built.insert(built.end(), {"--power", "100"});
    }
    const CalcRun a = run_calc(plain), b = run_calc(built);
    ASSERT_EQ(b.exit_code, 0) << b.err;
    // Equal outputs would mean that the command accepts the build's options but leaves them out of
    // its calculation.
    EXPECT_NE(a.out, b.out);
  }
  // The trimmed length is in metres and its change in millimetres, hence the division by 1000.
  // Taking the change off again must lead back to the designed length.
  const nlohmann::json trim = json_of(with_command(
      "trim", telescoping({"--measured-freq", "6.9", "--measured-r", "20", "--json"})));
  // The top section to change is the 5 mm whip, 0.35 m long as designed.
  EXPECT_NEAR(
      trim["trim"]["top-length"].get<double>() - trim["trim"]["top-change"].get<double>() / 1000,
      0.35, 1e-9);
  const nlohmann::json ground =
      json_of(with_command("ground", telescoping({"--measured-r", "20", "--json"})));
  // The command fits the design to the measured resistance, so the 20 ohm put in have to come out
  // as the feed resistance with the hat included.
  EXPECT_NEAR(ground["results"]["feed-r"].get<double>(), 20, 1e-9);
  EXPECT_TRUE(ground["results"].contains("hat-capacitance"));
}

TEST(CalcAntennaBuild, OptimizeSearchesTheHat) {
  // The coil height and the spokes of a four-spoke hat up to 0.8 m: no
  // design of a scan over both is better than the optimum.
  const Args base = worked_args(
      {"--lower-dia", "10", "--upper-dia", "10", "--hat-spokes", "4", "--hat-length", "0.5"});
  // The optimizer gets a copy, as the scan below builds its designs from the same base.
  Args args = with_command("optimize", base);
  args.insert(args.end(),
              {"--vary", "coil-height,hat-length", "--max-hat-length", "0.8", "--json"});
  const nlohmann::json doc = json_of(args);
  const double best = doc["optimum"]["efficiency"].get<double>();
  const double length = doc["optimum"]["hat-length"].get<double>();
  // The shortest spoke allowed is 5 diameters of the hat's wire, 10 mm for 2 mm wire; the upper
  // limit is the one given to the search.
  EXPECT_GE(length, 0.01);
  EXPECT_LE(length, 0.8);
  // The optimum is written back into the inputs, so the JSON describes the design found and not
  // the 0.5 m the search was given.
  EXPECT_NEAR(doc["inputs"]["hat-length"].get<double>(), length, 1e-12);
  for (const char* k : {"30", "60", "90"}) {
    for (const char* L : {"0.2", "0.5", "0.8"}) {
      Args one = base;
      // The hat length now stands twice, 0.5 from the base and the scan's value after it. The scan
      // relies on the later one counting.
      one.insert(one.end(), {"--coil-height", k, "--hat-length", L, "--json"});
      // The slack of 1e-9 lets a scanned design equal the optimum, as it may when the best spokes
      // lie at the 0.8 m limit.
      EXPECT_LE(json_of(one)["results"]["efficiency"].get<double>(), best * (1 + 1e-9))
          << k << " " << L;
    }
  }
  expect_usage_error(run_calc(with_command("optimize", worked_args({"--vary", "hat-length"}))),
                     "--vary hat-length needs a hat");
}

class BuildWithNec2c : public ::testing::Test {
 protected:
  // A skip in SetUp() keeps the test body from running, so the tests can use the path without
  // checking it again.
  void SetUp() override {
    nec2c_ = find_in_path("nec2c");
    if (nec2c_.empty()) GTEST_SKIP() << "nec2c is not installed";
  }
  std::string nec2c_;
};

// The search is case-sensitive and over plain text. Callers join stdout, stderr and the report, so
// it does not matter where the trouble is mentioned.
bool mentions_trouble(const std::string& text) {
  return text.find("ERROR") != std::string::npos || text.find("WARNING") != std::string::npos ||
         text.find("NOTE") != std::string::npos;
}

// "D:L,D:L,...,D" of `count` sections from `from` mm down to `to` mm, each
// given section `length` m long.
std::string tapering(int count, double from, double to, double length) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    // Diameters fall in equal steps: 3 sections from 10 to 5 mm give 10, 7.5 and 5. The count must
    // be at least 2, as the step divides by count - 1.
    const double dia = from + (to - from) * i / (count - 1);
    text += (i > 0 ? "," : "") + base::shortest_text(dia) + "mm";
    // The last section gets no length, as the program refuses one there.
    if (i + 1 < count) text += ":" + base::shortest_text(length) + "m";
  }
  return text;
}

TEST_F(BuildWithNec2c, DecksAtTheCornersKeepTheRulesAndRun) {
  struct Base {
    const char* name;
    Args args;
    // These repeat what the arguments hold, in metres and MHz, because section and spoke lengths
    // are derived from them. They have to be changed together with the arguments.
    double height, freq;
  };
  // A 40 m band whip, a 160 m band vertical and a very tall one at 0.5 MHz
  // (a sixth of a wavelength: any larger and its hats would need no coil).
  const Base bases[] = {
      {"3 m at 7 MHz", worked_args(), 3, 7},
      {"30 m at 1.85 MHz",
       worked_args({"--height", "30", "--coil-length", "300", "--coil-dia", "150", "--coil-height",
                    "25", "--freq", "1.85"}),
       30, 1.85},
      {"100 m at 0.5 MHz", worked_args({"--height", "100", "--coil-height", "30", "--freq", "0.5"}),
       100, 0.5},
  };
  for (const Base& base : bases) {
    // A fortieth of the height leaves room for eight sections: seven pieces are 0.175 H, or 5.25 m
    // of the roughly 7.4 m under the coil of the 30 m vertical.
    const double H = base.height, piece = H / 40;
    // The hats span a few hundredths of a wavelength: 64 spokes' tips then
    // lie more than 0.001 wavelength apart.
    const double wavelength = 300 / base.freq;
    // Turns a fraction of a wavelength into metres rounded to the millimetre: 0.004 at 7 MHz is
    // 0.1714 m, typed as 0.171.
    const auto spoke = [&](double wavelengths) {
      return base::shortest_text(std::round(wavelength * wavelengths * 1000) / 1000);
    };
    struct Build {
      const char* name;
      Args args;
    };
    // The thick wire sits right on the limit of 5 diameters a spoke: at 7 MHz the spoke is 0.429 m
    // and the wire 429 / 5 = 85.8 mm. Both round the same product, so they stay in step. With 64
    // spokes of 0.012 wavelength the tips are 2 pi x 0.012 / 64 = 0.00118 wavelength apart.
    const Build builds[] = {
        {"eight sections each side",
         {"--lower-dia", tapering(8, 40, 12, piece), "--upper-dia", tapering(8, 12, 2, piece)}},
        {"two of 1 mm",
         {"--lower-dia", tapering(2, 1, 1, piece), "--upper-dia", tapering(2, 1, 1, piece)}},
        {"two spokes, short", {"--hat-spokes", "2", "--hat-length", spoke(0.004)}},
        {"64 spokes and a ring",
         {"--hat-spokes", "64", "--hat-length", spoke(0.012), "--hat-ring"}},
        {"thin hat wire",
         {"--hat-spokes", "4", "--hat-length", spoke(0.01), "--hat-wire-dia", "0.1", "--hat-ring"}},
        {"thick hat wire",
         {"--hat-spokes", "6", "--hat-length", spoke(0.01), "--hat-wire-dia",
          base::shortest_text(std::round(wavelength * 0.01 * 1000) / 5)}},
        {"every metal, sections and a hat",
         {"--lower-dia", tapering(2, 25, 16, piece), "--upper-dia", tapering(3, 10, 5, piece),
          "--conductor", "stainless", "--coil-wire", "silver", "--hat-spokes", "3", "--hat-length",
          spoke(0.008)}},
        {"brass, lossless",
         {"--conductor", "brass", "--hat-spokes", "4", "--hat-length", spoke(0.008), "--lossless"}},
    };
    for (const Build& b : builds) {
      SCOPED_TRACE(std::string(base.name) + ", " + b.name);
      Args args = with_command("nec", base.args);
      // The build goes after the base's options, so its diameters are the ones meant to count over
      // those of the worked example.
      args.insert(args.end(), b.args.begin(), b.args.end());
      const CalcRun run = run_calc(args);
      ASSERT_EQ(run.exit_code, 0) << run.err;
      for (const std::string& line : lines_of(run.err)) {
        // Of the deck's cautions only those on NEC-2's and the model's
        // accuracy for steps and hats: no segment rule broken.
        if (line.rfind("caution: ", 0) != 0) continue;
        EXPECT_TRUE(line.find("steps in wire radius") != std::string::npos ||
                    line.find("with a hat the model") != std::string::npos)
            << line;
      }
      // The deck is what the nec command prints on stdout; its cautions go to stderr and so stay
      // out of the deck.
      const Nec2cRun n = run_nec2c(nec2c_, run.out);
      EXPECT_EQ(n.run.exit_code, 0);
      EXPECT_FALSE(mentions_trouble(n.run.out + n.run.err + n.report));
      const std::vector<std::string> f = feedpoint_row(n.report);
      // Stops here on a short row, before field 6 is read. In NEC-2's order of tag, segment, then
      // voltage, current and impedance as real and imaginary parts, that field is the input
      // resistance.
      ASSERT_GE(f.size(), 8u);
      EXPECT_GT(std::stod(f[6]), 0);
      const std::size_t budget = n.report.find("RADIATED POWER=");
      ASSERT_NE(budget, std::string::npos);
      // 15 is the length of the label searched for, so the number is read from just behind it;
      // stod skips the blanks before it and stops at the unit after it.
      EXPECT_GT(std::stod(n.report.substr(budget + 15)), 0);
    }
  }
}

TEST_F(BuildWithNec2c, SectionsTooShortForASegmentAreJoinedAndNamed) {
  // 15 mm pieces of 40 to 12 mm tube on a 0.3 m whip at 14 MHz: shorter
  // than 0.001 wavelength and than two radii, so each joins the section
  // above it, which meets the coil.
  const CalcRun run = run_calc({"nec", "--height", "0.3", "--lower-dia", tapering(8, 40, 12, 0.015),
                                "--upper-dia", "2", "--coil-length", "5", "--coil-dia", "5",
                                "--coil-height", "50", "--ground", "10", "--freq", "14"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  // Section 7 is 16 mm thick, so its 15 mm miss two radii by 1 mm, and 0.001 wavelength is 21 mm
  // here. The eighth section keeps its own segments: it has the remaining 147.5 - 105 = 42.5 mm.
  EXPECT_NE(run.err.find("caution: shorter than a segment of its radius, joined to a neighbouring "
                         "section's segments: lower conductor section 7 (15 mm)"),
            std::string::npos)
      << run.err;
  const Nec2cRun n = run_nec2c(nec2c_, run.out);
  EXPECT_EQ(n.run.exit_code, 0);
  // Joining must cure the deck and not just announce it, so nec2c has to run it without complaint.
  EXPECT_FALSE(mentions_trouble(n.run.out + n.run.err + n.report));
}

TEST_F(BuildWithNec2c, CheckTunesAHatLoadedVertical) {
  Args args =
      with_command("check", worked_args({"--lower-dia", "10", "--upper-dia", "10", "--hat-spokes",
                                         "4", "--hat-length", "0.6", "--hat-ring", "--json"}));
  // The path found by the fixture is not handed over: the program finds nec2c by itself, and the
  // fixture just skips the test where there is none.
  const CalcRun run = run_calc(args);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err.find("NEC-2 reports"), std::string::npos) << run.err;
  const nlohmann::json doc = nlohmann::json::parse(run.out);
  // The NEC-2 figures below mean little unless they have settled, so convergence is checked before
  // them.
  EXPECT_TRUE(doc["check"]["convergence"]["converged"].get<bool>());
  // Tuned means that hardly any reactance is left at the feedpoint, within 1 ohm either way.
  EXPECT_LT(std::abs(doc["check"]["nec2"]["feed-x"].get<double>()), 1);
  // The hat's coil: well below the open top's 1313 ohm in NEC-2.
  EXPECT_LT(doc["check"]["nec2"]["coil-reactance"].get<double>(), 600);
}

}  // namespace
}  // namespace testutil
