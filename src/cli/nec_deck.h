// A NEC-2 card deck of a designed antenna, for a second opinion from a
// method-of-moments engine (nec2c, 4nec2, xnec2c). The antenna stands on the
// ground plane z = 0 along the z axis as three wires: the lower conductor
// (tag 1, radius DIA1 / 2) from the base to the coil's bottom, the coil
// (tag 2, one wire of length CL with the lower conductor's radius) loaded
// with the coil's impedance, and the upper conductor (tag 3, radius
// DIA2 / 2) to the top. The source is a voltage on the base segment.
//
// Segments follow NEC-2's rules for thin wires. The coil is one segment
// (more only when it is longer than kMaxSegment wavelengths); the
// conductors are cut into segments as near the coil segment's length as the
// rules allow, so that neighbouring segments match: each segment at most
// kMaxSegment and at least kMinSegment wavelengths long, and at least
// kThinWireRadii radii long. When the coil segment itself is shorter than
// that, the deck uses the extended thin-wire kernel (EK), for which
// kExtendedRadii radii suffice. A rule that a wire cannot keep (a conductor
// shorter than the shortest segment) is named in a caution.
#pragma once

#include <array>
#include <complex>
#include <string>
#include <string_view>
#include <vector>

#include "model/design.h"

namespace cli {

inline constexpr double kMaxSegment = 0.05;   // wavelengths; NEC-2's limit is 0.1
inline constexpr double kMinSegment = 0.001;  // wavelengths
inline constexpr double kThinWireRadii = 8;   // segment length / radius, thin-wire kernel
inline constexpr double kExtendedRadii = 2;   // the same with the extended kernel
inline constexpr double kCopper = 5.8e7;      // S/m, the conductors' loss in the model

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

// The ground named `name`; nullptr when none.
const GroundModel* find_ground_model(std::string_view name);

// "perfect, sea, good, average, poor, very-poor".
std::string ground_model_names();

struct NecOptions {
  const GroundModel* ground = &kGroundModels.front();
  // The coil without its loss resistance and the conductors without theirs:
  // NEC-2's feedpoint resistance is then the radiation resistance alone
  // (over a perfect ground).
  bool lossless = false;
};

struct NecWire {
  int tag;
  std::string_view part;  // "lower conductor", "coil", "upper conductor"
  double z_from, z_to;    // m above the base
  double radius;          // m
  int segments;
};

struct NecModel {
  std::array<NecWire, 3> wires;    // lower conductor, coil, upper conductor
  std::complex<double> coil_load;  // ohm, the whole coil at F
  bool extended_kernel = false;    // EK card
  bool copper = true;              // LD 5 on the conductors
  const GroundModel* ground = nullptr;
  std::vector<std::string> cautions;  // rules the deck cannot keep, one line each
};

// Tag numbers of the three wires.
inline constexpr int kLowerTag = 1, kCoilTag = 2, kUpperTag = 3;

// The wires, load and cautions of calculated design `d`. Throws UsageError
// when the design has no geometry or coil impedance NEC-2 could take (a coil
// as long as the antenna or longer; a coil impedance the model cannot
// evaluate).
NecModel nec_model(const model::Design& d, const NecOptions& options);

// Segment count of a conductor of `length` m and `radius` m whose segments
// should be near `target` m long, by the rules above, at wavelength `lambda`
// m and with `radii` the least segment length in radii. At least 1.
int conductor_segments(double length, double radius, double target, double lambda, double radii);

// The deck: comment cards with the inputs, the model's results, what the deck
// holds and what NEC-2 users must know; then GW, GE, EK, GN, LD, EX, FR, XQ
// and EN cards. Lines of at most 80 characters.
std::string nec_deck_text(const NecModel& m, const model::Design& d, std::string_view program);

}  // namespace cli
