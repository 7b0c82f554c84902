// The data-screen key table against what the screen tells the user: the
// accepted set, the two menu lines, and what each step key does.
#include "display/data_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace display {
namespace {

using model::Input;

TEST(DataKeys, AcceptedSetIsTheTwentyKeysOfTheMenus) {
  std::string keys;
  for (const DataKey& k : kDataKeys) keys += k.key;
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, "0123456789CFGHIJLPQU");
  for (char c : std::string("EBMabx ;\x1b")) {
    SCOPED_TRACE(c);
    EXPECT_FALSE(find_data_key(c).has_value());
  }
}

// "Hit H,L,U,C,J,P,G,F to change data." names the re-entry keys in the
// order the inputs are entered; I and Q name the two other commands.
TEST(DataKeys, CommandMenuNamesTheReentryKeysInEntryOrder) {
  const std::string_view menu(kCommandMenu);
  const std::string_view hit = " Hit ";
  ASSERT_TRUE(menu.starts_with(hit));
  const std::size_t end = menu.find(" to change data");
  ASSERT_NE(end, std::string_view::npos);
  std::string letters;
  for (std::size_t i = hit.size(); i < end; i += 2) {
    SCOPED_TRACE(i);
    letters += menu[i];
    if (i + 1 < end) {
      ASSERT_EQ(menu[i + 1], ',');
    }
  }
  ASSERT_EQ(letters.size(), kInputRows.size());
  for (std::size_t i = 0; i < letters.size(); ++i) {
    SCOPED_TRACE(letters[i]);
    const auto key = find_data_key(letters[i]);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->action, KeyAction::kReenter);
    EXPECT_EQ(key->input, kInputRows[i].input);
  }
  EXPECT_NE(menu.find("I(ntroduction)"), std::string::npos);
  EXPECT_EQ(find_data_key('I')->action, KeyAction::kIntroduction);
  EXPECT_NE(menu.find("Q(uit)"), std::string::npos);
  EXPECT_EQ(find_data_key('Q')->action, KeyAction::kQuit);
}

// Each "caption: d,u" of the step menu: d nudges the named input down, u up.
TEST(DataKeys, StepMenuPairsNudgeTheInputTheyName) {
  const struct {
    const char* caption;
    Input input;
  } named[] = {{"Vary Ant height", Input::kHA},
               {"Coil ht", Input::kK},
               {"Coil len", Input::kCL},
               {"Coil dia", Input::kCD},
               {"Freq", Input::kF}};
  const std::string_view menu(kStepMenu);
  std::size_t from = 0;
  for (const auto& n : named) {
    SCOPED_TRACE(n.caption);
    const std::string item = std::string(n.caption) + ": ";
    const std::size_t at = menu.find(item, from);
    ASSERT_NE(at, std::string_view::npos);
    const std::size_t keys = at + item.size();
    ASSERT_LE(keys + 3, menu.size());
    ASSERT_EQ(menu[keys + 1], ',');
    const auto down = find_data_key(menu[keys]);
    const auto up = find_data_key(menu[keys + 2]);
    ASSERT_TRUE(down && up);
    EXPECT_EQ(down->input, n.input);
    EXPECT_EQ(up->input, n.input);
    EXPECT_LT(stepped(*down, 50), 50);
    EXPECT_GT(stepped(*up, 50), 50);
    from = keys + 3;
  }
  EXPECT_EQ(menu.find(':', from), std::string_view::npos) << "no other pair on the line";
}

TEST(DataKeys, StepsDivideMultiplyOrShift) {
  const struct {
    char key;
    double before, after;
  } cases[] = {
      {'1', 3, 3 / 1.01},       {'2', 3, 3 * 1.01},     {'3', 0.1, 0.1 - 0.15},
      {'4', 99.9, 99.9 + 0.15}, {'5', 100, 100 / 1.01}, {'6', 100, 100 * 1.01},
      {'7', 50, 50 / 1.01},     {'8', 50, 50 * 1.01},   {'9', 7, 7 / 1.002},
      {'0', 7, 7 * 1.002},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(stepped(*find_data_key(c.key), c.before), c.after);
  }
  const double largest = std::numeric_limits<double>::max();
  EXPECT_EQ(stepped(*find_data_key('2'), largest), largest) << "no step to infinity";
}

}  // namespace
}  // namespace display
