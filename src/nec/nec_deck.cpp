// The deck is built as lines: comment text wrapped into CM cards of at most
// 80 characters, then one card per line with numbers in the C locale at
// full precision (the geometry's heights are the design's own, so the
// wires end exactly at the antenna's height).
#include "nec/nec_deck.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "base/refusal.h"
#include "display/build_table.h"
#include "display/input_table.h"
#include "display/named_rows.h"
#include "display/result_table.h"
#include "model/coil_impedance.h"

namespace nec {
namespace {

// The limit covers the whole line, so the "CM " and the indent count towards the 80 characters.
constexpr std::size_t kCardWidth = 80;
constexpr double kRadialSteps = 1e7;  // per m, of the radials' ends off the axis

// Clears the loss in a copy before the impedance is worked out, instead of dropping the real part
// of the result, so everything coil_impedance derives from RCOIL follows and the caller's design
// stays as it was.
std::complex<double> coil_load(const model::BuiltDesign& d, bool lossless) {
  model::BuiltDesign coil = d;
  if (lossless) coil.RCOIL = 0;
  return model::coil_impedance(coil);
}

// Throws base::Refusal before a mesh is built. The load is passed in because it must be worked out
// first: its being finite is one of the conditions.
void check_design(const model::BuiltDesign& d, std::complex<double> load) {
  // std::isgreater is false when either side is NaN, so a length that came out as NaN is refused
  // together with zero and negative ones.
  if (!(std::isgreater(d.L1, 0.0) && std::isgreater(d.L2, 0.0))) {
    throw base::Refusal("no deck for this design: the coil is as long as the antenna or longer");
  }
  if (d.built.fault == model::BuildFault::kNeedsNoCoil) {
    throw base::Refusal(
        "no deck for this design: with the hat the antenna needs no coil at this coil height");
  }
  // An infinite or NaN impedance would otherwise be printed as a field of the LD card.
  if (!std::isfinite(load.real()) || !std::isfinite(load.imag())) {
    throw base::Refusal("no deck for this design: the model cannot evaluate the coil's impedance");
  }
}

// The tags of a design's parts: 1, 2 and 3 for the lower conductor's base
// section, the coil and the upper conductor's first section, then the
// other sections, the hat's spokes and its ring.
struct Tags {
  // Both counts are at least 1 for a uniform conductor, which tags_of counts as one section. With
  // 3 lower and 2 upper sections the tags are: lower 1, 4, 5; coil 2; upper 3, 6; spokes 7; ring
  // 8; radials 9; ground wire 10. The fixed 1 to 3 do not move when sections are added.
  int lower_sections, upper_sections;
  int of(Part p, int section) const {
    switch (p) {
      case Part::kLower:
        return section == 0 ? kLowerTag : kUpperTag + section;
      case Part::kLoad:
        return kCoilTag;
      case Part::kUpper:
        return section == 0 ? kUpperTag : kUpperTag + (lower_sections - 1) + section;
      case Part::kSpoke:
        return kUpperTag + lower_sections + upper_sections - 1;
      case Part::kRing:
        return kUpperTag + lower_sections + upper_sections;
      case Part::kRadial:
        return kUpperTag + lower_sections + upper_sections + 1;
      case Part::kStake:
        break;
    }
    // The ground wire leaves the switch to end up here, with the highest tag, so that the function
    // returns a value on every path.
    return kUpperTag + lower_sections + upper_sections + 2;
  }
};

// A uniform conductor has one tag whatever its list's count holds; taking that count as it is
// could shift every later tag.
Tags tags_of(const model::BuiltDesign& d) {
  return {d.build.lower.uniform() ? 1 : d.build.lower.count,
          d.build.upper.uniform() ? 1 : d.build.upper.count};
}

// Compares the segment with the mean length of the wire's segments so far. The wire's heights
// already include the base and the segment's do not, which cancels since only differences are
// used. That the two touch is not tested: it rests on the order of the mesh's segments.
bool same_run(const NecWire& w, const Segment& s, const Tags& tags) {
  const double length = (w.z_to - w.z_from) / w.segments;
  return w.tag == tags.of(s.part, s.section) && w.radius == s.radius &&
         std::abs((s.z_to - s.z_from) - length) <= kGrain * length;
}

// Each radial as runs of equal segments from the hub out, at `z`.
void add_radial_wires(std::vector<NecWire>& wires, const Mesh& mesh, int tag, double z) {
  for (const RadialRun& r : mesh.radials) {
    // The radial's end (r.x, r.y) is scaled by the fraction of this total reached so far. Lengths
    // 0.1, 0.1 and 0.2 give two wires, from 0 to 0.5 and from 0.5 to 1 of the way.
    double total = 0;
    for (double l : r.lengths) total += l;
    double along = 0;
    for (std::size_t i = 0; i < r.lengths.size();) {
      // Starting at i itself, the inner loop takes at least one segment of positive length, so the
      // outer loop moves on. Each length is compared with the first of its run, not with the one
      // before it, so slow growth cannot creep into one run.
      std::size_t j = i;
      double run = 0;
      while (j < r.lengths.size() &&
             std::abs(r.lengths[j] - r.lengths[i]) <= kGrain * r.lengths[i]) {
        run += r.lengths[j++];
      }
      // The last run ends at exactly 1, because the summed lengths could miss the total by a
      // rounding error and leave the tip off its place. Elsewhere a run's end and the next one's
      // start come from the same sum, so the wires meet.
      const double from = along / total, to = j == r.lengths.size() ? 1 : (along + run) / total;
      // To a tenth of a micrometre, so that the cards stay short (nec2c reads
      // no more than 132 characters of one), the hub exactly on the axis.
      const auto at = [](double v, double t) {
        // Adding 0.0 turns a negative zero from the rounding into plain zero, so no card carries
        // "-0".
        return t == 0 ? 0.0 : std::round(v * t * kRadialSteps) / kRadialSteps + 0.0;
      };
      wires.push_back({tag, Part::kRadial, z, z, r.radius, static_cast<int>(j - i), 0,
                       at(r.x, from), at(r.y, from), at(r.x, to), at(r.y, to)});
      along += run;
      i = j;
    }
  }
}

// Runs of equal segments of one part as one wire each, then the hat's runs
// and the radials', every height raised by the radials' `base`.
std::vector<NecWire> wires_of(const Mesh& mesh, const model::BuiltDesign& d, double base) {
  const Tags tags = tags_of(d);
  std::vector<NecWire> wires;
  for (const Segment& s : mesh.segments) {
    // Only the last wire can grow, so equal segments with others between them stay separate wires,
    // and the order from the mesh is kept.
    if (!wires.empty() && same_run(wires.back(), s, tags)) {
      wires.back().z_to = s.z_to + base;
      ++wires.back().segments;
    } else {
      wires.push_back({tags.of(s.part, s.section), s.part, s.z_from + base, s.z_to + base, s.radius,
                       1, s.section});
    }
  }
  // The hat lies flat at the antenna's height HA, so both ends of each run get the same z, raised
  // by the base like the conductors.
  for (const HatRun& r : mesh.hat) {
    wires.push_back({tags.of(r.part, 0), r.part, d.HA + base, d.HA + base, r.radius, r.segments, 0,
                     r.x1, r.y1, r.x2, r.y2});
  }
  // Appended after the conductors and the hat: nec_model takes the first wire that is not the
  // ground wire as the fed one, so radials put earlier could receive the source.
  add_radial_wires(wires, mesh, tags.of(Part::kRadial, 0), base);
  // The ground wire's bottom is exactly on the ground.
  for (NecWire& w : wires) {
    // A bottom that the sum left below zero is lifted to 0, since GE 1 connects wires to the
    // ground where they touch z = 0.
    if (w.part == Part::kStake && w.z_from < base) w.z_from = std::max(0.0, w.z_from);
  }
  return wires;
}

// Percent figures measured with nec2c on the worked example and the reference
// designs (the accuracy section of the README): how far NEC-2's tuned coil
// reactance moves between its refinements, and between the coil's
// representations, for stepped and for uniform conductors.
constexpr double kStepRefinementSpread = 1.5;     // percent
constexpr double kStepRepresentationSpread = 20;  // percent
constexpr double kUniformSpread = 0.5;            // percent
// With a hat (the accuracy section of the README): the model's coil
// reactance above NEC-2's, uniform conductors, coil at half height, from
// the smallest hat measured to the largest, and without a hat.
constexpr double kHatExcessLeast = 8.5, kHatExcessMost = 16.7, kOpenExcess = 7.8;  // percent
// The coil right under the hat: the model's below NEC-2's, where NEC-2
// moved by up to kHatUnderSpread at the last refinement.
constexpr double kHatUnderShortfall = 5.1, kHatUnderSpread = 2.7;  // percent

}  // namespace

// Every diameter is compared exactly with the lowest one of the lower conductor. A uniform
// conductor's diameter is in DIA1 or DIA2, a sectioned one's in its list. Uniform 25 mm below and
// 16 mm above is stepped; so is a lower conductor of 25 mm and then 16 mm, whatever stands above
// it.
bool stepped(const model::BuiltDesign& d) {
  double first = d.build.lower.uniform() ? d.DIA1 : d.build.lower.at[0].DIA;
  for (const bool upper : {false, true}) {
    const model::SectionList& list = upper ? d.build.upper : d.build.lower;
    if (list.uniform() && (upper ? d.DIA2 : d.DIA1) != first) return true;
    for (int i = 0; i < list.count; ++i) {
      if (list.at[static_cast<std::size_t>(i)].DIA != first) return true;
    }
  }
  return false;
}

std::string hat_caution() {
  return "with a hat the model asked for " + base::note_text(kHatExcessLeast) + " to " +
         base::note_text(kHatExcessMost) +
         " % more coil reactance than NEC-2 in the designs measured, the more the larger the hat "
         "(" +
         base::note_text(kOpenExcess) + " % without a hat), and up to " +
         base::note_text(kHatUnderShortfall) +
         " % less with the coil right under the hat, where NEC-2 moved by up to " +
         base::note_text(kHatUnderSpread) +
         " % when its segments were halved; quendral-calc check gives this design's figures";
}

// deck_comments prints this in every deck as its accuracy line, while nec_model adds it to the
// cautions only for a stepped design. The sections are looked at first, because lower-dia and
// upper-dia alone would not describe a sectioned conductor.
std::string accuracy_caution(const model::BuiltDesign& d) {
  const std::string steps =
      " in the stepped designs measured its tuned coil reactance moved by up to " +
      base::note_text(kStepRefinementSpread) + " % when the segments were halved and by up to " +
      base::note_text(kStepRepresentationSpread) +
      " % when the coil's span took either conductor's radius instead of the graded one; "
      "quendral-calc check gives this design's figures";
  if (!d.build.plain() && stepped(d)) {
    return "NEC-2 handles steps in wire radius poorly: with the conductors' sections here," + steps;
  }
  if (d.DIA1 != d.DIA2) {
    return "NEC-2 handles steps in wire radius poorly: with lower-dia " + base::note_text(d.DIA1) +
           " mm and upper-dia " + base::note_text(d.DIA2) + " mm," + steps;
  }
  return "with uniform conductors NEC-2's tuned coil reactance converged within " +
         base::note_text(kUniformSpread) +
         " % in the designs measured; quendral-calc check gives this design's figures";
}

std::string ground_model_names() {
  return display::names_of(kGroundModels, ground_model_name);
}

// Makes the same choice of kernel as nec_model, from the same design and coil radius, so the limit
// belongs to the mesh that would be built.
double least_radial_height(const model::BuiltDesign& d, const NecOptions& options) {
  return least_hub_segment(d, needs_extended_kernel(d, options.coil_radius));
}

// Gathers all that the cards and comments are written from. The load comes first, then the checks
// that can refuse the design, then the mesh, and last the source and the cautions, which are read
// off the finished mesh. options.ground is kept as a pointer, so what it points to must outlive
// the model, and the deck functions dereference it without a null test.
NecModel nec_model(const model::BuiltDesign& d, const NecOptions& options) {
  NecModel m;
  m.coil_load = coil_load(d, options.lossless);
  check_design(d, m.coil_load);
  m.copper = !options.lossless;
  m.conductivity = model::conductivity(d.build.conductor);
  m.ground = options.ground;
  m.coil_radius = options.coil_radius;
  m.extended_kernel = needs_extended_kernel(d, options.coil_radius);
  m.level = options.level;
  m.radials = options.radials;
  Mesh mesh;
  // kDeckLevel means the finer level 1 where the design allows it: an empty mesh tells that it
  // does not, and level 0 is taken. m.level then holds the level really used.
  if (m.level == NecOptions::kDeckLevel) {
    mesh = nec_mesh(d, options.coil_radius, 1, m.extended_kernel, m.radials);
    m.level = mesh.segments.empty() ? 0 : 1;
  }
  // Reached with an empty mesh in two cases: the level was asked for explicitly and nothing is
  // built yet, or the attempt at level 1 gave nothing.
  if (mesh.segments.empty()) {
    mesh = nec_mesh(d, options.coil_radius, m.level, m.extended_kernel, m.radials);
  }
  // Without radials the base is 0 and heights are the design's own; with them every height is
  // measured from the ground, the hub being at the radials' height.
  m.wires = wires_of(mesh, d, m.radials.present() ? m.radials.height : 0);
  m.load_segments = mesh.load_segments;
  m.load_split = mesh.load_split;
  // The source sits on segment 1 of this tag. The ground wire is passed over, so with radials the
  // feed is between the hub and the antenna and not in the wire to the ground.
  for (const NecWire& w : m.wires) {
    if (w.part == Part::kStake) continue;
    m.source_tag = w.tag;
    break;
  }
  m.broken = mesh.broken;
  // The broken rules stay available on their own in m.broken and also head the cautions printed in
  // the deck.
  m.cautions = m.broken;
  if (!mesh.joined.empty()) {
    std::string list;
    for (const std::string& j : mesh.joined) list += (list.empty() ? "" : ", ") + j;
    m.cautions.push_back(
        "shorter than a segment of its radius, joined to a neighbouring "
        "section's segments: " +
        list);
  }
  if (stepped(d)) m.cautions.push_back(accuracy_caution(d));
  if (d.build.hat.present()) m.cautions.push_back(hat_caution());
  return m;
}

namespace {

// The tags of the model's wires, ascending, each once.
std::vector<int> tags_in(const NecModel& m) {
  // Sorting comes first because std::unique drops only neighbouring duplicates, and one tag may be
  // spread over several wires. The comments and the LD 5 cards follow this order, not that of the
  // wires.
  std::vector<int> tags;
  for (const NecWire& w : m.wires) tags.push_back(w.tag);
  std::sort(tags.begin(), tags.end());
  tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
  return tags;
}

// Whether `part` has sections of other tags than `tag`.
bool sections_above(const NecModel& m, int tag, Part part) {
  // Lower tags count as well as higher ones. part_comment uses it to call the first section
  // "section 1" only when the conductor has others.
  return std::any_of(m.wires.begin(), m.wires.end(),
                     [&](const NecWire& w) { return w.part == part && w.tag != tag; });
}

// `text` as CM cards of at most kCardWidth characters, broken at blanks;
// continuation lines are indented by two more blanks than the first.
void add_comment(std::string& deck, std::string_view text, int indent = 0) {
  // With an indent of 2 the prefix takes 5 characters, leaving 75 for text on the first card and
  // 73 on the continuations.
  const std::string first = "CM " + std::string(indent, ' ');
  std::string line = first;
  bool empty = true;
  std::size_t start = 0;
  // The <= lets an empty text through once, so it still gives one card. After the last word start
  // is size + 1, which ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    // The 1 is the blank before the word: a line of 74 characters still takes a word of 5, but one
    // of 6 starts a new card. The first word on a line is not tested, so a word longer than the
    // room left makes its card exceed the width rather than being cut.
    if (!empty && line.size() + 1 + word.size() > kCardWidth) {
      deck += line + "\n";
      line = first + "  ";
      empty = true;
    }
    line += (empty ? "" : " ") + std::string(word);
    empty = false;
    start = end + 1;
  }
  deck += line + "\n";
}

// "25 mm for 0.6 m, 16 mm": the sections of a conductor.
std::string sections_comment(const model::SectionList& list) {
  std::string text;
  for (int i = 0; i < list.count; ++i) {
    const model::Section& s = list.at[static_cast<std::size_t>(i)];
    text += (i > 0 ? ", " : "") + base::note_text(s.DIA) + " mm";
    // The last section's length is left out, since it takes whatever remains of the conductor.
    if (i + 1 < list.count) text += " for " + base::note_text(s.LEN) + " m";
  }
  return text + " (the last the rest)";
}

// The build's inputs beyond the eight, when there are any.
void add_build_comments(std::string& deck, const model::BuiltDesign& d) {
  const model::AntennaBuild& b = d.build;
  if (b.plain()) return;
  const model::Hat& hat = b.hat;
  if (hat.present()) {
    add_comment(deck,
                "hat " + std::to_string(hat.spokes) + " spokes of " + base::note_text(hat.length) +
                    " m, wire " + base::note_text(hat.wire_dia) + " mm" +
                    (hat.ring ? ", joined by a ring" : ""),
                2);
  }
  add_comment(deck,
              "conductors " + std::string(display::name_of(b.conductor)) + ", coil wire " +
                  std::string(display::name_of(b.winding)),
              2);
  if (b.wire.given()) {
    add_comment(deck,
                "wire-dia " + base::note_text(b.wire.dia) + " mm: the coil length found for it", 2);
  }
}

void add_design_comments(std::string& deck, const model::BuiltDesign& d) {
  add_comment(deck, "Inputs");
  for (const auto& f : display::kInputRows) {
    // Only the two diameter rows can have sections. When they do, the list of sections replaces
    // the single diameter, which would not describe the conductor.
    const model::SectionList* list = f.input == model::Input::kDIA1   ? &d.build.lower
                                     : f.input == model::Input::kDIA2 ? &d.build.upper
                                                                      : nullptr;
    if (list != nullptr && !list->uniform()) {
      add_comment(deck, std::string(f.option) + " " + sections_comment(*list), 2);
      continue;
    }
    add_comment(deck,
                std::string(f.option) + " " + base::note_text(display::input_value(d, f.input)) +
                    " " + std::string(f.unit),
                2);
  }
  add_build_comments(deck, d);
  add_comment(deck, "Results of the transmission-line model");
  for (const auto& r : display::kResultRows) {
    // The unit is dropped when it only repeats the key.
    const bool unit = !r.short_unit.empty() && r.short_unit != r.key;
    add_comment(deck,
                std::string(r.key) + " " + base::note_text(r.value(d)) +
                    (unit ? " " + std::string(r.short_unit) : ""),
                2);
  }
}

// The hat's tag in one line: its spokes or its ring, their radius and
// segments.
std::string hat_comment(const NecModel& m, int tag) {
  // Segments, radius and length are those of the last wire with the tag, which stands for all of
  // them: the line is true only while the spokes, or the ring's chords, are alike. The height
  // includes the radials' base.
  int runs = 0, segments = 0;
  double length = 0, radius = 0, z = 0;
  Part part = Part::kSpoke;
  for (const NecWire& w : m.wires) {
    if (w.tag != tag) continue;
    ++runs;
    segments = w.segments;
    part = w.part;
    radius = w.radius;
    z = w.z_from;
    length = std::hypot(w.x_to - w.x_from, w.y_to - w.y_from) / w.segments;
  }
  const std::string what = part == Part::kSpoke ? " spokes" : " chords";
  return "tag " + std::to_string(tag) + " " + std::string(part_name(part)) + ": " +
         std::to_string(runs) + what + " at " + base::note_text(z) + " m, radius " +
         mm_text(radius) + ", " + std::to_string(segments) +
         (segments == 1 ? " segment" : " segments") + " of " + mm_text(length) + " each";
}

// The radials' tag in one line: how many, how long, how high, their radius
// and segments.
std::string radial_comment(const NecModel& m, int tag) {
  int segments = 0, runs = 0;
  double shortest = INFINITY, longest = 0, radius = 0;
  for (const NecWire& w : m.wires) {
    if (w.tag != tag) continue;
    ++runs;
    radius = w.radius;
    segments += w.segments;
    const double length = std::hypot(w.x_to - w.x_from, w.y_to - w.y_from) / w.segments;
    shortest = std::min(shortest, length);
    longest = std::max(longest, length);
  }
  // A radial may be several wires, so its segments are the sum over the tag divided by the number
  // of radials: 4 radials of two wires with 3 and 2 segments sum to 20, hence 5 each. The max
  // keeps a count of 0 from dividing by zero.
  const int each = segments / std::max(1, m.radials.count);
  // Lengths that differ by no more than the relative kGrain are shown as one figure, so rounding
  // does not produce a range with equal ends.
  const std::string lengths = shortest * (1 + kGrain) >= longest
                                  ? mm_text(shortest)
                                  : mm_text(shortest) + " to " + mm_text(longest);
  return "tag " + std::to_string(tag) + " radials: " + std::to_string(m.radials.count) + " of " +
         base::note_text(m.radials.length) + " m, evenly around the base, " +
         base::note_text(m.radials.height) + " m above the ground, radius " + mm_text(radius) +
         ", " + std::to_string(each) + (each == 1 ? " segment of " : " segments each of ") +
         lengths + " from the hub out";
}

// One line per part: where it is, its radius and segments.
std::string part_comment(const NecModel& m, int tag) {
  // The infinities and zeros are starting values that the first wire found replaces.
  double from = NAN, to = NAN, shortest = INFINITY, longest = 0, r_min = INFINITY, r_max = 0;
  int segments = 0, section = 0;
  Part part = Part::kLower;
  for (const NecWire& w : m.wires) {
    if (w.tag != tag) continue;
    // Must stand before the test for horizontal wires: radials lie flat too and would be described
    // as part of the hat.
    if (w.part == Part::kRadial) return radial_comment(m, tag);
    if (w.horizontal()) return hat_comment(m, tag);
    // The lower end is taken from the first wire with the tag and the upper end from the last,
    // which relies on the wires running upwards.
    if (segments == 0) from = w.z_from;
    section = w.section;
    to = w.z_to;
    part = w.part;
    segments += w.segments;
    const double length = (w.z_to - w.z_from) / w.segments;
    shortest = std::min(shortest, length);
    longest = std::max(longest, length);
    r_min = std::min(r_min, w.radius);
    r_max = std::max(r_max, w.radius);
  }
  if (segments == 0) return "";
  const std::string radius =
      r_min == r_max ? mm_text(r_min) : mm_text(r_min) + " to " + mm_text(r_max);
  const std::string lengths = shortest * (1 + kGrain) >= longest
                                  ? mm_text(shortest)
                                  : mm_text(shortest) + " to " + mm_text(longest);
  // Sections are numbered from 1 in the text and from 0 in the wires. The coil's span gets no
  // section number.
  const bool sectioned = part != Part::kLoad && (section > 0 || sections_above(m, tag, part));
  return "tag " + std::to_string(tag) + " " + std::string(part_name(part)) +
         (sectioned ? " section " + std::to_string(section + 1) : "") + ": " +
         base::note_text(from) + " to " + base::note_text(to) + " m, radius " + radius + ", " +
         std::to_string(segments) + (segments == 1 ? " segment of " : " segments of ") + lengths +
         (tag == kCoilTag ? ", loaded (LD 4)" : "");
}

std::string span_comment(const NecModel& m, const model::BuiltDesign& d) {
  // The first and last wires with the coil's tag give the lower and upper end of the meshed span,
  // which is then compared with the coil itself.
  const NecWire* first = nullptr;
  const NecWire* last = nullptr;
  for (const NecWire& w : m.wires) {
    if (w.tag != kCoilTag) continue;
    if (first == nullptr) first = &w;
    last = &w;
  }
  std::string text = "the coil is a lumped load on its span, with " +
                     std::string(coil_radius_choice(m.coil_radius).description);
  if (first == nullptr) return text;
  const double base = m.radials.present() ? m.radials.height : 0;
  // CL is in millimetres and L1 in metres: L1 = 1, CL = 100 and radials at 0.05 m put the coil
  // from 1.05 to 1.15 m.
  const double bottom = d.L1 + base, top = d.L1 + d.CL / 1000 + base;
  // Here kGrain is an absolute tolerance in metres, unlike the relative one used for segment
  // lengths.
  if (std::abs(first->z_from - bottom) > kGrain || std::abs(last->z_to - top) > kGrain) {
    text += "; the span reaches past the coil's " + base::note_text(bottom) + " to " +
            base::note_text(top) +
            " m, for NEC-2's shortest segment or a conductor too short for one";
  }
  return text;
}

std::string ground_comment(const NecModel& m, const model::BuiltDesign& d) {
  // A conductivity of 0 stands for perfect ground. add_environment chooses the GN card by the same
  // test, and the two must agree or the comment would describe another ground than the deck has.
  if (m.ground->conductivity == 0) {
    return "ground: perfect (GN 1). The model's ground loss of " + base::note_text(d.RG) +
           " ohm is not in the deck: add it to NEC-2's feedpoint resistance to compare with "
           "feed-r";
  }
  const std::string ground = "ground: " + std::string(m.ground->description) +
                             " (GN 2, Sommerfeld-Norton), permittivity " +
                             base::note_text(m.ground->permittivity) + ", conductivity " +
                             base::note_text(m.ground->conductivity) + " S/m. ";
  if (!m.radials.present()) {
    return ground +
           "The base meets it at one point, without radials, so NEC-2's ground loss is not the "
           "model's ground input";
  }
  return ground + "The antenna stands " + base::note_text(m.radials.height) +
         " m above it on the hub of the radials, fed between the hub and its base segment; the "
         "ground wire joins the hub to the ground. NEC-2 models no buried wire and none on the "
         "ground, so radials on or in the ground are modelled this little above it. NEC-2's "
         "feedpoint resistance includes the loss in the ground under these radials, in place of "
         "the model's ground loss input of " +
         base::note_text(d.RG) + " ohm";
}

std::string deck_comments(const NecModel& m, const model::BuiltDesign& d) {
  std::string deck;
  add_comment(deck, "The deck");
  // Each tag gives one line even when it has several wires, in the order of the tags.
  for (int tag : tags_in(m)) {
    const std::string line = part_comment(m, tag);
    if (!line.empty()) add_comment(deck, line, 2);
  }
  add_comment(deck, span_comment(m, d), 2);
  const std::complex<double> z = m.coil_load;
  // The sign is written apart from the size of the reactance, so 5 - 30i reads "5 - j30" and not
  // "5 + j-30".
  add_comment(deck,
              "coil load: " + base::note_text(z.real()) + (z.imag() < 0 ? " - j" : " + j") +
                  base::note_text(std::abs(z.imag())) +
                  " ohm, the coil with its self-capacitance at " + base::note_text(d.F) + " MHz" +
                  (m.copper ? "" : ", its loss left out") +
                  (m.load_segments > 1 ? ", shared evenly by the span's segments" : ""),
              2);
  add_comment(deck,
              m.copper ? "conductors: " + std::string(display::name_of(d.build.conductor)) +
                             " (LD 5, " + base::note_text(m.conductivity) +
                             " S/m), as the model's conductor loss assumes" +
                             (m.radials.present() ? "; the radials and their ground wire copper (" +
                                                        base::note_text(kCopper) + " S/m)"
                                                  : "")
                       : "conductors: without loss, so with a perfect ground NEC-2's feedpoint "
                         "resistance is the radiation resistance",
              2);
  add_comment(deck, ground_comment(m, d), 2);
  add_comment(deck,
              "source: 1 V on the base segment (EX 0, tag " + std::to_string(m.source_tag) +
                  " segment 1); " +
                  (m.extended_kernel ? "extended thin-wire kernel (EK)" : "thin-wire kernel"),
              2);
  // The limits are printed from the constants themselves, so the text follows when one of them is
  // changed.
  add_comment(
      deck,
      "segments: each " + base::note_text(kMinSegment) + " to " + base::note_text(kMaxSegment) +
          " wavelength and at least " + base::note_text(kThinWireRadii) + " radii long (" +
          base::note_text(kExtendedRadii) +
          " with the extended kernel); the conductors' start next to the coil with the "
          "span's length and grow by " +
          base::note_text(kGrowth) + " away from it" +
          (m.radials.present() ? "; at the hub the lower conductor's, the ground wire's and each "
                                 "radial's are alike, the radials' growing by " +
                                     base::note_text(kGrowth) + " away from it"
                               : ""),
      2);
  add_comment(deck, "accuracy: " + accuracy_caution(d), 2);
  if (m.cautions.empty()) return deck;
  add_comment(deck, "Cautions");
  for (const auto& caution : m.cautions) add_comment(deck, caution, 2);
  return deck;
}

// Fields are separated by one blank and not set in columns. Nothing is wrapped here: a card's
// length is simply that of its fields.
std::string card(std::string_view name, const std::vector<std::string>& fields) {
  std::string line(name);
  for (const auto& f : fields) line += " " + f;
  return line + "\n";
}

// For the cards; the comments use base::note_text instead, so a figure in a comment need not have
// all the digits of the one in its card.
std::string number(double value) {
  return base::shortest_text(value);
}

std::string integer(int value) {
  return std::to_string(value);
}

void add_geometry(std::string& deck, const NecModel& m) {
  // NEC numbers a tag's segments through its wires in the order of the cards, so this order
  // decides which one is "segment 1" for the source and which ones the coil's load covers.
  for (const NecWire& w : m.wires) {
    if (w.horizontal()) {
      deck += card("GW", {integer(w.tag), integer(w.segments), number(w.x_from), number(w.y_from),
                          number(w.z_from), number(w.x_to), number(w.y_to), number(w.z_to),
                          number(w.radius)});
      continue;
    }
    // Wires that are not horizontal are written on the axis; their x and y fields are not read.
    deck += card("GW", {integer(w.tag), integer(w.segments), "0", "0", number(w.z_from), "0", "0",
                        number(w.z_to), number(w.radius)});
  }
  deck += card("GE", {"1"});  // wires touching z = 0 connect to the ground
}

void add_environment(std::string& deck, const NecModel& m) {
  if (m.extended_kernel) deck += card("EK", {"0"});
  if (m.ground->conductivity == 0) {
    deck += card("GN", {"1"});
  } else {
    // The zero after the 2 is the count of wires in NEC's own radial screen: radials, if there are
    // any, are in the geometry as real wires.
    deck += card(
        "GN", {"2", "0", "0", "0", number(m.ground->permittivity), number(m.ground->conductivity)});
  }
}

// Whether the wires of `tag` are the radials or their ground wire, which
// are copper whatever the antenna's metal.
bool copper_tag(const NecModel& m, int tag) {
  return std::any_of(m.wires.begin(), m.wires.end(), [tag](const NecWire& w) {
    return w.tag == tag && (w.part == Part::kRadial || w.part == Part::kStake);
  });
}

// The loads of one case, the source, the frequency and XQ. The loads of a
// case replace those of the case before.
void add_case(std::string& deck, const NecModel& m, const NecCase& c) {
  // LD 4 puts its impedance on every segment of the range: the span's share.
  const double share = 1.0 / m.load_segments;
  // The shares are in series and add up to the whole load: 6 + j1200 ohm on 3 segments is 2 + j400
  // on each. load_segments must be at least 1 and match the segments carrying the coil's tag, or
  // part of the load would be lost.
  deck += card("LD", {"4", integer(kCoilTag), "1", integer(m.load_segments),
                      number(c.coil_load.real() * share), number(c.coil_load.imag() * share)});
  if (!c.lossless) {
    for (int tag : tags_in(m)) {
      // The coil's loss is already the real part of its load, so a wire loss on its span would
      // count it twice.
      if (tag == kCoilTag) continue;
      deck += card("LD", {"5", integer(tag), "0", "0",
                          number(copper_tag(m, tag) ? kCopper : m.conductivity)});
    }
  }
  // With 1 V at the feed the impedance is simply the reciprocal of the current there.
  deck += card("EX", {"0", integer(m.source_tag), "1", "0", "1", "0"});
  deck += card("FR", {"0", "1", "0", "0", number(c.freq), "0"});
  // XQ runs the case with the cards given so far, so it has to follow the loads, the source and
  // the frequency.
  deck += card("XQ", {});
}

}  // namespace

std::string nec_cases_deck(const NecModel& m, const std::vector<NecCase>& cases,
                           const std::string& comments) {
  std::string deck = comments + card("CE", {});
  add_geometry(deck, m);
  add_environment(deck, m);
  for (const NecCase& c : cases) add_case(deck, m, c);
  deck += card("EN", {});
  return deck;
}

std::string nec_deck_text(const NecModel& m, const model::BuiltDesign& d,
                          std::string_view program) {
  std::string comments;
  add_comment(comments, "Short coil-loaded vertical, base-fed, from " + std::string(program));
  add_design_comments(comments, d);
  comments += deck_comments(m, d);
  // One case at the design's own frequency, with the model's load and its choice of loss, so that
  // the cards agree with the comments above them.
  return nec_cases_deck(m, {{m.coil_load, d.F, !m.copper}}, comments);
}

}  // namespace nec
