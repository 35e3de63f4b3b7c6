#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Skerrow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a fresh prefix and checks what lands there: exactly
# the expected files, icons of the size their folder names, a desktop entry
# and metainfo that the freedesktop.org tools accept and that name the
# installed program and icon, and a program that finds its audio module there.
# Usage: install_test.sh <cmake> <build-dir> <scratch-dir> <expected-files>
set -euo pipefail
cmake=$1 build=$2 root=$3/root expected=$4
prefix=$root/usr
app=org.orlet.Skerrow
desktop_entry=$prefix/share/applications/$app.desktop
metainfo=$prefix/share/metainfo/$app.metainfo.xml

rm -rf "$root"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# The expected list writes the multiarch folder as {multiarch}.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
installed=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
diff -u --label "$expected" --label installed \
    <(sed "s|{multiarch}|$multiarch|" "$expected") - <<<"$installed" \
    || fail "the installed files differ from $expected"

for png in "$prefix"/share/icons/hicolor/*x*/apps/*.png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    [[ $(file -b "$png") == "PNG image data, ${size/x/ x },"* ]] \
        || fail "${png#"$prefix"/} is not ${size}: $(file -b "$png")"
done

report=$(desktop-file-validate "$desktop_entry" 2>&1) && [ -z "$report" ] \
    || fail "desktop-file-validate: $report"

# appstreamcli must pass the metainfo and find nothing but what is explained
# here, not even an info, which it lets pass itself:
# - from AppStream 1.0 on, that no homepage is named: the game has none to
#   name. That warning fails the metainfo, and AppStream lets it be lowered to
#   an info for a component with no homepage, as here (the package's lintian
#   override says the same);
# - before 1.0, the info that the developer tag is unknown: it came with 1.0,
#   which asks for it in place of developer_name.
appstream_version=$(appstreamcli --version | sed -n 's/^AppStream version: //p')
if dpkg --compare-versions "$appstream_version" lt 1.0; then
    lowered=()
    accepted='^I: [^ ]+: unknown-tag developer$'
else
    lowered=(--override=url-homepage-missing=info)
    accepted='^I: [^ ]+: url-homepage-missing$'
fi
appstream_check() {
    local report findings
    report=$(appstreamcli "$@" --no-net "${lowered[@]}" 2>&1) || true
    findings=$(sed -n 's/^ *\([EWI]: \)/\1/p' <<<"$report" | grep -Ev "$accepted") || true
    if [[ $report != *"Validation was successful"* ]] || [ -n "$findings" ]; then
        fail "appstreamcli $1: $report"
    fi
}
appstream_check validate "$metainfo"
# Also checks that the metainfo's launchable names an installed desktop entry.
appstream_check validate-tree "$root"

entry_key() { sed -n "s/^$1=//p" "$desktop_entry"; }
[ -x "$prefix/games/$(entry_key Exec)" ] || fail "Exec=$(entry_key Exec) is not an installed program"
[ -e "$prefix/share/icons/hicolor/scalable/apps/$(entry_key Icon).svg" ] \
    || fail "Icon=$(entry_key Icon) is not an installed icon"
binary=$(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$metainfo")
[ -x "$prefix/games/$binary" ] || fail "the metainfo provides '$binary', which is not installed"

"$(dirname "$0")/finds_audio_module.sh" "$prefix/games/skerrow" \
    "$prefix/lib/$multiarch/skerrow/skerrow-audio.so" || status=1

exit $status
