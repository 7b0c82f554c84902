// The NEC-2 deck's geometry and cards: the segment rules worked by hand for
// each way a conductor can be cut, the wires of designs that need the
// thin-wire or the extended kernel, the cautions for rules a design cannot
// keep, the coil's load shared over its segments, and the cards each option
// asks for. Whether an engine accepts the deck is tested end to end with
// nec2c.
#include "cli/nec_deck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <sstream>

#include "cli/usage_error.h"
#include "model/calculate.h"
#include "model/coil_impedance.h"

namespace cli {
namespace {

TEST(NecSegments, ConductorsAreCutByTheRules) {
  struct Case {
    const char* name;
    double length, radius, target, lambda, radii;
    int expected;
  };
  const Case cases[] = {
      // 1.2 m in segments of the coil's 0.1 m.
      {"near the coil's length", 1.2, 0.0125, 0.1, 42.857, 8, 12},
      // At most 0.05 of 40 m = 2 m a segment: 10 m needs 5.
      {"no longer than 0.05 wavelength", 10, 0.001, 5, 40, 8, 5},
      // At least 0.001 of 100 m = 0.1 m: 0.5 m holds 5.
      {"no shorter than 0.001 wavelength", 0.5, 0.001, 0.01, 100, 8, 5},
      // At least 8 radii of 20 mm = 0.16 m: 1 m holds 6.
      {"no shorter than 8 radii", 1, 0.02, 0.1, 42.857, 8, 6},
      // The extended kernel needs 2 radii, 0.04 m (0.001 wavelength is 0.02 m).
      {"2 radii with the extended kernel", 1, 0.02, 0.01, 20, 2, 25},
      // 3 mm cannot be cut; it stays one (short) segment.
      {"shorter than one segment", 0.003, 0.0125, 0.1, 42.857, 8, 1},
      // 8 radii (4 m) exceed 0.05 wavelength (2 m): the wavelength rule wins.
      {"radius against wavelength", 4, 0.5, 0.1, 40, 8, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(conductor_segments(c.length, c.radius, c.target, c.lambda, c.radii), c.expected);
  }
}

model::Design design(double HA, double DIA1, double DIA2, double CL, double K, double F) {
  return model::design_for({HA, DIA1, DIA2, CL, 50, K, 10, F});
}

double segment(const NecWire& w) {
  return (w.z_to - w.z_from) / w.segments;
}

bool has_caution(const NecModel& m, std::string_view part, std::string_view rule) {
  return std::any_of(m.cautions.begin(), m.cautions.end(), [&](const std::string& c) {
    return c.rfind(part, 0) == 0 && c.find(rule) != std::string::npos;
  });
}

TEST(NecModel, WorkedExampleWires) {
  const model::Design d = design(3, 25, 10, 100, 50, 7);
  const NecModel m = nec_model(d, {});
  EXPECT_EQ(m.wires[0].z_from, 0);
  EXPECT_EQ(m.wires[0].z_to, m.wires[1].z_from);
  EXPECT_EQ(m.wires[1].z_to, m.wires[2].z_from);
  EXPECT_EQ(m.wires[2].z_to, 3);
  EXPECT_NEAR(m.wires[1].z_to - m.wires[1].z_from, 0.1, 1e-12);
  EXPECT_EQ(m.wires[1].segments, 1);
  // Radii: the coil has the lower conductor's.
  EXPECT_EQ(m.wires[0].radius, 0.0125);
  EXPECT_EQ(m.wires[1].radius, 0.0125);
  EXPECT_EQ(m.wires[2].radius, 0.005);
  // 1.45 m each side in segments near the coil's 0.1 m: 14 or 15 of them.
  for (const NecWire& w : {m.wires[0], m.wires[2]}) {
    SCOPED_TRACE(w.part);
    EXPECT_NEAR(segment(w), 0.1, 0.0036);
  }
  // 100 mm is 8 radii of 12.5 mm: the thin-wire kernel holds.
  EXPECT_FALSE(m.extended_kernel);
  ASSERT_EQ(m.cautions.size(), 1u);
  EXPECT_NE(m.cautions[0].find("steps in wire radius"), std::string::npos);
  // The coil's load is the coil's own impedance with its loss.
  EXPECT_EQ(m.coil_load, model::coil_impedance(d));
  EXPECT_TRUE(m.copper);
}

TEST(NecModel, KernelAndCautionsFollowTheDesign) {
  struct Case {
    const char* name;
    model::Design d;
    bool extended;
    const char* part;  // the wire a caution names, or nullptr for none
    const char* rule;
  };
  const Case cases[] = {
      // 100 mm of coil is 4 radii of a 50 mm mast.
      {"thick mast", design(3, 50, 50, 100, 50, 7), true, nullptr, nullptr},
      // 5 mm of coil is 10 radii of a 1 mm wire but under 0.001 of 42.9 m.
      {"short coil", design(3, 1, 1, 5, 50, 7), false, "coil", "0.001 wavelength"},
      // At coil height 0.1 % the lower conductor is 2.9 mm of a 12.5 mm radius.
      {"coil on the base", design(3, 25, 25, 100, 0.1, 7), true, "lower conductor", "2 radii"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const NecModel m = nec_model(c.d, {});
    EXPECT_EQ(m.extended_kernel, c.extended);
    if (c.part == nullptr) {
      EXPECT_TRUE(m.cautions.empty()) << m.cautions.front();
    } else {
      EXPECT_TRUE(has_caution(m, c.part, c.rule));
    }
  }
}

TEST(NecModel, NoDeckWithoutGeometry) {
  EXPECT_THROW(nec_model(design(3, 25, 10, 3000, 50, 7), {}), UsageError);
}

// The deck's cards as fields, comments apart.
std::vector<std::vector<std::string>> cards_of(const std::string& deck) {
  std::vector<std::vector<std::string>> cards;
  std::istringstream in(deck);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("CM", 0) == 0) continue;
    std::istringstream fields(line);
    cards.emplace_back();
    for (std::string f; fields >> f;) cards.back().push_back(f);
  }
  return cards;
}

std::vector<std::string> names_of(const std::vector<std::vector<std::string>>& cards) {
  std::vector<std::string> names;
  for (const auto& c : cards) names.push_back(c.front());
  return names;
}

double number(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

TEST(NecDeck, CardsOfTheWorkedExample) {
  const model::Design d = design(3, 25, 10, 100, 50, 7);
  const std::string deck = nec_deck_text(nec_model(d, {}), d, "test");
  EXPECT_EQ(deck.rfind("CM ", 0), 0u);
  std::istringstream in(deck);
  for (std::string line; std::getline(in, line);) EXPECT_LE(line.size(), 80u) << line;
  const auto cards = cards_of(deck);
  const std::vector<std::string> expected = {"CE", "GW", "GW", "GW", "GE", "GN", "LD",
                                             "LD", "LD", "EX", "FR", "XQ", "EN"};
  EXPECT_EQ(names_of(cards), expected);
  EXPECT_EQ(cards[5], (std::vector<std::string>{"GN", "1"}));
  EXPECT_EQ(cards[9], (std::vector<std::string>{"EX", "0", "1", "1", "0", "1", "0"}));
  EXPECT_EQ(cards[10], (std::vector<std::string>{"FR", "0", "1", "0", "0", "7", "0"}));
  // The comments carry the inputs, the results and the radius-step caution.
  EXPECT_NE(deck.find("CM   coil-length 100 mm\n"), std::string::npos);
  EXPECT_NE(deck.find("CM   feed-r 17.15"), std::string::npos);
  EXPECT_NE(deck.find("steps in wire radius poorly"), std::string::npos);
}

TEST(NecDeck, OptionsChangeTheCards) {
  const model::Design d = design(3, 25, 25, 100, 50, 7);
  const auto lossless = cards_of(nec_deck_text(nec_model(d, {.lossless = true}), d, "test"));
  const std::vector<std::string> expected = {"CE", "GW", "GW", "GW", "GE", "GN",
                                             "LD", "EX", "FR", "XQ", "EN"};
  EXPECT_EQ(names_of(lossless), expected);
  EXPECT_EQ(number(lossless[6][5]), 0);  // no loss resistance
  EXPECT_GT(number(lossless[6][6]), 0);  // an inductive coil

  const auto real =
      cards_of(nec_deck_text(nec_model(d, {.ground = find_ground_model("average")}), d, "test"));
  EXPECT_EQ(real[5], (std::vector<std::string>{"GN", "2", "0", "0", "0", "13", "0.005"}));

  const model::Design thick = design(3, 50, 50, 100, 50, 7);
  const auto ek = names_of(cards_of(nec_deck_text(nec_model(thick, {}), thick, "test")));
  EXPECT_EQ(std::count(ek.begin(), ek.end(), "EK"), 1);
}

TEST(NecDeck, LongCoilSharesItsLoad) {
  // 28 MHz: 0.05 wavelength is 0.536 m, so a 1.2 m coil takes 3 segments.
  const model::Design d = model::design_for({2.5, 25, 25, 1200, 50, 50, 10, 28});
  const NecModel m = nec_model(d, {});
  ASSERT_EQ(m.wires[1].segments, 3);
  const auto cards = cards_of(nec_deck_text(m, d, "test"));
  const auto load = std::find_if(cards.begin(), cards.end(),
                                 [](const auto& c) { return c[0] == "LD" && c[1] == "4"; });
  ASSERT_NE(load, cards.end());
  EXPECT_EQ((*load)[3], "1");
  EXPECT_EQ((*load)[4], "3");
  EXPECT_NEAR(number((*load)[5]) * 3, m.coil_load.real(), 1e-12 * std::abs(m.coil_load));
  EXPECT_NEAR(number((*load)[6]) * 3, m.coil_load.imag(), 1e-12 * std::abs(m.coil_load));
}

}  // namespace
}  // namespace cli
