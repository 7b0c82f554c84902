// The NEC-2 deck's geometry and cards: the conductors' graded segments
// worked by hand, every mesh of designs at the corners of the input range
// checked against NEC-2's segment rules, the loaded span of the worked
// example and of a coil on the base, the coil's load shared over its
// segments, and the cards each option and case asks for. Whether nec2c
// accepts the decks is tested end to end.
#include "nec/nec_deck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "base/refusal.h"
#include "display/named_rows.h"
#include "model/calculate.h"
#include "model/coil_impedance.h"
#include "tests/support/calc_process.h"
#include "tests/support/worked_example.h"

namespace nec {
namespace {

TEST(NecGrading, ConductorSegmentsGrowAwayFromTheLoad) {
  struct Case {
    const char* name;
    double length, first, longest;
    std::vector<double> expected;
  };
  // By hand: the ideal lengths 0.1, 0.15, 0.225, ... are summed until they
  // overfill the length; of that count and one less, the one whose segments
  // after the first stretch by the factor nearer 1 is taken.
  const Case cases[] = {
      // 0.1 .15 .225 .3375 overfill 0.9 by 0.50625: 0.9 / 0.7125 = 1.26316.
      {"growing", 1.0, 0.1, 1.0, {0.1, 0.189474, 0.284211, 0.426316}},
      // Capped at 0.2: 0.9 / 0.95 = 0.947368 beats 0.9 / 0.75 = 1.2.
      {"capped", 1.0, 0.1, 0.2, {0.1, 0.142105, 0.189474, 0.189474, 0.189474, 0.189474}},
      {"no room for a second", 0.12, 0.1, 1.0, {0.12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<double> got = graded_lengths(c.length, c.first, c.longest);
    ASSERT_EQ(got.size(), c.expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-6);
  }
}

model::Design design(double HA, double DIA1, double DIA2, double CL, double CD, double K,
                     double F) {
  return model::design_for({HA, DIA1, DIA2, CL, CD, K, 10, F});
}

model::Design worked_example() {
  return model::design_for(testutil::kWorkedExample);
}

struct Corner {
  const char* name;
  model::Design d;
};

// Designs at the corners of the input range that NEC-2 can model.
std::vector<Corner> corners() {
  return {
      {"worked example", worked_example()},
      {"coil on the base", design(3, 25, 10, 100, 50, 0.1, 7)},
      {"coil at the top", design(3, 25, 10, 100, 50, 99.9, 7)},
      {"tiny antenna, coil shorter than a segment", design(0.3, 2, 1, 5, 5, 50, 14)},
      {"huge antenna", design(143, 100, 50, 100, 50, 30, 0.5)},
      {"thick coil", design(3, 25, 10, 100, 1000, 50, 7)},
      {"thick conductors", design(2.5, 200, 100, 100, 50, 50, 28)},
      {"long coil", design(2.5, 25, 25, 1200, 50, 50, 28)},
  };
}

double length_of(const Segment& s) {
  return s.z_to - s.z_from;
}

// The mesh covers the antenna without gaps, holds the coil in its span and
// keeps NEC-2's rules.
void expect_rules_kept(const Mesh& m, const model::Design& d, bool extended) {
  ASSERT_FALSE(m.segments.empty());
  EXPECT_TRUE(m.broken.empty()) << m.broken.front();
  EXPECT_EQ(m.segments.front().z_from, 0);
  EXPECT_NEAR(m.segments.back().z_to, d.HA, 1e-12 * d.HA);
  double span_from = INFINITY, span_to = -INFINITY;
  for (std::size_t i = 0; i < m.segments.size(); ++i) {
    const Segment& s = m.segments[i];
    const double l = length_of(s);
    EXPECT_GE(l * (1 + 1e-9), 0.001 * d.LAMBDA) << i;
    EXPECT_LE(l, 0.05 * d.LAMBDA * (1 + 1e-9)) << i;
    EXPECT_GE(l * (1 + 1e-9), (extended ? 2 : 8) * s.radius) << i;
    if (i > 0) {
      EXPECT_EQ(s.z_from, m.segments[i - 1].z_to) << i;
      const double ratio = l / length_of(m.segments[i - 1]);
      EXPECT_LE(std::max(ratio, 1 / ratio), 5) << i;
    }
    if (s.part == Part::kLoad) {
      span_from = std::min(span_from, s.z_from);
      span_to = std::max(span_to, s.z_to);
    }
  }
  EXPECT_LE(span_from, d.L1 + 1e-12);
  EXPECT_GE(span_to, d.L1 + d.CL / 1000 - 1e-12);
}

TEST(NecMesh, EveryLevelKeepsTheRulesAtTheCorners) {
  for (const Corner& c : corners()) {
    for (const auto& choice : kCoilRadii) {
      SCOPED_TRACE(std::string(c.name) + ", " + std::string(choice.key));
      const bool extended = needs_extended_kernel(c.d, choice.radius);
      const Mesh first = nec_mesh(c.d, choice.radius, 0, extended);
      if (choice.radius == CoilRadius::kCoil && !first.broken.empty()) continue;  // too thick
      expect_rules_kept(first, c.d, extended);
      for (int level = 1; level <= kMaxLevel; ++level) {
        const Mesh m = nec_mesh(c.d, choice.radius, level, extended);
        if (m.segments.empty()) break;
        SCOPED_TRACE(level);
        expect_rules_kept(m, c.d, extended);
      }
    }
  }
}

TEST(NecMesh, WorkedExampleSpanAndItsSplit) {
  const model::Design d = worked_example();
  const Mesh m0 = nec_mesh(d, CoilRadius::kTapered, 0, true);
  const auto load = [](const Mesh& m) {
    std::vector<Segment> out;
    for (const Segment& s : m.segments) {
      if (s.part == Part::kLoad) out.push_back(s);
    }
    return out;
  };
  ASSERT_EQ(load(m0).size(), 1u);
  EXPECT_NEAR(load(m0)[0].z_from, 1.45, 1e-12);
  EXPECT_NEAR(load(m0)[0].z_to, 1.55, 1e-12);
  EXPECT_NEAR(load(m0)[0].radius, std::sqrt(0.0125 * 0.005), 1e-12);  // geometric mean
  // The neighbours have the span's length exactly.
  const auto at = std::find_if(m0.segments.begin(), m0.segments.end(),
                               [](const Segment& s) { return s.part == Part::kLoad; });
  EXPECT_NEAR(length_of(*(at - 1)), 0.1, 1e-12);
  EXPECT_NEAR(length_of(*(at + 1)), 0.1, 1e-12);

  const Mesh m1 = nec_mesh(d, CoilRadius::kTapered, 1, true);
  ASSERT_EQ(load(m1).size(), 2u);
  EXPECT_TRUE(m1.load_split);
  EXPECT_NEAR(load(m1)[0].radius, 0.0125 * std::pow(0.4, 0.25), 1e-12);
  EXPECT_NEAR(load(m1)[1].radius, 0.0125 * std::pow(0.4, 0.75), 1e-12);
  // 25 mm would be under 0.001 wavelength (42.9 mm): no second split.
  EXPECT_TRUE(nec_mesh(d, CoilRadius::kTapered, 2, true).segments.empty());
}

TEST(NecModel, CoilOnTheBaseIsFedOnItsSpan) {
  // At 0.1 % the lower conductor is 2.9 mm: it joins the span, which is the
  // base segment and carries the source.
  const model::Design d = design(3, 25, 25, 100, 50, 0.1, 7);
  const NecModel m = nec_model(d, {});
  ASSERT_FALSE(m.wires.empty());
  EXPECT_EQ(m.wires.front().tag, kCoilTag);
  EXPECT_EQ(m.source_tag, kCoilTag);
  EXPECT_NEAR(m.wires.front().z_to - m.wires.front().z_from, 0.1029, 0.0001 + 1e-9);
  EXPECT_TRUE(m.cautions.empty()) << m.cautions.front();
}

TEST(NecModel, CautionsNameTheRadiusStep) {
  const NecModel stepped = nec_model(worked_example(), {});
  ASSERT_EQ(stepped.cautions.size(), 1u);
  EXPECT_NE(stepped.cautions[0].find("steps in wire radius"), std::string::npos);
  EXPECT_EQ(stepped.coil_load, model::coil_impedance(worked_example()));
  EXPECT_TRUE(nec_model(design(3, 25, 25, 100, 50, 50, 7), {}).cautions.empty());
  // A whole antenna shorter than 0.001 wavelength (3 m at 0.1 MHz) cannot
  // keep the rules.
  const NecModel tiny = nec_model(design(0.5, 10, 10, 100, 50, 50, 0.1), {});
  ASSERT_FALSE(tiny.cautions.empty());
  EXPECT_NE(tiny.cautions[0].find("0.001 wavelength"), std::string::npos);
}

TEST(NecModel, NoDeckWithoutGeometry) {
  EXPECT_THROW(nec_model(design(3, 25, 10, 3000, 50, 50, 7), {}), base::Refusal);
}

// The deck's cards as fields, comments apart.
std::vector<std::vector<std::string>> cards_of(const std::string& deck) {
  std::vector<std::vector<std::string>> cards;
  std::istringstream in(deck);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("CM", 0) == 0) continue;
    cards.push_back(testutil::fields_of(line));
  }
  return cards;
}

std::vector<std::vector<std::string>> named(const std::vector<std::vector<std::string>>& cards,
                                            const std::string& name) {
  std::vector<std::vector<std::string>> out;
  for (const auto& c : cards) {
    if (c.front() == name) out.push_back(c);
  }
  return out;
}

double number(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

TEST(NecDeck, CardsOfTheWorkedExample) {
  const model::Design d = worked_example();
  const NecModel m = nec_model(d, {});
  const std::string deck = nec_deck_text(m, d, "test");
  EXPECT_EQ(deck.rfind("CM ", 0), 0u);
  std::istringstream in(deck);
  for (std::string line; std::getline(in, line);) EXPECT_LE(line.size(), 80u) << line;
  const auto cards = cards_of(deck);
  EXPECT_EQ(cards.front(), (std::vector<std::string>{"CE"}));
  EXPECT_EQ(cards.back(), (std::vector<std::string>{"EN"}));
  EXPECT_EQ(named(cards, "GW").size(), m.wires.size());
  EXPECT_EQ(named(cards, "EK").size(), 1u);  // the split span is under 8 radii
  EXPECT_EQ(named(cards, "GN"), (std::vector<std::vector<std::string>>{{"GN", "1"}}));
  EXPECT_EQ(named(cards, "EX"),
            (std::vector<std::vector<std::string>>{{"EX", "0", "1", "1", "0", "1", "0"}}));
  EXPECT_EQ(named(cards, "FR"),
            (std::vector<std::vector<std::string>>{{"FR", "0", "1", "0", "0", "7", "0"}}));
  EXPECT_EQ(named(cards, "LD").size(), 3u);
  EXPECT_NE(deck.find("CM   coil-length 100 mm\n"), std::string::npos);
  EXPECT_NE(deck.find("CM   feed-r 17.15"), std::string::npos);
  EXPECT_NE(deck.find("steps in wire radius poorly"), std::string::npos);
}

TEST(NecDeck, CasesRepeatTheirLoads) {
  const model::Design d = design(3, 25, 25, 100, 50, 50, 7);
  const NecModel m = nec_model(d, {});
  const auto cards = cards_of(nec_cases_deck(m, {{{2, 1300}, 7, false}, {{0, 1300}, 7.5, true}}));
  EXPECT_EQ(named(cards, "XQ").size(), 2u);
  const auto loads = named(cards, "LD");
  ASSERT_EQ(loads.size(), 4u);  // the coil and two conductors, then the coil alone
  const auto n = static_cast<double>(m.load_segments);
  EXPECT_EQ(loads[0][1], "4");
  EXPECT_NEAR(number(loads[0][5]) * n, 2, 1e-12);
  EXPECT_NEAR(number(loads[0][6]) * n, 1300, 1e-9);
  EXPECT_EQ(loads[1][1], "5");
  EXPECT_EQ(loads[3][1], "4");
  EXPECT_EQ(number(loads[3][5]), 0);
  const auto freqs = named(cards, "FR");
  ASSERT_EQ(freqs.size(), 2u);
  EXPECT_EQ(freqs[1][5], "7.5");
}

TEST(NecDeck, OptionsChangeTheCards) {
  const model::Design d = design(3, 25, 25, 100, 50, 50, 7);
  NecOptions lossless;
  lossless.lossless = true;
  const auto cards = cards_of(nec_deck_text(nec_model(d, lossless), d, "test"));
  ASSERT_EQ(named(cards, "LD").size(), 1u);
  EXPECT_EQ(number(named(cards, "LD")[0][5]), 0);  // no loss resistance
  EXPECT_GT(number(named(cards, "LD")[0][6]), 0);  // an inductive coil

  NecOptions soil;
  soil.ground = display::find_named(kGroundModels, "average", ground_model_name);
  const auto real = cards_of(nec_deck_text(nec_model(d, soil), d, "test"));
  EXPECT_EQ(named(real, "GN"),
            (std::vector<std::vector<std::string>>{{"GN", "2", "0", "0", "0", "13", "0.005"}}));
}

// Radials under each corner design, a quarter wave long, as low as the
// rules allow: the ground wire stands from the ground to the hub, the
// antenna from the hub up, raised by the hub's height; every radial starts
// on the axis, ends a quarter wave out at its own angle, and starts with a
// segment as long as the ground wire's and the antenna's base segment
// (the source's); no rule is broken; the radials and their ground wire are
// copper.
TEST(NecRadials, TheHubKeepsTheRulesAtTheCorners) {
  for (const Corner& c : corners()) {
    SCOPED_TRACE(c.name);
    NecOptions o;
    o.ground = display::find_named(kGroundModels, "average", ground_model_name);
    const double least = least_radial_height(c.d, o);
    const double radii = needs_extended_kernel(c.d, o.coil_radius) ? 2 : 8;
    EXPECT_DOUBLE_EQ(least, std::max(0.001 * c.d.LAMBDA, radii * std::max(c.d.DIA1 / 2000, 0.001)));
    o.radials = {16, c.d.LAMBDA / 4, least};
    const NecModel m = nec_model(c.d, o);
    EXPECT_TRUE(m.broken.empty()) << m.broken.front();
    EXPECT_EQ(m.source_tag, m.wires[1].tag);
    double top = 0, stake = NAN, base = NAN;
    std::vector<double> angles;
    for (const NecWire& w : m.wires) {
      const double each =
          (w.horizontal() ? std::hypot(w.x_to - w.x_from, w.y_to - w.y_from) : w.z_to - w.z_from) /
          w.segments;
      if (w.part == Part::kRadial) {
        EXPECT_EQ(w.z_from, least);
        EXPECT_EQ(w.z_to, least);
        EXPECT_LE(each, 0.05 * c.d.LAMBDA * (1 + 1e-9));
        if (w.x_from == 0 && w.y_from == 0) {
          EXPECT_NEAR(each, stake, 2e-7);  // the ends off the axis to 0.1 um
          angles.push_back(std::atan2(w.y_to, w.x_to));
        }
        const double out = std::hypot(w.x_to, w.y_to);
        if (out > c.d.LAMBDA / 4 - 1e-6) {
          EXPECT_NEAR(out, c.d.LAMBDA / 4, 1e-6);
        }
        continue;
      }
      ASSERT_FALSE(w.horizontal() && w.part != Part::kSpoke && w.part != Part::kRing);
      if (w.horizontal()) continue;
      EXPECT_EQ(w.z_from, top);
      top = w.z_to;
      if (w.part == Part::kStake) {
        EXPECT_EQ(w.radius, c.d.DIA1 / 2000);
        stake = each;
      } else if (std::isnan(base)) {
        // The base's, unless the coil's span reaches the base.
        base = w.part == Part::kLoad ? least : each;
        EXPECT_EQ(w.tag, m.source_tag);
        EXPECT_EQ(w.z_from, least);
        EXPECT_LE(std::max(each / least, least / each), 5);
      }
    }
    EXPECT_NEAR(top, c.d.HA + least, 1e-12 * (c.d.HA + least));
    EXPECT_NEAR(stake, least, 1e-12);
    EXPECT_NEAR(base, least, 1e-9 * least);
    ASSERT_EQ(angles.size(), 16u);
    std::sort(angles.begin(), angles.end());
    for (std::size_t k = 1; k < angles.size(); ++k) {
      // The first segment's end is rounded to 0.1 um.
      EXPECT_NEAR(angles[k] - angles[k - 1], 2 * M_PI / 16, 2e-7 / stake);
    }
    const auto cards = cards_of(nec_deck_text(m, c.d, "test"));
    int copper = 0;
    for (const auto& ld : named(cards, "LD")) {
      if (ld[1] == "5" && number(ld[2]) > kUpperTag) copper += number(ld[5]) == 5.8e7;
    }
    EXPECT_EQ(copper, 2);  // the radials' tag and the ground wire's
  }
}

TEST(NecDeck, LongCoilSharesItsLoad) {
  // 28 MHz: 0.05 wavelength is 0.536 m, so a 1.2 m coil takes 3 segments at
  // level 0 and 6 in the deck's level 1.
  const model::Design d = model::design_for({2.5, 25, 25, 1200, 50, 50, 10, 28});
  const NecModel m = nec_model(d, {});
  ASSERT_EQ(m.load_segments, 6);
  const auto load = named(cards_of(nec_deck_text(m, d, "test")), "LD").front();
  EXPECT_EQ(load[3], "1");
  EXPECT_EQ(load[4], "6");
  EXPECT_NEAR(number(load[5]) * 6, m.coil_load.real(), 1e-12 * std::abs(m.coil_load));
  EXPECT_NEAR(number(load[6]) * 6, m.coil_load.imag(), 1e-12 * std::abs(m.coil_load));
}

}  // namespace
}  // namespace nec
