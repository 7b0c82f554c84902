// The mesh is built from the loaded span outward: first the span itself
// (stretched and merged as the rules need), then each conductor graded away
// from it, then one pass over all segments for the rules.
#include "nec/nec_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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
  double radial_longest;  // the radials' longest segment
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

// A stretch of one conductor of one radius.
struct Stretch {
  double from, to;  // m
  double radius;    // m
  int section;
};

// The sections of the lower (or upper) conductor of `d` within [from, to],
// in order away from the span.
std::vector<Stretch> stretches(const model::BuiltDesign& d, bool upper, double from, double to) {
  const model::SectionList& list = upper ? d.build.upper : d.build.lower;
  const auto& len = upper ? d.built.upper_len : d.built.lower_len;
  std::vector<Stretch> out;
  double z = upper ? d.L1 + d.CL / 1000 : 0;
  for (int i = 0; i < list.count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const double end = i + 1 == list.count ? (upper ? d.HA : d.L1) : z + len[k];
    const double a = std::max(z, from), b = std::min(end, to);
    if (b > a) out.push_back({a, b, list.at[k].DIA / 2000, i});
    z = end;
  }
  if (!out.empty()) {
    if (upper)
      out.front().from = from;  // the span may end inside a section
    else
      out.back().to = to;
  }
  if (!upper) std::reverse(out.begin(), out.end());
  return out;
}

// `parts` (away from the span) with each stretch too short for one segment
// of its radius even with the extended kernel joined to its neighbour
// nearer the span (or, the first, to the one beyond it), which keeps its
// own radius; the sections joined are told in `joined`.
std::vector<Stretch> joined_short(const std::vector<Stretch>& parts, const Rules& rules, Part part,
                                  std::vector<std::string>& joined) {
  const Rules extended{rules.lambda, kExtendedRadii};
  std::vector<Stretch> out;
  for (std::size_t j = 0; j < parts.size(); ++j) {
    const Stretch& st = parts[j];
    const bool short_one = (st.to - st.from) * (1 + kGrain) < extended.shortest(st.radius);
    if (!short_one || parts.size() == 1) {
      out.push_back(st);
      continue;
    }
    add_once(joined, std::string(part_name(part)) + " section " + std::to_string(st.section + 1) +
                         " (" + mm_text(st.to - st.from) + ")");
    if (!out.empty()) {
      out.back().from = std::min(out.back().from, st.from);
      out.back().to = std::max(out.back().to, st.to);
    } else if (j + 1 < parts.size()) {
      Stretch next = parts[++j];
      next.from = std::min(next.from, st.from);
      next.to = std::max(next.to, st.to);
      out.push_back(next);
    }
  }
  return out;
}

// The lengths of a stretch graded from both ends: from `near` at its near
// end and `far` at its far one, each growing by kGrowth up to `longest`
// towards the middle, the shorter end taking the next segment; of the count
// that just overfills the stretch and the one that just underfills it, the
// one whose middle segments stretch least is taken, the two end segments
// keeping their lengths. Near end first.
std::vector<double> graded_both_ways(double length, double near, double far, double longest) {
  std::vector<double> a, b;
  std::vector<bool> order;  // each addition's end: true for the near one
  double sum = 0, next_a = near, next_b = far;
  while (sum * (1 + kGrain) < length) {
    const bool at_near = next_a <= next_b;
    double& next = at_near ? next_a : next_b;
    (at_near ? a : b).push_back(next);
    order.push_back(at_near);
    sum += next;
    next = std::min(next * kGrowth, longest);
  }
  // One of the two counts and the factor its stretching segments take: the
  // middle ones, or with no middle all of them in proportion.
  const auto joined = [&](bool drop_last) {
    std::vector<double> near_side = a, far_side = b;
    double total = sum;
    if (drop_last) {
      std::vector<double>& side = order.back() ? near_side : far_side;
      total -= side.back();
      side.pop_back();
    }
    std::vector<double> out = near_side;
    out.insert(out.end(), far_side.rbegin(), far_side.rend());
    if (out.size() < 3) return std::pair{out, length / total};
    const double ends = out.front() + out.back();
    return std::pair{out, (length - ends) / (total - ends)};
  };
  auto [out, scale] = joined(false);
  if (order.size() > 1) {
    auto [fewer, fewer_scale] = joined(true);
    if (fewer_scale > 0 &&
        (!(scale > 0) || std::abs(std::log(fewer_scale)) < std::abs(std::log(scale)))) {
      out = fewer;
      scale = fewer_scale;
    }
  }
  if (out.size() < 3) {
    for (double& l : out) l *= scale;
  } else {
    for (std::size_t i = 1; i + 1 < out.size(); ++i) out[i] *= scale;
  }
  return out;
}

// The segments of a conductor of sections, section by section away from
// the span, the grading going on across each section's end; the last
// stretch graded towards `end_first` too when that is positive (a hat at
// the top).
void add_sections(std::vector<Segment>& out, Part part, const std::vector<Stretch>& parts,
                  double first, double longest, const Rules& rules, bool upward, double end_first) {
  std::vector<Segment> outward;
  double start = first;
  for (std::size_t j = 0; j < parts.size(); ++j) {
    const Stretch& st = parts[j];
    const double near = std::max(start, rules.shortest(st.radius));
    const bool hat_end = end_first > 0 && j + 1 == parts.size();
    const std::vector<double> lengths =
        hat_end ? graded_both_ways(st.to - st.from, near,
                                   std::max(end_first, rules.shortest(st.radius)), longest)
                : graded_lengths(st.to - st.from, near, longest);
    double z = upward ? st.from : st.to;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
      const bool last = i + 1 == lengths.size();
      const double next =
          last ? (upward ? st.to : st.from) : (upward ? z + lengths[i] : z - lengths[i]);
      outward.push_back({part, std::min(z, next), std::max(z, next), st.radius, st.section});
      z = next;
    }
    start = std::min(lengths.back() * kGrowth, longest);
  }
  if (!upward) std::reverse(outward.begin(), outward.end());
  out.insert(out.end(), outward.begin(), outward.end());
}

// The most segments a spoke of `hat` takes, none shorter than the rules
// allow; at least one.
int most_spoke_segments(const model::Hat& hat, const Rules& rules) {
  const double shortest = rules.shortest(hat.wire_dia / 2000);
  return std::max(1, static_cast<int>(std::floor(hat.length / shortest * (1 + kGrain))));
}

// The hat's spoke segments at a level whose longest conductor segment is
// `longest`: equal segments, at least two where the wire allows, within
// kMaxRatio of the ring's chord between two spokes' tips, none shorter than
// the rules allow.
int spoke_segments_at(const model::Hat& hat, double longest, const Rules& rules) {
  const double L = hat.length;
  int wanted = std::max(2, static_cast<int>(std::ceil(L / longest - kGrain)));
  if (hat.ring) {
    const double chord = 2 * L * std::sin(std::numbers::pi / hat.spokes);
    wanted = std::max(wanted, static_cast<int>(std::ceil(L / (kMaxRatio * chord) - kGrain)));
  }
  return std::min(wanted, most_spoke_segments(hat, rules));
}

// L cos a and L sin a, with what rounding leaves of an exact zero made zero.
double along(double L, double value) {
  return std::fabs(value) < 1e-12 ? 0 : L * value;
}

void add_hat(Mesh& m, const model::Hat& hat, int spoke_count, const Rules& rules) {
  const double radius = hat.wire_dia / 2000, L = hat.length;
  const double step = L / spoke_count;
  for (int k = 0; k < hat.spokes; ++k) {
    const double angle = 2 * std::numbers::pi * k / hat.spokes;
    m.hat.push_back({Part::kSpoke, 0, 0, along(L, std::cos(angle)), along(L, std::sin(angle)),
                     radius, spoke_count});
  }
  if (!hat.ring) return;
  const double arc = 2 * std::numbers::pi / hat.spokes;
  const double shortest = rules.shortest(radius);
  int chords = std::max(1, static_cast<int>(std::ceil(L * arc / step - kGrain)));
  // The chord of an arc of a / c is 2 L sin(a / 2c); no shorter than the rules allow.
  while (chords > 1 && 2 * L * std::sin(arc / (2 * chords)) * (1 + kGrain) < shortest) --chords;
  for (int k = 0; k < hat.spokes * chords; ++k) {
    const double a0 = arc * k / chords, a1 = arc * (k + 1) / chords;
    m.hat.push_back({Part::kRing, along(L, std::cos(a0)), along(L, std::sin(a0)),
                     along(L, std::cos(a1)), along(L, std::sin(a1)), radius, 1});
  }
}

double run_length(const HatRun& r) {
  return std::hypot(r.x2 - r.x1, r.y2 - r.y1) / r.segments;
}

// "hat spoke: a segment of 12 mm is ", the head of a broken rule's line.
std::string segment_head(Part part, double length) {
  return std::string(part_name(part)) + ": a segment of " + mm_text(length) + " is ";
}

// The rules of a segment alone, its length against the wavelength and its
// radius, told after `head` (segment_head).
void length_rules(std::vector<std::string>& out, const std::string& head, double length,
                  double radius, const Rules& rules) {
  if (length * (1 + kGrain) < kMinSegment * rules.lambda) {
    add_once(out, head + "shorter than " + base::note_text(kMinSegment) + " wavelength (" +
                      mm_text(kMinSegment * rules.lambda) + "); NEC-2 may be inaccurate");
  }
  if (length * (1 + kGrain) < rules.radii * radius) {
    add_once(out, head + "shorter than " + base::note_text(rules.radii) + " radii (" +
                      mm_text(rules.radii * radius) + "); NEC-2's thin-wire model does not hold");
  }
  if (length > rules.longest() * (1 + kGrain)) {
    add_once(out, head + "longer than " + base::note_text(kMaxSegment) + " wavelength");
  }
}

// The rule on neighbours, told after `head` when a segment of `length` is
// more than kMaxRatio times as long or short as `neighbour` m, `what`.
void ratio_rule(std::vector<std::string>& out, const std::string& head, double length,
                double neighbour, std::string_view what) {
  const double ratio = length / neighbour;
  if (std::max(ratio, 1 / ratio) > kMaxRatio * (1 + kGrain)) {
    add_once(out, head + "more than " + base::note_text(kMaxRatio) + " times as long or short as " +
                      std::string(what));
  }
}

// The hat's segments against the rules, and against the mast's top
// segment and each other where they join.
void hat_rules(std::vector<std::string>& out, const Mesh& m, const Rules& rules) {
  const double top = length_of(m.segments.back());
  for (const HatRun& r : m.hat) {
    const double length = run_length(r);
    const std::string head = segment_head(r.part, length);
    length_rules(out, head, length, r.radius, rules);
    if (r.part == Part::kSpoke) {
      ratio_rule(out, head, length, top, "the mast's top segment");
    } else {
      ratio_rule(out, head, length, run_length(m.hat.front()), "a spoke's");
    }
  }
}

// The rules the segments break, one line each and once per part and rule.
std::vector<std::string> broken_rules(const std::vector<Segment>& segments, const Rules& rules) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const Segment& s = segments[i];
    const double length = length_of(s);
    const std::string head = segment_head(s.part, length);
    length_rules(out, head, length, s.radius, rules);
    if (i > 0) ratio_rule(out, head, length, length_of(segments[i - 1]), "its neighbour");
  }
  return out;
}

// The lower conductor's radius at the base, m.
double base_radius(const model::BuiltDesign& d) {
  return (d.build.lower.uniform() ? d.DIA1 : d.build.lower.at[0].DIA) / 2000;
}

// The segments at the hub of `radials`, m: as high as the radials, up to
// the level's longest.
double hub_segment(const Radials& radials, double longest) {
  return std::min(radials.height, longest);
}

// The ground wire from the ground (z = -height) to the hub (z = 0), in
// segments of about `hub` m.
void add_ground_wire(std::vector<Segment>& out, const Radials& radials, double hub, double radius) {
  const double h = radials.height;
  const int n = std::max(1, static_cast<int>(std::ceil(h / hub - kGrain)));
  for (int i = 0; i < n; ++i) {
    const double top = i + 1 == n ? 0 : -h + h * (i + 1) / n;
    out.push_back({Part::kStake, -h + h * i / n, top, radius});
  }
}

void add_radials(Mesh& m, const Radials& radials, double hub, double longest, const Rules& rules) {
  const double radius = kRadialWireDia / 2000;
  const double first = std::max(hub, rules.shortest(radius));
  // graded_lengths stretches the segments to fill the length: aim lower
  // until none is longer than `longest`.
  std::vector<double> lengths = graded_lengths(radials.length, first, longest);
  double aim = longest;
  for (int i = 0; i < 8 && lengths.size() > 1; ++i) {
    const double most = *std::max_element(lengths.begin() + 1, lengths.end());
    if (most <= longest * (1 + kGrain)) break;
    aim = std::max(first, aim * longest / most);
    lengths = graded_lengths(radials.length, first, aim);
  }
  for (int k = 0; k < radials.count; ++k) {
    const double angle = 2 * std::numbers::pi * k / radials.count;
    m.radials.push_back({along(radials.length, std::cos(angle)),
                         along(radials.length, std::sin(angle)), radius, lengths});
  }
}

// The radials' segments against the rules, and their first against the
// hub's.
void radial_rules(std::vector<std::string>& out, const Mesh& m, double hub, const Rules& rules) {
  if (m.radials.empty()) return;
  const RadialRun& r = m.radials.front();
  for (std::size_t i = 0; i < r.lengths.size(); ++i) {
    const double length = r.lengths[i];
    const std::string head = segment_head(Part::kRadial, length);
    length_rules(out, head, length, r.radius, rules);
    if (i == 0) {
      ratio_rule(out, head, length, hub, "the segments at the hub");
    } else {
      ratio_rule(out, head, length, r.lengths[i - 1], "its neighbour");
    }
  }
}

Mesh cut_mesh(const model::BuiltDesign& d, CoilRadius radius, const Span& s, const Cut& cut,
              const Rules& rules, const Radials& radials) {
  Mesh m;
  m.load_segments = cut.load_segments;
  m.load_split = cut.split;
  const double first = (s.z_to - s.z_from) / cut.load_segments;
  const double longest = std::max(cut.longest, first);
  // A conductor's first segment is the span's, or longer where the
  // conductor is too thick for that length.
  const double lower = d.DIA1 / 2000, upper = d.DIA2 / 2000;
  const model::Hat& hat = d.build.hat;
  const int spoke_count = hat.present() ? spoke_segments_at(hat, longest, rules) : 0;
  const double hat_step = hat.present() ? hat.length / spoke_count : 0;
  const double hub = radials.present() ? hub_segment(radials, longest) : 0;
  if (radials.present()) add_ground_wire(m.segments, radials, hub, base_radius(d));
  if (d.build.lower.uniform() && !radials.present()) {
    add_conductor(m.segments, Part::kLower, 0, s.z_from, lower,
                  std::max(first, rules.shortest(lower)), longest, false);
  } else if (s.z_from > 0) {
    const std::vector<Stretch> parts =
        d.build.lower.uniform()
            ? std::vector<Stretch>{{0, s.z_from, lower, 0}}
            : joined_short(stretches(d, false, 0, s.z_from), rules, Part::kLower, m.joined);
    add_sections(m.segments, Part::kLower, parts, first, longest, rules, false, hub);
  }
  const std::vector<double> radii = span_radii(d, radius, cut.load_segments);
  for (int i = 0; i < cut.load_segments; ++i) {
    const double z = s.z_from + first * i;
    const double top = i + 1 == cut.load_segments ? s.z_to : s.z_from + first * (i + 1);
    m.segments.push_back({Part::kLoad, z, top, radii[static_cast<std::size_t>(i)]});
  }
  if (d.build.upper.uniform() && !hat.present()) {
    add_conductor(m.segments, Part::kUpper, s.z_to, d.HA, upper,
                  std::max(first, rules.shortest(upper)), longest, true);
  } else if (s.z_to < d.HA) {
    const std::vector<Stretch> parts =
        d.build.upper.uniform()
            ? std::vector<Stretch>{{s.z_to, d.HA, upper, 0}}
            : joined_short(stretches(d, true, s.z_to, d.HA), rules, Part::kUpper, m.joined);
    add_sections(m.segments, Part::kUpper, parts, first, longest, rules, true, hat_step);
  }
  m.broken = broken_rules(m.segments, rules);
  if (radials.present()) {
    add_radials(m, radials, hub, std::max(cut.radial_longest, hub), rules);
    radial_rules(m.broken, m, hub, rules);
  }
  if (hat.present()) {
    // The spokes' segments within kMaxRatio of the top segment they join.
    const double top = length_of(m.segments.back());
    const int junction = static_cast<int>(std::ceil(hat.length / (kMaxRatio * top) - kGrain));
    add_hat(m, hat, std::min(most_spoke_segments(hat, rules), std::max(spoke_count, junction)),
            rules);
    hat_rules(m.broken, m, rules);
  }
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
    case Part::kSpoke:
      return "hat spoke";
    case Part::kRing:
      return "hat ring";
    case Part::kRadial:
      return "radial";
    case Part::kStake:
      return "ground wire";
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

double least_hub_segment(const model::BuiltDesign& d, bool extended) {
  const Rules rules{d.LAMBDA, extended ? kExtendedRadii : kThinWireRadii};
  return rules.shortest(std::max(base_radius(d), kRadialWireDia / 2000));
}

Mesh nec_mesh(const model::BuiltDesign& d, CoilRadius radius, int level, bool extended,
              const Radials& radials) {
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
  // The radials' current changes slowly: segments up to NEC-2's longest.
  const Cut cut{splits > 0 ? first_count << level : first_count, coarsest / (1 << level),
                splits > 0 && level > 0, rules.longest() / (1 << level)};
  Mesh m = cut_mesh(d, radius, s, cut, rules, radials);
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
