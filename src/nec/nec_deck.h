// A NEC-2 card deck of a designed antenna, for a second opinion from a
// method-of-moments engine (nec2c, 4nec2, xnec2c). The antenna stands on the
// ground plane z = 0 along the z axis: the lower conductor (tag 1, radius
// DIA1 / 2), the coil as a lumped load on the loaded span (tag 2), and the
// upper conductor (tag 3, radius DIA2 / 2), cut into segments by NEC-2's
// rules as nec_mesh.h describes. A conductor of sections keeps tag 1 (or 3)
// for its section at the base (or the coil) and gives each further section a
// tag of its own radius, the lower ones first; a hat's spokes, from the top
// of the upper conductor out, take the next tag and its ring the one after;
// radials the next and their ground wire the last.
// Every conductor carries its metal's conductivity (LD 5). The source is a voltage on the base
// segment. A deck may hold several cases (coil loads, frequencies, with and
// without loss), each executed by its own XQ card.
#pragma once

#include <array>
#include <complex>
#include <string>
#include <string_view>
#include <vector>

#include "model/built_design.h"
#include "model/design.h"
#include "nec/nec_mesh.h"

namespace nec {

inline constexpr double kCopper = 5.8e7;  // S/m, the conductors' loss in the model

// A ground for the deck: perfect (GN 1), or a real one (GN 2, the
// Sommerfeld-Norton solution) of relative permittivity and conductivity.
struct GroundModel {
  std::string_view name;         // as --ground-model takes it
  std::string_view description;  // for --help and the deck's comments
  double permittivity;           // relative; 0 for the perfect ground
  double conductivity;           // S/m; 0 for the perfect ground
};

// clang-format off
inline constexpr std::array<GroundModel, 6> kGroundModels = {{
  {"perfect", "perfect ground", 0, 0},
  {"sea", "sea water", 81, 5},
  {"good", "very good soil: pastoral, low hills, rich soil", 20, 0.0303},
  {"average", "average soil: pastoral, medium hills, forest", 13, 0.005},
  {"poor", "poor soil: rocky, mountainous", 13, 0.002},
  {"very-poor", "very poor soil: city, industrial", 3, 0.001},
}};
// clang-format on

// The name of a ground model, as display::find_named takes it.
constexpr std::string_view ground_model_name(const GroundModel& g) {
  return g.name;
}

// "perfect, sea, good, average, poor, very-poor".
std::string ground_model_names();

struct NecOptions {
  const GroundModel* ground = &kGroundModels.front();
  // The coil without its loss resistance and the conductors without theirs:
  // NEC-2's feedpoint resistance is then the radiation resistance alone
  // (over a perfect ground).
  bool lossless = false;
  CoilRadius coil_radius = CoilRadius::kTapered;
  // The mesh's level; kDeckLevel for the deck's own: level 1 where the rules
  // allow it, else 0.
  int level = kDeckLevel;
  static constexpr int kDeckLevel = -1;
  // Radials under the antenna, for a real ground; the antenna then stands
  // radials.height above the ground on their hub.
  Radials radials;
};

// Tag numbers of the three parts.
inline constexpr int kLowerTag = 1, kCoilTag = 2, kUpperTag = 3;

// A run of equal segments of one part: along the axis, or for the hat a
// horizontal run at the top from (x_from, y_from) to (x_to, y_to).
struct NecWire {
  int tag;
  Part part;
  double z_from, z_to;  // m above the base
  double radius;        // m
  int segments;
  int section = 0;                // of its conductor, as Segment::section
  double x_from = 0, y_from = 0;  // m, 0 on the axis
  double x_to = 0, y_to = 0;      // m
  bool horizontal() const {
    return part == Part::kSpoke || part == Part::kRing || part == Part::kRadial;
  }
};

struct NecModel {
  std::vector<NecWire> wires;      // from the base up
  int load_segments = 0;           // segments of tag kCoilTag
  int source_tag = kLowerTag;      // the tag whose first segment is the base
  Radials radials;                 // under the antenna; none over a perfect ground
  std::complex<double> coil_load;  // ohm, the whole coil at F
  bool extended_kernel = false;    // EK card
  bool copper = true;              // LD 5 on the conductors (whatever their metal)
  double conductivity = kCopper;   // S/m, of the conductors' metal
  const GroundModel* ground = nullptr;
  CoilRadius coil_radius = CoilRadius::kTapered;
  int level = 0;
  bool load_split = false;            // the level halved the loaded span's segments
  std::vector<std::string> broken;    // rules the mesh cannot keep, as Mesh::broken
  std::vector<std::string> cautions;  // `broken`, then NEC-2's known weakness for the design
};

// The wires, load and cautions of calculated design `d`; with
// options.radials every height is raised by their height, the ground wire
// from z = 0 to the hub. Throws base::Refusal
// when the design has no geometry or coil impedance NEC-2 could take (a coil
// as long as the antenna or longer; a coil impedance the model cannot
// evaluate). An empty `wires` when `options.level` is finer than the rules
// allow.
NecModel nec_model(const model::BuiltDesign& d, const NecOptions& options);

// The lowest and highest radials a deck of `d` with `options` takes: the
// height at least least_hub_segment() with the deck's kernel; the count from
// 1 to kMostRadials; the length from that segment to kLongestRadial
// wavelengths.
inline constexpr int kMostRadials = 128;
inline constexpr double kLongestRadial = 1;  // wavelengths
double least_radial_height(const model::BuiltDesign& d, const NecOptions& options);

// The caution on NEC-2's accuracy for the kind of design `d` is (stepped or
// uniform conductors), with the uncertainty measured for such designs.
std::string accuracy_caution(const model::BuiltDesign& d);

// The caution on the model against NEC-2 with a hat, as measured.
std::string hat_caution();

// Whether the conductors of `d` change diameter anywhere from the base to
// the top.
bool stepped(const model::BuiltDesign& d);

// One case of a deck: the coil's load, the frequency, and whether the coil
// and the conductors lose power.
struct NecCase {
  std::complex<double> coil_load;  // ohm, the whole coil
  double freq;                     // MHz
  bool lossless = false;
};

// The geometry and program cards of `m` with one XQ per case, after the
// comment cards `comments` (each a line "CM ...") and CE. Lines of at most 80
// characters.
std::string nec_cases_deck(const NecModel& m, const std::vector<NecCase>& cases,
                           const std::string& comments = "");

// The deck: comment cards with the inputs, the model's results, what the deck
// holds and what NEC-2 users must know; then GW, GE, EK, GN, LD, EX, FR, XQ
// and EN cards for the coil's own load at F.
std::string nec_deck_text(const NecModel& m, const model::BuiltDesign& d, std::string_view program);

}  // namespace nec
