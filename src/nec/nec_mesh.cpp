// The mesh is built from the loaded span outward: first the span itself
// (stretched and merged as the rules need), then each conductor graded away
// from it, then one pass over all segments for the rules.
#include "nec/nec_mesh.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"

namespace nec {
namespace {

constexpr double kMaxRatio = 5;  // neighbouring segments' length ratio

struct Rules {
  double lambda;
  double radii;  // least segment length in radii

  double shortest(double radius) const { return std::max(kMinSegment * lambda, radii * radius); }
  double longest() const { return kMaxSegment * lambda; }
};

struct Span {
  double z_from, z_to;
};

// The radii of the span's `n` segments, from the bottom up.
std::vector<double> span_radii(const model::BuiltDesign& d, CoilRadius radius, int n) {
  const double lower = d.DIA1 / 2000, upper = d.DIA2 / 2000;
  std::vector<double> radii(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    switch (radius) {
      case CoilRadius::kTapered:
        radii[static_cast<std::size_t>(i)] = lower * std::pow(upper / lower, (i + 0.5) / n);
        break;
      case CoilRadius::kLower:
        radii[static_cast<std::size_t>(i)] = lower;
        break;
      case CoilRadius::kUpper:
        radii[static_cast<std::size_t>(i)] = upper;
        break;
      case CoilRadius::kCoil:
        radii[static_cast<std::size_t>(i)] = d.CD / 2000;
        break;
    }
  }
  return radii;
}

double largest_span_radius(const model::BuiltDesign& d, CoilRadius radius) {
  const std::vector<double> r = span_radii(d, radius, 1);
  return radius == CoilRadius::kTapered ? std::max(d.DIA1, d.DIA2) / 2000 : r.front();
}

// The coil's own span, stretched to one shortest segment and merged with a
// conductor too short for a segment of its own.
Span loaded_span(const model::BuiltDesign& d, CoilRadius radius, const Rules& rules) {
  Span s{d.L1, d.L1 + d.CL / 1000};
  const double least = rules.shortest(largest_span_radius(d, radius));
  if (s.z_to - s.z_from < least) {
    s.z_from = std::clamp(d.HC - least / 2, 0.0, std::max(0.0, d.HA - least));
    s.z_to = std::min(d.HA, s.z_from + least);
  }
  const double first = (s.z_to - s.z_from);
  if (s.z_from * (1 + kGrain) < std::max(rules.shortest(d.DIA1 / 2000), first / 4)) s.z_from = 0;
  if ((d.HA - s.z_to) * (1 + kGrain) < std::max(rules.shortest(d.DIA2 / 2000), first / 4)) {
    s.z_to = d.HA;
  }
  return s;
}

// How the level cuts the mesh: the span's segment count and the
// conductors' longest segment.
struct Cut {
  int load_segments;
  double longest;
  bool split;
};

bool span_fits(const model::BuiltDesign& d, CoilRadius radius, const Span& s, int n,
               const Rules& rules) {
  const double length = (s.z_to - s.z_from) / n;
  for (double r : span_radii(d, radius, n)) {
    if (length * (1 + kGrain) < rules.shortest(r)) return false;
  }
  return true;
}

void add_conductor(std::vector<Segment>& out, Part part, double from, double to, double radius,
                   double first, double longest, bool upward) {
  if (to - from <= 0) return;
  std::vector<double> lengths = graded_lengths(to - from, first, longest);
  if (!upward) std::reverse(lengths.begin(), lengths.end());
  double z = from;
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    const double next = i + 1 == lengths.size() ? to : z + lengths[i];
    out.push_back({part, z, next, radius});
    z = next;
  }
}

double length_of(const Segment& s) {
  return s.z_to - s.z_from;
}

// The rules the segments break, one line each and once per part and rule.
std::vector<std::string> broken_rules(const std::vector<Segment>& segments, const Rules& rules) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const Segment& s = segments[i];
    const double length = length_of(s);
    const std::string head =
        std::string(part_name(s.part)) + ": a segment of " + mm_text(length) + " is ";
    if (length * (1 + kGrain) < kMinSegment * rules.lambda) {
      add_once(out, head + "shorter than " + base::note_text(kMinSegment) + " wavelength (" +
                        mm_text(kMinSegment * rules.lambda) + "); NEC-2 may be inaccurate");
    }
    if (length * (1 + kGrain) < rules.radii * s.radius) {
      add_once(out, head + "shorter than " + base::note_text(rules.radii) + " radii (" +
                        mm_text(rules.radii * s.radius) +
                        "); NEC-2's thin-wire model does not hold");
    }
    if (length > rules.longest() * (1 + kGrain)) {
      add_once(out, head + "longer than " + base::note_text(kMaxSegment) + " wavelength");
    }
    if (i > 0) {
      const double ratio = length / length_of(segments[i - 1]);
      if (std::max(ratio, 1 / ratio) > kMaxRatio * (1 + kGrain)) {
        add_once(out, head + "more than " + base::note_text(kMaxRatio) +
                          " times as long or short as its neighbour");
      }
    }
  }
  return out;
}

Mesh cut_mesh(const model::BuiltDesign& d, CoilRadius radius, const Span& s, const Cut& cut,
              const Rules& rules) {
  Mesh m;
  m.load_segments = cut.load_segments;
  m.load_split = cut.split;
  const double first = (s.z_to - s.z_from) / cut.load_segments;
  const double longest = std::max(cut.longest, first);
  // A conductor's first segment is the span's, or longer where the
  // conductor is too thick for that length.
  const double lower = d.DIA1 / 2000, upper = d.DIA2 / 2000;
  add_conductor(m.segments, Part::kLower, 0, s.z_from, lower,
                std::max(first, rules.shortest(lower)), longest, false);
  const std::vector<double> radii = span_radii(d, radius, cut.load_segments);
  for (int i = 0; i < cut.load_segments; ++i) {
    const double z = s.z_from + first * i;
    const double top = i + 1 == cut.load_segments ? s.z_to : s.z_from + first * (i + 1);
    m.segments.push_back({Part::kLoad, z, top, radii[static_cast<std::size_t>(i)]});
  }
  add_conductor(m.segments, Part::kUpper, s.z_to, d.HA, upper,
                std::max(first, rules.shortest(upper)), longest, true);
  m.broken = broken_rules(m.segments, rules);
  return m;
}

}  // namespace

std::string mm_text(double metres) {
  return base::note_text(metres * 1000) + " mm";
}

void add_once(std::vector<std::string>& lines, const std::string& line) {
  if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
}

std::string_view part_name(Part part) {
  switch (part) {
    case Part::kLower:
      return "lower conductor";
    case Part::kLoad:
      return "coil";
    case Part::kUpper:
      break;
  }
  return "upper conductor";
}

const CoilRadiusChoice& coil_radius_choice(CoilRadius radius) {
  for (const auto& c : kCoilRadii) {
    if (c.radius == radius) return c;
  }
  return kCoilRadii.front();
}

std::vector<double> graded_lengths(double length, double first, double longest) {
  std::vector<double> ideal;
  double sum = 0;
  for (double next = first; sum * (1 + kGrain) < length; next = std::min(next * kGrowth, longest)) {
    ideal.push_back(next);
    sum += next;
  }
  if (ideal.size() < 2) return {length};
  if (ideal.size() == 2) {
    // One segment of the whole length, or the first and the rest.
    const double one = length / first, two = (length - first) / ideal.back();
    if (std::abs(std::log(one)) <= std::abs(std::log(two))) return {length};
  }
  // The first segment keeps its length: the load's current is the most
  // sensitive to its neighbour. The others stretch alike to fill the length,
  // with the count (just over- or just underfilling) that stretches them least.
  const double rest = length - first;
  const double over = rest / (sum - first);
  const double under = ideal.size() > 2 ? rest / (sum - first - ideal.back()) : 0;
  const bool fewer = under > 0 && std::abs(std::log(under)) < std::abs(std::log(over));
  if (fewer) ideal.pop_back();
  const double scale = fewer ? under : over;
  for (std::size_t i = 1; i < ideal.size(); ++i) ideal[i] *= scale;
  return ideal;
}

Mesh nec_mesh(const model::BuiltDesign& d, CoilRadius radius, int level, bool extended) {
  const Rules rules{d.LAMBDA, extended ? kExtendedRadii : kThinWireRadii};
  const Span s = loaded_span(d, radius, rules);
  const double span = s.z_to - s.z_from;
  const int first_count = std::max(1, static_cast<int>(std::ceil(span / rules.longest() - kGrain)));
  const double coarsest = std::min(rules.longest(), std::max(d.HA / 8, span / first_count));
  // Halvings of the span the rules allow, at most kMaxLevel.
  int splits = 0;
  while (splits < kMaxLevel && span_fits(d, radius, s, first_count << (splits + 1), rules)) {
    ++splits;
  }
  if (level < 0 || level > kMaxLevel || (splits > 0 && level > splits)) return {};
  const Cut cut{splits > 0 ? first_count << level : first_count, coarsest / (1 << level),
                splits > 0 && level > 0};
  Mesh m = cut_mesh(d, radius, s, cut, rules);
  // Past level 0 a mesh that breaks a rule is no refinement.
  if (level > 0 && !m.broken.empty()) return {};
  return m;
}

bool needs_extended_kernel(const model::BuiltDesign& d, CoilRadius radius) {
  if (!nec_mesh(d, radius, 0, false).broken.empty()) return true;
  for (int level = 1; level <= kMaxLevel; ++level) {
    const Mesh thin = nec_mesh(d, radius, level, false);
    const Mesh extended = nec_mesh(d, radius, level, true);
    if (extended.load_split && !thin.load_split) return true;
    if (thin.segments.empty()) return false;
  }
  return false;
}

}  // namespace nec
