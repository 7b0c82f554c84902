// The script keeps to POSIX-ish bash without the bash-completion package's
// helpers, so it works wherever `complete` does.
#include "docs/completion_script.h"

#include <map>
#include <vector>

#include "cli/build_options.h"
#include "cli/commands.h"
#include "docs/help_text.h"

namespace docs {
namespace {

// What completion needs of one command (the empty name: none given).
struct CommandWords {
  std::string name;
  std::vector<std::string> options;             // every option name
  std::vector<std::string> valued;              // options that take a value
  std::vector<std::string> files;               // options that take a file or a path
  std::map<std::string, std::string> choices;   // option -> its values, blank-separated
  // An empty entry holds its place so that each index still equals the number of positional words
  // before it, which the script counts in `n`.
  std::vector<std::string> positional_choices;  // by position; empty text: any
};

// The script hands these texts to compgen -W, which splits them at blanks, so an item with a blank
// inside would be offered as separate words.
std::string joined(const std::vector<std::string>& words) {
  std::string out;
  for (const auto& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

// The word after an option's names in its signature ("QUANTITY"); empty for
// a flag.
std::string type_of(const HelpItem& item) {
  // "--height QUANTITY" gives "QUANTITY"; a signature without a blank, such as "-h,--help", has
  // nothing behind its names and gives the empty text.
  const std::size_t blank = item.signature.find(' ');
  if (blank == std::string::npos) return "";
  const std::string rest = item.signature.substr(blank + 1);
  return rest.substr(0, rest.find(' '));
}

void add_help_options(CommandWords& words, const HelpText& help) {
  for (const HelpItem& item : help.options) {
    const std::string type = type_of(item);
    for (const std::string& name : item.names()) {
      words.options.push_back(name);
      // REQUIRED right behind the names stands where a type would, so the option is kept as a
      // flag: it is offered, but the word after it is not taken as its value.
      if (type.empty() || type == "REQUIRED") continue;
      words.valued.push_back(name);
      if (type == "FILE" || type == "PATH") words.files.push_back(name);
    }
  }
}

// The choices of the options every command shares.
void add_shared_choices(CommandWords& words) {
  for (const cli::BuildOption& o : cli::kBuildOptions) {
    // The dashes are added because value_arms compares these keys with the names read from --help,
    // which carry them. An option without a choices function gets no entry here.
    if (o.choices != nullptr) words.choices["--" + std::string(o.name)] = joined(o.choices());
  }
}

void add_declared_choices(CommandWords& words, const cli::Command& command) {
  // The command declares its arguments into a local object that is only read for names and
  // choices, so nothing is parsed or computed.
  cli::Arguments arguments;
  command.declare(arguments);
  for (const cli::Argument& a : arguments.list()) {
    if (a.kind == cli::Argument::Kind::kPositional) {
      // Pushed even when there are no choices: skipping it would shift the positionals behind it
      // to a wrong number in positional_arms.
      words.positional_choices.push_back(joined(a.choices));
    } else if (!a.choices.empty()) {
      // Runs after add_shared_choices in all_words, so a command's own list replaces a shared one
      // of the same name.
      words.choices[a.name] = joined(a.choices);
    }
  }
}

// The entry with the empty name comes first and stands for a command line on which no command has
// been typed yet; one entry per command follows, each built from that command's own --help.
std::vector<CommandWords> all_words() {
  std::vector<CommandWords> all;
  CommandWords top;
  add_help_options(top, parse_help(calc_output({"--help"})));
  add_shared_choices(top);
  // Command names join the top-level options so that the script's final compgen offers both: "sw"
  // completes to "sweep". They stay out of `valued`, since no value follows them.
  for (const cli::Command* command : cli::commands()) top.options.emplace_back(command->name);
  all.push_back(top);
  for (const cli::Command* command : cli::commands()) {
    CommandWords words;
    words.name = command->name;
    add_help_options(words, parse_help(calc_output({words.name, "--help"})));
    add_shared_choices(words);
    add_declared_choices(words, *command);
    all.push_back(words);
  }
  return all;
}

// Adds the quotes without escaping, so the text must not contain a single quote, which would end
// the bash string early.
std::string quoted(const std::string& text) {
  return "'" + text + "'";
}

// The case arms of one command: "NAME:OPTION) values".
std::string value_arms(const CommandWords& w) {
  // Bash runs the first arm that matches, so the order counts. A file option is also in `valued`
  // and gets two arms; the file arm has to come before the bare "return" or file names would never
  // be offered.
  std::string out;
  for (const auto& [option, values] : w.choices) {
    out += "    " + quoted(w.name + ":" + option) + ") _quendral_calc_list " + quoted(values) +
           "; return ;;\n";
  }
  for (const auto& option : w.files) {
    out += "    " + quoted(w.name + ":" + option) + ") COMPREPLY=($(compgen -f -- \"$cur\")); " +
           "return ;;\n";
  }
  for (const auto& option : w.valued) {
    // Options left with a bare return take a free value, such as a number: the script stops there
    // instead of offering option names where a value belongs.
    if (w.choices.count(option) == 0)
      out += "    " + quoted(w.name + ":" + option) + ") return ;;\n";
  }
  return out;
}

// "NAME) variable='words' ;;" for each command.
std::string list_arms(const std::vector<CommandWords>& all, const std::string& variable,
                      std::vector<std::string> CommandWords::*list) {
  // The member pointer selects which list is written, so the same loop fills both `words`
  // (everything to offer) and `valued` (options whose next word is skipped when positionals are
  // counted).
  std::string out;
  for (const CommandWords& w : all) {
    out += "    " + quoted(w.name) + ") " + variable + "=" + quoted(joined(w.*list)) + " ;;\n";
  }
  return out;
}

// "NAME:N) _quendral_calc_list 'values'" for each positional with choices.
std::string positional_arms(const std::vector<CommandWords>& all) {
  std::string out;
  for (const CommandWords& w : all) {
    for (std::size_t i = 0; i < w.positional_choices.size(); ++i) {
      // Without an arm the script falls through to its last line and offers the command's options.
      // Indexes start at 0, so the first positional of sweep is 'sweep:0'.
      if (w.positional_choices[i].empty()) continue;
      out += "    " + quoted(w.name + ":" + std::to_string(i)) + ") _quendral_calc_list " +
             quoted(w.positional_choices[i]) + "; return ;;\n";
    }
  }
  return out;
}

}  // namespace

std::string bash_completion() {
  const std::vector<CommandWords> all = all_words();
  std::string commands;
  for (const cli::Command* command : cli::commands()) {
    // The bar makes the names alternatives of one bash case pattern, as in "sweep|optimize", which
    // finds the command among the typed words.
    commands += (commands.empty() ? "" : "|") + std::string(command->name);
  }
  std::string values;
  // All commands share one case statement, keyed by command and previous word. With no command
  // given the key starts with the colon, as in ':--height', which matches the arms of the empty
  // name.
  for (const CommandWords& w : all) values += value_arms(w);
  // The script tries the value of the previous option first, then a positional, then the option
  // names. For "sweep --y db fr", `start` is 2; --y is in `valued`, so db is skipped, `n` stays 0
  // and 'sweep:0' completes "fr" to freq. In a list such as "coil-height,coil-l", only "coil-l" is
  // matched and "coil-height," is put back in front by compgen -P.
  return "# bash completion for quendral-calc, made from its own --help and command table.\n"
         "\n"
         "# The items of $1 that complete the current word, after its last comma.\n"
         "_quendral_calc_list() {\n"
         "  local head=\"\"\n"
         "  [[ $cur == *,* ]] && head=\"${cur%,*},\"\n"
         "  COMPREPLY=($(compgen -P \"$head\" -W \"$1\" -- \"${cur##*,}\"))\n"
         "}\n"
         "\n"
         "_quendral_calc() {\n"
         "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
         "  local command=\"\" start=1 i\n"
         "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
         "    case ${COMP_WORDS[i]} in\n"
         "      " +
         commands +
         ") command=${COMP_WORDS[i]}; start=$((i + 1)); break ;;\n"
         "    esac\n"
         "  done\n"
         "  case \"$command:$prev\" in\n" +
         values +
         "  esac\n"
         "  local words valued\n"
         "  case $command in\n" +
         list_arms(all, "words", &CommandWords::options) +
         "  esac\n"
         "  case $command in\n" +
         list_arms(all, "valued", &CommandWords::valued) +
         "  esac\n"
         "  if [[ $cur != -* ]]; then\n"
         "    local n=0 skip=0\n"
         "    for ((i = start; i < COMP_CWORD; i++)); do\n"
         "      if ((skip)); then skip=0; continue; fi\n"
         "      case ${COMP_WORDS[i]} in\n"
         "        -*) [[ \" $valued \" == *\" ${COMP_WORDS[i]} \"* ]] && skip=1 ;;\n"
         "        *) n=$((n + 1)) ;;\n"
         "      esac\n"
         "    done\n"
         "    case \"$command:$n\" in\n" +
         positional_arms(all) +
         "    esac\n"
         "  fi\n"
         "  COMPREPLY=($(compgen -W \"$words\" -- \"$cur\"))\n"
         "}\n"
         "complete -F _quendral_calc quendral-calc\n";
}

}  // namespace docs
