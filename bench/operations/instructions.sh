#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: instructions.sh OPERATION_BENCH [COUNT [OUT_DIR]]
# Instructions per operation of the billing window and its peers (the stock widgets, and for
# Enter the windows of one and of four labels), counted by callgrind within
# each operation alone (start-up left out), COUNT times each (50 unless given), and the ratios
# program / peer. Instruction counts hold still on a shared machine, where times do not. Runs on
# a private Xvfb of its own, the subjects four at a time. Leaves callgrind's files in OUT_DIR (a
# new temporary folder unless given) for callgrind_annotate.
set -euo pipefail
bench=$(realpath "$1")
count=${2:-50}
out=${3:-$(mktemp -d)}
mkdir -p "$out"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

runs=(orvanne:digit stock:digit orvanne:calculate stock:calculate orvanne:clear stock:clear
      orvanne:enter one-label:enter four-label:enter stock:enter)

count_one() {
    local subject=${1%%:*} operation=${1##*:}
    QT_QPA_PLATFORM=xcb valgrind --tool=callgrind --toggle-collect=measured_operation \
        --callgrind-out-file="$out/$subject-$operation.out" \
        "$bench" instructions "$subject" "$operation" "$count" >/dev/null 2>"$out/$subject-$operation.log"
}
export -f count_one
export bench count out

"$root/tests/support/with_xvfb" bash -c 'printf "%s\n" "$@" | xargs -P 4 -I{} bash -c "count_one {}"' _ "${runs[@]}"

per_operation() {
    local total
    total=$(awk '/^(summary|totals):/ { print $2; exit }' "$out/$1-$2.out")
    echo $((total / count))
}

printf "%-10s %14s %14s %14s %8s\n" operation orvanne stock one-label "/ stock"
for operation in digit calculate clear enter; do
    program=$(per_operation orvanne "$operation")
    stock=$(per_operation stock "$operation")
    label=-
    [[ $operation == enter ]] && label=$(per_operation one-label enter)
    ratio=$(awk -v a="$program" -v b="$stock" 'BEGIN { printf "%.3f", a / b }')
    printf "%-10s %14s %14s %14s %8s\n" "$operation" "$program" "$stock" "$label" "$ratio"
done
label=$(per_operation one-label enter)
awk -v a="$(per_operation orvanne enter)" -v b="$label" \
    'BEGIN { printf "enter, orvanne / one-label: %.3f\n", a / b }'
# Four labels written, as many as the billing window's results: the floor for its Enter.
labels=$(per_operation four-label enter)
awk -v a="$(per_operation orvanne enter)" -v b="$labels" \
    'BEGIN { printf "enter, orvanne / four-label: %.3f\n", a / b }'
echo "callgrind files in $out"
