// The match of the antenna's feedpoint to a feeder of real impedance z0:
// the two-element L-networks and the two ways of making the series part out
// of the loading coil itself. For a feedpoint resistance below z0 the series
// element goes on the antenna side and the shunt element across the feeder;
// above z0 the shunt element goes across the antenna. Each network is
// designed lossless at the design frequency F; its loss follows from the
// components' Q, and its reactances scale with frequency (an inductor's with
// f, a capacitor's with 1 / f) for the SWR curve through it. Pure, no I/O.
#pragma once

#include <complex>
#include <limits>
#include <optional>

#include "model/bandwidth.h"
#include "model/design.h"
#include "model/fixed_coil.h"

namespace model {

enum class Part { none, inductor, capacitor };

// One component of a network, as designed at F.
struct Element {
  Part part = Part::none;
  double X = 0;      // ohm at F: positive an inductor, negative a capacitor, 0 none
  double value = 0;  // uH for an inductor, pF for a capacitor, 0 for none
};

// The component of reactance X (ohm) at F (MHz): an inductor of X / (2 pi F)
// uH for X > 0, a capacitor of 10^6 / (2 pi F |X|) pF for X < 0, none for X
// zero, NaN or infinite.
Element element_of_reactance(double X, double F);

// The impedance (ohm) of `e` at f (MHz): reactance X f / F for an inductor,
// X F / f for a capacitor, in series with the loss |X(f)| / Q (Q > 0; an
// infinite Q is lossless). Zero for none. NaN parts for Q not positive or f
// not positive.
std::complex<double> element_impedance(const Element& e, double F, double f, double Q);

enum class Layout {
  series_on_antenna_side,  // antenna - series element - node with the shunt element - feeder
  shunt_on_antenna_side,   // antenna with the shunt element across it - series element - feeder
};

struct LNetwork {
  Layout layout = Layout::series_on_antenna_side;
  Element series;  // in series between antenna and feeder
  Element shunt;   // across the feeder or across the antenna, as `layout` says
};

// The Q of the network's components.
struct ComponentQ {
  double inductor = 200;
  double capacitor = 1000;
};
inline constexpr ComponentQ kLossless{std::numeric_limits<double>::infinity(),
                                      std::numeric_limits<double>::infinity()};

// The impedance (ohm) the feeder sees at f (MHz) through network `n`
// (designed at F, MHz) loaded with z_load (ohm).
std::complex<double> network_input_impedance(const LNetwork& n, std::complex<double> z_load,
                                             double F, double f, ComponentQ q);

// The RMS voltage across, RMS current through and power lost in a component.
struct ElementPower {
  double V = 0;  // V
  double I = 0;  // A
  double P = 0;  // W
};

// Where the power that enters a network goes.
struct NetworkPower {
  std::complex<double> Z_in;  // ohm, what the feeder sees
  double P_in = 0;            // W into the network: `power`
  double P_load = 0;          // W into the antenna
  double P_lost = 0;          // W lost in the components: series.P + shunt.P
  double efficiency = 0;      // P_load / P_in
  double loss_db = 0;         // 10 log10(P_in / P_load)
  ElementPower series, shunt;
};

// The power balance of `n` at f (MHz) with load z_load (ohm) when `power`
// (W RMS, > 0) enters it from the feeder. Each component's current and
// voltage come from the circuit; NaN figures where the circuit has no finite
// solution (a load or input without positive resistance).
NetworkPower network_power(const LNetwork& n, std::complex<double> z_load, double F, double f,
                           ComponentQ q, double power);

// The lossless L-network at F (MHz) that makes load z (ohm) look like z0
// (ohm, > 0). Re z < z0: series element on the antenna side, making
// Re 1 / (z + jXs) = 1 / z0 with z + jXs inductive, and the shunt element
// across the feeder cancelling what is left (a capacitor). Re z > z0: the
// shunt element across the antenna, making Re 1 / (1 / z + jBp) = z0 with
// the shunt a capacitor when z has no reactance, and the series element
// (an inductor) cancelling what is left. Re z = z0: only the series element,
// cancelling Im z. Elements of both NaN when Re z is not positive or a part
// is NaN.
LNetwork l_network(std::complex<double> z, double z0, double F);

// Which network a match uses, and why.
enum class MatchKind {
  already_matched,         // the feedpoint is z0: no network
  series_on_antenna_side,  // R < z0
  shunt_on_antenna_side,   // R > z0
  not_possible,            // R not positive, or not known
};

// The kind of network for feedpoint impedance z (ohm) and feeder z0 (ohm).
MatchKind match_kind(std::complex<double> z, double z0);

// One way of matching a design: the antenna built with `coil` and the
// network between it and the feeder.
struct MatchOption {
  FixedCoil coil;              // the loading coil the antenna is built with
  double turns_change = 0;     // turns added (+) or removed (-) from the design's
  std::complex<double> Z_ant;  // ohm, the antenna's own feedpoint impedance at F
  LNetwork network;            // designed lossless at F
};

struct Match {
  double z0 = kDefaultZ0;
  MatchKind kind = MatchKind::not_possible;
  // The antenna as designed and a network of separate components.
  MatchOption separate;
  // R < z0 only: the series inductance made as extra turns on the loading
  // coil, found with the fixed-coil evaluation (the coil for which the
  // antenna's own feedpoint impedance, with one capacitor across the
  // feedpoint, is exactly z0), and that capacitor.
  std::optional<MatchOption> extra_turns;
  // R < z0 only: the loading coil made short (turns removed) so the antenna
  // is capacitive, and an inductor across the feedpoint.
  std::optional<MatchOption> shunt_coil;
};

// The match of calculated design `d` to a feeder of z0 (ohm, > 0).
Match match_design(const BuiltDesign& d, double z0 = kDefaultZ0);

// What the feeder sees at f (MHz) through option `m` of design `d`: the
// antenna built with m.coil evaluated at f, through m.network with its
// reactances scaled to f and its components' Q.
std::complex<double> matched_impedance(const BuiltDesign& d, const MatchOption& m, double f,
                                       ComponentQ q);

// The power balance of option `m` at F with `power` (W) from the feeder, and
// the efficiency from the feeder: the network's times the radiating
// efficiency EFF1 of the antenna built with m.coil.
struct MatchPower {
  NetworkPower network;
  double efficiency_from_feeder = 0;  // fraction
};
MatchPower match_power(const BuiltDesign& d, const MatchOption& m, ComponentQ q, double power);

}  // namespace model
