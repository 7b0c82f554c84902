// The built antenna as the rig sees it through the feeder: at each
// frequency the impedance at the rig end of the line loaded with what the
// antenna side offers (the antenna through the network designed at F, or
// the bare feedpoint), the SWR there, the feeder's loss (into a matched load
// and the extra the SWR on it adds) and the efficiency from the rig; over
// the band, the SWR bands as the rig sees them, the frequency of the lowest
// SWR at the rig and the rig-end reactance's zero nearest F. The network is
// taken lossless, as in the response at the antenna. Pure, no I/O.
#pragma once

#include "model/bandwidth.h"
#include "model/built_design.h"
#include "model/design.h"
#include "model/feeder_line.h"
#include "model/matching.h"
#include "model/response.h"

namespace model {

struct RigRow {
  double R = 0, X = 0;    // ohm at the rig end of the feeder
  double swr = 0;         // against the rig's z0
  double matched_db = 0;  // the feeder's loss into a matched load
  double extra_db = 0;    // the loss the SWR on the feeder adds
  double loss_db = 0;     // matched_db + extra_db
  double efficiency = 0;  // percent from the rig: EFF1 x the feeder's efficiency
};

// The rig's view at f (MHz) of design `d` built and matched as option `m`
// says (its network designed lossless at F for the line), through `line`
// to a rig of z0_rig ohm. NaN figures where the antenna cannot be evaluated
// or the load has no positive resistance.
RigRow rig_row(const BuiltDesign& d, const MatchOption& m, const FeederLine& line, double z0_rig,
               double f);

struct RigSummary {
  Band bands[3];              // of the SWR at the rig, at kSwrLevels; MHz
  double lowest_swr_f = 0;    // MHz where the SWR at the rig is lowest, near F
  double lowest_swr = 0;      // that SWR
  double zero_reactance = 0;  // MHz: the rig-end reactance's zero nearest F
};

// The summary of the rig's view around d.F: the bands searched as
// response_summary's are; the lowest SWR searched over the rig's 3:1 band
// with the same on each side to spare (the antenna's 3:1 band, or 1 % of F,
// where the rig's has no edges), to the last bit of the minimum's
// golden-section search; the reactance zero found walking out from F to a
// factor of 2. NaN for what is not found.
RigSummary rig_summary(const BuiltDesign& d, const MatchOption& m, const FeederLine& line,
                       double z0_rig, const Band& antenna_band_3);

}  // namespace model
