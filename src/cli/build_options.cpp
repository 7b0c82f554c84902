// Each option is parsed on its own, then the options that only make sense
// together (the hat's) are checked against each other.
#include "cli/build_options.h"

#include <algorithm>
#include <cctype>

#include "base/number_text.h"
#include "base/refusal.h"
#include "cli/quantity.h"
#include "cli/section_list.h"
#include "display/build_table.h"
#include "display/named_rows.h"
#include "workshop/wire_table.h"

namespace cli {
namespace {

std::string option(std::string_view name) {
  return "--" + std::string(name);
}

int parse_spokes(const std::string& text) {
  // The three-digit limit keeps std::stoi from overflowing, and the digit test keeps it from
  // throwing. Text that fails either test becomes 0, which is below the minimum, so the one range
  // check refuses it along with real numbers out of range: "8" gives 8 and "064" gives 64, while
  // "+8", "8.0" and "1000" all give 0.
  const bool digits =
      !text.empty() && text.size() <= 3 &&
      std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
  const int n = digits ? std::stoi(text) : 0;
  if (n < display::kMinHatSpokes || n > display::kMaxHatSpokes) {
    throw base::Refusal("--hat-spokes", text,
                        "is not a whole number of spokes from " +
                            std::to_string(display::kMinHatSpokes) + " to " +
                            std::to_string(display::kMaxHatSpokes));
  }
  return n;
}

bool parse_flag(const std::string& text, std::string_view name) {
  if (text == "true") return true;
  if (text == "false") return false;
  throw base::Refusal(option(name), text, "is not true or false");
}

model::Metal parse_metal(const std::string& given, std::string_view name, bool winding) {
  // Only the lookups use the table's spelling; the refusals quote `given`, the text as typed.
  const std::string text = given == "aluminum" ? "aluminium" : given;
  // Tested before the table, so that a magnetic metal is refused with its reason and not merely as
  // an unknown name.
  if (std::find(display::kMagneticMetals.begin(), display::kMagneticMetals.end(), text) !=
      display::kMagneticMetals.end()) {
    throw base::Refusal(option(name), given,
                        "is magnetic: its loss depends on its permeability, which the model does "
                        "not know (stainless is the non-magnetic type 304)");
  }
  // Gathers the names allowed for this use while searching. The list is complete only when nothing
  // matched, which is the one case that prints it.
  std::string names;
  for (const display::MetalName& m : display::kMetalNames) {
    if (!(winding ? m.winding : m.conductor)) continue;
    if (m.name == text) return m.metal;
    names += (names.empty() ? "" : ", ") + std::string(m.name);
  }
  throw base::Refusal(option(name), given,
                      std::string("is not a metal ") +
                          (winding ? "of coil wire" : "of conductors") + " the model knows (use " +
                          names + ")");
}

[[noreturn]] void needs_hat(std::string_view name) {
  throw base::Refusal(option(name) + " needs a hat: give --hat-spokes and --hat-length");
}

model::Hat parse_hat(const BuildTexts& t) {
  model::Hat hat;
  if (!t.hat_spokes && !t.hat_length) {
    if (t.hat_wire_dia) needs_hat("hat-wire-dia");
    // Without a hat, a ring of "false" asks for nothing and passes; "true" is refused here, and
    // any other text by parse_flag.
    if (t.hat_ring && parse_flag(*t.hat_ring, "hat-ring")) needs_hat("hat-ring");
    return hat;
  }
  // At least one of the pair is given from here on, so each refusal names the option present and
  // the one it lacks.
  if (!t.hat_spokes) throw base::Refusal("--hat-length needs --hat-spokes");
  if (!t.hat_length) throw base::Refusal("--hat-spokes needs --hat-length");
  hat.spokes = parse_spokes(*t.hat_spokes);
  hat.length = parse_quantity(*t.hat_length, display::Dimension::kMetres, "--hat-length");
  hat.wire_dia = display::kDefaultHatWireDia;
  if (t.hat_wire_dia) {
    hat.wire_dia =
        parse_quantity(*t.hat_wire_dia, display::Dimension::kMillimetres, "--hat-wire-dia");
    // Written as a negated >= so that a NaN is refused too; a plain < would let it through.
    if (!(hat.wire_dia >= display::kMinHatWireDia)) {
      throw base::Refusal("--hat-wire-dia", *t.hat_wire_dia,
                          "is thinner than " + base::note_text(display::kMinHatWireDia) + " mm");
    }
  }
  // The wire's diameter is in mm and the spoke's length in metres, hence the division by 1000. The
  // refusal turns the limit back into mm: for a 2 mm wire it is kHatLengthInWires times 0.002 m,
  // shown as kHatLengthInWires times 2 mm.
  const double shortest = display::kHatLengthInWires * hat.wire_dia / 1000;
  if (!(hat.length >= shortest)) {
    throw base::Refusal("--hat-length", *t.hat_length,
                        "is shorter than " + base::note_text(display::kHatLengthInWires) +
                            " diameters of the hat's wire: at least " +
                            base::note_text(shortest * 1000) + " mm");
  }
  hat.ring = t.hat_ring && parse_flag(*t.hat_ring, "hat-ring");
  return hat;
}

model::SectionList sections_of(const std::optional<std::string>& text, std::string_view what) {
  // A single diameter is not a list, so like an absent option it leaves the sections empty; it is
  // not checked here.
  if (!text || !is_section_list(*text)) return {};
  return parse_sections(*text, what);
}

}  // namespace

const BuildOption* find_build_option(std::string_view name) {
  return display::find_named(kBuildOptions, name, [](const BuildOption& o) { return o.name; });
}

BuildTexts merged(const BuildTexts& file, const BuildTexts& line) {
  BuildTexts out = file;
  // Walks the option table and not the fields by name, so a field of BuildTexts without a row in
  // kBuildOptions would never be taken from the command line. An option the line leaves out keeps
  // the file's text.
  for (const BuildOption& o : kBuildOptions) {
    if (line.*o.text) out.*o.text = line.*o.text;
  }
  return out;
}

model::AntennaBuild parse_build(const BuildTexts& texts, const std::optional<std::string>& lower,
                                const std::optional<std::string>& upper, double shortest_coil) {
  model::AntennaBuild b;
  b.lower = sections_of(lower, "--lower-dia");
  b.upper = sections_of(upper, "--upper-dia");
  b.hat = parse_hat(texts);
  if (texts.conductor) b.conductor = parse_metal(*texts.conductor, "conductor", false);
  if (texts.coil_wire) b.winding = parse_metal(*texts.coil_wire, "coil-wire", true);
  // The shortest coil is stored only together with a wire; without --wire-dia, b.wire keeps its
  // default.
  if (texts.wire_dia) b.wire = {parse_wire_dia(*texts.wire_dia), shortest_coil};
  return b;
}

double parse_wire_dia(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Needs more than three characters, so a bare "awg" goes on to be read as a quantity. "14 AWG"
  // becomes "14 awg", is cut to "14 " and then "14", and is looked up as "14 AWG", the form in
  // which the table spells its names.
  if (lower.size() > 3 && lower.compare(lower.size() - 3, 3, "awg") == 0) {
    std::string gauge = lower.substr(0, lower.size() - 3);
    while (!gauge.empty() && gauge.back() == ' ') gauge.pop_back();
    for (const workshop::WireSize& w : workshop::wire_sizes(workshop::WireSystem::kAwg)) {
      if (w.name == gauge + " AWG") return w.diameter;
    }
    throw base::Refusal("--wire-dia", text, "is not a gauge from 40 AWG to 0000 AWG");
  }
  const double dia = parse_quantity(text, display::Dimension::kMillimetres, "--wire-dia");
  // Zero, negative and NaN diameters all fail this test.
  if (!(dia > 0)) throw base::Refusal("--wire-dia", text, "is not a positive diameter");
  return dia;
}

std::vector<std::string> metal_names(bool winding) {
  std::vector<std::string> names;
  for (const display::MetalName& m : display::kMetalNames) {
    // The same choice of column as in parse_metal, so the names offered for completion are the
    // ones it accepts.
    if (winding ? m.winding : m.conductor) names.emplace_back(m.name);
  }
  return names;
}

}  // namespace cli
