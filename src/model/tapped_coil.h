// A loading coil wound for the lowest of several bands and tapped for the
// others: a jumper from the coil's bottom end (the feedpoint's side) to a
// point `shorted` turns up the winding shorts those turns, and the rest,
// the active turns, load the antenna. The shorted turns stay in circuit as
// a closed winding on the same former: the active turns' field drives a
// current round them that lowers the inductance and adds their wire's loss,
// Z = Z_active + (w M)^2 / Z_shorted. The inductances are Wheeler's, as the
// design's winding step has them (N^2 CD^2 / (1013 length + 457 CD) uH,
// lengths in mm, times the design's own Q correction), each section a
// uniform share of the coil's length; the mutual inductance of the two
// sections is half of what the whole has beyond their own,
// M = (L_whole - L_active - L_shorted) / 2. Each section's wire loss is its
// share of the coil's, growing with sqrt(f); the self-capacitance is that
// of the active section's length on the former. The coil keeps its place on
// the antenna (its midpoint). Pure, no I/O.
#pragma once

#include "model/built_design.h"
#include "model/design.h"
#include "model/fixed_coil.h"

namespace model {

// Wheeler's inductance (uH) of N turns over `length` mm on a coil of
// diameter CD mm, as the design's winding step uses it:
// N^2 CD^2 / (1013 length + 457 CD). 0 for N = 0.
double winding_inductance(double N, double length, double CD);

// The coil of calculated design `d` with `shorted` turns (0 to d.N) shorted
// from its bottom end, as the antenna sees it at f (MHz): F = f, UHC and
// RCOIL the effective inductance and loss of the active turns with the
// shorted ones coupled, XL = 2 pi f UHC over the design's Q correction,
// PF and FSELF of the active length, N the active turns, the design's wire.
// With none shorted it is designed_coil(d) at f (UHC to rounding). NaN
// figures for `shorted` outside 0 .. d.N or f not positive.
FixedCoil tapped_coil(const BuiltDesign& d, double shorted, double f);

// The loss (ohm at f) the shorted turns add to the active turns' own:
// (w M)^2 R_s / |Z_s|^2. NaN as tapped_coil.
double shorted_turns_loss(const BuiltDesign& d, double shorted, double f);

// The turns to short (0 to d.N) with which the antenna of `d` resonates at
// f (MHz): the feedpoint reactance at f through tapped_coil zero, falling as
// more turns are shorted (between the reactance's poles it falls, and at a
// pole it jumps from below zero to above), the fewest turns that do. NaN
// when no tap short of the whole coil does it: f is below what the whole
// coil resonates (a tap only raises the resonance) or above what the
// fewest turns do.
double shorted_turns_for_resonance(const BuiltDesign& d, double f);

}  // namespace model
