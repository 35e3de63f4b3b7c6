#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Skerrow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The sound's figures, through the real player on private sound servers:
#   onset   from play() to the clip's first sample in the recording of the
#           sink's monitor, on PulseAudio and on PipeWire's PulseAudio server
#   rested  the same for a clip after the stream rested 12 s
#   stop    how long letting the player go takes while a clip plays, which
#           is most of the time the game takes to close
# and then, once a server, its CPU ticks over 10 s without the game and with
# the game idle (bench/server-idle.sh).
#   bench/sound.sh [RUNS]     RUNS recordings, rests and stops a server, 5
#                             when not given
# SKERROW_BENCH_BUILD names the build folder, build-test when not given.
set -euo pipefail

cd "$(dirname "$0")/.."
runs=${1:-5}
source bench/build.sh
build_targets clipsound
driver=$PWD/$build/tests/sound/clipsound
source bench/median.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints "median min max" of the numbers on standard input.
summary() {
    sort -n >"$work/sorted"
    printf '%6.1f %6.1f %6.1f' "$(median <"$work/sorted")" "$(head -n 1 "$work/sorted")" \
        "$(tail -n 1 "$work/sorted")"
}

printf '%-9s %-6s %6s %6s %6s   (ms, over %d runs)\n' server figure median min max "$runs"
for server in pulse pipewire; do
    : >"$work/onset"
    : >"$work/rested"
    : >"$work/stop"
    for _ in $(seq "$runs"); do
        # A run whose checks fail still gives its figures.
        { tests/support/private-desktop --"$server" -- tests/sound/clipsound.sh record "$driver" || true; } \
            | sed -n 's/.* starts *\([-0-9.]*\) ms after play().*/\1/p' >>"$work/onset"
        { SKERROW_RESTED_ROUNDS=1 tests/support/private-desktop --"$server" -- \
            tests/sound/clipsound.sh rested "$driver" || true; } \
            | sed -n 's/.*rest: .* starts *\([-0-9.]*\) ms after play().*/\1/p' >>"$work/rested"
        { tests/support/private-desktop --"$server" -- "$driver" stop || true; } \
            | sed -n 's/^The player stopped in \([0-9.]*\) ms$/\1/p' >>"$work/stop"
    done
    printf '%-9s %-6s %s\n' "$server" onset "$(summary <"$work/onset")"
    printf '%-9s %-6s %s\n' "$server" rested "$(summary <"$work/rested")"
    printf '%-9s %-6s %s\n' "$server" stop "$(summary <"$work/stop")"
done
for server in pulse pipewire; do
    echo "$server, its CPU:"
    tests/support/private-desktop --"$server" -- bench/server-idle.sh "$driver"
done
