#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: backdrop_instructions.sh PROGRAM [RUNS]
# Instructions from exec to the window settled, as callgrind counts them: to the end of the first
# flush of the painted window to the X server, plus whatever the copies behind the controls that
# repaint alone cost after it (OpaqueBackdrop::takeCopy, inclusive), which start-up may put off
# until after that flush. Each run ends the program with Alt+X once its first flush is counted;
# the keys come after every event queued before them, the copies' included. Prints each run's
# counts and their medians; PROGRAM may be any build of the program.
set -euo pipefail
program=$(realpath "$1")
runs=${2:-3}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

one_run() {
    "$root/tests/support/with_xvfb" env QT_QPA_PLATFORM=xcb bash -c '
        source "$1/tests/support/waits.sh"
        valgrind --tool=callgrind --dump-after="QBackingStore::flush*" \
            --callgrind-out-file="$2/run.out" "$3" >/dev/null 2>"$2/run.log" &
        pid=$!
        wait_until test -s "$2/run.out.1" || fail "no first flush was counted"
        window=$(timeout "$wait_seconds" xdotool search --sync --onlyvisible --name "^Orvanne\$" | head -n1)
        xdotool key --window "$window" alt+x
        ends_by_itself "$pid" "Alt+X" >/dev/null' _ "$root" "$out" "$program"
    local first copies=0 part
    first=$(awk '/^(summary|totals):/ { print $2; exit }' "$out/run.out.1")
    for part in "$out"/run.out.*; do
        [[ $part == "$out/run.out.1" ]] && continue
        copies=$((copies + $(callgrind_annotate --inclusive=yes "$part" 2>/dev/null |
            awk '/OpaqueBackdrop::takeCopy/ { gsub(",", "", $1); s += $1 } END { print s + 0 }')))
    done
    echo "$first $copies"
    rm -f "$out"/run.out*
}

for _ in $(seq "$runs"); do one_run; done >"$out/counts"
awk '{ printf "first flush %d, copies after it %d, settled %d\n", $1, $2, $1 + $2 }' "$out/counts"
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
printf "median: first flush %s, copies after it %s, settled %s\n" \
    "$(awk '{ print $1 }' "$out/counts" | median)" "$(awk '{ print $2 }' "$out/counts" | median)" \
    "$(awk '{ print $1 + $2 }' "$out/counts" | median)"
