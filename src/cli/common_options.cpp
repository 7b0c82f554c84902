/*
 * Declares options that several commands share and turns their texts into checked numbers. A
 * command binds its own text with an add function and, once the command line has been read, hands
 * that text to the matching parse function, which returns a value within its limits or throws.
 * Nothing is remembered between the two steps. Writing the file an option names is also done here,
 * so that a failure is told in terms of that option.
 */
#include "cli/common_options.h"

#include "base/message.h"
#include "base/refusal.h"
#include "cli/option_values.h"
#include "cli/quantity.h"
#include "cli/text_sink.h"

namespace cli {

namespace {

// Goes into both the help and the refusal. The 1000 kW is kMaxPower written out, so the two must
// change together.
constexpr const char* kPowerRange = "above 0 W and at most 1000 kW";

}  // namespace

void add_power_option(Arguments& arguments, std::string help, std::optional<std::string>& text,
                      bool required) {
  arguments.option("--power", std::move(help) + ", " + kPowerRange,
                   std::string(placeholder(display::Dimension::kWatts)), text, required);
}

double parse_power(const std::string& text) {
  double watts = 0;  // out of a double's range: refused with the range
  try {
    watts = parse_quantity(text, display::Dimension::kWatts, "--power");
  } catch (const QuantityError& e) {
    // A number too large for a double passes through here with watts still 0, so the test below
    // refuses it by quoting the range instead of saying it is not a power.
    if (e.fault() != QuantityFault::kOutOfRange) {
      throw base::Refusal("--power", text, "is not a power (watts, or a number with W or kW)");
    }
  }
  if (!(watts > 0 && watts <= kMaxPower)) {
    throw base::Refusal("--power", text, std::string("is not a power ") + kPowerRange);
  }
  return watts;
}

void add_measured_freq_option(Arguments& arguments, std::string help,
                              std::optional<std::string>& text, bool required) {
  arguments.option("--measured-freq", std::move(help),
                   std::string(placeholder(display::Dimension::kMegahertz)), text, required);
}

double parse_measured_freq(const std::string& text) {
  const double f = parse_quantity(text, display::Dimension::kMegahertz, "--measured-freq");
  // Negated so that a NaN is refused along with 0 and negative values.
  if (!(f > 0)) throw base::Refusal("--measured-freq", text, "is not a positive frequency");
  return f;
}

void add_z0_option_with_feeder(Arguments& arguments, std::optional<std::string>& text) {
  arguments.option("--z0",
                   "the feeder's impedance, ohms (default 50); with a feeder option, the rig's, "
                   "which the SWR at the rig end is reckoned on",
                   "OHMS", text);
}

double parse_z0(const std::string& text) {
  return plain_in_range(text, "--z0", "an impedance in ohms", kMinZ0, kMaxZ0);
}

void add_svg_option(Arguments& arguments, std::string help, std::optional<std::string>& path) {
  arguments.option("--svg", std::move(help), "FILE", path);
}

void write_option_file(std::string_view option, const std::string& path, std::string_view text) {
  try {
    write_file(path, text);
  } catch (const WriteFailed& e) {
    // The system's error is carried over from the caught exception; only the text is replaced.
    throw WriteFailed(e.error(),
                      std::string(option) + ": '" + base::excerpt(path) + "' cannot be written");
  }
}

}  // namespace cli
