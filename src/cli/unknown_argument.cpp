// Distances are the optimal string alignment distance: Levenshtein's with a
// swap of two neighbouring letters as one edit, which is the typist's most
// common slip ("hieght").
#include "cli/unknown_argument.h"

#include <algorithm>

#include "base/message.h"

namespace cli {
namespace {

// d[i][j] is the distance between the first i letters of a and the first j of b. The first row and
// column cost one edit per letter, and the last cell is the answer.
std::size_t typing_distance(std::string_view a, std::string_view b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
      // The swap case: for "hieght" and "height" it applies at i = j = 3 and gives d[1][1] + 1 =
      // 1, where two changes would cost 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

// "--height=3" is the option "--height".
std::string_view option_part(std::string_view word) {
  // Without '=' find returns npos, and substr then keeps the whole word.
  return word.substr(0, word.find('='));
}

std::string listed(const std::vector<std::string>& names) {
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
    out += names[i];
  }
  return out;
}

// The pointer leads into u.takers and is valid only as long as u is; null means that no command
// has the option.
const std::vector<std::string>* takers_of(const UnexpectedArguments& u, std::string_view option) {
  for (const auto& [name, commands] : u.takers) {
    if (name == option) return &commands;
  }
  return nullptr;
}

std::vector<std::string> all_options(const UnexpectedArguments& u) {
  std::vector<std::string> names;
  for (const auto& [name, commands] : u.takers) names.push_back(name);
  return names;
}

std::string unknown_option(const UnexpectedArguments& u, std::string_view word) {
  const std::string option(option_part(word));
  const std::string where =
      " of " + (u.command.empty() ? "design, the default command" : u.command);
  // An exact name known elsewhere comes before any guess, so a correct option under the wrong
  // command is not "corrected" to a similar one.
  if (const auto* takers = takers_of(u, option)) {
    return option + " is not an option" + where + " (" + listed(*takers) +
           (takers->size() == 1 ? " takes it)" : " take it)");
  }
  // The command's own options are tried alone first, so a similar name from another command can
  // neither win nor cause a tie.
  std::string near = nearest_name(option, u.options);
  if (near.empty()) near = nearest_name(option, all_options(u));
  std::string message = "unknown option " + base::excerpt(option);
  if (!near.empty()) return message + "; did you mean " + near + "?";
  return message + " (quendral-calc " + (u.command.empty() ? "" : u.command + " ") +
         "--help lists the options)";
}

std::string unexpected_word(const UnexpectedArguments& u, std::string_view word) {
  // Once a command is named, a stray word cannot be a mistyped command.
  if (u.command.empty()) {
    const std::string near = nearest_name(word, u.command_names);
    if (!near.empty()) {
      return "unknown command '" + base::excerpt(word) + "'; did you mean " + near + "?";
    }
  }
  return "unexpected argument '" + base::excerpt(word) + "'" +
         (u.command.empty() ? " (a command comes first; every value follows its option)"
                            : " (every value follows its option)");
}

}  // namespace

std::string nearest_name(std::string_view word, const std::vector<std::string>& names) {
  const std::size_t allowed = word.size() <= 4 ? 1 : 2;
  std::string best;
  // Starting one above the limit lets the single test below also reject names too far off.
  std::size_t best_distance = allowed + 1;
  bool tie = false;
  for (const std::string& name : names) {
    // The distance is at least the difference in length: a name that far
    // off cannot be the nearest, and a long mistyped word costs nothing.
    const std::size_t gap =
        word.size() > name.size() ? word.size() - name.size() : name.size() - word.size();
    if (gap > allowed) continue;
    const std::size_t d = typing_distance(word, name);
    if (d < best_distance) {
      best = name;
      best_distance = d;
      // A closer name cancels a tie among farther ones.
      tie = false;
    } else if (d == best_distance && name != best) {
      tie = true;
    }
  }
  // On a tie no guess is made from distance, but a unique beginning may still decide.
  if (!best.empty() && !tie) return best;
  std::vector<std::string> begun;
  for (const std::string& name : names) {
    if (word.size() >= 3 && name.size() > word.size() && name.compare(0, word.size(), word) == 0) {
      begun.push_back(name);
    }
  }
  return begun.size() == 1 ? begun.front() : "";
}

std::string unexpected_argument_message(const UnexpectedArguments& u) {
  for (const std::string& word : u.words) {
    // "-3" and "-.5" are values and a lone "-" is a plain word. The loop passes over such words,
    // so in "3 --hieght" the option is reported.
    if (word.size() > 1 && word[0] == '-' && !(word[1] >= '0' && word[1] <= '9') &&
        word[1] != '.') {
      return unknown_option(u, word);
    }
  }
  return unexpected_word(u, u.words.empty() ? "" : u.words.front());
}

}  // namespace cli
