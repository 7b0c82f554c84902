// The eight inputs of a design, by name, so that tables elsewhere can name
// an input; the table of inputs (display/input_table.h) says which member
// of the Design holds each.
#pragma once

namespace model {

// The eight inputs, in the order they are entered.
enum class Input { kHA, kDIA1, kDIA2, kCL, kCD, kK, kRG, kF };
inline constexpr int kInputCount = 8;

}  // namespace model
