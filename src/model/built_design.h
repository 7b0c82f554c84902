// The design of an antenna as it is built (model/antenna_build.h): the
// eight inputs' design carried to conductors of several sections, a
// capacity hat at the top and other metals. The calculation runs the
// eight-input calculate unchanged and then replaces the steps the build
// changes; with a plain build every figure is calculate's, bit for bit.
//
// The conductors. Each section is a uniform line whose characteristic
// impedance is the model's section_impedance of the whole conductor's
// length (L1 below the coil, L2 above it) at the section's own diameter, so
// that sections of one diameter are the uniform conductor. The sections
// chain: the coil's required reactance is the reactance that cancels the
// lower chain's (shorted at the base) and the upper chain's (open at the
// top, or loaded by the hat) together, in closed form (model/stepped_line.h).
//
// The hat. A capacitance PF from its electrostatic solution
// (model/hat_capacitance.h) on the upper conductor as its mast, a reactance
// -10^6 / (OMEGA PF) on the top of the upper chain. Its charge flows in at
// the hub, so the current at the top of the upper conductor is the hat's,
// not zero. The solutions for every length of the upper conductor are kept
// for the design's height and top section, so that a coil moved or
// lengthened costs no new solution.
//
// The current. Below the coil it is the lower chain's standing wave with
// no voltage at the base (a resonant antenna fed by a small resistance),
// the feedpoint current 1; above, the upper chain's, set up at the top by
// the hat's current (V / X at the hat's voltage V, zero without a hat) and
// scaled to meet the current below at the coil's midpoint. The model
// counts the coil's own length half to each side, so the chains are taken
// on through the coil's lower and upper halves to HC.
//
// The radiation resistance. The model's is c (U sin B1 + tan(B2 / 2) cos
// B1)^2, B1 = beta HC and B2 = beta (HA - HC): c times the square of the
// effective height, in radians, of a current cos(beta z) below HC and of
// cos B1 sin(beta (HA - z)) / sin B2 above it, the lower part weighted by
// U (the coil's self-resonance). Its upper term is the integral
//   tan(B2 / 2) = (1 - cos B2) / sin B2
// of that sine over beta (HA - HC), divided by its value at HC. The hat's
// current J at the top, in the upper chain, starts the wave there at
// sin(delta) instead of zero, tan delta = J Z / V = OMEGA PF Z / 10^6 for a
// top section of impedance Z, so the current above HC is
// sin(beta (HA - z) + delta) / sin(B2 + delta) and its integral
//   (cos delta - cos(B2 + delta)) / sin(B2 + delta),
// which is tan(B2 / 2) again when delta = 0: a vanishing hat gives the
// model's formula exactly. With several sections the same integrals are
// taken piece by piece along the chains (current_integral), the lower one
// giving sin B1 for a uniform conductor: the effective height is
//   U I_lower + I_coil T_upper,
// I_lower the lower chain's integral to HC, I_coil its current at HC and
// T_upper the upper chain's integral over its current at HC. c and U are
// the model's own, read back from radiation_resistance.
//
// The conductor loss. The model's loss of a uniform conductor of the whole
// length, in the build's metal, spread over the sections by their length,
// their diameter and the mean square of the chain's current along each,
// relative to the uniform conductor's without a hat (cos^2 below, the
// sine's square above): sections of one diameter with no hat give the
// model's loss, and a hat, which raises the current near the top, raises
// the upper conductor's. The hat's own wire adds its loss for the current
// the electrostatic solution puts in its spokes and ring.
//
// The metals. The skin-effect surface resistance goes with sqrt(f rho), so
// a metal's loss at F is copper's at F rho / rho_copper: the conductors'
// and the winding's losses are the model's own at that frequency.
#pragma once

#include <array>

#include "model/antenna_build.h"
#include "model/design.h"
#include "model/hat_capacitance.h"
#include "model/inputs.h"
#include "model/stepped_line.h"

namespace model {

// Why a built design has no figures from its coil on.
enum class BuildFault {
  kNone,
  kLowerDoesNotFit,  // the lower sections given are not shorter than L1
  kUpperDoesNotFit,  // the upper sections given are not shorter than L2
  kHatUndefined,     // the hat has no electrostatic solution
  kNeedsNoCoil,      // with the hat the required reactance is not positive
  kNoCoilForWire,    // no coil length gives the model the wire given
};

// What the calculation of a built design derives beyond the Design's
// members.
struct BuiltFigures {
  // The sections laid out for L1 and L2: lengths (m) and characteristic
  // impedances (ohm), from the base up and from the coil up. A uniform
  // conductor is one section, of L1 or L2 and ZO1 or ZO2.
  int lower_count = 1, upper_count = 1;
  std::array<double, kMaxSections> lower_len{}, upper_len{};
  std::array<double, kMaxSections> lower_Z{}, upper_Z{};
  // The hat's solution on the upper conductor, L2 long; the table of its
  // solutions on masts of every length, and the hat, height (m) and mast
  // diameter (mm) the table holds for; no hat: zeros, and a NaN height.
  HatSolution hat{};
  HatTable hat_table{};
  Hat hat_for{};
  double hat_height = kUndefined, hat_mast = kUndefined;
  double XHAT = 0;  // ohm at F: 10^6 / (OMEGA PF), the hat's capacitive reactance; 0 without
  double TIP = 0;   // the current into the hat over the feedpoint current
  double RHAT = 0;  // ohm: the hat wire's loss referred to the feedpoint, part of RW
  double REQ = 0;   // ohm: the reactance the coil presents, self-capacitance included
  // With a wire given: the model's wires of the shortest and the longest
  // coil searched (mm), which bound the wires a coil can have.
  double shortest_wire = kUndefined, longest_wire = kUndefined;
  BuildFault fault = BuildFault::kNone;
};

// A Design with its build. Every figure of the Design keeps its meaning;
// with sections, DIA1 and DIA2 are the diameters next to the coil, L1 and
// L2 the whole conductors, ZO1, ZO2, A1 and A2 their sections next to the
// coil at the whole length, and RW includes the hat's loss.
struct BuiltDesign : Design {
  AntennaBuild build;
  BuiltFigures built;

  BuiltDesign() = default;
  // The design of the eight inputs alone: a plain build.
  BuiltDesign(const Design& d) : Design(d) {}  // NOLINT: implicit by design
  BuiltDesign(const Design& d, const AntennaBuild& b) : Design(d), build(b) {}
};

// `in` with build `b`, not yet calculated: DIA1 and DIA2 are set to the
// sections next to the coil when the conductor has sections.
BuiltDesign built_design_with(const Inputs& in, const AntennaBuild& b);

// Sets DIA1 and DIA2 of `d` from its sections next to the coil, when the
// conductors have sections.
void take_section_diameters(BuiltDesign& d);

// calculate for a plain build; otherwise calculate_extended. With a wire
// given, the coil length CL is first found for it (coil_length_for_wire,
// from the wire's shortest coil to the antenna's height); when there is
// none CL and all that follows are NaN with the fault set. Returns whether
// the height was lowered, as calculate does.
bool calculate_built(BuiltDesign& d);

// calculate, then every step of the build on top of it, for any build.
// For a plain build every member is calculate's bit for bit. A quantity the
// model cannot evaluate is NaN as in calculate; besides, the figures from
// the coil on are NaN with the fault set when the sections given do not fit
// the conductor, when the hat has no solution, or when with a hat the
// required reactance is not positive (the antenna needs no coil).
bool calculate_extended(BuiltDesign& d);

// design_from_reactance for a built design: the coil that presents `A`
// (ohm) with the winding's metal, and every figure after it.
void built_design_from_reactance(BuiltDesign& d, double A);

// The steps after the coil at the frequency of `e` (OMEGA, LAMBDA, A1, A2
// and the coil's figures set): the feedpoint impedance, the conductor loss,
// the radiation resistance and rate_design, as the build needs them.
void evaluate_built_antenna(BuiltDesign& e);

// The line pieces of the lower (upper false) or the upper conductor of `d`
// at its wavelength, from the base or the coil up; returns their count
// (1 for a uniform conductor: ZO1 and A1, or ZO2 and A2).
std::size_t conductor_pieces(const BuiltDesign& d, bool upper,
                             std::array<LinePiece, kMaxSections>& out);

// Lays out the sections of `d` for its L1 and L2 (lengths and impedances)
// and sets the fault when the sections given do not fit.
void lay_out_sections(BuiltDesign& d);

// The length of the top section (m): L2 for a uniform upper conductor, the
// last upper section's otherwise.
double top_section_length(const BuiltDesign& d);

// The coil heights K (percent) within which the sections given fit, as
// calculate places the coil of length CL on height HA: the lower ones
// above `lowest`, the upper ones below `highest` (0 and 100 for uniform
// conductors). NaN when the coil leaves no conductor.
struct CoilHeightFit {
  double lowest = 0, highest = 100;
};
CoilHeightFit sections_fit(const BuiltDesign& d);

// The coil length (mm) between `shortest` and `longest` (0 < shortest <
// longest) with which the calculated wire WIREDIA of `held` (its build's
// own wire not used) is `wire_dia` mm: the shortest such coil, found to the
// last bits. Its CL is NaN when no coil in the range has that wire; the
// wires of the ends of the range say why.
struct CoilLengthFit {
  double CL = kUndefined;             // mm
  double shortest_wire = kUndefined;  // mm: WIREDIA with the shortest coil
  double longest_wire = kUndefined;   // mm: with the longest
};
CoilLengthFit coil_length_for_wire(const BuiltDesign& held, double wire_dia, double shortest,
                                   double longest);

}  // namespace model
