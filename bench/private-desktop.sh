# Sourced by the benchmarks that run the game as on a desktop: a private X
# server and a private sound server, whose sink plays nowhere. Both live in a
# temporary folder, $work, removed with them on exit; nothing of the user's
# own display or sound set-up is touched.
#   start_private_desktop WIDTHxHEIGHT
# exports DISPLAY, QT_QPA_PLATFORM=xcb and the sound server's variables.

work=$(mktemp -d)
xvfb_pid=
pulse_pid=
stop_private_desktop() {
    local pid
    for pid in $pulse_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop_private_desktop EXIT

start_private_desktop() {
    # The server picks a free display number and writes it to descriptor 3.
    # It must not reset when a measured program, its only client, goes.
    Xvfb -displayfd 3 -noreset -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 600); do
        grep -q . "$work/display" 2>/dev/null && break
        sleep 0.1
    done
    DISPLAY=:$(cat "$work/display")
    export DISPLAY QT_QPA_PLATFORM=xcb
    if ! xdotool getdisplaygeometry >/dev/null 2>&1; then
        echo "the X server did not start on $DISPLAY:" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi

    # The game connects to the sound server once its window is up.
    mkdir -m 700 "$work/run"
    export HOME=$work XDG_RUNTIME_DIR=$work/run PULSE_RUNTIME_PATH=$work/run/pulse
    export PULSE_SERVER=unix:$work/run/native
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --realtime=no \
        --high-priority=no --log-target="file:$work/pulseaudio.log" \
        -L "module-null-sink sink_name=bench" \
        -L "module-native-protocol-unix socket=$work/run/native auth-anonymous=1" &
    pulse_pid=$!
    for _ in $(seq 100); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    if ! pactl info >/dev/null 2>&1; then
        echo "the sound server did not start:" >&2
        cat "$work/pulseaudio.log" >&2
        exit 1
    fi
}
