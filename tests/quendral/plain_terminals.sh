#!/usr/bin/env bash
# Terminals with 8 colours (bright foregrounds as bold) and without colour
# still draw every text; numbers never follow the locale.
source "$(dirname "$0")/lib.sh"
bin=$1

# xterm: 8 colours. The title line is white (bold light grey) on red.
e2e_start "$bin" 80 25 xterm
e2e_wait_for "Program Name: QUENDRAL.exe"
row1=$(e2e_screen_colours | sed -n 1p)
check_contains "xterm: red background" "41m" "$row1"
check_contains "xterm: bright text as bold" $'\e[1m' "$row1"
e2e_enter_design
check "xterm: results drawn" "   22.55" "$(e2e_row 20 | cut -c38-45)"
e2e_type "Q"
check "xterm: exit code" "0" "$(e2e_exit_code)"
e2e_stop

# vt100: no colour at all; every text is still there.
e2e_start "$bin" 80 25 vt100
e2e_enter_design
check "vt100: labels drawn" " H. Height overall, metres    3.00" "$(e2e_row 1 | cut -c1-34)"
check "vt100: results drawn" "   22.55" "$(e2e_row 20 | cut -c38-45)"
check_contains "vt100: menu drawn" "Vary Ant height: 1,2" "$(e2e_row 24)"
e2e_type "Q"
check "vt100: exit code" "0" "$(e2e_exit_code)"
e2e_stop

# A German locale, where a comma is the decimal mark: the program still
# writes and reads points only.
for loc in de_DE.UTF-8 de_DE.ISO-8859-1; do
  E2E_LC_ALL=$loc e2e_start "$bin"
  e2e_wait_for "Program Name: QUENDRAL.exe"
  e2e_type "E"
  e2e_wait_for "Enter overall antenna height"
  # The comma is refused: the height prompt comes again and takes 3.5, so
  # the next prompt is the lower diameter's.
  e2e_type $'3,5\r3.5\r'
  e2e_wait_for "Enter diameter of conductor or mast below the coil"
  check "$loc: comma refused, point taken" "    3.50" "$(e2e_row 1 | cut -c27-34)"
  e2e_type $'25\r10\r100\r50\r50\r10\r7\r'
  e2e_wait_for "I(ntroduction) or Q(uit)"
  check "$loc: point written" "    3.50" "$(e2e_row 1 | cut -c27-34)"
  # A non-ASCII key is ignored: the P after it opens the coil-height prompt,
  # and the screen is as before once the value is typed again.
  before=$(e2e_screen)
  e2e_type $'\xc3\xa4'"P"
  e2e_wait_for "Enter coil height as a percent"
  e2e_type $'50\r'
  e2e_wait_for "I(ntroduction) or Q(uit)"
  e2e_wait_screen "$before" || true
  check "$loc: non-ASCII key ignored" "$before" "$(e2e_screen)"
  e2e_type "Q"
  check "$loc: exit code" "0" "$(e2e_exit_code)"
  e2e_stop
done
e2e_end
