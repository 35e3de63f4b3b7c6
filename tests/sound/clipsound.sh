#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Skerrow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the clips through the real player and checks the sound that comes out.
#   clipsound.sh record DRIVER   on a private sound server with a null sink:
#                                clips start promptly, arrive whole, cut each
#                                other, and silence lies between them
#   clipsound.sh named DRIVER    the player's connections and streams carry the
#                                game's name, app id and icon
#   clipsound.sh switch DRIVER   the default output changes while clips
#                                play: the clips go on the new one
#   clipsound.sh silent DRIVER   with no sound server at all: nothing hangs, and
#                                at most one line of warning
#   clipsound.sh lost DRIVER     the server goes away while clips play, once
#                                stopped at some moment and once frozen first,
#                                so that it dies while a clip's stream opens:
#                                nothing hangs or crashes, not even at exit
#   clipsound.sh stop DRIVER     the player, let go while a clip plays, ends
#                                its sound thread at once; an output deleted
#                                as its thread ends runs none of the clips
#                                still queued for it
# DRIVER is the clipsound program. record, named and switch run under
# tests/support/private-desktop --pulse or --pipewire, stop under
# private-desktop --pulse and silent under private-desktop
# alone; lost starts a private desktop for each way of losing the server,
# lost-stopped and lost-frozen, which run under private-desktop --pulse.
set -euo pipefail

mode=$1
driver=$2
if [ "$mode" = lost ]; then
    for way in stopped frozen; do
        "$(dirname "$0")/../support/private-desktop" --pulse -- "$0" "lost-$way" "$driver"
    done
    exit 0
fi
if [ -z "${PRIVATE_DESKTOP:-}" ]; then
    echo "usage: run $mode on a private desktop (tests/support/private-desktop)" >&2
    exit 2
fi
work=$PRIVATE_DESKTOP

# Prints the blocks of a pactl listing on standard input that belong to the
# process $1.
blocks_of_process() {
    awk -v process="application.process.id = \"$1\"" '
        /^[^ \t]/ { if (index(block, process)) printf "%s", block; block = "" }
        { block = block $0 "\n" }
        END { if (index(block, process)) printf "%s", block }'
}

# Waits up to 5 s until the driver, writing to $work/output, has played its
# first clip.
wait_until_playing() {
    for _ in $(seq 100); do
        grep -q '^playing' "$work/output" && return
        sleep 0.05
    done
}

case $mode in
record)
    # A quiet stream from the start keeps the sink rendering in short steps,
    # so its monitor hands the recording over steadily.
    pacat --playback --raw --format=s16le --rate=44100 --channels=1 --latency-msec=20 \
        --device=skerrow </dev/zero &
    silence_pid=$!
    trap 'kill "$silence_pid" 2>/dev/null; wait "$silence_pid" || true' EXIT
    timeout 120 "$driver" record skerrow.monitor
    ;;
named)
    # The server lists the player's connections (clients) and its stream
    # (sink input); a mixer shows the same.
    "$driver" keep-playing 2 >"$work/output" &
    driver_pid=$!
    wait_until_playing
    # List until the player's stream is there.
    sleep 0.5
    for _ in $(seq 20); do
        pactl list clients >"$work/clients"
        pactl list sink-inputs >"$work/streams"
        blocks_of_process "$driver_pid" <"$work/streams" | grep -q '^Sink Input #' && break
        sleep 0.05
    done
    wait "$driver_pid"
    status=0
    for kind in 'Client' 'Sink Input'; do
        file=$work/clients
        [ "$kind" = Client ] || file=$work/streams
        blocks_of_process "$driver_pid" <"$file" >"$work/ours"
        echo "$kind of the player:"
        grep -E "^$kind #|application\.(name|id|icon_name) =|media\.name =" "$work/ours" || true
        count=$(grep -c "^$kind #" "$work/ours")
        if [ "$count" -eq 0 ]; then
            echo "FAILED: the server lists no $kind of the player"
            status=1
        fi
        for property in 'application.name = "Skerrow"' 'application.id = "org.orlet.Skerrow"' \
            'application.icon_name = "org.orlet.Skerrow"'; do
            if [ "$(grep -cF "$property" "$work/ours")" -ne "$count" ]; then
                echo "FAILED: not every $kind has $property"
                status=1
            fi
        done
    done
    exit "$status"
    ;;
switch)
    # The user switches the default output, to headphones say, while clips
    # play: the clips go on the new one, also those of a kind heard before
    # the switch. The player's stream names no output, and the server moves
    # it to the new default.
    pactl load-module module-null-sink sink_name=other >/dev/null
    other=$(pactl list short sinks | awk '$2 == "other" { print $1 }')
    "$driver" keep-playing 5 >"$work/output" &
    driver_pid=$!
    wait_until_playing
    # Every clip has been heard once.
    sleep 0.6
    pactl set-default-sink other
    sleep 1
    # List until one of the player's streams is on the new sink.
    on_other=''
    for _ in $(seq 20); do
        pactl list sink-inputs | blocks_of_process "$driver_pid" >"$work/ours"
        [ -s "$work/first" ] || cp "$work/ours" "$work/first"
        if grep -qE "^[[:space:]]*Sink: $other\$" "$work/ours"; then
            on_other=1
            break
        fi
        sleep 0.05
    done
    status=0
    wait "$driver_pid" || status=$?
    cat "$work/output"
    echo "Streams of the player a second after the switch to sink $other:"
    grep -E '^Sink Input #|^[[:space:]]*Sink:' "$work/first" || true
    if [ -z "$on_other" ]; then
        echo "FAILED: no stream of the player plays on the new default sink"
        status=1
    fi
    exit "$status"
    ;;
silent)
    timeout 60 "$driver" keep-playing 1 2>"$work/warnings"
    echo "Warnings:"
    cat "$work/warnings"
    lines=$(wc -l <"$work/warnings")
    if [ "$lines" -gt 1 ]; then
        echo "FAILED: $lines lines of warnings, at most one expected"
        exit 1
    fi
    ;;
lost-stopped | lost-frozen)
    # Every clip asked for while the server is frozen waits for its stream to
    # open, and the server then dies under it: the moment where a sound
    # library may wait forever is hit every time, not by chance.
    server_pid=$PRIVATE_DESKTOP_PULSE_PID
    timeout 30 "$driver" keep-playing 2 >"$work/output" &
    driver_pid=$!
    wait_until_playing
    sleep 0.3
    if [ "$mode" = lost-stopped ]; then
        echo "Stopping the sound server"
        kill "$server_pid"
    else
        echo "Freezing the sound server, then killing it"
        kill -STOP "$server_pid"
        sleep 0.5
        kill -KILL "$server_pid"
    fi
    for _ in $(seq 100); do
        kill -0 "$server_pid" 2>/dev/null || break
        sleep 0.05
    done
    status=0
    wait "$driver_pid" || status=$?
    cat "$work/output"
    if [ "$status" -eq 124 ]; then
        echo "FAILED: the driver hung and was stopped after 30 s"
    elif [ "$status" -ne 0 ]; then
        echo "FAILED: the driver ended with status $status"
    fi
    exit "$status"
    ;;
stop)
    timeout 30 "$driver" stop
    timeout 30 "$driver" queued-at-end
    ;;
*)
    echo "usage: $0 record|named|switch|silent|lost|lost-stopped|lost-frozen|stop DRIVER" >&2
    exit 2
    ;;
esac
