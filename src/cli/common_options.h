// Options several commands take, declared and read alike by each: the
// transmit power, the frequency of a measurement, the feeder's impedance
// and the file of an SVG picture. Each parser throws Refusal naming the
// option and the text as typed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/commands.h"

namespace cli {

// The most --power takes, W: no transmitter drives a short vertical harder.
inline constexpr double kMaxPower = 1e6;

// --power, with the command's own words for what the power is; its help
// ends with the range parse_power takes.
void add_power_option(Arguments& arguments, std::string help, std::optional<std::string>& text,
                      bool required = false);
// Watts ("100", "100W", "100 W" or "1.5kW"), above 0 and at most kMaxPower,
// in every command: the power at which power, build and match give
// currents, voltages and losses (at 0 W there are none to give).
double parse_power(const std::string& text);

// --measured-freq, with the command's own words for what was measured.
void add_measured_freq_option(Arguments& arguments, std::string help,
                              std::optional<std::string>& text, bool required = false);
// MHz or kHz, positive.
double parse_measured_freq(const std::string& text);

// Limits of the feeder's impedance, ohm.
inline constexpr double kMinZ0 = 1;
inline constexpr double kMaxZ0 = 10000;

// --z0, the feeder's impedance (default model::kDefaultZ0), for a command
// that also takes a feeder, where --z0 is the rig's.
void add_z0_option_with_feeder(Arguments& arguments, std::optional<std::string>& text);
// Ohms, a plain number from kMinZ0 to kMaxZ0.
double parse_z0(const std::string& text);

// --svg FILE, with the command's own words for the picture.
void add_svg_option(Arguments& arguments, std::string help, std::optional<std::string>& path);

// Writes the file that an option (--svg, --output) names, whole or not at
// all (write_file). A file that cannot be written is output that could not
// be written (exit code 1): WriteFailed, told as "<option>: '<path>' cannot
// be written: <the system's reason>".
void write_option_file(std::string_view option, const std::string& path, std::string_view text);

}  // namespace cli
