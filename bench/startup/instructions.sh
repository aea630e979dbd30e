#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: instructions.sh BUILD_DIR [PROGRAM]
# Instructions from exec to the end of the first flush of a painted window to the X server, as
# callgrind counts them, for the billing program (or PROGRAM, another build of it) and its
# peers: the same controls as stock widgets at the program's layout scale and the one-caption
# window. Runs each on a private Xvfb of its own and prints the counts and the ratios; counts
# hold still on a shared machine, where times do not.
set -euo pipefail
build=$(realpath "$1")
program=${2:-$build/startup/orvanne}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Callgrind writes a part of the profile each time the first flush returns; the first part
# holds everything up to it, and the program is stopped once that part is written.
to_first_paint() {
    local name=$1 path=$2
    "$root/tests/support/with_xvfb" env QT_QPA_PLATFORM=xcb bash -c '
        valgrind --tool=callgrind --dump-after="QBackingStore::flush*" \
            --callgrind-out-file="$1/$2.out" "$3" >/dev/null 2>"$1/$2.log" &
        pid=$!
        for _ in $(seq 1200); do
            [[ -s $1/$2.out.1 ]] && break
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true' _ "$out" "$name" "$path"
    awk '/^(summary|totals):/ { print $2; exit }' "$out/$name.out.1"
}

orvanne=$(to_first_paint orvanne "$program")
ORVANNE_BENCH_LAYOUT_SCALE=$("$root/tests/support/with_xvfb" env QT_QPA_PLATFORM=xcb \
    "$build/bench/operations/operation_bench" scale)
export ORVANNE_BENCH_LAYOUT_SCALE
stock=$(to_first_paint stock "$build/bench/peers/stock_window")
caption=$(to_first_paint caption "$build/bench/startup/caption_window")
printf "layout scale %s\n%-14s %14s\n" "$ORVANNE_BENCH_LAYOUT_SCALE" "" "instructions to the first paint"
printf "%-14s %14s\n" orvanne "$orvanne" "stock widgets" "$stock" "one caption" "$caption"
awk -v a="$orvanne" -v b="$stock" -v c="$caption" 'BEGIN {
    printf "orvanne / stock widgets: %.4f (target 1.00: %s)\n", a / b, a <= b ? "met" : "missed"
    printf "orvanne / one caption:   %.4f\n", a / c }'
