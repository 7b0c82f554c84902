# Helpers for end-to-end tests that run a real binary in a tmux pane of a
# given size and read the screen back with capture-pane.
# Usage: source lib.sh; e2e_start "cmd ..." [cols rows [TERM]]; ...; e2e_end
set -euo pipefail

E2E_RUN=0
E2E_SOCKET="quendral-e2e-$$-0"
E2E_DIR=$(mktemp -d)
E2E_FAILS=0
trap 'tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true; rm -rf "$E2E_DIR"' EXIT

tm() { tmux -L "$E2E_SOCKET" "$@"; }

# Starts `cmd` in a detached pane; its exit code lands in $E2E_DIR/rc.
e2e_start() {
  local cmd=$1 cols=${2:-80} rows=${3:-25} term=${4:-xterm-256color}
  # A fresh tmux server each time: a killed one may still hold its socket.
  E2E_RUN=$((E2E_RUN + 1))
  E2E_SOCKET="quendral-e2e-$$-$E2E_RUN"
  rm -f "$E2E_DIR/rc"
  tm -f /dev/null new-session -d -s e2e -x "$cols" -y "$rows" \
    "export TERM=$term LC_ALL=${E2E_LC_ALL:-C.UTF-8}; $cmd; echo \$? > $E2E_DIR/rc; sleep 30"
  tm set-option -g status off >/dev/null
  tm resize-window -t e2e -x "$cols" -y "$rows" 2>/dev/null || true
}

# Ends the pane's program and its tmux server.
e2e_stop() { tm kill-server 2>/dev/null || true; }

e2e_keys() { tm send-keys -t e2e "$@"; }
# Sends text literally, one key per character.
e2e_type() { tm send-keys -t e2e -l "$1"; }

e2e_screen() { tm capture-pane -t e2e -p; }
e2e_screen_colours() { tm capture-pane -t e2e -p -e; }
e2e_row() { e2e_screen | sed -n "$1p"; }

# Waits until the screen contains the fixed string $1 (up to $2 s, default 5).
e2e_wait_for() {
  local text=$1 limit=${2:-5} i
  for ((i = 0; i < limit * 20; i++)); do
    if e2e_screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.05
  done
  echo "timed out waiting for: $text" >&2
  e2e_screen >&2
  return 1
}

# Waits for the program to end and prints its exit code.
e2e_exit_code() {
  local limit=${1:-5} i
  for ((i = 0; i < limit * 20; i++)); do
    if [ -s "$E2E_DIR/rc" ]; then cat "$E2E_DIR/rc"; return 0; fi
    sleep 0.05
  done
  echo "timeout"
}

check() {
  local what=$1 expected=$2 actual=$3
  if [ "$expected" != "$actual" ]; then
    echo "FAIL: $what"
    echo "  expected: [$expected]"
    echo "  actual:   [$actual]"
    E2E_FAILS=$((E2E_FAILS + 1))
  else
    echo "ok: $what"
  fi
}

check_contains() {
  local what=$1 needle=$2 haystack=$3
  if [[ "$haystack" != *"$needle"* ]]; then
    echo "FAIL: $what: [$needle] not in"
    echo "$haystack"
    E2E_FAILS=$((E2E_FAILS + 1))
  else
    echo "ok: $what"
  fi
}

e2e_end() {
  [ "$E2E_FAILS" -eq 0 ] || { echo "$E2E_FAILS check(s) failed"; exit 1; }
}
