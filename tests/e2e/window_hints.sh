#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: window_hints.sh PROGRAM       (run by with_xvfb, on a display of its own)
# The hints every window manager and compositor reads for the buttons it draws
# (_MOTIF_WM_HINTS: flags, functions, decorations): the window and each of its message boxes
# have a fixed size and offer no Maximize, as a stock fixed-size Qt window without the
# Maximize button hint does (functions 0x2e: resize, move, minimize, close; decorations 0x3e:
# border, resize handles, title, menu, minimize), and a stock box does (0x26 and 0x1e: no
# minimize either). Every wait is for a condition.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/waits.sh"
program=$1
export QT_QPA_PLATFORM=xcb

"$(dirname "${BASH_SOURCE[0]}")/../support/needs" xdotool xprop || exit

program_pid=
cleanup() { if [[ -n $program_pid ]]; then kill "$program_pid" 2>/dev/null || true; fi; }
trap cleanup EXIT

has_focus() { [[ $(xdotool getwindowfocus) == "$1" ]]; }
keys() { xdotool key --clearmodifiers --delay 0 "$@"; }
motif_hints() { xprop -id "$1" _MOTIF_WM_HINTS | sed 's/^.* = //'; }

# The hints of window $1, called $2, must be $3.
hints_are() {
    local hints
    hints=$(motif_hints "$1")
    [[ $hints == "$3" ]] || fail "$2 has _MOTIF_WM_HINTS $hints, not $3"
    echo "$2: _MOTIF_WM_HINTS $hints"
}

# Opens the box titled $2 with the keys $1, checks its hints and closes it with Return.
box_hints_are() {
    local box
    keys $1
    box=$(timeout "$wait_seconds" xdotool search --sync --onlyvisible --name "^$2\$" | head -n1) ||
        fail "no box titled '$2' appeared"
    wait_until has_focus "$box" || fail "the box '$2' did not take the keyboard focus"
    hints_are "$box" "the box '$2'" "0x3, 0x26, 0x1e, 0x0, 0x0"
    keys Return
    wait_until has_focus "$window" || fail "the window did not take the keyboard back from '$2'"
}

"$program" &
program_pid=$!
# Shown windows only: xdotool matches names whatever their case, and Qt's client leader, an
# unmapped window named "orvanne", can be found before the window has its title.
window=$(timeout "$wait_seconds" xdotool search --sync --onlyvisible --name '^Orvanne$' | head -n1) ||
    fail "the window did not appear"
wait_until has_focus "$window" || fail "the window did not take the keyboard focus"

hints_are "$window" "the window" "0x3, 0x2e, 0x3e, 0x0, 0x0"
box_hints_are alt+n "Customer Order"
box_hints_are "a Return" "Numeric Test"
box_hints_are alt+s "Dovrane Summary"
echo "PASS"
