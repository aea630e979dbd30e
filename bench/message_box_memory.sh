#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: tests/support/with_xvfb bench/message_box_memory.sh PROGRAM [BOXES]
# The program's resident memory after 100 message boxes and after BOXES more (default 2000),
# each shown by Esc with no order open and closed by Return, typed as real X key events.
set -euo pipefail
program=$1
boxes=${2:-2000}
export QT_QPA_PLATFORM=xcb

"$program" 2>/dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Orvanne$' | head -n1)
until [[ $(xdotool getwindowfocus) == "$window" ]]; do sleep 0.05; done

resident() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }
# Each box is waited for, and then its closing, so that no key lands while one is mapping.
show_boxes() {
    for _ in $(seq "$1"); do
        xdotool key Escape
        box=$(xdotool search --sync --onlyvisible --name '^Customer Order$' | head -n1)
        until [[ $(xdotool getwindowfocus) == "$box" ]]; do :; done
        xdotool key Return
        until ! xdotool search --onlyvisible --name '^Customer Order$' >/dev/null; do :; done
    done
}

show_boxes 100
before=$(resident)
show_boxes "$boxes"
after=$(resident)
echo "$program: resident after 100 boxes: $before kB; after $boxes more: $after kB" \
     "($(( (after - before) * 1000 / before )) per mille)"
