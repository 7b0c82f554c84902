#!/usr/bin/env bash
# The introduction and the notes pages in a real terminal: M pages through
# the notes, B goes back, Q ends the program with exit code 0.
source "$(dirname "$0")/lib.sh"
bin=$1

e2e_start "$bin"
e2e_wait_for "SHORT, COIL-LOADED, GROUND-MOUNTED, VERTICAL OR SLANTING ANTENNAS"
check_contains "introduction menu" "E(nter data now),  M(ore notes),  Q(uit program) ...." "$(e2e_row 25)"
e2e_type "M"
e2e_wait_for "Factors affecting radiating efficiency."
e2e_type "M"
e2e_wait_for "Operating Notes"
e2e_type "M"
e2e_wait_for "M(ore notes),  Q(uit program) ...."
e2e_type "M"
e2e_wait_for "Ground Loss Resistance - Crude Guestimates"
check_contains "ground table" "   N   Length Ohms    Length Ohms" "$(e2e_screen)"
check_contains "page 4 menu" "B(ack to Introduction)" "$(e2e_row 25)"
e2e_type "B"
e2e_wait_for "Program Name: QUENDRAL.exe"
e2e_type "Q"
check "exit code after Q" "0" "$(e2e_exit_code)"
e2e_end
