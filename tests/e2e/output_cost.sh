#!/usr/bin/env bash
# Bytes sent to the terminal: the first full frame, and one step key on the
# data screen, which must cost well under a tenth of a full frame.
source "$(dirname "$0")/lib.sh"
bin=$1
out="$E2E_DIR/out"

e2e_start "sleep 0.5; $bin"
tm pipe-pane -t e2e -o "cat >> $out"
e2e_wait_for "Program Name: QUENDRAL.exe"
sleep 0.3
first_frame=$(stat -c %s "$out")
e2e_type "E"
e2e_wait_for "Enter overall antenna height"
e2e_type $'3\r25\r10\r100\r50\r50\r10\r7\r'
e2e_wait_for "I(ntroduction) or Q(uit)"
sleep 0.3
before=$(stat -c %s "$out")
e2e_type "4"
e2e_wait_for "    50.1"
sleep 0.3
step=$(($(stat -c %s "$out") - before))
echo "first full frame: $first_frame bytes; one step key: $step bytes"
check "a step key costs under a tenth of a full frame" "yes" \
  "$([ $((step * 10)) -lt "$first_frame" ] && echo yes || echo "no: $step vs $first_frame")"
e2e_type "Q"
check "exit code after Q" "0" "$(e2e_exit_code)"
e2e_end
