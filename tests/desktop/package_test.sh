#!/usr/bin/env bash
# Builds the Debian package from the build into a scratch folder and checks its
# metadata and contents: the expected files under /usr, a stripped program with
# no library search path of its own, and a Depends field that names the package
# of every shared library the program loads.
# Usage: package_test.sh <cpack> <build-dir> <scratch-dir> <expected-files> <version>
set -euo pipefail
cpack=$1 build=$2 scratch=$3 expected=$4 version=$5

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
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"

files=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | LC_ALL=C sort)
diff -u "$expected" - <<<"$files" || fail "the packaged files differ from $expected"
dpkg-deb --contents "$deb" | grep -q '^-rwxr-xr-x root/root .* \./usr/bin/skerrow$' \
    || fail "/usr/bin/skerrow is not an executable owned by root"

dpkg-deb --extract "$deb" "$scratch/root"
program=$scratch/root/usr/bin/skerrow
file -b "$program" | grep -q ', stripped' || fail "the program is not stripped"
! readelf -d "$program" | grep -q 'RPATH\|RUNPATH' || fail "the program has a library search path"

# Depends must be worked out from the program, as dpkg-shlibdeps does: every
# library it needs comes from a package the field names, libc6 with a version.
depends=", $(field Depends),"
[[ $depends == *", libc6 (>= "* ]] || fail "Depends '$(field Depends)' has no versioned libc6"
for library in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    package=$(dpkg -S "*/$library" | head -n 1 | cut -d: -f1)
    [[ $depends == *", $package ("* || $depends == *", $package,"* ]] \
        || fail "Depends '$(field Depends)' lacks $package, which has $library"
done

exit $status
