#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Skerrow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from the build into a scratch folder and checks it:
# lintian finds no error or warning in it; it holds the expected files under
# /usr, a machine-readable copyright file and a changelog of this version; its
# program and audio module are hardened and stripped, with no library search
# path of their own; its Depends names the package of every shared library
# they load; and the program, started from where the package puts it, finds
# its audio module.
# Usage: package_test.sh <cpack> <build-dir> <scratch-dir> <expected-files> <version>
set -euo pipefail
cpack=$1 build=$2 scratch=$3 expected=$4 version=$5
here=$(dirname "$0")

rm -rf "$scratch"
mkdir -p "$scratch"
"$cpack" --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 \
    || { cat "$scratch/cpack.log" >&2; exit 1; }
deb=$scratch/skerrow_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "FAIL: no $deb" >&2; ls "$scratch" >&2; exit 1; }

status=0
fail() { echo "FAIL: $*" >&2; status=1; }

field() { dpkg-deb --field "$deb" "$1"; }
expect_field() {
    [ "$(field "$1")" = "$2" ] || fail "$1 is '$(field "$1")', expected '$2'"
}
expect_field Package skerrow
expect_field Version "$version"
expect_field Architecture "$(dpkg --print-architecture)"
expect_field Section games
expect_field Recommends qt6-wayland
expect_field Suggests 'pulseaudio | pipewire-pulse'
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"

# Any error or warning fails; whatever lintian says is shown.
lintian --pedantic --fail-on error,warning "$deb" >&2 \
    || fail "lintian found errors or warnings, or did not run"

# Listings are read whole before they are searched: grep -q stopping early
# would break the pipe of the command that writes them.
contents=$(dpkg-deb --contents "$deb")
files=$(awk '$1 !~ /^d/ { print $6 }' <<<"$contents" | sed 's|^\./usr/||' | LC_ALL=C sort)
# The expected list writes the multiarch folder as {multiarch}.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
diff -u --label "$expected" --label packaged \
    <(sed "s|{multiarch}|$multiarch|" "$expected") - <<<"$files" \
    || fail "the packaged files differ from $expected"
grep -q '^-rwxr-xr-x root/root .* \./usr/games/skerrow$' <<<"$contents" \
    || fail "/usr/games/skerrow is not an executable owned by root"

root=$scratch/root
dpkg-deb --extract "$deb" "$root"
doc=$root/usr/share/doc/skerrow
"$here/check_copyright.py" "$doc/copyright" || fail "the copyright file is not as it should be"
gzip -dc "$doc/changelog.gz" >"$scratch/changelog" || fail "no readable changelog"
latest=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version) \
    || fail "the changelog does not parse"
[ "$latest" = "$version" ] || fail "the changelog's latest version is '$latest', not $version"

program=$root/usr/games/skerrow
module=$root/usr/lib/$multiarch/skerrow/skerrow-audio.so
needed=
for binary in "$program" "$module"; do
    name=${binary#"$root"}
    [ -f "$binary" ] || { fail "no $name"; continue; }
    dynamic=$(readelf -d "$binary")
    [[ $(file -b "$binary") == *", stripped"* ]] || fail "$name is not stripped"
    sections=$(readelf -SW "$binary")
    ! grep -q ' \.comment \| \.note ' <<<"$sections" || fail "$name has a .comment or .note section"
    ! grep -q 'RPATH\|RUNPATH' <<<"$dynamic" || fail "$name has a library search path"
    grep -q '(FLAGS) *BIND_NOW' <<<"$dynamic" || fail "$name is not linked with -z now"
    segments=$(readelf -lW "$binary")
    grep -q GNU_RELRO <<<"$segments" || fail "$name has no read-only relocated data"
    needed+=$(sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' <<<"$dynamic")$'\n'
done

# Depends must be worked out from the program and its module, as
# dpkg-shlibdeps does: every library they need comes from a package the field
# names, libc6 with a version.
depends=", $(field Depends),"
[[ $depends == *", libc6 (>= "* ]] || fail "Depends '$(field Depends)' has no versioned libc6"
libraries=$(sed '/^$/d' <<<"$needed" | LC_ALL=C sort -u)
mapfile -t patterns < <(sed "s|^|*/$multiarch/|" <<<"$libraries")
owners=$(dpkg -S "${patterns[@]}" 2>&1) || true
for library in $libraries; do
    package=$(sed -n "s|^\([^:]*\):.*/$library\$|\1|p" <<<"$owners" | sed -n 1p)
    [ -n "$package" ] || { fail "no installed package has $library"; continue; }
    [[ $depends == *", $package ("* || $depends == *", $package,"* ]] \
        || fail "Depends '$(field Depends)' lacks $package, which has $library"
done

"$here/finds_audio_module.sh" "$program" "$module" || status=1

exit $status
