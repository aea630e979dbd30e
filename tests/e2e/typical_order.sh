#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: typical_order.sh PROGRAM OUTPUT_DIR       (run by with_xvfb, on a display of its own)
# Starts the program and works the typical order with real X key events typed with no delay
# between them, as a fast clerk types: 3 Espresso, Esc, 1 Cappuccino, New Order, Summary. Keys
# typed ahead of a message box never stack a second box. Then Alt+X ends the program with status
# 0, and a second run checks that the program also ends when its window is destroyed from
# outside. Every wait is for a condition; screenshots go to OUTPUT_DIR.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/waits.sh"
program=$1
out_dir=$2
export QT_QPA_PLATFORM=xcb

"$(dirname "${BASH_SOURCE[0]}")/../support/needs" xdotool import || exit

program_pid=
cleanup() { if [[ -n $program_pid ]]; then kill "$program_pid" 2>/dev/null || true; fi; }
trap cleanup EXIT

has_focus() { [[ $(xdotool getwindowfocus) == "$1" ]]; }
boxes_shown() { xdotool search --onlyvisible --name "$1" | wc -l; }
any_box='^(Numeric Test|Customer Order|Dovrane Summary)$'

# Waits for the one box of that title and for its keyboard focus; fails on two boxes at once.
# Prints the box's window id.
box_appears() {
    local box
    box=$(find_window --onlyvisible --name "^$1\$") ||
        fail "no box titled '$1' appeared"
    (($(boxes_shown "$any_box") == 1)) || fail "two message boxes at once"
    wait_until has_focus "$box" || fail "the box '$1' did not take the keyboard focus"
    echo "$box"
}

# Return closes the box; the window then takes the keyboard back.
close_box() {
    xdotool key --delay 0 Return
    wait_until bash -c "! xdotool search --onlyvisible --name '$any_box'" ||
        fail "Return left a box open"
    wait_until has_focus "$window" || fail "the window did not take the keyboard back from a box"
}

keys() { xdotool key --clearmodifiers --delay 0 "$@"; }
shot() { import -window root "$out_dir/$1"; echo "screenshot $out_dir/$1"; }

start_program() {
    "$program" &
    program_pid=$!
    watch_program "$program_pid"
    # Shown windows only: xdotool matches names whatever their case, and Qt's client leader, an
    # unmapped window named "orvanne", can be found before the window has its title.
    window=$(find_window --onlyvisible --name '^Orvanne$') ||
        fail "the window did not appear"
    # No window manager runs: the program takes the keyboard focus itself when it starts.
    wait_until has_focus "$window" ||
        fail "the window did not take the keyboard focus: it is on $(xdotool getwindowfocus)," \
            "not on $window ($(xprop -id "$window" WM_NAME))"
}

# The program must end by itself with status 0 after $1.
ended_with_zero() {
    ends_by_itself "$program_pid" "$1"
    program_pid=
}

start_program

# New Order then Calculate Selection typed at once, with no order open: one box, and the
# Calculate typed under it is dropped with it.
keys 2 alt+n alt+c
box_appears "Customer Order" >/dev/null
close_box

# The order, every key straight after the last; the final a makes the quantity not numeric,
# and its box shows that every key before it has been handled.
keys BackSpace 3 alt+o Return Escape 1 Return a Return
box_appears "Numeric Test" >/dev/null
shot orvanne-order.png
close_box
kill -0 "$program_pid" 2>/dev/null || fail "the program ended during the order"

keys alt+n alt+s
box_appears "Dovrane Summary" >/dev/null
shot orvanne-summary.png
close_box

keys alt+x
ended_with_zero "Alt+X"

# Destroyed by the window system rather than asked to close.
start_program
xdotool windowclose "$window"
ended_with_zero "destroying the window"
echo "PASS"
