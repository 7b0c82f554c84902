# Shell functions for end-to-end tests that run a real binary in a tmux pane
# of a given size and read the screen back with capture-pane.
# Usage: source lib.sh; e2e_start "cmd ..." [cols rows [TERM]]; ...; e2e_end
set -euo pipefail

E2E_RUN=0
E2E_SOCKET="quendral-e2e-$$-0"
E2E_DIR=$(mktemp -d)
E2E_FAILS=0
trap 'tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true; rm -rf "$E2E_DIR"' EXIT

tm() { tmux -L "$E2E_SOCKET" "$@"; }

# Starts `cmd` in a detached pane; its exit code lands in $E2E_DIR/rc. The
# pane's shell outlives a Ctrl-C that ends the program by SIGINT (a shell
# without a trap ends with its foreground program then); the trap is a
# handler, so the program still starts with SIGINT at its default.
e2e_start() {
  local cmd=$1 cols=${2:-80} rows=${3:-25} term=${4:-xterm-256color}
  # A fresh tmux server each time: a killed one may still hold its socket.
  E2E_RUN=$((E2E_RUN + 1))
  E2E_SOCKET="quendral-e2e-$$-$E2E_RUN"
  rm -f "$E2E_DIR/rc"
  tm -f /dev/null new-session -d -s e2e -x "$cols" -y "$rows" \
    "trap : INT; export TERM=$term LC_ALL=${E2E_LC_ALL:-C.UTF-8}; $cmd; echo \$? > $E2E_DIR/rc; sleep 30"
  tm set-option -g status off >/dev/null
  tm resize-window -t e2e -x "$cols" -y "$rows" 2>/dev/null || true
}

# Ends the pane's program and its tmux server.
e2e_stop() { tm kill-server 2>/dev/null || true; }

e2e_keys() { tm send-keys -t e2e "$@"; }
# Sends text literally, one key per character.
e2e_type() { tm send-keys -t e2e -l "$1"; }
# Sends bytes given as hexadecimal, e.g. "1b 5b 41", as the terminal would.
e2e_bytes() {
  local hex
  read -ra hex <<<"$1"
  tm send-keys -t e2e -H "${hex[@]}"
}

e2e_screen() { tm capture-pane -t e2e -p; }
e2e_screen_colours() { tm capture-pane -t e2e -p -e; }
e2e_row() { e2e_screen | sed -n "$1p"; }

# Polls the command "$@" every 50 ms until it succeeds, for up to
# $E2E_LIMIT s (default 5). Returns 1 on time-out.
# A sanitizer build runs slower: E2E_TIME_SCALE (a whole number, default 1)
# stretches every limit.
e2e_poll() {
  local i
  for ((i = 0; i < ${E2E_LIMIT:-5} * ${E2E_TIME_SCALE:-1} * 20; i++)); do
    if "$@"; then return 0; fi
    sleep 0.05
  done
  return 1
}

e2e_timed_out() {
  echo "timed out waiting for: $1" >&2
  e2e_screen >&2
  return 1
}

screen_has() { e2e_screen | grep -qF -- "$1"; }
row_matches() { e2e_row "$1" | grep -qE -- "$2"; }
screen_is() { [ "$(e2e_screen)" = "$1" ]; }

# Waits until the screen contains the fixed string $1 (up to $2 s, default 5).
e2e_wait_for() {
  E2E_LIMIT=${2:-5} e2e_poll screen_has "$1" || e2e_timed_out "$1"
}
# Waits until screen row $1 matches the extended regular expression $2.
e2e_wait_row() {
  E2E_LIMIT=${3:-5} e2e_poll row_matches "$1" "$2" || e2e_timed_out "row $1 to match [$2]"
}
# Waits until the whole screen reads exactly $1.
e2e_wait_screen() {
  E2E_LIMIT=${2:-5} e2e_poll screen_is "$1" || e2e_timed_out "the screen to read as expected"
}
# Waits until the file $1 exists and is not empty.
e2e_wait_file() {
  E2E_LIMIT=${2:-5} e2e_poll test -s "$1" || e2e_timed_out "file $1"
}

# Waits until the file $1 has stopped growing for 0.2 s.
e2e_wait_output_settled() {
  local file=$1 size last=-1 still=0 i
  for ((i = 0; i < ${2:-5} * 20; i++)); do
    size=$(stat -c %s "$file" 2>/dev/null || echo 0)
    if [ "$size" = "$last" ]; then
      still=$((still + 1))
      [ "$still" -ge 4 ] && return 0
    else
      still=0
      last=$size
    fi
    sleep 0.05
  done
  echo "timed out waiting for $file to settle" >&2
  return 1
}

# True when process $1 has ended: gone, or a zombie its parent has not
# reaped yet.
e2e_process_gone() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  [ "$(sed 's/.*) //' <<<"$stat" | cut -d' ' -f1)" = Z ]
}

# The worked example's eight inputs, in entry order.
E2E_WORKED_EXAMPLE="3 25 10 100 50 50 10 7"

# From the introduction page, enters the worked example and waits for the
# data screen's menu.
e2e_enter_design() {
  local value
  e2e_wait_for "Program Name: QUENDRAL.exe"
  e2e_type "E"
  e2e_wait_for "Enter overall antenna height"
  for value in $E2E_WORKED_EXAMPLE; do e2e_type "$value"$'\r'; done
  e2e_wait_for "I(ntroduction) or Q(uit)"
}

# Waits for the program to end (up to 5 s) and prints its exit code, or
# "timeout".
e2e_exit_code() {
  if e2e_poll test -s "$E2E_DIR/rc"; then cat "$E2E_DIR/rc"; else echo "timeout"; fi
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
