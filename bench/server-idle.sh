#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Skerrow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# How much the sound server works while the game idles, against while no game
# runs: its processes' CPU ticks over 10 s, and the sink's state. Runs on a
# private desktop with a sound server (tests/support/private-desktop --pulse
# or --pipewire):
#   server-idle.sh DRIVER    DRIVER being the clipsound program
set -euo pipefail

driver=$1
[ -n "${PRIVATE_DESKTOP:-}" ] || { echo "usage: run on a private desktop" >&2; exit 2; }

# The sound server's processes: those of this private desktop named so.
server_pids() {
    local file pid
    for file in $(grep -lzxF "PRIVATE_DESKTOP=$PRIVATE_DESKTOP" /proc/[0-9]*/environ 2>/dev/null); do
        pid=${file#/proc/}
        pid=${pid%/environ}
        [[ $(cat "/proc/$pid/comm" 2>/dev/null) =~ ^(pulseaudio|pipewire|pipewire-pulse|wireplumber)$ ]] &&
            echo "$pid"
    done
}

# The CPU ticks (user and system) the server's processes have used so far.
server_ticks() {
    local pid total=0
    for pid in $(server_pids); do
        total=$((total + $(awk '{ print $14 + $15 }' "/proc/$pid/stat")))
    done
    echo "$total"
}

ticks_over_10s() {
    local before
    before=$(server_ticks)
    sleep 10
    echo $(($(server_ticks) - before))
}

sink_state() {
    pactl list short sinks | awk '$2 == "skerrow" { print $NF }'
}

sleep 5 # the server settles after its start
echo "without the game: $(ticks_over_10s) ticks in 10 s, the sink $(sink_state)"
"$driver" play-then-idle 60 >/dev/null &
driver_pid=$!
# The stream rests 3 s after the clip; PipeWire suspends the sink 5 s later.
sleep 12
echo "the game idle: $(ticks_over_10s) ticks in 10 s, the sink $(sink_state)"
kill "$driver_pid"
wait "$driver_pid" 2>/dev/null || true
