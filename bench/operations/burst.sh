#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: burst.sh OPERATION_BENCH [RUNS [ORDERS [OUT_DIR]]]
# Orders typed in one burst of real X keys (1 Enter Esc 2 Enter Alt+N each, ORDERS of them, 20
# unless given), the billing window against the same controls as stock widgets, RUNS times each
# (5 unless given), with the ratios program / stock as medians and their spread (least–most):
#   - instructions per order, counted by callgrind over the burst alone, both programs slowed
#     about 50x by it: the keys typed 2 ms apart, as on a slow or loaded machine; and 100 ms
#     apart, which is 2 ms at the pace of the programs unslowed;
#   - unslowed, the CPU time per order with the keys 2 ms apart (with its part in the kernel, and
#     how often the program's threads slept, each sleep a wake-up), and the window's lag behind a
#     burst at 1,000 keys/s (from a key typed to the first paint once the window has it; the
#     most over the burst), the two programs taking turns.
# Each callgrind run has a private Xvfb of its own (the keys go to whichever window has the
# keyboard), four at a time; the unslowed runs share one. Leaves callgrind's files in OUT_DIR.
set -euo pipefail
bench=$(realpath "$1")
runs=${2:-5}
orders=${3:-20}
out=${4:-$(mktemp -d)}
mkdir -p "$out"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export bench runs orders out root

count_one() {
    local subject=$1 delay=$2 run=$3
    QT_QPA_PLATFORM=xcb "$root/tests/support/with_xvfb" valgrind --tool=callgrind \
        --toggle-collect=measured_burst \
        --callgrind-out-file="$out/$subject-$delay-$run.out" \
        "$bench" burst "$subject" "$orders" "$delay" >"$out/$subject-$delay-$run.txt" \
        2>"$out/$subject-$delay-$run.log"
}
export -f count_one

for run in $(seq "$runs"); do
    for delay in 2 100; do
        for subject in orvanne stock; do echo "$subject $delay $run"; done
    done
done | xargs -P 4 -L 1 bash -c 'count_one "$@"' _

per_order() {
    awk -v n="$orders" '/^(summary|totals):/ { printf "%d\n", $2 / n; exit }' "$out/$1.out"
}

# Median and spread of the numbers on standard input.
spread() {
    sort -g | awk '{ v[NR] = $1 } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.3f [%.3f–%.3f]", m, v[1], v[NR] }'
}

ratios() {  # FILE_OF_PROGRAM FILE_OF_STOCK per line
    awk '{ printf "%.6f\n", $1 / $2 }'
}

echo "instructions per order in a burst (callgrind), program / stock, median [least–most]:"
for delay in 2 100; do
    pairs=$(for run in $(seq "$runs"); do
        echo "$(per_order "orvanne-$delay-$run") $(per_order "stock-$delay-$run")"
    done)
    what=$([[ $delay == 2 ]] && echo "slowed, keys 2 ms apart" || echo "at the unslowed pace")
    printf "  %-26s orvanne %s  stock %s  ratio %s\n" "$what" \
        "$(awk '{ print $1 }' <<<"$pairs" | spread)" "$(awk '{ print $2 }' <<<"$pairs" | spread)" \
        "$(ratios <<<"$pairs" | spread)"
done

field() { sed -n "s/.* $1 \([0-9.]*\).*/\1/p"; }

unslowed() {
    for run in $(seq "$runs"); do
        for subject in orvanne stock; do
            for delay in 2 1; do
                echo "$subject $delay $("$bench" burst "$subject" "$orders" "$delay")"
            done
        done
    done
}
QT_QPA_PLATFORM=xcb "$root/tests/support/with_xvfb" bash -c "$(declare -f unslowed); unslowed" \
    >"$out/unslowed.txt"

pick() {  # SUBJECT DELAY FIELD
    awk -v s="$1" -v d="$2" '$1 == s && $2 == d' "$out/unslowed.txt" | field "$3"
}
lag_pairs=$(paste <(pick orvanne 1 lag_max_ms) <(pick stock 1 lag_max_ms))
echo "unslowed, program / stock, median [least–most]:"
for measure in "cpu_ms CPU ms, keys 2 ms apart" "kernel_ms of it in the kernel" \
    "sleeps threads' sleeps"; do
    pairs=$(paste <(pick orvanne 2 "${measure%% *}") <(pick stock 2 "${measure%% *}"))
    printf "  %-26s orvanne %s  stock %s  ratio %s\n" "${measure#* }" \
        "$(awk '{ print $1 }' <<<"$pairs" | spread)" "$(awk '{ print $2 }' <<<"$pairs" | spread)" \
        "$(ratios <<<"$pairs" | spread)"
done
printf "  %-26s orvanne %s  stock %s\n" "lag ms at 1,000 keys/s" \
    "$(awk '{ print $1 }' <<<"$lag_pairs" | spread)" "$(awk '{ print $2 }' <<<"$lag_pairs" | spread)"
echo "callgrind files and the runs' lines in $out"
