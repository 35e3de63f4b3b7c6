#!/usr/bin/env bash
# Plays the clips through the real player and checks the sound that comes out.
#   clipsound.sh record DRIVER   on a private PulseAudio server with a null sink:
#                                clips start promptly, arrive whole, cut each other
#   clipsound.sh silent DRIVER   with no sound server at all: nothing hangs, and
#                                at most one line of warning
#   clipsound.sh lost DRIVER     the server goes away while clips play, once
#                                stopped at some moment and once frozen first,
#                                so that it dies while a clip's stream opens:
#                                nothing hangs or crashes, not even at exit
#   clipsound.sh stop DRIVER     on a private server: the player, let go while a
#                                clip plays, ends its sound thread at once
# DRIVER is the clipsound program. Everything lives in a temporary folder, and
# only the processes started here are stopped, by their ids.
set -euo pipefail

mode=$1
driver=$2
work=$(mktemp -d)
server_pid=
silence_pid=

cleanup() {
    local pid
    for pid in $silence_pid $server_pid; do
        kill "$pid" 2>/dev/null || true
        kill -CONT "$pid" 2>/dev/null || true # a frozen server ends only then
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# Keep every client and the server away from the user's own sound setup.
mkdir -m 700 "$work/run"
export HOME=$work XDG_RUNTIME_DIR=$work/run PULSE_RUNTIME_PATH=$work/run/pulse
unset PULSE_SINK PULSE_SOURCE

start_server() {
    local socket=$work/run/native
    # -n skips the system's default script, so the server has just a sink that
    # plays nowhere and a socket. As root it runs after a warning.
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        --realtime=no --high-priority=no --log-target="file:$work/pulseaudio.log" \
        -L "module-null-sink sink_name=skerrow rate=44100 channels=2" \
        -L "module-native-protocol-unix socket=$socket auth-anonymous=1" &
    server_pid=$!
    export PULSE_SERVER=unix:$socket
    for _ in $(seq 100); do
        pactl info >/dev/null 2>&1 && return 0
        kill -0 "$server_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "FAILED: the sound server did not start" >&2
    cat "$work/pulseaudio.log" >&2 || true
    return 1
}

case $mode in
record)
    start_server
    # A quiet stream from the start keeps the sink rendering in short steps,
    # so its monitor hands the recording over steadily.
    pacat --playback --raw --format=s16le --rate=44100 --channels=1 --latency-msec=20 \
        --device=skerrow </dev/zero &
    silence_pid=$!
    timeout 120 "$driver" record skerrow.monitor
    ;;
silent)
    mkdir -m 700 "$work/empty"
    export PULSE_SERVER=unix:$work/empty/native XDG_RUNTIME_DIR=$work/empty
    timeout 60 "$driver" keep-playing 1 2>"$work/warnings"
    echo "Warnings:"
    cat "$work/warnings"
    lines=$(wc -l <"$work/warnings")
    if [ "$lines" -gt 1 ]; then
        echo "FAILED: $lines lines of warnings, at most one expected"
        exit 1
    fi
    ;;
lost)
    # Every clip asked for while the server is frozen waits for its stream to
    # open, and the server then dies under it: the moment where a sound
    # library may wait forever is hit every time, not by chance.
    for way in stopped frozen; do
        start_server
        timeout 30 "$driver" keep-playing 2 >"$work/output" &
        driver_pid=$!
        for _ in $(seq 100); do
            grep -q '^playing' "$work/output" && break
            sleep 0.05
        done
        sleep 0.3
        if [ "$way" = stopped ]; then
            echo "Stopping the sound server"
            kill "$server_pid"
        else
            echo "Freezing the sound server, then killing it"
            kill -STOP "$server_pid"
            sleep 0.5
            kill -KILL "$server_pid"
        fi
        wait "$server_pid" 2>/dev/null || true
        server_pid=
        status=0
        wait "$driver_pid" || status=$?
        cat "$work/output"
        if [ "$status" -eq 124 ]; then
            echo "FAILED: the driver hung and was stopped after 30 s"
        elif [ "$status" -ne 0 ]; then
            echo "FAILED: the driver ended with status $status"
        fi
        [ "$status" -eq 0 ] || exit "$status"
    done
    ;;
stop)
    start_server
    timeout 30 "$driver" stop
    ;;
*)
    echo "usage: $0 record|silent|lost|stop DRIVER" >&2
    exit 2
    ;;
esac
