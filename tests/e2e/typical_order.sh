#!/usr/bin/env bash
# Starts the program under Xvfb and works the typical order with real X key events: 3 Espresso,
# Esc, 1 Cappuccino, New Order, Summary, Enter to close the summary; then checks that Alt+X ends
# the program. Saves screenshots of the order and of the summary beside the test's output.
# Usage: typical_order.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$1
out_dir=$2

if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed: skipped"
  exit 77
fi
for tool in xdotool import; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
  local seconds=$1
  shift
  local tries=$((seconds * 10))
  until "$@" >/dev/null 2>&1; do
    tries=$((tries - 1))
    ((tries > 0)) || return 1
    sleep 0.1
  done
}

# Xvfb picks a free display itself and writes its number to descriptor 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for 10 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
echo "display $DISPLAY"

"$program" &
program_pid=$!

window=$(timeout 20 xdotool search --sync --name '^Orvanne$' | head -n1) ||
  fail "the window did not appear"
# No window manager runs: the program takes the keyboard focus itself when it starts.
wait_for 10 bash -c "[[ \$(xdotool getwindowfocus) == $window ]]" ||
  fail "the window did not take the keyboard focus"

# A pause between keys lets each access key's click land before the next key.
keys() { xdotool key --clearmodifiers --delay 300 "$@"; }
shot() { import -window root "$out_dir/$1"; echo "screenshot $out_dir/$1"; }

keys 3 alt+o Return Escape 1 Return
sleep 0.5
kill -0 "$program_pid" 2>/dev/null || fail "the program ended during the order"
xdotool search --name '^Orvanne$' >/dev/null || fail "Esc closed the window"
shot orvanne-order.png

keys alt+n alt+s
summary=$(timeout 10 xdotool search --sync --name '^Dovrane Summary$' | head -n1) ||
  fail "the summary did not appear"
sleep 0.3
shot orvanne-summary.png
wait_for 10 bash -c "[[ \$(xdotool getwindowfocus) == $summary ]]" ||
  fail "the summary did not take the keyboard focus"
keys Return
wait_for 10 bash -c "! xdotool search --name '^Dovrane Summary$'" ||
  fail "Enter did not close the summary"

wait_for 10 bash -c "[[ \$(xdotool getwindowfocus) == $window ]]" ||
  fail "the window did not take the keyboard focus back from the summary"
keys alt+x
wait_for 10 bash -c "! kill -0 $program_pid" || fail "Alt+X did not end the program"
status=0
wait "$program_pid" || status=$?
program_pid=""
((status == 0)) || fail "the program ended with status $status"
echo "PASS"
