#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Skerrow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the clips through the real player and checks the sound that comes out.
#   clipsound.sh record DRIVER   on a private sound server with a null sink:
#                                clips start promptly, arrive whole, cut each
#                                other, and silence lies between them
#   clipsound.sh long-latency DRIVER
#                                the same with a latency of 2 s asked for
#                                (PULSE_LATENCY_MSEC), longer than any clip
#   clipsound.sh named DRIVER    the player's connections and streams carry the
#                                game's name, app id and icon, and the stream
#                                the role "game"; a name the user sets wins
#   clipsound.sh switch DRIVER   the default output changes while clips
#                                play: the clips go on the new one
#   clipsound.sh rest DRIVER     the game idles after a clip: a few seconds
#                                later it no longer keeps the sink running
#   clipsound.sh frozen DRIVER   the server is frozen while clips are asked
#                                for: none of them is heard after it thaws
#   clipsound.sh rested DRIVER   how soon a clip starts after the stream
#                                rested 12 s (for bench/sound.sh)
#   clipsound.sh restart DRIVER  the server is killed between two shots and a
#                                new one started: the next clip is heard there
#   clipsound.sh silent DRIVER   with no sound server at all: nothing hangs, and
#                                at most one line of warning
#   clipsound.sh no-autospawn DRIVER
#                                with no sound server running or named, the
#                                player starts none of its own
#   clipsound.sh lost DRIVER     the server goes away while clips play, once
#                                stopped at some moment and once frozen first:
#                                nothing hangs or crashes, not even at exit
#   clipsound.sh stuck DRIVER    the server is frozen before the player
#                                connects, and the player let go: the program
#                                ends at once, with status 0 and one warning
#   clipsound.sh stop DRIVER     the player, let go while a clip plays, ends
#                                its sound thread at once; an output deleted
#                                as its thread ends runs none of the clips
#                                still queued for it
# DRIVER is the clipsound program. All but lost, silent and no-autospawn run
# under tests/support/private-desktop --pulse or --pipewire, silent and
# no-autospawn under private-desktop alone; lost starts a private desktop for
# each way of losing the server, lost-stopped and lost-frozen, which run
# under private-desktop --pulse.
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

# A quiet stream from the start keeps the sink rendering in short steps,
# so its monitor hands a recording over steadily.
keep_sink_rendering() {
    pacat --playback --raw --format=s16le --rate=44100 --channels=1 --latency-msec=20 \
        --device=skerrow </dev/zero &
    silence_pid=$!
    trap 'kill "$silence_pid" 2>/dev/null; wait "$silence_pid" || true' EXIT
}

# The state of the sink the player plays into: RUNNING, IDLE or SUSPENDED.
sink_state() {
    pactl list short sinks | awk '$2 == "skerrow" { print $NF }'
}

# Reads the driver's lines on its coprocess until one says "waiting".
read_until_waiting() {
    local line
    while IFS= read -r -u "${DRIVER[0]}" line; do
        echo "$line"
        [ "$line" = waiting ] && return 0
    done
    return 1
}

# check_identity NAME [VARIABLE=VALUE...]: plays for a while, with those
# variables set, and checks what the server lists for the player: NAME, the
# game's app id and icon on each of its connections and streams, and the
# role "game" on its streams.
check_identity() {
    local name=$1 driver_pid status=0 kind file count property
    shift
    env "$@" "$driver" keep-playing 2 >"$work/output" &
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
    for kind in 'Client' 'Sink Input'; do
        file=$work/clients
        [ "$kind" = Client ] || file=$work/streams
        blocks_of_process "$driver_pid" <"$file" >"$work/ours"
        echo "$kind of the player:"
        grep -E "^$kind #|application\.(name|id|icon_name) =|media\.(name|role) =" "$work/ours" || true
        count=$(grep -c "^$kind #" "$work/ours")
        if [ "$count" -eq 0 ]; then
            echo "FAILED: the server lists no $kind of the player"
            status=1
        fi
        local properties=("application.name = \"$name\"" 'application.id = "org.orlet.Skerrow"'
            'application.icon_name = "org.orlet.Skerrow"')
        [ "$kind" = Client ] || properties+=('media.role = "game"')
        for property in "${properties[@]}"; do
            if [ "$(grep -cF "$property" "$work/ours")" -ne "$count" ]; then
                echo "FAILED: not every $kind has $property"
                status=1
            fi
        done
    done
    return "$status"
}

case $mode in
record)
    keep_sink_rendering
    timeout 120 "$driver" record skerrow.monitor
    ;;
long-latency)
    # Players set it against crackling, and a sink with a long fixed latency
    # does the same: the server then waits for more than a clip before it
    # starts a stream.
    keep_sink_rendering
    PULSE_LATENCY_MSEC=2000 timeout 120 "$driver" record skerrow.monitor
    ;;
rest)
    # Seen by a mixer: a stream that plays, or merely waits uncorked, keeps
    # its sink RUNNING, and with it the sound card and the server. Both
    # servers suspend a sink a few seconds after the last stream on it rests.
    "$driver" play-then-idle 120 >"$work/output" &
    driver_pid=$!
    wait_until_playing
    rested=SUSPENDED
    # The clip starts a few ms after play() returns.
    for _ in $(seq 40); do
        playing=$(sink_state)
        [ "$playing" = RUNNING ] && break
        sleep 0.05
    done
    echo "While the clip plays, the sink is $playing"
    state=$playing
    SECONDS=0
    while [ "$state" != "$rested" ] && ((SECONDS < 30)); do
        sleep 0.1
        state=$(sink_state)
    done
    echo "Some $SECONDS s later, the sink is $state"
    kill "$driver_pid" 2>/dev/null
    wait "$driver_pid" 2>/dev/null || true
    status=0
    if [ "$playing" != RUNNING ]; then
        echo "FAILED: the sink does not run while the clip plays, so its state says nothing"
        status=1
    fi
    if [ "$state" != "$rested" ]; then
        echo "FAILED: 30 s after the clip, the idle game still keeps the sink $state"
        status=1
    fi
    exit "$status"
    ;;
frozen)
    keep_sink_rendering
    timeout 60 "$driver" frozen skerrow.monitor
    ;;
rested)
    # For bench/sound.sh: the stream rests between the clips, while the quiet
    # stream keeps the sink, and so the recording, going.
    keep_sink_rendering
    "$driver" rested skerrow.monitor "${SKERROW_RESTED_ROUNDS:-3}"
    ;;
restart)
    # The new server comes up on the same socket, from private-desktop, which
    # writes servers/sound-restarted once it is ready.
    coproc DRIVER { timeout 120 "$driver" restart skerrow.monitor 2>"$work/warnings"; }
    driver_pid=$DRIVER_PID
    status=0
    read_until_waiting || status=1
    echo "Killing the sound server"
    kill -KILL "$PRIVATE_DESKTOP_PULSE_PID"
    while kill -0 "$PRIVATE_DESKTOP_PULSE_PID" 2>/dev/null; do sleep 0.05; done
    echo down >&"${DRIVER[1]}"
    read_until_waiting || status=1
    echo "Starting a new sound server"
    kill -USR1 "$PRIVATE_DESKTOP_PID"
    for _ in $(seq 600); do
        [ -e "$work/servers/sound-restarted" ] && break
        sleep 0.1
    done
    echo up >&"${DRIVER[1]}"
    cat <&"${DRIVER[0]}"
    wait "$driver_pid" || status=$?
    echo "Warnings:"
    cat "$work/warnings"
    if grep -q 'left behind' "$work/warnings"; then
        echo "FAILED: the sound thread was left behind"
        status=1
    fi
    exit "$status"
    ;;
named)
    # The server lists the player's connections (clients) and its stream
    # (sink input); a mixer shows the same. A name the user gives the
    # program's sound in the environment wins over the game's own.
    status=0
    check_identity Skerrow || status=1
    check_identity "The player's own" "PULSE_PROP_OVERRIDE_application.name=The player's own" || status=1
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
    # Stopped, the server goes away between two clips; frozen first, it dies
    # with the clips asked for meanwhile unanswered, each waiting for the
    # server's answer to its flush: neither may leave the player waiting.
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
no-autospawn)
    # Where a program names no server and none runs, libpulse starts the
    # user's own daemon for it, unless told not to; that daemon would outlive
    # the game. libpulse never does it for root: the player runs as nobody,
    # with a client configuration that allows it and names a daemon that only
    # leaves a mark. private-desktop's folder is its own user's alone.
    user_folder=$(mktemp -d)
    trap 'rm -rf "$user_folder"' EXIT
    chmod 755 "$user_folder"
    mkdir -m 700 "$user_folder/run" "$user_folder/home"
    printf '#!/bin/sh\ntouch %s/spawned\n' "$user_folder/run" >"$user_folder/daemon"
    chmod 755 "$user_folder/daemon"
    printf 'autospawn = yes\ndaemon-binary = %s\n' "$user_folder/daemon" >"$user_folder/client.conf"
    chown nobody "$user_folder/run" "$user_folder/home"
    status=0
    timeout 60 setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env -u PULSE_SERVER PULSE_CLIENTCONFIG="$user_folder/client.conf" \
        XDG_RUNTIME_DIR="$user_folder/run" HOME="$user_folder/home" "$driver" keep-playing 1 || status=$?
    if [ -e "$user_folder/run/spawned" ]; then
        echo "FAILED: the player started a sound server of its own"
        status=1
    fi
    exit "$status"
    ;;
stuck)
    # Frozen, the server takes the connection and never answers: the sound
    # thread waits for it until libpulse gives up, half a minute later.
    kill -STOP "$PRIVATE_DESKTOP_PULSE_PID"
    status=0
    SECONDS=0
    # A few seconds at most; 15 is far more, and less than libpulse's wait.
    timeout 15 "$driver" let-go 2>"$work/warnings" || status=$?
    echo "The program ended after some $SECONDS s with status $status"
    kill -CONT "$PRIVATE_DESKTOP_PULSE_PID"
    echo "Warnings:"
    cat "$work/warnings"
    if [ "$status" -eq 124 ]; then
        echo "FAILED: the program did not end within 15 s"
    elif [ "$status" -ne 0 ]; then
        echo "FAILED: the program ended with status $status"
    fi
    expected='The sound thread did not end within 500 ms; it is left behind.'
    if [ "$(cat "$work/warnings")" != "$expected" ]; then
        echo "FAILED: the one warning expected is: $expected"
        [ "$status" -ne 0 ] || status=1
    fi
    exit "$status"
    ;;
stop)
    timeout 30 "$driver" stop
    timeout 30 "$driver" queued-at-end
    ;;
*)
    echo "usage: $0 record|long-latency|named|switch|rest|frozen|rested|restart|silent|no-autospawn|lost|stuck|stop DRIVER" >&2
    exit 2
    ;;
esac
