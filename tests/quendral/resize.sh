#!/usr/bin/env bash
# Resizing: below 80 x 25 a notice asks for more and shows the size, wrapped
# to stay readable down to 20 columns; keys typed meanwhile wait, but Q ends
# the program (exit code 0, terminal restored) and Ctrl-C as always; back at
# 80 x 25 the data screen is redrawn whole, unchanged, also in the middle of
# typing a number. LINES and COLUMNS in the environment change none of this.
# Larger terminals show the screen at the top-left with the rest blank.
source "$(dirname "$0")/lib.sh"
bin=$1

e2e_start "$bin"
e2e_enter_design
e2e_type "P"
e2e_wait_for "Enter coil height as a percent"
e2e_type "4"  # half-typed number
e2e_wait_row 25 "\.\.\.\.  4 *$"
before=$(e2e_screen)

tm resize-window -t e2e -x 70 -y 20
e2e_wait_for "Quendral needs a terminal of at least 80 x 25; this one is 70 x 20."
e2e_type "2"  # waits while the notice is shown
tm resize-window -t e2e -x 60 -y 15
e2e_wait_for "60 x 15."
tm resize-window -t e2e -x 80 -y 25
e2e_wait_row 25 "\.\.\.\.  42 *$"
check "data screen unchanged but for the waiting key" \
  "$(sed '25s/ 4/ 42/' <<<"$before")" "$(e2e_screen)"
e2e_keys Enter
e2e_wait_for "I(ntroduction) or Q(uit)"
check "the number typed across the resize" "    42.0" "$(e2e_row 2 | cut -c70-77)"

tm resize-window -t e2e -x 100 -y 30
e2e_type "P"  # a key with a visible effect: the screen is drawn at 100 x 30
e2e_wait_for "Enter coil height as a percent"
e2e_type $'42\r'
e2e_wait_for "I(ntroduction) or Q(uit)"
screen=$(e2e_screen)
check "larger: screen at the top-left" " H. Height overall, metres    3.00" "$(sed -n 1p <<<"$screen" | cut -c1-34)"
check "larger: columns past 80 blank" "" "$(cut -c81- <<<"$screen" | tr -d ' \n')"
check "larger: rows past 25 blank" "" "$(sed -n '26,30p' <<<"$screen" | tr -d ' \n')"

# Narrow: the whole sentence with both sizes, within 20 columns.
tm resize-window -t e2e -x 20 -y 10
e2e_wait_for "20 x 10."
notice=$(e2e_screen | sed 's/ *$//')
check "20 columns: the notice wrapped between words" \
  "$(printf '%s\n' "Quendral needs a" "terminal of at least" "80 x 25; this one is" "20 x 10. Q quits.")" \
  "$(sed -n 1,4p <<<"$notice")"
check "20 columns: nothing else" "" "$(sed -n '5,$p' <<<"$notice" | tr -d ' \n')"
tm resize-window -t e2e -x 80 -y 25
e2e_wait_for "I(ntroduction) or Q(uit)"
e2e_type "Q"
check "exit code after Q" "0" "$(e2e_exit_code)"
e2e_stop

# With LINES and COLUMNS exported, the real size still counts; Q ends the
# program while the notice is shown, with the terminal's modes restored and
# the screen cleared.
e2e_start "stty -g > $E2E_DIR/before; export LINES=25 COLUMNS=80; $bin; \
echo \$? > $E2E_DIR/rc2; stty -g > $E2E_DIR/after"
e2e_wait_for "Program Name: QUENDRAL.exe"
tm resize-window -t e2e -x 70 -y 20
shown=$(e2e_wait_for "this one is 70 x 20." 2>/dev/null && echo yes || echo no)
check "LINES/COLUMNS exported: notice shown" "yes" "$shown"
e2e_type "q"
e2e_wait_file "$E2E_DIR/after"
check "Q during the notice: exit code" "0" "$(cat "$E2E_DIR/rc2")"
check "Q during the notice: terminal modes restored" "" \
  "$(diff "$E2E_DIR/before" "$E2E_DIR/after")"
check "Q during the notice: screen cleared" "" "$(e2e_screen | tr -d ' \n')"
e2e_stop

# Ctrl-C during the notice ends the program as always.
e2e_start "$bin"
e2e_wait_for "Program Name: QUENDRAL.exe"
tm resize-window -t e2e -x 70 -y 20
e2e_wait_for "this one is 70 x 20."
e2e_keys C-c
check "Ctrl-C during the notice: exit code" "130" "$(e2e_exit_code)"
e2e_end
