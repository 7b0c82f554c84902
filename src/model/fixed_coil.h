// The built antenna off its design frequency. The coil is designed at F by
// calculate and then wound: its inductance, self-capacitance and winding
// stay as built, and so does the geometry (HA, HC, L1, L2, ZO1, ZO2). At
// another frequency f the sections have other electrical lengths, the coil
// another impedance and its wire a skin-effect loss scaled by sqrt(f / F);
// the feedpoint impedance, the radiation resistance (the coil's
// self-resonance fixed), the conductor loss and the ground loss follow as in
// the design calculation. A coil with turns added or removed, or of another
// wire, is evaluated the same way, and so is the antenna with its top
// section lengthened or cut. A built design (model/built_design.h) is
// evaluated with its sections, hat and metals; a plain one with the design
// calculation's own steps. Pure, no I/O.
#pragma once

#include <complex>

#include "model/built_design.h"
#include "model/design.h"

namespace model {

// A wound loading coil: what the antenna model needs of it at any
// frequency. It sits on the design's former (CL x CD), so its
// self-capacitance is the design's.
struct FixedCoil {
  double F = 0;        // MHz: the frequency at which RCOIL and XL hold
  double UHC = 0;      // uH: inductance as the model uses it (Q-corrected)
  double PF = 0;       // pF: self-capacitance
  double FSELF = 0;    // MHz: self-resonant frequency, self_resonance(UHC, PF)
  double RCOIL = 0;    // ohm at F: series loss resistance of the wire
  double XL = 0;       // ohm at F: reactance of the winding alone, as designed
  double N = 0;        // turns, not rounded
  double WIREDIA = 0;  // mm: wire diameter
  double WIRELEN = 0;  // m: 2 pi N CD / 1000, the wire-length term of the loss
};

// The coil of calculated design `d` as designed at d.F.
FixedCoil designed_coil(const Design& d);

// The coil of `d` rewound with N turns (> 0) of wire WIREDIA mm (> 0) on the
// same former. Wheeler's inductance at a fixed length and diameter goes with
// N squared and the skin-effect loss with wire length over wire diameter, so
// the design's own figures are scaled: UHC and XL by (N / d.N)^2, RCOIL by
// (N / d.N) (d.WIREDIA / WIREDIA), WIRELEN by N / d.N; the design's Q
// correction of the inductance (a few parts in a million) is kept. With
// d.N and d.WIREDIA it is designed_coil(d) bit for bit. NaN figures for N or
// WIREDIA not positive.
FixedCoil rewound_coil(const Design& d, double N, double WIREDIA);

// rewound_coil(d, N, d.WIREDIA): turns added or removed, the same wire.
FixedCoil coil_with_turns(const Design& d, double N);

// The coil of the same wire with the turns that give inductance UHC (uH,
// > 0): N = d.N sqrt(UHC / d.UHC), and UHC exactly as given.
FixedCoil coil_with_inductance(const Design& d, double UHC);

// HA f (m MHz) above which the antenna is taller than a quarter wavelength
// at f and the line model's clamped tangents no longer hold: evaluate_at
// gives no figures there.
inline constexpr double kQuarterWaveHeightFrequency = 75;

// The antenna of calculated design `d` (its inputs and geometry) built with
// `coil`, evaluated at f (MHz). Returns the Design state at f: F = f and
// OMEGA, LAMBDA, A1, A2, XSELF, RCOIL (times sqrt(f / coil.F)), XL (times
// f / coil.F), QC, R3, X3, Q3, RIN, XIN, R1, R2, RW, RR, RT, EFF1 and DB at
// f; UHC, PF, FSELF, N, WIREDIA, WIRELEN and AWG of the coil; EFF2, the
// inputs, HC, L1, L2, ZO1 and ZO2 of `d`. At f = d.F with designed_coil(d) every
// member equals d's bit for bit. Every member evaluated at f is NaN when f is
// not positive or the antenna is taller than a quarter wavelength at f
// (HA f above kQuarterWaveHeightFrequency); RR
// and what follows from it are NaN where the coil works above its
// self-resonance (radiation_resistance).
BuiltDesign evaluate_at(const BuiltDesign& d, const FixedCoil& coil, double f);

// The feedpoint impedance RT + j XIN (ohm) of a calculated or evaluated
// design.
std::complex<double> feed_impedance(const Design& e);

// `d` with F set to f and nothing recalculated: the frequency that
// resonance and top_change_for_resonance search from or aim at.
inline BuiltDesign aimed_at(BuiltDesign d, double f) {
  d.F = f;
  return d;
}

// The frequency (MHz) nearest d.F at which the antenna built with `coil` is
// resonant: XIN zero and rising with frequency (a series resonance; never a
// pole of XIN, where the coil is so large that the antenna is
// anti-resonant, or at the coil's self-resonance). Searched on both sides
// of d.F, past any pole, within a factor of 2; found to the last bit. NaN
// when there is none or the evaluation turns NaN on the way.
double resonance(const BuiltDesign& d, const FixedCoil& coil);

// The factor of the design's turns within which a coil is searched for by
// its turns: from N / kTurnsReach to N kTurnsReach.
inline constexpr double kTurnsReach = 4;

// The turns of the design's wire with which the antenna resonates at f
// (MHz): XIN(f) = 0 and rising with the turns, the coil nearest d.N turns
// with coil_with_turns. NaN when no such coil lies within a factor of
// kTurnsReach of d.N turns. `trim` of a measured resonance: the built
// coil acts as turns_resonant_at(d, measured) turns.
double turns_resonant_at(const BuiltDesign& d, double f);

// The shift of the resonance per turn added at the design, in kHz per turn
// (negative: adding turns lowers it): the resonances with d.N + 1/2 and
// d.N - 1/2 turns, differenced. NaN when either is NaN.
double resonance_khz_per_turn(const BuiltDesign& d);

// Design `d` with its top section lengthened by `delta` m (shortened for a
// negative one): the coil stays where it is, the height HA and the top
// section's length L2 and characteristic impedance ZO2 change (with
// sections, the last one's length and every upper section's impedance;
// a hat keeps its capacitance). NaN L2 and ZO2 when the top section would
// not be positive.
BuiltDesign with_top_change(const BuiltDesign& d, double delta);

// The change of the top section (m) with which the antenna of `d` built
// with `coil` resonates at the design frequency d.F: the XIN zero nearest
// no change, rising with the length, found to the last bit. NaN when no top
// section from a thousandth of its length up to the quarter-wave height at
// d.F does, or XIN at d.F with no change is NaN. `trim` of a measured
// resonance: the top change that keeps the turns as built.
double top_change_for_resonance(const BuiltDesign& d, const FixedCoil& coil);

// The Q at f0 (MHz, a resonance of the antenna of `d` built with `coil`):
// f0 |dZ/df| / (2 R) of the feedpoint impedance (Yaghjian and Best), see
// impedance_q. NaN when f0 is NaN.
double antenna_q_at(const BuiltDesign& d, const FixedCoil& coil, double f0);

// The antenna's Q at the resonance of its designed coil, antenna_q_at that
// resonance. NaN when there is no resonance.
double antenna_q(const BuiltDesign& d);

}  // namespace model
