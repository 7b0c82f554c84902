// Brent's method for the greatest value of a function of one variable on
// an interval: golden-section steps that give way to parabolic ones where
// the function is smooth, so a smooth peak costs some ten evaluations where
// golden section alone needs forty.
#pragma once

#include <functional>

namespace search {

struct Peak {
  double x;      // where the greatest value was found
  double value;  // f(x)
};

// The greatest f found on the open interval (a, b), a < b, to within
// `tolerance` in x, for an f with one maximum there. f may return -infinity
// (or NaN) where it has no value: such points rank lowest and only golden
// steps are taken around them. The ends themselves are not evaluated.
Peak brent_maximum(const std::function<double(double)>& f, double a, double b, double tolerance);

}  // namespace search
