// Numeric options read from their text and checked against their limits:
// a plain number in a range, a whole number in a range, the components' Q,
// the number of frequencies and the span. Each parser but whole_in_range
// throws base::Refusal naming the option and the text as typed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cli {

// A plain number (no unit) from `lowest` to `highest`, which are whole;
// otherwise a Refusal naming `what` and saying it is not `noun` in that
// range.
double plain_in_range(const std::string& text, const std::string& what, const std::string& noun,
                      double lowest, double highest);

// The whole number `text` holds, digits only, when it is from `lowest` to
// `highest`; none otherwise (the caller refuses it in its own words).
std::optional<int> whole_in_range(std::string_view text, int lowest, int highest);

// Limits of a component's Q.
inline constexpr double kMinComponentQ = 1;
inline constexpr double kMaxComponentQ = 1e6;

// --q-inductor, --q-capacitor (`what`): a plain number from kMinComponentQ
// to kMaxComponentQ.
double parse_component_q(const std::string& text, const std::string& what);

// --points: a whole number from `lowest` to `highest`, digits only.
int parse_points(const std::string& text, int lowest, int highest);

// The narrowest --span, kHz: 1 Hz.
inline constexpr double kMinSpanKhz = 0.001;

// --span: kHz for a plain number, or with a unit kHz or MHz ("50", "50kHz",
// "0.05MHz"); at least kMinSpanKhz. The caller checks it against the
// frequency.
double parse_span_khz(const std::string& text);

}  // namespace cli
