// The numeric options of the response and match commands, each read from
// its text and checked against its limits: the feeder's impedance, the
// transmit power, the components' Q, the number of frequencies and the
// span. Each throws base::Refusal naming the option and the text as typed.
#pragma once

#include <string>

namespace cli {

// Limits of the feeder's impedance, ohm.
inline constexpr double kMinZ0 = 1;
inline constexpr double kMaxZ0 = 10000;
// Limits of a component's Q.
inline constexpr double kMinComponentQ = 1;
inline constexpr double kMaxComponentQ = 1e6;

// --z0: ohms, a plain number from kMinZ0 to kMaxZ0.
double parse_z0(const std::string& text);

// --power: watts ("100", "100 W", "1.5kW"), above 0.
double parse_transmit_power(const std::string& text);

// --q-inductor, --q-capacitor (`what`): a plain number from kMinComponentQ
// to kMaxComponentQ.
double parse_component_q(const std::string& text, const std::string& what);

// --points: a whole number from `lowest` to `highest`, digits only.
int parse_points(const std::string& text, int lowest, int highest);

// --span: kHz for a plain number, or with a unit kHz or MHz ("50", "50kHz",
// "0.05MHz"); above 0. The caller checks it against the frequency.
double parse_span_khz(const std::string& text);

// --power for power and build: watts ("100", "100W", "100 W" or "1.5kW"),
// 0 or more.
double parse_power(const std::string& text);

// --measured-freq: MHz or kHz, positive.
double parse_measured_freq(const std::string& text);

}  // namespace cli
