#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Skerrow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# How often the clip player crashes as its program exits: the player plays
# clips for half a second, is let go, and the program exits, RUNS times on
# one private PulseAudio server and RUNS times on one private PipeWire
# server. Run it on a busy machine too (a build beside it): a crash at exit
# between the sound library's threads needs them to meet.
#   bench/exit-crash.sh [RUNS]     500 runs a server when not given
# SKERROW_BENCH_BUILD names the build folder, build-test when not given.
set -euo pipefail

cd "$(dirname "$0")/.."
runs=${1:-500}
source bench/build.sh

if [ -z "${PRIVATE_DESKTOP:-}" ]; then
    build_targets clipsound
    # Again on a private desktop of each sound server.
    for server in pulse pipewire; do
        tests/support/private-desktop --"$server" -- "$PWD/bench/exit-crash.sh" "$runs" "$server"
    done
    exit 0
fi

driver=$build/tests/sound/clipsound
declare -A ends=()
for _ in $(seq "$runs"); do
    status=0
    "$driver" keep-playing 0.5 >/dev/null 2>>"$PRIVATE_DESKTOP/errors" || status=$?
    ends[$status]=$(( ${ends[$status]:-0} + 1 ))
done
summary=
for status in "${!ends[@]}"; do
    case $status in
    0) what=clean ;;
    134) what="aborted (SIGABRT)" ;;
    139) what="crashed (SIGSEGV)" ;;
    *) what="exit status $status" ;;
    esac
    summary+=" ${ends[$status]} $what;"
done
echo "$2, $(. /etc/os-release && echo "Debian $VERSION_ID"), $runs runs:${summary%;}"
