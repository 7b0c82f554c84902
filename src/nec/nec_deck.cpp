// The deck is built as lines: comment text wrapped into CM cards of at most
// 80 characters, then one card per line with numbers in the C locale at
// full precision (the geometry's heights are the design's own, so the
// wires end exactly at the antenna's height).
#include "nec/nec_deck.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "base/refusal.h"
#include "cli/given_inputs.h"
#include "display/input_table.h"
#include "display/named_rows.h"
#include "display/result_table.h"
#include "model/coil_impedance.h"

namespace nec {
namespace {

constexpr std::size_t kCardWidth = 80;

std::complex<double> coil_load(const model::BuiltDesign& d, bool lossless) {
  model::BuiltDesign coil = d;
  if (lossless) coil.RCOIL = 0;
  return model::coil_impedance(coil);
}

void check_design(const model::BuiltDesign& d, std::complex<double> load) {
  if (!(std::isgreater(d.L1, 0.0) && std::isgreater(d.L2, 0.0))) {
    throw base::Refusal("no deck for this design: the coil is as long as the antenna or longer");
  }
  if (!std::isfinite(load.real()) || !std::isfinite(load.imag())) {
    throw base::Refusal("no deck for this design: the model cannot evaluate the coil's impedance");
  }
}

int tag_of(Part p) {
  switch (p) {
    case Part::kLower:
      return kLowerTag;
    case Part::kLoad:
      return kCoilTag;
    case Part::kUpper:
      break;
  }
  return kUpperTag;
}

bool same_run(const NecWire& w, const Segment& s) {
  const double length = (w.z_to - w.z_from) / w.segments;
  return w.tag == tag_of(s.part) && w.radius == s.radius &&
         std::abs((s.z_to - s.z_from) - length) <= kGrain * length;
}

// Runs of equal segments of one part as one wire each.
std::vector<NecWire> wires_of(const Mesh& mesh) {
  std::vector<NecWire> wires;
  for (const Segment& s : mesh.segments) {
    if (!wires.empty() && same_run(wires.back(), s)) {
      wires.back().z_to = s.z_to;
      ++wires.back().segments;
    } else {
      wires.push_back({tag_of(s.part), s.part, s.z_from, s.z_to, s.radius, 1});
    }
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

}  // namespace

std::string accuracy_caution(const model::BuiltDesign& d) {
  if (d.DIA1 != d.DIA2) {
    return "NEC-2 handles steps in wire radius poorly: with lower-dia " + base::note_text(d.DIA1) +
           " mm and upper-dia " + base::note_text(d.DIA2) +
           " mm, in the stepped designs measured its tuned coil reactance moved by up to " +
           base::note_text(kStepRefinementSpread) +
           " % when the segments were halved and by up to " +
           base::note_text(kStepRepresentationSpread) +
           " % when the coil's span took either conductor's radius instead of the graded one; "
           "quendral-calc check gives this design's figures";
  }
  return "with uniform conductors NEC-2's tuned coil reactance converged within " +
         base::note_text(kUniformSpread) +
         " % in the designs measured; quendral-calc check gives this design's figures";
}

std::string ground_model_names() {
  return display::names_of(kGroundModels, ground_model_name);
}

NecModel nec_model(const model::BuiltDesign& d, const NecOptions& options) {
  NecModel m;
  m.coil_load = coil_load(d, options.lossless);
  check_design(d, m.coil_load);
  m.copper = !options.lossless;
  m.ground = options.ground;
  m.coil_radius = options.coil_radius;
  m.extended_kernel = needs_extended_kernel(d, options.coil_radius);
  m.level = options.level;
  Mesh mesh;
  if (m.level == NecOptions::kDeckLevel) {
    mesh = nec_mesh(d, options.coil_radius, 1, m.extended_kernel);
    m.level = mesh.segments.empty() ? 0 : 1;
  }
  if (mesh.segments.empty()) mesh = nec_mesh(d, options.coil_radius, m.level, m.extended_kernel);
  m.wires = wires_of(mesh);
  m.load_segments = mesh.load_segments;
  m.load_split = mesh.load_split;
  if (!m.wires.empty()) m.source_tag = m.wires.front().tag;
  m.broken = mesh.broken;
  m.cautions = m.broken;
  if (d.DIA1 != d.DIA2) m.cautions.push_back(accuracy_caution(d));
  return m;
}

namespace {

// `text` as CM cards of at most kCardWidth characters, broken at blanks;
// continuation lines are indented by two more blanks than the first.
void add_comment(std::string& deck, std::string_view text, int indent = 0) {
  const std::string first = "CM " + std::string(indent, ' ');
  std::string line = first;
  bool empty = true;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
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

void add_design_comments(std::string& deck, const model::BuiltDesign& d) {
  add_comment(deck, "Inputs");
  for (const auto& f : display::kInputRows) {
    add_comment(deck,
                std::string(f.option) + " " + base::note_text(display::input_value(d, f.input)) +
                    " " + std::string(f.unit),
                2);
  }
  add_comment(deck, "Results of the transmission-line model");
  for (const auto& r : display::kResultRows) {
    const bool unit = !r.short_unit.empty() && r.short_unit != r.key;
    add_comment(deck,
                std::string(r.key) + " " + base::note_text(r.value(d)) +
                    (unit ? " " + std::string(r.short_unit) : ""),
                2);
  }
}

// One line per part: where it is, its radius and segments.
std::string part_comment(const NecModel& m, int tag) {
  double from = NAN, to = NAN, shortest = INFINITY, longest = 0, r_min = INFINITY, r_max = 0;
  int segments = 0;
  Part part = Part::kLower;
  for (const NecWire& w : m.wires) {
    if (w.tag != tag) continue;
    if (segments == 0) from = w.z_from;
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
  return "tag " + std::to_string(tag) + " " + std::string(part_name(part)) + ": " +
         base::note_text(from) + " to " + base::note_text(to) + " m, radius " + radius + ", " +
         std::to_string(segments) + (segments == 1 ? " segment of " : " segments of ") + lengths +
         (tag == kCoilTag ? ", loaded (LD 4)" : "");
}

std::string span_comment(const NecModel& m, const model::BuiltDesign& d) {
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
  const double bottom = d.L1, top = d.L1 + d.CL / 1000;
  if (std::abs(first->z_from - bottom) > kGrain || std::abs(last->z_to - top) > kGrain) {
    text += "; the span reaches past the coil's " + base::note_text(bottom) + " to " +
            base::note_text(top) +
            " m, for NEC-2's shortest segment or a conductor too short for one";
  }
  return text;
}

std::string ground_comment(const NecModel& m, const model::BuiltDesign& d) {
  if (m.ground->conductivity == 0) {
    return "ground: perfect (GN 1). The model's ground loss of " + base::note_text(d.RG) +
           " ohm is not in the deck: add it to NEC-2's feedpoint resistance to compare with "
           "feed-r";
  }
  return "ground: " + std::string(m.ground->description) +
         " (GN 2, Sommerfeld-Norton), "
         "permittivity " +
         base::note_text(m.ground->permittivity) + ", conductivity " +
         base::note_text(m.ground->conductivity) +
         " S/m. The base meets it at one point, without radials, so NEC-2's ground loss is not "
         "the model's ground input";
}

std::string deck_comments(const NecModel& m, const model::BuiltDesign& d) {
  std::string deck;
  add_comment(deck, "The deck");
  for (int tag : {kLowerTag, kCoilTag, kUpperTag}) {
    const std::string line = part_comment(m, tag);
    if (!line.empty()) add_comment(deck, line, 2);
  }
  add_comment(deck, span_comment(m, d), 2);
  const std::complex<double> z = m.coil_load;
  add_comment(deck,
              "coil load: " + base::note_text(z.real()) + (z.imag() < 0 ? " - j" : " + j") +
                  base::note_text(std::abs(z.imag())) +
                  " ohm, the coil with its self-capacitance at " + base::note_text(d.F) + " MHz" +
                  (m.copper ? "" : ", its loss left out") +
                  (m.load_segments > 1 ? ", shared evenly by the span's segments" : ""),
              2);
  add_comment(deck,
              m.copper ? "conductors: copper (LD 5, " + base::note_text(kCopper) +
                             " S/m), as the model's conductor loss assumes"
                       : "conductors: without loss, so with a perfect ground NEC-2's feedpoint "
                         "resistance is the radiation resistance",
              2);
  add_comment(deck, ground_comment(m, d), 2);
  add_comment(deck,
              "source: 1 V on the base segment (EX 0, tag " + std::to_string(m.source_tag) +
                  " segment 1); " +
                  (m.extended_kernel ? "extended thin-wire kernel (EK)" : "thin-wire kernel"),
              2);
  add_comment(deck,
              "segments: each " + base::note_text(kMinSegment) + " to " +
                  base::note_text(kMaxSegment) + " wavelength and at least " +
                  base::note_text(kThinWireRadii) + " radii long (" +
                  base::note_text(kExtendedRadii) +
                  " with the extended kernel); the conductors' start next to the coil with the "
                  "span's length and grow by " +
                  base::note_text(kGrowth) + " away from it",
              2);
  add_comment(deck, "accuracy: " + accuracy_caution(d), 2);
  if (m.cautions.empty()) return deck;
  add_comment(deck, "Cautions");
  for (const auto& caution : m.cautions) add_comment(deck, caution, 2);
  return deck;
}

std::string card(std::string_view name, const std::vector<std::string>& fields) {
  std::string line(name);
  for (const auto& f : fields) line += " " + f;
  return line + "\n";
}

std::string number(double value) {
  return base::shortest_text(value);
}

std::string integer(int value) {
  return std::to_string(value);
}

void add_geometry(std::string& deck, const NecModel& m) {
  for (const NecWire& w : m.wires) {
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
    deck += card(
        "GN", {"2", "0", "0", "0", number(m.ground->permittivity), number(m.ground->conductivity)});
  }
}

bool has_tag(const NecModel& m, int tag) {
  return std::any_of(m.wires.begin(), m.wires.end(),
                     [tag](const NecWire& w) { return w.tag == tag; });
}

// The loads of one case, the source, the frequency and XQ. The loads of a
// case replace those of the case before.
void add_case(std::string& deck, const NecModel& m, const NecCase& c) {
  // LD 4 puts its impedance on every segment of the range: the span's share.
  const double share = 1.0 / m.load_segments;
  deck += card("LD", {"4", integer(kCoilTag), "1", integer(m.load_segments),
                      number(c.coil_load.real() * share), number(c.coil_load.imag() * share)});
  if (!c.lossless) {
    for (int tag : {kLowerTag, kUpperTag}) {
      if (has_tag(m, tag)) deck += card("LD", {"5", integer(tag), "0", "0", number(kCopper)});
    }
  }
  deck += card("EX", {"0", integer(m.source_tag), "1", "0", "1", "0"});
  deck += card("FR", {"0", "1", "0", "0", number(c.freq), "0"});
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
  return nec_cases_deck(m, {{m.coil_load, d.F, !m.copper}}, comments);
}

}  // namespace nec
