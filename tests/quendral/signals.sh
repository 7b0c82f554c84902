#!/usr/bin/env bash
# Every signal whose default action ends the process ends the program by
# that signal at once (the shell sees 128 + its number): Ctrl-C and Ctrl-\,
# and SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGXFSZ,
# SIGVTALRM, SIGPROF, SIGPIPE and a real-time signal sent to it. Each time
# the terminal comes back as it was: its modes, the main screen (not the
# alternate one), the cursor shown and the colours reset for what follows.
source "$(dirname "$0")/lib.sh"
bin=$1

run_case() {
  local name=$1 how=$2 signal=$3
  e2e_start "stty -a > $E2E_DIR/before; sh -c 'echo \$\$ > $E2E_DIR/pid; exec \"\$0\"' $bin; \
echo \$? > $E2E_DIR/rc2; stty -a > $E2E_DIR/after; echo after-the-program"
  e2e_wait_for "Program Name: QUENDRAL.exe"
  case $how in
    key:*) e2e_keys "${how#key:}" ;;
    kill:*) kill -s "${how#kill:}" "$(cat "$E2E_DIR/pid")" ;;
  esac
  e2e_wait_for "after-the-program" 2 || true
  check "$name: exit code" "$((128 + $(kill -l "$signal")))" "$(cat "$E2E_DIR/rc2" 2>/dev/null)"
  check "$name: terminal modes restored" "" "$(diff "$E2E_DIR/before" "$E2E_DIR/after" 2>&1)"
  check "$name: main screen, cursor shown" "0 1" \
    "$(tm display -p -t e2e '#{alternate_on} #{cursor_flag}')"
  check "$name: colours reset" "after-the-program" \
    "$(e2e_screen_colours | grep -F after-the-program)"
  e2e_stop
  rm -f "$E2E_DIR"/{before,after,rc2,pid}
}

run_case "Ctrl-C" key:C-c INT
run_case "Ctrl-\\" 'key:C-\' QUIT
for signal in TERM HUP QUIT USR1 USR2 ALRM XCPU XFSZ VTALRM PROF PIPE RTMIN; do
  run_case "SIG$signal" "kill:$signal" "$signal"
done
e2e_end
