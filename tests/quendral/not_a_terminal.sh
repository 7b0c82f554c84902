#!/usr/bin/env bash
# Without a usable terminal the program prints one line on stderr saying
# what it needs, writes nothing on stdout and exits with code 1.
source "$(dirname "$0")/lib.sh"
bin=$1

not_a_terminal() {
  local name=$1 cmd=$2
  local out err rc
  out=$(mktemp) err=$(mktemp)
  set +e
  bash -c "$cmd" >"$out" 2>"$err"
  rc=$?
  set -e
  check "$name: exit code" "1" "$rc"
  check "$name: one line on stderr" "1" "$(wc -l <"$err")"
  check_contains "$name: says what it needs" "needs an interactive terminal" "$(cat "$err")"
  check "$name: nothing on stdout" "" "$(tr -d '\r' <"$out")"
  rm -f "$out" "$err"
}

not_a_terminal "stdin from a pipe" "echo | TERM=xterm $bin"
not_a_terminal "stdout to a file" "TERM=xterm $bin > /dev/null; exit \$?"
# In a real terminal, with TERM unset, unknown, or naming a terminal that
# cannot move its cursor: the same one line, and nothing drawn.
cases=("env -u TERM" "TERM=no-such-terminal" "TERM=dumb" "TERM=glasstty")
messages=("TERM is not set" "TERM=no-such-terminal is not a known terminal type"
  "TERM=dumb cannot move the cursor" "TERM=glasstty cannot move the cursor")
cmd=""
for i in "${!cases[@]}"; do
  cmd+="${cases[$i]} $bin 2> $E2E_DIR/err$i; echo \$? > $E2E_DIR/rc$i; "
done
e2e_start "${cmd%; }"
e2e_wait_file "$E2E_DIR/rc$((${#cases[@]} - 1))"
for i in "${!cases[@]}"; do
  name=${cases[$i]}
  check "$name: exit code" "1" "$(cat "$E2E_DIR/rc$i")"
  check "$name: one line on stderr" "1" "$(wc -l <"$E2E_DIR/err$i")"
  check "$name: message" "quendral: needs an interactive terminal: ${messages[$i]}" \
    "$(cat "$E2E_DIR/err$i")"
done
check "nothing half-drawn" "" "$(e2e_screen | tr -d ' \n')"
e2e_end
