// The segments of a NEC-2 model of the loaded vertical, cut by NEC-2's rules
// for thin wires: every segment at least kMinSegment wavelengths and at least
// kThinWireRadii radii long (kExtendedRadii with the extended kernel), at
// most kMaxSegment wavelengths, and neighbours within a length ratio of
// about kGrowth (never more than 5).
//
// The coil is a lumped load on the loaded span: the coil's own length, or,
// when the coil is shorter than the shortest segment allowed, that shortest
// segment centred on the coil. A conductor left shorter than one segment
// between the span and the base or the top becomes part of the span, so the
// source is never on a sliver of wire. The conductors' segments start next to
// the span with the span's segment length and grow away from it by kGrowth
// up to the level's longest: equal lengths where the load's current changes
// fastest, few segments far from it.
//
// Levels refine the cut: each halves every segment, the span's included,
// while the rules allow; when the span cannot be split even once, the
// conductors alone are refined.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/built_design.h"
#include "model/design.h"

namespace nec {

inline constexpr double kMaxSegment = 0.05;   // wavelengths; NEC-2's limit is 0.1
inline constexpr double kMinSegment = 0.001;  // wavelengths
inline constexpr double kThinWireRadii = 8;   // segment length / radius, thin-wire kernel
inline constexpr double kExtendedRadii = 2;   // the same with the extended kernel
inline constexpr double kGrowth = 1.5;        // length ratio of neighbouring conductor segments
inline constexpr int kMaxLevel = 3;           // the finest level a study goes to
// Relative slack on lengths: the rules are rough bounds, and rounding passes them.
inline constexpr double kGrain = 1e-9;

// The radius of the loaded span: how the coil is represented as a wire.
enum class CoilRadius {
  kTapered,  // graded from the lower conductor's radius to the upper's
  kLower,    // the lower conductor's
  kUpper,    // the upper conductor's
  kCoil,     // the coil's own, half its diameter
};

struct CoilRadiusChoice {
  CoilRadius radius;
  std::string_view key;          // for JSON and CSV
  std::string_view description;  // for the table and the deck
};

// clang-format off
inline constexpr std::array<CoilRadiusChoice, 4> kCoilRadii = {{
  {CoilRadius::kTapered, "tapered", "radius graded from the lower conductor's to the upper's"},
  {CoilRadius::kLower, "lower", "the lower conductor's radius"},
  {CoilRadius::kUpper, "upper", "the upper conductor's radius"},
  {CoilRadius::kCoil, "coil", "the coil's own radius"},
}};
// clang-format on

const CoilRadiusChoice& coil_radius_choice(CoilRadius radius);

enum class Part { kLower, kLoad, kUpper, kSpoke, kRing, kRadial, kStake };

// "lower conductor", "coil", "upper conductor", "hat spoke", "hat ring",
// "radial", "ground wire".
std::string_view part_name(Part part);

// The diameter of the radials' wire, mm.
inline constexpr double kRadialWireDia = 2;

// Radials under the antenna for a deck over a real ground: `count` straight
// wires of `length` m, evenly around the axis, `height` m above the
// ground, where their hub is the antenna's base; a short vertical wire of
// the lower conductor's radius (the "ground wire") joins the hub to the
// ground below it. NEC-2 models no buried wire and no wire lying on the
// ground, so radials on the ground are modelled a little above it. None
// when count is 0.
struct Radials {
  int count = 0;
  double length = 0;  // m
  double height = 0;  // m
  bool present() const { return count > 0; }
};

struct Segment {
  Part part;
  double z_from, z_to;  // m above the base
  double radius;        // m
  int section = 0;      // of its conductor: 0 from the base (lower) or the coil (upper)
};

// A straight run of equal segments of the hat, at the top: one spoke from
// the axis out, or one chord of the ring between two spokes' tips.
struct HatRun {
  Part part;              // kSpoke or kRing
  double x1, y1, x2, y2;  // m; z is the antenna's height
  double radius;          // m
  int segments;
};

// A straight run of segments of one radial, from the hub (on the axis at
// the base) out: its segments' lengths, nearest the hub first.
struct RadialRun {
  double x, y;                  // m, the radial's far end; the near end is the axis
  double radius;                // m
  std::vector<double> lengths;  // m
};

struct Mesh {
  // From the ground wire's bottom (below the base, with radials) or the
  // base up.
  std::vector<Segment> segments;
  std::vector<HatRun> hat;          // the hat's spokes, then its ring's chords
  std::vector<RadialRun> radials;   // at the base, z = 0
  int load_segments = 0;            // segments of the loaded span
  bool load_split = false;          // the level halved the span's segments too
  std::vector<std::string> broken;  // rules the mesh cannot keep, one line each
  // Sections shorter than a segment of their radius, joined to a
  // neighbour's segments: "upper conductor section 3 (2 mm)".
  std::vector<std::string> joined;
};

// The mesh of calculated design `d` (L1 and L2 positive) at `level` (0 the
// coarsest), with the span's radius `radius`. `extended` allows segments down
// to kExtendedRadii radii (the deck then needs the extended kernel). An empty
// mesh when `level` is finer than the rules allow; level 0 always has
// segments, naming in `broken` any rule it cannot keep.
//
// A conductor of sections is cut section by section, each segment of one
// section's radius: the grading from the span goes on across a section's
// end, starting the next section with the segment it has reached (or the
// shortest its radius allows). A hat's spokes are cut into equal segments
// of the conductors' longest, as fine as their wire allows, and its ring
// into chords of about a spoke segment each; each level halves them too
// while the rules allow.
//
// With radials, the base is the hub: the mesh's heights are the antenna's
// own (the ground wire below z = 0, from -radials.height), and the deck
// raises the whole by radials.height. The segments at the hub, of the
// lower conductor, of each radial and of the ground wire, are all
// hub_segment() long (the ground wire in as many as its height needs), the
// lower conductor graded both ways from the span and from the hub, the
// radials growing by kGrowth away from it.
Mesh nec_mesh(const model::BuiltDesign& d, CoilRadius radius, int level, bool extended,
              const Radials& radials = {});

// The shortest segment NEC-2's rules allow at the radials' hub of design
// `d` (of the lower conductor's radius at the base and the radials'):
// kMinSegment wavelength, and the radii of the kernel (extended or not).
// The ground wire is at least this long, so radials are at least this high.
double least_hub_segment(const model::BuiltDesign& d, bool extended);

// Whether the meshes of `d` with span radius `radius` use the extended
// kernel: when the thin-wire rule cannot be kept at level 0, or lets the span
// be split less often than the extended kernel's rule does.
bool needs_extended_kernel(const model::BuiltDesign& d, CoilRadius radius);

// `metres` in millimetres as messages and deck comments quote lengths:
// note_text's number, then " mm".
std::string mm_text(double metres);

// Appends `line` to `lines` unless it is there already: the lists of broken
// rules and of the engine's warnings name each once, in the order found.
void add_once(std::vector<std::string>& lines, const std::string& line);

// Lengths (m) of the segments of a conductor of `length` m, nearest the load
// first: the first exactly `first` m long, each next kGrowth times longer up
// to `longest`, all but the first scaled alike to fill the length. One
// segment of `length` when no second fits.
std::vector<double> graded_lengths(double length, double first, double longest);

}  // namespace nec
