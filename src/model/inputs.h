// The eight inputs of a design, by name and as one set: the enum names an
// input for the tables elsewhere (display/input_table.h says which member
// of the Design holds each), and InputSet holds one value of any type per
// input, read by member (in.HA) or by name (in[Input::kHA]). Inputs is the
// set of values in the units of the Design state; the command line keeps
// its texts and the values it has found in sets of other types.
#pragma once

namespace model {

// The eight inputs, in the order they are entered.
enum class Input { kHA, kDIA1, kDIA2, kCL, kCD, kK, kRG, kF };
inline constexpr int kInputCount = 8;

template <class T>
struct InputSet {
  T HA{};    // m
  T DIA1{};  // mm
  T DIA2{};  // mm
  T CL{};    // mm
  T CD{};    // mm
  T K{};     // percent
  T RG{};    // ohm
  T F{};     // MHz

  constexpr T& operator[](Input i) { return this->*member(i); }
  constexpr const T& operator[](Input i) const { return this->*member(i); }

  static constexpr T InputSet::*member(Input i) {
    constexpr T InputSet::*kMembers[kInputCount] = {&InputSet::HA, &InputSet::DIA1, &InputSet::DIA2,
                                                    &InputSet::CL, &InputSet::CD,   &InputSet::K,
                                                    &InputSet::RG, &InputSet::F};
    return kMembers[static_cast<int>(i)];
  }
};

// The eight values, in the units of the Design state.
using Inputs = InputSet<double>;

}  // namespace model
