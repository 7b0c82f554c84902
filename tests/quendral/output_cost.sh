#!/usr/bin/env bash
# Bytes sent to the terminal (xterm-256color): the first full frame, and one
# step key on the data screen, which must cost well under a tenth of a full
# frame; each within its bound, what it takes with a few bytes to spare
# (1549 and 51 bytes; the step key's six changed cells need 59 bytes with
# one cursor address or line move to each run, and 1.1 times that is the
# most the key may cost).
source "$(dirname "$0")/lib.sh"
bin=$1
out="$E2E_DIR/out"

# The program starts once the pane's output is being recorded.
e2e_start "while [ ! -e $E2E_DIR/go ]; do sleep 0.05; done; $bin"
tm pipe-pane -t e2e -o "cat >> $out"
touch "$E2E_DIR/go"
e2e_wait_for "Program Name: QUENDRAL.exe"
# A frame ends with the cursor put on the menu line; the recording has it
# all once its size stops growing.
e2e_wait_output_settled "$out"
first_frame=$(stat -c %s "$out")
e2e_enter_design
e2e_wait_output_settled "$out"
before=$(stat -c %s "$out")
e2e_type "4"
e2e_wait_for "    50.1"
e2e_wait_output_settled "$out"
step=$(($(stat -c %s "$out") - before))
echo "first full frame: $first_frame bytes; one step key: $step bytes"
check "a step key costs under a tenth of a full frame" "yes" \
  "$([ $((step * 10)) -lt "$first_frame" ] && echo yes || echo "no: $step vs $first_frame")"
check "the first full frame within 1600 bytes" "yes" \
  "$([ "$first_frame" -le 1600 ] && echo yes || echo "no: $first_frame")"
check "a step key within 53 bytes" "yes" "$([ "$step" -le 53 ] && echo yes || echo "no: $step")"
e2e_type "Q"
check "exit code after Q" "0" "$(e2e_exit_code)"
e2e_end
