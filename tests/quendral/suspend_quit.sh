#!/usr/bin/env bash
# Ctrl-Z suspends the program with the terminal restored to the shell, fg
# brings it back redrawn whole; Q leaves the terminal cleared, cursor at the
# top-left, and exit code 0.
source "$(dirname "$0")/lib.sh"
bin=$1

e2e_start "PS1='shell> ' bash --norc --noprofile -i"
e2e_wait_for "shell>"
e2e_type "stty -a > $E2E_DIR/before; clear"
e2e_keys Enter
e2e_wait_file "$E2E_DIR/before"
e2e_type "$bin; echo rc=\$?"
e2e_keys Enter
e2e_enter_design
before=$(e2e_screen)
e2e_keys C-z
e2e_wait_for "Stopped"
e2e_type "stty -a > $E2E_DIR/during"
e2e_keys Enter
e2e_wait_file "$E2E_DIR/during"
check "suspended: terminal modes restored" "" "$(diff "$E2E_DIR/before" "$E2E_DIR/during")"
e2e_type "clear; fg; echo rc=\$?"
e2e_keys Enter
e2e_wait_for "I(ntroduction) or Q(uit)"
e2e_wait_screen "$before" || true
check "after fg: screen redrawn whole" "$before" "$(e2e_screen)"
e2e_type "4"
e2e_wait_for "    50.1"
e2e_type "Q"
e2e_wait_for "rc=0"
# The shell's own output after the program starts at the top-left of a
# cleared screen.
check "after Q: cleared, cursor at the top-left" "rc=0" "$(e2e_row 1 | sed 's/ *$//')"
check "after Q: nothing else left" "shell>" "$(e2e_screen | sed -n '2,$p' | tr -d ' \n')"
e2e_type "stty -a > $E2E_DIR/after"
e2e_keys Enter
e2e_wait_file "$E2E_DIR/after"
check "after Q: terminal modes restored" "" "$(diff "$E2E_DIR/before" "$E2E_DIR/after")"
e2e_end
