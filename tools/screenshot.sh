#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Skerrow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes docs/screenshot.png again: the end-to-end test plays a few shots on
# its own X server and saves the window as it stands after them.
set -euo pipefail

cd "$(dirname "$0")/.."
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKERROW_WERROR=ON >/dev/null
cmake --build build-test --target tst_endtoend
SKERROW_SCREENSHOT="$PWD/docs/screenshot.png" ctest --test-dir build-test -R '^tst_endtoend$' --output-on-failure
