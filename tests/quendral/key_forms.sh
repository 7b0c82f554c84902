#!/usr/bin/env bash
# Keys as terminals send them, byte for byte, on the data screen of the
# worked example: cursor keys in normal and application cursor mode, the
# VT220 forms, function keys, Alt+key, mouse reports and sequences of no key,
# Backspace as DEL and as Ctrl-H, and Ctrl-S / Ctrl-Q, which must not stop
# the output. After each key the design is restored and the whole screen
# must read as before it, so a stray character from a sequence shows.
source "$(dirname "$0")/lib.sh"
bin=$1

# What a key does, and how the design is put back afterwards.
#   prompt:TEXT:VALUE  the key opens the input prompt TEXT; VALUE restores it
#   intro              the key returns to the introduction
#   exit               the key ends the program with exit code 0
#   ignored            the key does nothing (checked with a following P)
keys_table() {
  cat <<'EOF'
Down, normal              |1b 5b 42            |prompt:Enter coil height as a percent:50
Down, application         |1b 4f 42            |prompt:Enter coil height as a percent:50
Up, normal                |1b 5b 41            |prompt:Enter overall antenna height:3
Up, application           |1b 4f 41            |prompt:Enter overall antenna height:3
Home, normal              |1b 5b 48            |prompt:Enter input resistance of ground:10
Home, application         |1b 4f 48            |prompt:Enter input resistance of ground:10
Home, VT220               |1b 5b 31 7e         |prompt:Enter input resistance of ground:10
F9                        |1b 5b 32 30 7e      |prompt:Enter length of loading coil:100
Page Up                   |1b 5b 35 7e         |intro
Left, normal              |1b 5b 44            |ignored
Left, application         |1b 4f 44            |ignored
Right, normal             |1b 5b 43            |ignored
Right, application        |1b 4f 43            |ignored
End, normal               |1b 5b 46            |ignored
End, application          |1b 4f 46            |ignored
End, VT220                |1b 5b 34 7e         |ignored
Insert                    |1b 5b 32 7e         |ignored
Delete                    |1b 5b 33 7e         |ignored
F1, application           |1b 4f 50            |ignored
F1, VT220                 |1b 5b 31 31 7e      |ignored
F12                       |1b 5b 32 34 7e      |ignored
Ctrl-Up                   |1b 5b 31 3b 35 41   |ignored
Alt-Q                     |1b 71               |ignored
Alt-Shift-Q               |1b 51               |ignored
SGR mouse report          |1b 5b 3c 30 3b 31 32 3b 35 4d 1b 5b 3c 30 3b 31 32 3b 35 6d|ignored
X10 mouse report          |1b 5b 4d 20 71 21   |ignored
unknown CSI               |1b 5b 39 39 39 7e   |ignored
paste markers             |1b 5b 32 30 30 7e 1b 5b 32 30 31 7e|ignored
focus events              |1b 5b 49 1b 5b 4f   |ignored
middle dot                |c2 b7               |ignored
Page Down                 |1b 5b 36 7e         |exit
EOF
}

start_on_data_screen() {
  e2e_start "$bin"
  e2e_enter_design
  baseline=$(e2e_screen)
}

# Sends one key of the table and undoes its effect; fails when an awaited
# screen does not come.
try_key() {
  local bytes=$1 effect=$2 prompt value
  e2e_bytes "$bytes"
  case $effect in
    prompt:*)
      IFS=: read -r _ prompt value <<<"$effect"
      e2e_wait_for "$prompt" || return 1
      e2e_type "$value"$'\r'
      ;;
    intro)
      e2e_enter_design || return 1
      ;;
    ignored)
      e2e_type "P"
      e2e_wait_for "Enter coil height as a percent" || return 1
      e2e_type $'50\r'
      ;;
  esac
  e2e_wait_for "I(ntroduction) or Q(uit)" || return 1
  e2e_wait_screen "$baseline" || return 0  # the check after it reports this
}

start_on_data_screen
while IFS='|' read -r name bytes effect; do
  name=$(sed 's/ *$//' <<<"$name")
  if [ "$effect" = exit ]; then
    e2e_bytes "$bytes"
    check "$name: exit code" "0" "$(e2e_exit_code)"
  elif try_key "$bytes" "$effect"; then
    check "$name: $effect, and nothing else" "$baseline" "$(e2e_screen)"
    continue
  else
    check "$name: $effect" "done" "timed out"
  fi
  e2e_stop
  start_on_data_screen
done < <(keys_table)
e2e_stop

# Types into the coil-height prompt and checks that the design is back as
# it was: the bytes must amount to 50.
coil_height_typed() {
  local name=$1 bytes=$2
  e2e_type "P"
  e2e_wait_for "Enter coil height as a percent"
  e2e_bytes "$bytes"
  e2e_wait_for "I(ntroduction) or Q(uit)"
  e2e_wait_screen "$baseline" || true
  check "$name" "$baseline" "$(e2e_screen)"
}

start_on_data_screen
coil_height_typed "Backspace as DEL: 59, Backspace, 0" "35 39 7f 30 0d"
coil_height_typed "Backspace as Ctrl-H: 59, Backspace, 0" "35 39 08 30 0d"
coil_height_typed "Alt-Q inside a number does not clear it" "35 1b 71 30 0d"
# A character that is not ASCII makes the number invalid: the prompt comes
# again and the next number is taken.
coil_height_typed "5·5 refused, then 50 taken" "35 c2 b7 35 0d 35 30 0d"

# Ctrl-S and Ctrl-Q are keys: flow control is off while the program runs,
# and the output goes on.
tty=$(tm display-message -p -t e2e '#{pane_tty}')
check_contains "flow control off while running" "-ixon" "$(stty -F "$tty" -a)"
coil_height_typed "Ctrl-S does not stop the output" "13 35 30 11 0d"
e2e_type "Q"
check "exit code after Q" "0" "$(e2e_exit_code)"
e2e_end
