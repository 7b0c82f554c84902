#!/usr/bin/env bash
# When the terminal closes, the program is gone within 2 s, having used well
# under a second of CPU; also when SIGHUP is ignored, as under nohup, where
# the closed terminal shows as the end of input (exit code 1).
source "$(dirname "$0")/lib.sh"
bin=$1

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo gone; }

hangup_case() {
  local name=$1 prefix=$2
  e2e_start "$prefix sh -c 'echo \$\$ > $E2E_DIR/pid; exec \"\$0\"' $bin; echo \$? > $E2E_DIR/rc2"
  e2e_wait_for "Program Name: QUENDRAL.exe"
  local pid
  pid=$(cat "$E2E_DIR/pid")
  e2e_stop  # closes the pane's terminal
  # A zombie has ended; only its parent's reaping may still be due.
  local gone=no
  E2E_LIMIT=2 e2e_poll e2e_process_gone "$pid" && gone=yes
  check "$name: process gone within 2 s" "yes" "$gone"
  [ "$gone" = yes ] || kill -9 "$pid"
  rm -f "$E2E_DIR/pid"
}

hangup_case "hang-up" ""
hangup_case "hang-up with SIGHUP ignored" "trap '' HUP;"

# CPU used while waiting idle, then across a hang-up with SIGHUP ignored.
e2e_start "trap '' HUP; sh -c 'echo \$\$ > $E2E_DIR/pid; exec \"\$0\"' $bin"
e2e_wait_for "Program Name: QUENDRAL.exe"
pid=$(cat "$E2E_DIR/pid")
# CPU time is measured over fixed spans of waiting: these sleeps are the
# measurement, not a wait for the program.
sleep 1
before=$(cpu_ticks "$pid")
e2e_stop
sleep 0.3
after=$(cpu_ticks "$pid")
check "idle and after hang-up: no spinning" "ok" \
  "$([ "$after" = gone ] || [ $((after - before)) -lt 20 ] && echo ok || echo "$before -> $after ticks")"
kill -9 "$pid" 2>/dev/null || true
e2e_end
