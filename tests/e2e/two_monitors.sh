#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: two_monitors.sh PROGRAM       (run by with_xvfb, on a display of its own)
# One X screen split by RandR into two monitors side by side, the left one primary. With the
# pointer on either, the window opens centred on that monitor's free area, as a window manager
# puts a new window on the monitor with the pointer, and its Summary box opens centred over the
# window, on the same monitor. Every wait is for a condition.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/waits.sh"
program=$1
export QT_QPA_PLATFORM=xcb

"$(dirname "${BASH_SOURCE[0]}")/../support/needs" xdotool xrandr xwininfo || exit

program_pid=
cleanup() { if [[ -n $program_pid ]]; then kill "$program_pid" 2>/dev/null || true; fi; }
trap cleanup EXIT

read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
half=$((screen_width / 2))
xrandr --setmonitor left "$half/200x$screen_height/300+0+0" screen >/dev/null
xrandr --setmonitor right "$half/200x$screen_height/300+$half+0" none >/dev/null
(($(xrandr --listmonitors | head -n1 | awk '{ print $2 }') == 2)) || fail "the screen is not split in two"

has_focus() { [[ $(xdotool getwindowfocus) == "$1" ]]; }
keys() { xdotool key --clearmodifiers --delay 0 "$@"; }
# The centre of window $1, "X Y", in the root window's coordinates.
centre_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x + int(w / 2), y + int(h / 2) }'
}

# $1 is the monitor's name, $2 its left edge: the window and the box centred on it.
opens_on() {
    local name=$1 left=$2 window box x y
    xdotool mousemove $((left + half / 2)) $((screen_height / 2))
    "$program" &
    program_pid=$!
    window=$(timeout "$wait_seconds" xdotool search --sync --onlyvisible --name '^Orvanne$' |
        head -n1) || fail "the window did not appear"
    wait_until has_focus "$window" || fail "the window did not take the keyboard focus"
    read -r x y < <(centre_of "$window")
    ((x >= left + half / 2 - 1 && x <= left + half / 2 + 1)) ||
        fail "with the pointer on the $name monitor, the window's centre is at x $x"
    echo "pointer on the $name monitor: the window's centre at $x,$y"
    keys alt+s
    box=$(timeout "$wait_seconds" xdotool search --sync --onlyvisible --name '^Dovrane Summary$' |
        head -n1) || fail "the Summary box did not appear"
    read -r bx by < <(centre_of "$box")
    ((bx >= x - 1 && bx <= x + 1 && by >= y - 1 && by <= y + 1)) ||
        fail "the Summary box's centre is at $bx,$by, not over the window's at $x,$y"
    echo "the Summary box's centre at $bx,$by"
    wait_until has_focus "$box" || fail "the Summary box did not take the keyboard focus"
    keys Return
    wait_until has_focus "$window" || fail "the window did not take the keyboard back"
    keys alt+x
    ends_by_itself "$program_pid" "Alt+X"
    program_pid=
}

opens_on right "$half"
opens_on left 0
echo "PASS"
