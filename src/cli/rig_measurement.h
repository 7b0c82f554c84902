// An impedance measured on the built antenna, as trim and ground take it:
// --measured-z R,X (ohms) at --measured-freq, read at the feedpoint or, with
// --measured-at rig, at the rig end of the feeder by an analyser in the
// shack. A reading at the rig is carried back through the feeder (the
// feeder options) to the feedpoint; the command works from what it finds
// there. Each parser throws Refusal naming the option.
#pragma once

#include <complex>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/feeder_options.h"
#include "cli/figures_output.h"

namespace cli {

struct MeasuredAtTexts {
  std::optional<std::string> at, z;
};

void add_measured_at_options(Arguments& arguments, MeasuredAtTexts& texts);

enum class MeasuredAt { kAntenna, kRig };

// A measured impedance, and the feedpoint impedance it stands for.
struct ImpedanceMeasurement {
  MeasuredAt at = MeasuredAt::kAntenna;
  double f = 0;                    // MHz
  std::complex<double> measured;   // ohm, as read
  std::complex<double> feedpoint;  // ohm, at the feedpoint
  std::optional<Feeder> feeder;    // the line it was carried through (rig)
  model::LineLoss loss;            // of that line into the feedpoint found
};

// The measurement of `texts` at `f` (MHz; nullopt when --measured-freq was
// not given), through `feeder` when it was read at the rig; none without
// --measured-z. Refused: --measured-at not antenna or rig, --measured-z
// not two plain numbers R,X with R above 0, --measured-at rig without
// --measured-z or without a feeder, --measured-z without --measured-freq,
// and a reading at the rig that the feeder's loss cannot explain (the
// feedpoint behind it would have no positive resistance).
std::optional<ImpedanceMeasurement> parse_measurement(const MeasuredAtTexts& texts,
                                                      std::optional<double> f,
                                                      const std::optional<Feeder>& feeder);

// The note for feeder options that carry no measurement: `m` is none or
// was read at the feedpoint. Empty when no feeder was given or `m` was
// read at the rig through it.
std::string unused_feeder_note(const std::optional<Feeder>& feeder,
                               const std::optional<ImpedanceMeasurement>& m);

// Impedance `z` as a measurement is told: "23.50 - j12.00 ohms", each part
// to two decimals.
std::string measured_ohms(std::complex<double> z);

// The rows of measurement `m` in every output form: where it was read, and
// read at the rig, the feeder's loss and what it stands for at the
// feedpoint.
std::vector<Figure> measurement_rows(const ImpedanceMeasurement& m);

}  // namespace cli
