// A conductor of several sections as a chain of uniform, lossless line
// pieces, each of its own characteristic impedance and electrical length:
// the reactance a chain presents at one end with the other shorted, open or
// loaded by a reactance; an impedance carried through it; and the standing
// wave on it, with the integrals of its current and of its current squared
// over each piece, from which the radiation resistance and the conductor
// loss are weighed. Pure, no I/O.
//
// On a lossless piece of impedance Z and electrical length theta, a
// standing wave set up at one end with current c and voltage v (in the
// real form the chain keeps: for a reactive termination the voltage and
// current stay in quadrature, so one factor j is taken out of one of
// them) is, at electrical distance u from that end,
//   c(u) = c cos u + (v / Z) sin u,   v(u) = v cos u - Z c sin u,
// which is the telegrapher's solution written without the j. Splitting a
// piece into two of the same impedance changes none of this: the chain's
// figures are those of the one piece.
#pragma once

#include <span>

namespace model {

struct LinePiece {
  double Z = 0;      // ohm
  double theta = 0;  // rad
};

// Z (X + Z t) / (Z - X t), t = tan theta: the reactance at the near end of
// `piece` when its far end sees reactance X (ohm). NaN for a zero divisor.
double through_piece(double X, const LinePiece& piece);

// The reactance (ohm) at the top of `from_bottom` (pieces listed from the
// bottom, at least one) whose bottom is shorted: Z tan theta for one piece.
double shorted_reactance(std::span<const LinePiece> from_bottom);

// The reactance (ohm) at the bottom of `from_bottom` whose top is open:
// -Z / tan theta for one piece.
double open_reactance(std::span<const LinePiece> from_bottom);

// The same with the top loaded by a reactance X_top (ohm; a capacitance is
// negative).
double loaded_reactance(std::span<const LinePiece> from_bottom, double X_top);

// R + jX (ohm) at the top of `from_bottom`, carried down to its bottom,
// piece by piece through the reflection coefficient: for one piece the
// feedpoint impedance's own algebra, bit for bit.
void carry_down(double& R, double& X, std::span<const LinePiece> from_bottom);

// A standing wave at one point of a chain, in the chain's real form.
struct Wave {
  double c = 0;  // current
  double v = 0;  // voltage
};

// The wave after the whole of `piece`.
Wave walk(const Wave& w, const LinePiece& piece);

// The integral of the current over `piece` in electrical length, from the
// end where the wave is `w`: c sin theta + (v / Z)(1 - cos theta).
double current_integral(const Wave& w, const LinePiece& piece);

// The integral of the current squared over `piece` in electrical length.
double current_square_integral(const Wave& w, const LinePiece& piece);

// The wave at the far end of `piece` and the two integrals over it from
// the near end where it is `w`: walk, current_integral and
// current_square_integral at once, from one sine and cosine.
struct AlongPiece {
  Wave end;
  double integral = 0;         // of the current
  double square_integral = 0;  // of the current squared
};
AlongPiece along(const Wave& w, const LinePiece& piece);

// x - sin x, without the cancellation of the difference for small x.
double x_less_sine(double x);

}  // namespace model
