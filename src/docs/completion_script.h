// Shell completion of quendral-calc for bash, made from the tool itself:
// the commands and each command's options from their --help texts, and the
// values of the arguments that name one of a list from the command table
// (the results for --y, the inputs for sweep's VAR, the inputs --vary
// searches, the match networks, the ground models, the wire systems).
// Options that take a FILE or a PATH complete file names; a value after a
// comma completes the next item of a list.
#pragma once

#include <string>

namespace docs {

// The script for /usr/share/bash-completion/completions/quendral-calc.
std::string bash_completion();

}  // namespace docs
