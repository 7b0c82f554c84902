#!/usr/bin/env bash
# Ctrl-C, Ctrl-\ and SIGTERM, SIGHUP each end the program at once with
# 128 + the signal's number, and the terminal's modes come back as they were.
source "$(dirname "$0")/lib.sh"
bin=$1

run_case() {
  local name=$1 how=$2 expected=$3
  e2e_start "stty -a > $E2E_DIR/before; sh -c 'echo \$\$ > $E2E_DIR/pid; exec \"\$0\"' $bin; \
echo \$? > $E2E_DIR/rc2; stty -a > $E2E_DIR/after; tput cnorm; tput sgr0"
  e2e_wait_for "Program Name: QUENDRAL.exe"
  e2e_type "E"
  e2e_wait_for "Enter overall antenna height"
  case $how in
    key:*) e2e_keys "${how#key:}" ;;
    kill:*) kill -s "${how#kill:}" "$(cat "$E2E_DIR/pid")" ;;
  esac
  e2e_wait_file "$E2E_DIR/after" 2 || true
  check "$name: exit code" "$expected" "$(cat "$E2E_DIR/rc2" 2>/dev/null)"
  check "$name: terminal modes restored" "" "$(diff "$E2E_DIR/before" "$E2E_DIR/after")"
  e2e_stop
  rm -f "$E2E_DIR"/{before,after,rc2,pid}
}

run_case "Ctrl-C" key:C-c 130
run_case "Ctrl-\\" 'key:C-\' 131
run_case "SIGTERM" kill:TERM 143
run_case "SIGHUP" kill:HUP 129
run_case "SIGQUIT" kill:QUIT 131
e2e_end
