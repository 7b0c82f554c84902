// The copper a coil can be wound from, as a builder buys it: American Wire
// Gauge sizes, metric round wire of the standard series of nominal
// diameters, and copper tube for coils whose conductor is thicker than the
// thickest wire anyone winds (8.25 mm, the model's gauge 0). Each series is
// a static table, thinnest first; a lookup finds the size nearest a wanted
// diameter and the one on the other side of it.
#pragma once

#include <span>
#include <string_view>

namespace workshop {

// The system a builder buys by: AWG wire with inch tube, or metric wire
// with metric tube.
enum class WireSystem { kAwg, kMetric };

struct WireSystemRow {
  std::string_view name;  // as --wire takes it
  WireSystem system;
};

inline constexpr WireSystemRow kWireSystems[] = {
    {"awg", WireSystem::kAwg},
    {"metric", WireSystem::kMetric},
};

// The name of a row, as display::find_named takes it.
constexpr std::string_view wire_system_row_name(const WireSystemRow& row) {
  return row.name;
}

// "awg" or "metric".
std::string_view wire_system_name(WireSystem system);

// One standard size of round copper wire or tube.
struct WireSize {
  std::string_view name;  // as sold: "13 AWG", "1.80 mm", "3/8 in tube", "10 mm tube"
  double diameter;        // mm: nominal diameter of the bare copper, outer one for a tube
};

// Above this diameter (mm) a coil is wound from tube: the model's gauge,
// 20 log10(8.25 mm / d), is below 0 there.
inline constexpr double kTubingAbove = 8.25;

// The round wire sizes of `system`, thinnest first: AWG 40 to 0000, or the
// metric series 0.100 to 8.00 mm.
std::span<const WireSize> wire_sizes(WireSystem system);

// The copper tube sizes of `system`, thinnest first: ACR tube 1/8 to
// 2 1/8 in, or metric tube 6 to 54 mm outer diameter.
std::span<const WireSize> tube_sizes(WireSystem system);

// The standard sizes about a wanted diameter.
struct NearestSizes {
  const WireSize* nearest = nullptr;  // the size nearest by ratio
  // The size on the other side of the wanted diameter from `nearest`: the
  // second choice. When the wanted diameter is a size itself, the next
  // thicker one; beyond an end of the table, the neighbour of that end.
  // Null for a table of one size.
  const WireSize* next = nullptr;
  bool beyond = false;  // the wanted diameter lies outside the table
};

// The sizes of `table` (thinnest first, not empty) about `diameter` (mm,
// positive and finite). Nearest means the smallest ratio between the two
// diameters, so the boundary between two sizes is their geometric mean and
// its exact value goes to the thinner one. Null pointers for a diameter
// that is not positive or not finite.
NearestSizes nearest_sizes(std::span<const WireSize> table, double diameter);

// How a builder asks for `size` beside its diameter: its name ("13 AWG",
// "5/8 in tube"), or "metric wire" for a wire named by its diameter alone.
std::string_view size_label(const WireSize& size);

// The decimals that show `diameter` (mm) to 4 significant figures, as the
// tables give them: 3 for 1.828, 5 for 0.07987; 2 when it is not positive
// and finite.
int diameter_decimals(double diameter);

}  // namespace workshop
