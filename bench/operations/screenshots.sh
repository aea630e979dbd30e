#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: screenshots.sh OPERATION_BENCH OUT_DIR [BASELINE_DIR]
# The billing window as the X server shows it after each step of an order, under Fusion and the
# GTK 3 platform theme, in three fonts, at 100 % and 200 %: one folder of PNGs for each. Given
# the folder of another build's run, counts the pixels that differ in each picture (ImageMagick's
# compare) and ends in failure if any does.
set -euo pipefail
bench=$(realpath "$1")
out=$2
baseline=${3:-}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

themes=(fusion gtk3)
fonts=("DejaVu Sans,9" "Noto Sans,11" "Liberation Sans,12")
scales=(1 2)

differing=0
for theme in "${themes[@]}"; do
    desktop=
    [[ $theme == gtk3 ]] && desktop=GNOME
    for font in "${fonts[@]}"; do
        for scale in "${scales[@]}"; do
            name="$theme-${font// /-}-$scale"
            name=${name//,/-}
            mkdir -p "$out/$name"
            "$root/tests/support/with_xvfb" env QT_QPA_PLATFORM=xcb XDG_CURRENT_DESKTOP="$desktop" \
                QT_SCALE_FACTOR="$scale" ORVANNE_BENCH_FONT="$font" \
                "$bench" screenshots "$out/$name"
            [[ -z $baseline ]] && continue
            compared=0
            for picture in "$baseline/$name"/*.png; do
                compared=$((compared + 1))
                step=$(basename "$picture")
                pixels=$(compare -metric AE "$picture" "$out/$name/$step" null: 2>&1 || true)
                if [[ $pixels != 0 ]]; then
                    echo "$name/$step: $pixels pixels differ"
                    differing=1
                fi
            done
            echo "$name: compared $compared pictures"
        done
    done
done
exit "$differing"
