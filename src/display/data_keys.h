// The command keys of the data screen as one table: each accepted key and
// what it does. The letters re-enter the input whose header label they
// begin; the digit pairs nudge an input down and up by a ratio or by a
// step; I goes back to the introduction and Q quits. The accepted set is
// this table's keys, and the two menu lines name them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "display/input_table.h"
#include "model/inputs.h"

namespace display {

enum class KeyAction {
  kReenter,       // ask for `input` again
  kDivide,        // input /= by
  kMultiply,      // input *= by
  kSubtract,      // input -= by
  kAdd,           // input += by
  kIntroduction,  // back to the introduction
  kQuit,          // end the program
};

struct DataKey {
  char key;  // upper case
  KeyAction action;
  model::Input input = model::Input::kHA;  // for re-entry and the steps
  double by = 0;                           // for the steps
};

// The two menu lines the data screen shows on rows 24 and 25.
inline constexpr std::string_view kStepMenu =
    " Vary Ant height: 1,2   Coil ht: 3,4   Coil len: 5,6   Coil dia: 7,8  Freq: 9,0";
inline constexpr std::string_view kCommandMenu =
    " Hit H,L,U,C,J,P,G,F to change data.   I(ntroduction) or Q(uit) program ... ";

namespace detail {

constexpr DataKey kStepAndCommandKeys[] = {
    {'1', KeyAction::kDivide, model::Input::kHA, 1.01},
    {'2', KeyAction::kMultiply, model::Input::kHA, 1.01},
    {'3', KeyAction::kSubtract, model::Input::kK, 0.15},
    {'4', KeyAction::kAdd, model::Input::kK, 0.15},
    {'5', KeyAction::kDivide, model::Input::kCL, 1.01},
    {'6', KeyAction::kMultiply, model::Input::kCL, 1.01},
    {'7', KeyAction::kDivide, model::Input::kCD, 1.01},
    {'8', KeyAction::kMultiply, model::Input::kCD, 1.01},
    {'9', KeyAction::kDivide, model::Input::kF, 1.002},
    {'0', KeyAction::kMultiply, model::Input::kF, 1.002},
    {'I', KeyAction::kIntroduction},
    {'Q', KeyAction::kQuit},
};

constexpr std::size_t kDataKeyCount = kInputRows.size() + std::size(kStepAndCommandKeys);

// The re-entry keys from the inputs' own letters, then the others.
constexpr std::array<DataKey, kDataKeyCount> all_data_keys() {
  std::array<DataKey, kDataKeyCount> keys{};
  std::size_t n = 0;
  for (const InputRow& row : kInputRows) keys[n++] = {row.key, KeyAction::kReenter, row.input};
  for (const DataKey& key : kStepAndCommandKeys) keys[n++] = key;
  return keys;
}

}  // namespace detail

inline constexpr std::array<DataKey, detail::kDataKeyCount> kDataKeys = detail::all_data_keys();

// The entry of `key` (upper case); nullopt when the data screen ignores it.
std::optional<DataKey> find_data_key(char key);

// `value` after the step of `key`; a step that would make it infinite
// leaves it unchanged. `key` is a step.
double stepped(const DataKey& key, double value);

}  // namespace display
