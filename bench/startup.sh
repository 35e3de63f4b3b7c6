#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Skerrow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up of the game against a minimal Qt Widgets window of the same shape
# (bench/MinimalWindow.cpp), on a private X server with a session bus and a
# private sound server, as on a desktop: the time from exec to the window
# being mapped, and the resident memory one second later, the sound library
# loaded by then. Without a session bus, the accessibility bridge that the
# game's first widget change starts would try to launch one, some 10 ms.
# The two programs take turns, in alternating order; medians are reported:
# medians of 20 runs moved by a tenth from one measurement to the next,
# those of 60 by a fiftieth.
#   bench/startup.sh [RUNS]     RUNS of each program, 60 when not given
# SKERROW_BENCH_BUILD names the build folder, build-test when not given.
# Then the instructions each runs up to the map, counted once under
# callgrind. Targets: the game's median time at most 1.05 times the minimal
# window's, its median resident memory at most 4 MiB above it.
set -euo pipefail

cd "$(dirname "$0")/.."
runs=${1:-60}
source bench/build.sh

if [ -z "${PRIVATE_DESKTOP:-}" ]; then
    build_targets skerrow minimal_window startup_watch
    # Again on a private X server and sound server, whose sink plays nowhere.
    exec tests/support/private-desktop --x 1024x768 --bus --pulse -- "$PWD/bench/startup.sh" "$@"
fi
work=$PRIVATE_DESKTOP

declare -A program=([skerrow]="$build/ui/skerrow" [minimal]="$build/bench/minimal_window")

measure() { "$build/bench/startup_watch" "${program[$1]}"; }

# One unrecorded run each fills the disk cache and the font cache.
measure skerrow >/dev/null
measure minimal >/dev/null
for run in $(seq "$runs"); do
    if (( run % 2 )); then order=(skerrow minimal); else order=(minimal skerrow); fi
    for name in "${order[@]}"; do
        measure "$name" >>"$work/$name"
    done
done

source bench/median.sh
column() { cut -d' ' -f"$2" "$work/$1"; }

printf '%-8s %12s %12s   (medians of %d runs)\n' program "map (ms)" "RSS (MiB)" "$runs"
for name in skerrow minimal; do
    printf '%-8s %12.1f %12.1f\n' "$name" "$(column "$name" 1 | median)" \
        "$(column "$name" 2 | median | awk '{ print $1 / 1024 }')"
done
# The instructions each program runs up to its window's map, counted by
# callgrind once: unlike the time, the count hardly moves from run to run or
# with the machine's load, so it shows what a change adds to start-up.
instructions_to_map() {
    local out=$work/callgrind-$1 pid
    valgrind --tool=callgrind --dump-before=xcb_map_window --callgrind-out-file="$out" \
        "${program[$1]}" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 600); do
        grep -qs '^totals:' "$out.1" && break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" || true
    sed -n 's/^totals: *//p' "$out.1"
}
awk -v is="$(instructions_to_map skerrow)" -v im="$(instructions_to_map minimal)" 'BEGIN {
    printf "instructions to the map: skerrow %.1f M, minimal %.1f M, ratio %.2f\n", is / 1e6, im / 1e6, is / im
}'
awk -v ts="$(column skerrow 1 | median)" -v tm="$(column minimal 1 | median)" \
    -v rs="$(column skerrow 2 | median)" -v rm="$(column minimal 2 | median)" 'BEGIN {
    ratio = ts / tm; extra = (rs - rm) / 1024
    printf "time ratio %.2f (target <= 1.05): %s\n", ratio, ratio <= 1.05 ? "met" : "MISSED"
    printf "extra RSS %.1f MiB (target <= 4): %s\n", extra, extra <= 4 ? "met" : "MISSED"
}'
