// The mesh of a built design: conductors of sections cut section by
// section (every segment of one section's radius, none across a section's
// end, the grading going on across it), a hat's spokes and ring, every level
// keeping NEC-2's rules at corners of the build's range; and the deck's tags
// and loads of sections, hat and metals.
#include "nec/nec_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include "model/built_design.h"
#include "nec/nec_deck.h"
#include "tests/support/worked_example.h"

namespace nec {
namespace {

model::AntennaBuild sections(std::initializer_list<model::Section> lower,
                             std::initializer_list<model::Section> upper) {
  model::AntennaBuild b;
  for (const auto& s : lower) b.lower.at[static_cast<std::size_t>(b.lower.count++)] = s;
  for (const auto& s : upper) b.upper.at[static_cast<std::size_t>(b.upper.count++)] = s;
  if (b.lower.count == 1) b.lower.count = 0;
  if (b.upper.count == 1) b.upper.count = 0;
  return b;
}

model::BuiltDesign calculated(const model::Inputs& in, const model::AntennaBuild& b) {
  model::BuiltDesign d = model::built_design_with(in, b);
  model::calculate_built(d);
  return d;
}

// The heights where the sections of `d` change, from the base up.
std::vector<double> section_ends(const model::BuiltDesign& d) {
  std::vector<double> ends;
  double z = 0;
  for (int i = 0; i + 1 < d.build.lower.count; ++i) ends.push_back(z += d.built.lower_len[i]);
  z = d.L1 + d.CL / 1000;
  for (int i = 0; i + 1 < d.build.upper.count; ++i) ends.push_back(z += d.built.upper_len[i]);
  return ends;
}

void expect_rules_kept(const Mesh& m, const model::BuiltDesign& d, bool extended) {
  ASSERT_FALSE(m.segments.empty());
  EXPECT_TRUE(m.broken.empty()) << m.broken.front();
  const double lambda = d.LAMBDA, radii = extended ? 2 : 8;
  for (std::size_t i = 0; i < m.segments.size(); ++i) {
    const Segment& s = m.segments[i];
    const double l = s.z_to - s.z_from;
    EXPECT_GE(l * (1 + 1e-9), 0.001 * lambda) << i;
    EXPECT_LE(l, 0.05 * lambda * (1 + 1e-9)) << i;
    EXPECT_GE(l * (1 + 1e-9), radii * s.radius) << i;
    if (i > 0) {
      EXPECT_EQ(s.z_from, m.segments[i - 1].z_to) << i;
    }
    // A section's segments have its radius and stay within it.
    const model::SectionList& list = s.part == Part::kUpper ? d.build.upper : d.build.lower;
    if (s.part != Part::kLoad && !list.uniform()) {
      EXPECT_EQ(s.radius, list.at[static_cast<std::size_t>(s.section)].DIA / 2000) << i;
    }
    for (double end : section_ends(d)) {
      EXPECT_FALSE(s.z_from < end - 1e-9 && s.z_to > end + 1e-9)
          << "segment " << i << " across " << end;
    }
  }
  EXPECT_NEAR(m.segments.back().z_to, d.HA, 1e-12 * d.HA);
  for (const HatRun& r : m.hat) {
    const double l = std::hypot(r.x2 - r.x1, r.y2 - r.y1) / r.segments;
    EXPECT_GE(l * (1 + 1e-9), 0.001 * lambda);
    EXPECT_GE(l * (1 + 1e-9), radii * r.radius);
  }
}

TEST(NecMeshBuilt, EveryLevelKeepsTheRules) {
  model::AntennaBuild hat;
  hat.hat = {4, 0.6, 2, true};
  model::AntennaBuild telescoping = sections({{25, 0.6}, {16, 0}}, {{12, 0.6}, {8, 0.5}, {5, 0}});
  telescoping.hat = {6, 0.5, 2, false};
  model::AntennaBuild many = sections({{60, 3}, {50, 3}, {40, 0}}, {{30, 3}, {20, 3}, {10, 0}});
  many.hat = {64, 1.8, 3, true};
  struct Case {
    const char* name;
    model::Inputs in;
    model::AntennaBuild build;
  };
  const Case cases[] = {
      {"telescoping whip with a hat", testutil::kWorkedExample, telescoping},
      {"uniform with a ring hat", {3, 10, 10, 100, 50, 50, 10, 7}, hat},
      {"160 m vertical of six sections, 64 spokes", {30, 60, 25, 300, 150, 25, 10, 1.85}, many},
      {"coil at the top of sections",
       {3, 25, 10, 100, 50, 99.9, 10, 7},
       sections({{25, 1}, {16, 0}}, {})},
      {"coil on the base under sections",
       {3, 25, 10, 100, 50, 0.1, 10, 7},
       sections({}, {{12, 1}, {8, 0.8}, {5, 0}})},
  };
  for (const Case& c : cases) {
    const model::BuiltDesign d = calculated(c.in, c.build);
    ASSERT_EQ(d.built.fault, model::BuildFault::kNone) << c.name;
    const bool extended = needs_extended_kernel(d, CoilRadius::kTapered);
    for (int level = 0; level <= kMaxLevel; ++level) {
      SCOPED_TRACE(std::string(c.name) + ", level " + std::to_string(level));
      const Mesh m = nec_mesh(d, CoilRadius::kTapered, level, extended);
      if (level > 0 && m.segments.empty()) break;
      expect_rules_kept(m, d, extended);
      EXPECT_EQ(m.hat.empty(), !d.build.hat.present());
    }
  }
}

TEST(NecMeshBuilt, GradingGoesOnAcrossASectionsEnd) {
  // 16 mm then 25 mm below the coil: from the 0.1 m span down, 0.1, 0.15,
  // 0.225 ... within the 16 mm section, and the 25 mm section starts with
  // the length reached, times 1.5, no shorter.
  const model::BuiltDesign d =
      calculated(testutil::kWorkedExample, sections({{25, 0.6}, {16, 0}}, {}));
  const Mesh m = nec_mesh(d, CoilRadius::kTapered, 0, false);
  std::vector<double> lower16, lower25;
  for (const Segment& s : m.segments) {
    if (s.part != Part::kLower) continue;
    (s.section == 1 ? lower16 : lower25).push_back(s.z_to - s.z_from);
  }
  ASSERT_FALSE(lower16.empty());
  ASSERT_FALSE(lower25.empty());
  EXPECT_NEAR(lower16.back(), 0.1, 1e-12);  // next to the span
  EXPECT_GE(lower25.back(), lower16.front() * 1.5 * (1 - 1e-9));
}

TEST(NecDeckBuilt, TagsOfSectionsHatAndMetal) {
  model::AntennaBuild b = sections({{25, 0.6}, {16, 0}}, {{12, 0.6}, {8, 0.5}, {5, 0}});
  b.hat = {4, 0.6, 2, true};
  b.conductor = model::Metal::kAluminium;
  const model::BuiltDesign d = calculated(testutil::kWorkedExample, b);
  const NecModel m = nec_model(d, NecOptions{});
  // Tags: 1 and 3 the sections at the base and the coil, 2 the coil, then
  // the lower conductor's second section (4), the upper's second and third
  // (5, 6), the spokes (7) and the ring (8).
  std::set<int> tags;
  for (const NecWire& w : m.wires) {
    tags.insert(w.tag);
    if (w.tag == 4) {
      EXPECT_EQ(w.radius, 0.008);
    }
    if (w.tag == 6) {
      EXPECT_EQ(w.radius, 0.0025);
    }
    if (w.tag == 7) {
      EXPECT_EQ(w.part, Part::kSpoke);
    }
    if (w.tag == 8) {
      EXPECT_EQ(w.part, Part::kRing);
    }
  }
  EXPECT_EQ(tags, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  const std::string deck = nec_deck_text(m, d, "test");
  int spokes = 0, loads = 0;
  std::istringstream in(deck);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("GW 7 ", 0) == 0) ++spokes;
    if (line.rfind("LD 5 ", 0) == 0) {
      ++loads;
      // aluminium: 1 / 2.65e-8 S/m
      EXPECT_NE(line.find(" 37735849.056603774"), std::string::npos) << line;
    }
  }
  EXPECT_EQ(spokes, 4);
  EXPECT_EQ(loads, 7);  // every tag but the coil's
}

}  // namespace
}  // namespace nec
