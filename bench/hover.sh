#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Skerrow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a pointer move over the board costs the game, against a minimal Qt
# Widgets grid that repaints the same two cells and updates two labels
# (bench/MinimalGrid.cpp), on a private X server with a private sound
# server, as on a desktop: processor time and thread switches of the whole
# program per move, for moves across a cell boundary and within a cell, at
# scale factors 1 and 1.5. The programs take turns; medians are reported.
#   bench/hover.sh [RUNS [MOVES]]   RUNS of each, 3 when not given; MOVES a run, 600
# SKERROW_BENCH_BUILD names the build folder, build-test when not given.
# Target: a move across a cell boundary costs the game at most 1.5 times
# what it costs the minimal grid, at each scale.
set -euo pipefail

cd "$(dirname "$0")/.."
runs=${1:-3}
moves=${2:-600}
source bench/build.sh

if [ -z "${PRIVATE_DESKTOP:-}" ]; then
    build_targets skerrow skerrow_audio minimal_grid hover_watch
    # Again on a private X server and sound server, whose sink plays nowhere.
    exec tests/support/private-desktop --x 1280x1024 --pulse -- "$PWD/bench/hover.sh" "$@"
fi
work=$PRIVATE_DESKTOP

declare -A program=([skerrow]="$build/ui/skerrow" [minimal]="$build/bench/minimal_grid")

source bench/median.sh

for scale in 1 1.5; do
    for run in $(seq "$runs"); do
        if (( run % 2 )); then order=(skerrow minimal); else order=(minimal skerrow); fi
        for name in "${order[@]}"; do
            QT_SCALE_FACTOR=$scale "$build/bench/hover_watch" "$moves" "${program[$name]}" \
                >>"$work/$name-$scale"
        done
    done
done

printf '%-8s %5s %14s %14s %14s %14s   (medians of %d runs of %d moves)\n' program scale \
    "across (ms)" "across (sw)" "within (ms)" "within (sw)" "$runs" "$moves"
for scale in 1 1.5; do
    for name in skerrow minimal; do
        printf '%-8s %5s' "$name" "$scale"
        for field in 1 2 3 4; do
            printf ' %14.3f' "$(cut -d' ' -f$field "$work/$name-$scale" | median)"
        done
        printf '\n'
    done
done
for scale in 1 1.5; do
    awk -v s="$(cut -d' ' -f1 "$work/skerrow-$scale" | median)" \
        -v m="$(cut -d' ' -f1 "$work/minimal-$scale" | median)" -v scale="$scale" 'BEGIN {
        ratio = s / m
        printf "scale %s: across a boundary %.2f times the minimal grid (target <= 1.5): %s\n",
            scale, ratio, ratio <= 1.5 ? "met" : "MISSED"
    }'
done
