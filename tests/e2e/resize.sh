#!/usr/bin/env bash
# Resizing: below 80 x 25 a notice asks for more and shows the size; keys
# typed meanwhile wait; back at 80 x 25 the data screen is redrawn whole,
# unchanged, also in the middle of typing a number. Larger terminals show
# the screen at the top-left with the rest blank.
source "$(dirname "$0")/lib.sh"
bin=$1

e2e_start "$bin"
e2e_wait_for "Program Name: QUENDRAL.exe"
e2e_type "E"
e2e_wait_for "Enter overall antenna height"
e2e_type $'3\r25\r10\r100\r50\r50\r10\r7\r'
e2e_wait_for "I(ntroduction) or Q(uit)"
e2e_type "P"
e2e_wait_for "Enter coil height as a percent"
e2e_type "4"  # half-typed number
sleep 0.2
before=$(e2e_screen)

tm resize-window -t e2e -x 70 -y 20
e2e_wait_for "at least 80 x 25; this one is 70 x 20."
e2e_type "2"  # waits while the notice is shown
sleep 0.2
check_contains "notice still shown after a key" "this one is 70 x 20" "$(e2e_screen)"
tm resize-window -t e2e -x 80 -y 25
e2e_wait_for "Enter coil height as a percent"
sleep 0.2
after=$(e2e_screen)
check "data screen unchanged but for the waiting key" \
  "$(sed '25s/ 4/ 42/' <<<"$before")" "$after"
e2e_keys Enter
e2e_wait_for "I(ntroduction) or Q(uit)"
check "the number typed across the resize" "    42.0" "$(e2e_row 2 | cut -c70-77)"

tm resize-window -t e2e -x 100 -y 30
sleep 0.3
screen=$(e2e_screen)
check "larger: screen at the top-left" " H. Height overall, metres    3.00" "$(sed -n 1p <<<"$screen" | cut -c1-34)"
check "larger: columns past 80 blank" "" "$(cut -c81- <<<"$screen" | tr -d ' \n')"
check "larger: rows past 25 blank" "" "$(sed -n '26,30p' <<<"$screen" | tr -d ' \n')"
e2e_type "Q"
check "exit code after Q" "0" "$(e2e_exit_code)"
e2e_end
