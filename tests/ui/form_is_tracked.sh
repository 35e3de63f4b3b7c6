#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Skerrow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# One build after an edit of the form gives a window built from it: the
# form's header that the window's object file depends on must be the output
# of a rule whose input is the form. Otherwise Ninja learns only in the next
# build that the header changed, and the first one tests the old window.
#   form_is_tracked.sh BUILD-DIR
set -euo pipefail
build=$1
object=ui/CMakeFiles/skerrow_ui.dir/SkerrowMain.cpp.o

# Whole outputs first: grep -q would stop reading early, and the pipe's
# broken end fail the pipeline.
deps=$(ninja -C "$build" -t deps "$object")
header=$(grep -o -m 1 '[^ ]*ui_SkerrowMain\.h' <<<"$deps" || true)
if [ -z "$header" ]; then
    echo "FAIL: $object does not depend on the form's header"
    exit 1
fi
rule=$(ninja -C "$build" -t query "$header" 2>&1 || true)
if ! grep -q 'resources/SkerrowMain\.ui' <<<"$rule"; then
    echo "FAIL: no rule of the build makes $header from resources/SkerrowMain.ui"
    exit 1
fi
echo "$object depends on $header, which the build makes from the form."
