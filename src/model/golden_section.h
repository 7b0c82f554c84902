// The golden-section minimum of a function on an interval, for the model's
// own small searches (the setting of the lowest SWR, the frequency of the
// lowest SWR at the rig). Internal to the model's sources.
#pragma once

namespace model::search {

// The point of [a, b] where g is least, to within the golden section's
// `steps` refinements (each shrinks the interval by 0.618). A NaN of g
// counts as no lower than any other value, so the caller maps NaN to what
// it means (HUGE_VAL for "worst") when that matters.
template <class G>
double golden_minimum(G&& g, double a, double b, int steps) {
  constexpr double kInvPhi = 0.6180339887498949;
  double c = b - (b - a) * kInvPhi, e = a + (b - a) * kInvPhi;
  double gc = g(c), ge = g(e);
  for (int i = 0; i < steps && c < e; ++i) {
    if (!(gc > ge)) {
      b = e;
      e = c;
      ge = gc;
      c = b - (b - a) * kInvPhi;
      gc = g(c);
    } else {
      a = c;
      c = e;
      gc = ge;
      e = a + (b - a) * kInvPhi;
      ge = g(e);
    }
  }
  return gc <= ge ? c : e;
}

}  // namespace model::search
