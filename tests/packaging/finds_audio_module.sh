#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Skerrow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts an installed program from where it was installed, on the offscreen
# platform, and checks that once its window is up it loads the audio module
# it was installed with, still runs, and prints no "No sound" warning.
# Usage: finds_audio_module.sh <program> <module>
set -euo pipefail
program=$1 module=$2

work=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Qt reports every library it loads under this category. No sound server is
# reachable: loading the module must not depend on one.
mkdir -m 700 "$work/run"
QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES=qt.core.library.debug=true \
    XDG_RUNTIME_DIR=$work/run PULSE_SERVER=unix:/nonexistent/pulse \
    "$program" 2>"$work/log" &
pid=$!

fail() {
    echo "FAIL: $*" >&2
    sed 's/^/    /' "$work/log" >&2
    exit 1
}

name=$(basename "$module")
loaded_module() {
    sed -n "s|^qt\.core\.library: \"\(.*/$name\)\" loaded library\$|\1|p" "$work/log"
}
deadline=$((SECONDS + 30))
while ((SECONDS < deadline)); do
    [ -n "$(loaded_module)" ] && break
    grep -q 'No sound' "$work/log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
loaded=$(loaded_module)
if [ -n "$loaded" ]; then
    [ "$(realpath "$loaded")" = "$(realpath "$module")" ] \
        || fail "$program loaded $loaded, not $module"
    # The player is made, or the warning given, right after the module loads.
    sleep 1
    kill -0 "$pid" 2>/dev/null || fail "$program ended after loading its audio module"
fi
! grep -q 'No sound' "$work/log" || fail "$program has no sound"
[ -n "$loaded" ] || fail "$program loaded no audio module within 30 seconds"
exit 0
