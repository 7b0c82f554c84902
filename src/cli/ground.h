// The inverse of the ground input: the ground loss resistance that makes the
// model's feedpoint resistance equal a measured one. The feedpoint
// resistance is RT = RR + RIN + RW + RG, and none of the radiation
// resistance RR, the coil loss RIN and the conductor loss RW depends on RG,
// so the ground loss is the measurement less the antenna's own resistance.
#pragma once

#include "cli/held_design.h"

namespace cli {

struct GroundFit {
  double measured = 0;  // ohm, the feedpoint resistance measured at resonance
  double own = 0;       // ohm, RR + RIN + RW of the design
  HeldDesign held;      // the design with the ground loss found (design.RG)
};

// `given` holds the inputs in their own units; its ground loss is not used.
// `measured` in ohms, finite. Throws UsageError naming --measured-r when the
// measurement is below the antenna's own resistance. When the model cannot
// evaluate the design, the ground loss and all that follows are NaN.
GroundFit fit_ground(InputValues given, double measured);

}  // namespace cli
