// The deck is built as lines: comment text wrapped into CM cards of at most
// 80 characters, then one card per line with numbers in the C locale at
// full precision (the geometry's heights are the design's own, so the
// wires end exactly at the antenna's height).
#include "cli/nec_deck.h"

#include <algorithm>
#include <cmath>

#include "cli/held_design.h"
#include "cli/inputs.h"
#include "cli/usage_error.h"
#include "display/result_table.h"
#include "model/coil_impedance.h"

namespace cli {
namespace {

constexpr std::size_t kCardWidth = 80;
// Relative tolerance for comparing lengths, so that a rounding error in the last digits neither
// adds a segment nor raises a caution.
constexpr double kGrain = 1e-9;

std::string mm(double metres) {
  return note_text(metres * 1000) + " mm";
}

// In metres. The segments of a wire are equal, so this one length stands for all of them in the
// checks.
double segment_length(const NecWire& w) {
  return (w.z_to - w.z_from) / w.segments;
}

// The rules are rough bounds: a length within rounding of one passes it.
bool shorter_than(double length, double bound) {
  return length * (1 + kGrain) < bound;
}

// The loss is taken out of a copy of the design before the impedance is computed, instead of
// dropping the real part afterwards, so the reactance is also that of a coil without loss.
std::complex<double> coil_load(const model::Design& d, bool lossless) {
  model::Design coil = d;
  if (lossless) coil.RCOIL = 0;
  return model::coil_impedance(coil);
}

// std::isgreater is false for NaN, so a conductor length that could not be computed is refused
// like one of zero or less. conductor_segments relies on this check having been made first.
void check_design(const model::Design& d, std::complex<double> load) {
  if (!(std::isgreater(d.L1, 0.0) && std::isgreater(d.L2, 0.0))) {
    throw UsageError("nec: no deck for this design: the coil is as long as the antenna or longer");
  }
  if (!std::isfinite(load.real()) || !std::isfinite(load.imag())) {
    throw UsageError(
        "nec: no deck for this design: the model cannot evaluate the coil's impedance");
  }
}

// The segment rules a wire breaks, as cautions.
void add_cautions(const NecWire& w, double lambda, double radii, std::vector<std::string>& out) {
  // The two rules are tested separately, so one wire can give two cautions. `radii` must be the
  // limit of the kernel the deck uses, which nec_model settles before it calls this.
  const double length = segment_length(w);
  const std::string head =
      std::string(w.part) + ": its segment of " + mm(length) + " is shorter than ";
  if (shorter_than(length, kMinSegment * lambda)) {
    out.push_back(head + note_text(kMinSegment) + " wavelength (" + mm(kMinSegment * lambda) +
                  "); NEC-2 may be inaccurate");
  }
  if (shorter_than(length, radii * w.radius)) {
    out.push_back(head + note_text(radii) + " radii (" + mm(radii * w.radius) +
                  "); NEC-2's thin-wire model does not hold");
  }
}

std::string radius_step_caution(const model::Design& d) {
  return "NEC-2 handles steps in wire radius poorly: with lower-dia " + note_text(d.DIA1) +
         " mm and upper-dia " + note_text(d.DIA2) +
         " mm this deck may resonate a few percent away from the model's figure";
}

}  // namespace

// The name must match exactly. The result points into the table, so the caller does not own it,
// and it is null when no model has that name.
const GroundModel* find_ground_model(std::string_view name) {
  for (const auto& g : kGroundModels) {
    if (g.name == name) return &g;
  }
  return nullptr;
}

std::string ground_model_names() {
  std::string names;
  for (const auto& g : kGroundModels) names += (names.empty() ? "" : ", ") + std::string(g.name);
  return names;
}

int conductor_segments(double length, double radius, double target, double lambda, double radii) {
  const double longest = kMaxSegment * lambda;
  const double shortest = std::max(kMinSegment * lambda, radii * radius);
  // The tolerance keeps a conductor of exactly three longest segments at 3 when the division comes
  // out a hair above 3. The lower bound of 1 keeps the result a usable count.
  const double fewest = std::max(1.0, std::ceil(length / longest * (1 - kGrain)));
  const double most = std::max(fewest, std::floor(length / shortest * (1 + kGrain)));
  // Invariant: fewest <= most, so the segments are never longer than the
  // longest allowed; only a conductor too short for one segment of the
  // shortest length breaks a rule.
  return static_cast<int>(std::clamp(std::round(length / target), fewest, most));
}

NecModel nec_model(const model::Design& d, const NecOptions& options) {
  NecModel m;
  // The load is computed before the check because check_design also tests that it is finite.
  // Nothing below runs for a design that fails.
  m.coil_load = coil_load(d, options.lossless);
  check_design(d, m.coil_load);
  m.copper = !options.lossless;
  m.ground = options.ground;
  // The design gives the coil length and the diameters in millimetres and the heights in metres.
  // Dividing by 2000 turns a diameter into a radius in metres: 50 mm becomes 0.025 m.
  const double coil_bottom = d.L1, coil_top = d.L1 + d.CL / 1000;
  const double lower_radius = d.DIA1 / 2000, upper_radius = d.DIA2 / 2000;
  // One segment unless the coil is longer than the longest one allowed: with a limit of 2 m, a 3 m
  // coil gets two segments of 1.5 m. More than one is why add_program divides the load.
  const int coil_segments =
      static_cast<int>(std::max(1.0, std::ceil((d.CL / 1000) / (kMaxSegment * d.LAMBDA))));
  const double coil_segment = (d.CL / 1000) / coil_segments;
  // The conductors follow the coil: with the extended kernel when the coil's
  // segment is too short for the thin-wire one, else with the thin-wire rule.
  const double radii =
      shorter_than(coil_segment, kThinWireRadii * lower_radius) ? kExtendedRadii : kThinWireRadii;
  // The order is part of the contract: add_program takes the coil from index 1. Each wire starts
  // at the very value where the one below it ends, so the ends coincide exactly and NEC-2 joins
  // them. The coil has the lower conductor's radius, which puts a step in radius at its top end.
  m.wires = {{
      {kLowerTag, "lower conductor", 0, coil_bottom, lower_radius,
       conductor_segments(coil_bottom, lower_radius, coil_segment, d.LAMBDA, radii)},
      {kCoilTag, "coil", coil_bottom, coil_top, lower_radius, coil_segments},
      {kUpperTag, "upper conductor", coil_top, d.HA, upper_radius,
       conductor_segments(d.HA - coil_top, upper_radius, coil_segment, d.LAMBDA, radii)},
  }};
  // Decided from the finished segments of all three wires, since one that is too short for the
  // thin-wire kernel is enough to need the extended one. The earlier choice of `radii` looked only
  // at the coil.
  m.extended_kernel = std::any_of(m.wires.begin(), m.wires.end(), [](const NecWire& w) {
    return shorter_than(segment_length(w), kThinWireRadii * w.radius);
  });
  const double least_radii = m.extended_kernel ? kExtendedRadii : kThinWireRadii;
  for (const NecWire& w : m.wires) add_cautions(w, d.LAMBDA, least_radii, m.cautions);
  // Compared exactly on purpose: both are diameters as given, and equal inputs mean there is no
  // step.
  if (d.DIA1 != d.DIA2) m.cautions.push_back(radius_step_caution(d));
  return m;
}

namespace {

// `text` as CM cards of at most kCardWidth characters, broken at blanks;
// continuation lines are indented by two more blanks than the first.
void add_comment(std::string& deck, std::string_view text, int indent = 0) {
  // Each line starts with this prefix, so a wrapped line begins with "CM", the indent and two more
  // blanks.
  const std::string first = "CM " + std::string(indent, ' ');
  std::string line = first;
  bool empty = true;
  std::size_t start = 0;
  // The comparison includes the end of the text, so an empty text still makes one pass and yields
  // one card. After the last word `start` is one past the size, which ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    // The added 1 is the blank before the word: a line of 75 characters takes a word of 4 and is
    // then full at 80, but a word of 5 goes to the next card. The test of `empty` prevents a card
    // with nothing but the prefix when a single long word comes first.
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

// Inputs and results come from the tables in display, so a row added there also appears in the
// deck's comments.
void add_design_comments(std::string& deck, const model::Design& d) {
  add_comment(deck, "Inputs");
  for (const auto& f : display::kInputRows) {
    add_comment(deck,
                std::string(f.option) + " " + note_text(model::input_value(d, f.input)) + " " +
                    std::string(f.unit),
                2);
  }
  add_comment(deck, "Results of the transmission-line model");
  for (const auto& r : display::kResultRows) {
    // The unit is left out when the row has none or when it would only repeat the key.
    const bool unit = !r.short_unit.empty() && r.short_unit != r.key;
    add_comment(deck,
                std::string(r.key) + " " + note_text(r.value(d)) +
                    (unit ? " " + std::string(r.short_unit) : ""),
                2);
  }
}

std::string wire_comment(const NecWire& w) {
  return "tag " + std::to_string(w.tag) + " " + std::string(w.part) + ": " + note_text(w.z_from) +
         " to " + note_text(w.z_to) + " m, radius " + mm(w.radius) + ", " +
         std::to_string(w.segments) + (w.segments == 1 ? " segment" : " segments") +
         (w.tag == kCoilTag ? ", loaded (LD 4)" : "");
}

// The perfect ground has no loss in NEC-2, so the comment gives the model's figure to add by hand:
// if NEC-2 reports 22 ohm and the model's ground loss is 8 ohm, 30 ohm is to be compared with
// feed-r.
std::string ground_comment(const NecModel& m, const model::Design& d) {
  if (m.ground->conductivity == 0) {
    return "ground: perfect (GN 1). The model's ground loss of " + note_text(d.RG) +
           " ohm is not in the deck: add it to NEC-2's feedpoint resistance to compare with "
           "feed-r";
  }
  return "ground: " + std::string(m.ground->description) +
         " (GN 2, Sommerfeld-Norton), "
         "permittivity " +
         note_text(m.ground->permittivity) + ", conductivity " + note_text(m.ground->conductivity) +
         " S/m. The base meets it at one point, without radials, so NEC-2's ground loss is not "
         "the model's ground input";
}

void add_deck_comments(std::string& deck, const NecModel& m, const model::Design& d) {
  add_comment(deck, "The deck");
  for (const NecWire& w : m.wires) add_comment(deck, wire_comment(w), 2);
  // The sign is written apart from the size of the reactance, so 4 - 600i reads "4 - j600" and not
  // "4 + j-600".
  const std::complex<double> z = m.coil_load;
  add_comment(deck,
              "coil load: " + note_text(z.real()) + (z.imag() < 0 ? " - j" : " + j") +
                  note_text(std::abs(z.imag())) + " ohm, the coil with its self-capacitance at " +
                  note_text(d.F) + " MHz" + (m.copper ? "" : ", its loss left out"),
              2);
  add_comment(deck,
              m.copper ? "conductors: copper (LD 5, " + note_text(kCopper) +
                             " S/m), as the model's conductor loss assumes"
                       : "conductors: without loss, so with a perfect ground NEC-2's feedpoint "
                         "resistance is the radiation resistance",
              2);
  add_comment(deck, ground_comment(m, d), 2);
  add_comment(deck,
              std::string("source: 1 V on the base segment (EX 0, tag 1 segment 1); ") +
                  (m.extended_kernel ? "extended thin-wire kernel (EK)" : "thin-wire kernel"),
              2);
  add_comment(deck,
              "segments: the coil is one segment and the conductors' segments are near its "
              "length, each " +
                  note_text(kMinSegment) + " to " + note_text(kMaxSegment) +
                  " wavelength and at least " + note_text(kThinWireRadii) + " radii long (" +
                  note_text(kExtendedRadii) + " with the extended kernel)",
              2);
  // Without cautions the heading is left out too.
  if (m.cautions.empty()) return;
  add_comment(deck, "Cautions");
  for (const auto& caution : m.cautions) add_comment(deck, caution, 2);
}

// Fields are separated by blanks instead of being set in fixed columns, and a card without fields
// is just its name. The fields must be in the order NEC-2 reads them, because nothing here checks
// them.
std::string card(std::string_view name, const std::vector<std::string>& fields) {
  std::string line(name);
  for (const auto& f : fields) line += " " + f;
  return line + "\n";
}

// Cards take their numbers from here, not from note_text, which serves the comments: a rounded
// height could pull apart wire ends that should meet.
std::string number(double value) {
  return shortest_text(value);
}

std::string integer(int value) {
  return std::to_string(value);
}

// The fields of GW are the tag, the segment count, x, y and z of the first end, the same for the
// second end, and the radius. x and y stay 0 as the antenna is vertical. Lengths are in metres,
// NEC-2's own unit, so no scaling card is needed. The wires run upwards, which makes segment 1 of
// the lower conductor the one at the base.
void add_geometry(std::string& deck, const NecModel& m) {
  for (const NecWire& w : m.wires) {
    deck += card("GW", {integer(w.tag), integer(w.segments), "0", "0", number(w.z_from), "0", "0",
                        number(w.z_to), number(w.radius)});
  }
  deck += card("GE", {"1"});  // wires touching z = 0 connect to the ground
}

// Kernel, ground, loads, source and frequency all have to stand before XQ, which starts the
// calculation with what has been set up to that point.
void add_program(std::string& deck, const NecModel& m, const model::Design& d) {
  if (m.extended_kernel) deck += card("EK", {"0"});
  if (m.ground->conductivity == 0) {
    deck += card("GN", {"1"});
  } else {
    deck += card(
        "GN", {"2", "0", "0", "0", number(m.ground->permittivity), number(m.ground->conductivity)});
  }
  // LD 4 puts its impedance on every segment of the range: the coil's share.
  const NecWire& coil = m.wires[1];
  // With two segments a coil of 4 + j600 ohm puts 2 + j300 on each; in series they add up to the
  // whole coil again. Without the division the load would be counted once per segment.
  const double share = 1.0 / coil.segments;
  deck += card("LD", {"4", integer(kCoilTag), "1", integer(coil.segments),
                      number(m.coil_load.real() * share), number(m.coil_load.imag() * share)});
  // LD 5 is given to the two conductors only, as the coil's loss is already in its lumped load.
  // The two zeros after the tag mean all segments of that wire.
  if (m.copper) {
    for (int tag : {kLowerTag, kUpperTag}) {
      deck += card("LD", {"5", integer(tag), "0", "0", number(kCopper)});
    }
  }
  // The source is 1 V with no imaginary part on the lowest segment of the lower conductor, which
  // is the antenna's base.
  deck += card("EX", {"0", integer(kLowerTag), "1", "0", "1", "0"});
  // A single frequency, in MHz, and the one the coil load was computed for. Sweeping here would be
  // wrong without a new load, because the LD 4 impedance is fixed.
  deck += card("FR", {"0", "1", "0", "0", number(d.F), "0"});
  deck += card("XQ", {});
  deck += card("EN", {});
}

}  // namespace

// `m` must come from nec_model for this same `d`, since the comments and the frequency are taken
// from the design and the wires and load from the model. NEC-2 dictates the order: comment cards
// closed by CE, then the geometry closed by GE, then the program cards up to EN.
std::string nec_deck_text(const NecModel& m, const model::Design& d, std::string_view program) {
  std::string deck;
  add_comment(deck, "Short coil-loaded vertical, base-fed, from " + std::string(program));
  add_design_comments(deck, d);
  add_deck_comments(deck, m, d);
  deck += card("CE", {});
  add_geometry(deck, m);
  add_program(deck, m, d);
  return deck;
}

}  // namespace cli
