#!/usr/bin/env bash
# The text palette arrives as the terminal's colours, and Esc and an arrow
# key reach the program as the console delivers them.
source "$(dirname "$0")/lib.sh"
bin=$1

e2e_start "$bin"
e2e_wait_for "Program Name: QUENDRAL.exe"
colours=$(e2e_screen_colours)
row1=$(sed -n 1p <<<"$colours")
# White on red title line: bright white foreground (97) on red background (41).
check_contains "title line red background" "41m" "$row1"
check_contains "title line bright white text" "97" "$row1"
row3=$(sed -n 3p <<<"$colours")
check_contains "title band green background" "42m" "$row3"
row6=$(sed -n 6p <<<"$colours")
check_contains "introduction text bright cyan" "96m" "$row6"

e2e_type "E"
e2e_wait_for "Enter overall antenna height"
# Esc deletes the typed line: 9 9 Esc 3 Enter gives a height of 3.
e2e_type "99"
e2e_wait_row 25 "\.\.\.\.   99 *$"
e2e_keys Escape
# A lone Esc is Esc once the escape delay has passed: the line is cleared.
e2e_wait_row 25 "\.\.\.\. *$"
e2e_type "3"
e2e_keys Enter
e2e_wait_for "Enter diameter of conductor"
check "height after Esc" "    3.00" "$(e2e_row 1 | cut -c27-34)"
for v in 25 10 100 50 50 10 7; do
  e2e_type "$v"
  e2e_keys Enter
done
e2e_wait_for "I(ntroduction) or Q(uit)"
# The Up arrow arrives as 0 then scan code 72, 'H': it re-enters the height.
e2e_keys Up
e2e_wait_for "Enter overall antenna height"
e2e_type "4"
e2e_keys Enter
e2e_wait_for "I(ntroduction) or Q(uit)"
check "height re-entered after Up" "    4.00" "$(e2e_row 1 | cut -c27-34)"
e2e_type "Q"
check "exit code after Q" "0" "$(e2e_exit_code)"
e2e_end
