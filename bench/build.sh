# SPDX-FileCopyrightText: 2026 The Skerrow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the benchmarks, from the top of the source tree.
#   build              the build folder: SKERROW_BENCH_BUILD, build-test when not given
#   build_targets T... configures the build folder as the test command does and
#                      brings the targets up to date there, quietly
# A benchmark that runs on a private desktop builds first, with the user's
# own HOME, where the compiler cache lives, then starts again on the private
# desktop (tests/support/private-desktop), which keeps its files in
# $PRIVATE_DESKTOP.

build=${SKERROW_BENCH_BUILD:-build-test}

build_targets() {
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKERROW_WERROR=ON >/dev/null
    cmake --build "$build" --target "$@" >/dev/null
}
