// The capacitance of a capacity hat, by a small electrostatic solution: the
// method of moments with piecewise-constant line charges on straight thin
// wires, matched to one potential at the middle of each segment, over a
// perfect ground plane (the image method). A uniform line charge on a
// segment from A to B, s long, gives at a point with distances R1 and R2 to
// its ends the potential
//   phi = lambda / (4 pi eps0) ln((R1 + R2 + s) / (R1 + R2 - s)),
// the distances taken to the wire's surface (the reduced thin-wire kernel),
// so that a segment's potential on its own middle is finite.
//
// The hat's capacitance is what it adds to the antenna below it: the
// capacitance of the hat and the mast together less that of the mast alone,
// the mast a vertical wire below the hat at the hat's potential. In the
// antenna that is the conductor above the coil, whose voltage the coil
// raises to the hat's; the conductor below the coil, near the ground's
// potential, shields the hat little and is left out. The mast's own
// capacitance is in the transmission-line model already; the difference is
// the load the hat puts on the top of the line, its charge less what the
// mast loses by the hat's shielding. Pure, no I/O.
#pragma once

#include <array>
#include <span>

#include "model/antenna_build.h"

namespace model {

// The permittivity of free space times 4 pi, in pF per metre (CODATA 2018).
inline constexpr double kFourPiEpsilon0 = 4 * 3.141592653589793 * 8.8541878128;

// A straight thin wire of the electrostatic solution.
struct StraightWire {
  double x1 = 0, y1 = 0, z1 = 0;  // m, one end
  double x2 = 0, y2 = 0, z2 = 0;  // m, the other
  double radius = 0;              // m
  int segments = 1;               // of equal length
};

// The capacitance (pF) of `wires`, joined and at one potential, above a
// perfect ground plane z = 0 when `ground` (every wire at z >= 0), else
// alone in space. NaN when the solution has no value (a wire of zero length
// or radius, a singular system).
double wires_capacitance(std::span<const StraightWire> wires, bool ground);

struct HatSolution {
  double PF = 0;  // pF: the capacitance the hat adds to the mast below it
  // m: the integral of (i / I)^2 along the spokes and the ring, i the
  // current in the wire and I the hat's whole current (the current from the
  // mast into the hub): times the wire's resistance per metre, the hat's
  // loss resistance for a current I at the hub.
  double loss_length = 0;
};

// The hat `hat` (spokes > 0, length and wire diameter positive) at height
// `height` m above a perfect ground on a vertical mast of diameter
// `mast_dia` mm and `mast_length` m (0 to `height`) below its hub; mast_dia
// or mast_length 0 for a hat with no mast below it. NaN figures when it has
// none (a spoke shorter than two of its wire's diameters, a height not
// positive).
HatSolution hat_solution(const Hat& hat, double height, double mast_dia, double mast_length);

// The same on a mast from the ground up.
inline HatSolution hat_solution(const Hat& hat, double height, double mast_dia) {
  return hat_solution(hat, height, mast_dia, height);
}

// The hat's solutions at one height and mast diameter for masts of every
// length, as a table of kHatMasts lengths: none, then evenly in the
// logarithm from a thousandth of the height to the height.
inline constexpr int kHatMasts = 25;
struct HatTable {
  std::array<double, kHatMasts> length{}, PF{}, loss_length{};
};
HatTable hat_table(const Hat& hat, double height, double mast_dia);

// The hat's solution on a mast of `mast_length` m from the table: a cubic
// through the lengths about it in the logarithm of the length (linear in
// the length below the first length above none), within a few tenths of a
// percent of the solution itself from a thousandth of the height up, as
// near as the solution's own segments let its figures follow the length
// smoothly; the table's last length for a longer mast. NaN for a NaN length
// or table.
HatSolution hat_on_mast(const HatTable& table, double mast_length);

// The segments of one spoke in hat_solution, for a spoke `length` m of wire
// `radius` m: each at least two radii long, at most 12.
int spoke_segments(double length, double radius);

}  // namespace model
