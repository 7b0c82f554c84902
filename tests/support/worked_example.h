// The design every test and benchmark starts from: a 3 m vertical with a
// 25 mm conductor below and a 10 mm one above a 100 x 50 mm coil at half
// height, 10 ohms of ground loss, 7 MHz. Its figures are the reference the
// model is checked against.
#pragma once

#include "model/calculate.h"

namespace testutil {

inline constexpr model::Inputs kWorkedExample{3, 25, 10, 100, 50, 50, 10, 7};

// The worked example as a user types it on the data screen, each input
// ended by Enter.
inline constexpr const char* kWorkedExampleTyped = "3\n25\n10\n100\n50\n50\n10\n7\n";

}  // namespace testutil
