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
# In a real terminal, with TERM unset or unknown.
e2e_start "env -u TERM $bin 2> $E2E_DIR/err1; echo \$? > $E2E_DIR/rc1; \
TERM=no-such-terminal $bin 2> $E2E_DIR/err2; echo \$? > $E2E_DIR/rc2"
for ((i = 0; i < 40; i++)); do [ -s "$E2E_DIR/rc2" ] && break; sleep 0.05; done
check "TERM unset: exit code" "1" "$(cat "$E2E_DIR/rc1")"
check_contains "TERM unset: message" "TERM is not set" "$(cat "$E2E_DIR/err1")"
check "TERM unknown: exit code" "1" "$(cat "$E2E_DIR/rc2")"
check_contains "TERM unknown: message" "not a known terminal type" "$(cat "$E2E_DIR/err2")"
check "nothing half-drawn" "" "$(e2e_screen | tr -d ' \n')"
e2e_end
