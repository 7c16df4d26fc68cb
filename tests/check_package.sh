#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Packages the build as Debian package and checks it: its name, version and
# architecture, the exact list of files it installs, dependencies that cover
# every library the program links and what it needs at run time, and no
# error from lintian.
#   check_package.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

deb=$("$source_dir/packaging/assemble-deb" "$build" "$out" 2>"$out/log") || { cat "$out/log"; fail "no package"; }
architecture=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "vomar_1.0.0_${architecture}.deb" ] || fail "package named $(basename "$deb")"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vomar ] || fail "package $(field Package)"
[ "$(field Version)" = 1.0.0 ] || fail "version $(field Version)"
[ "$(field Architecture)" = "$architecture" ] || fail "architecture $(field Architecture)"

expected="./usr/bin/vomar
./usr/share/applications/example.vomar.Vomar.desktop
./usr/share/doc/vomar/changelog.gz
./usr/share/doc/vomar/copyright
./usr/share/icons/hicolor/16x16/apps/vomar.png
./usr/share/icons/hicolor/32x32/apps/vomar.png
./usr/share/icons/hicolor/48x48/apps/vomar.png
./usr/share/icons/hicolor/scalable/apps/vomar.svg
./usr/share/man/man1/vomar.1.gz
./usr/share/metainfo/example.vomar.Vomar.metainfo.xml"
files=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort)
[ "$files" = "$expected" ] || fail "files differ from the expected ones:
$(diff <(echo "$expected") <(echo "$files"))"
grep -q 'License: GPL-3.0-or-later' <(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/vomar/copyright) \
    || fail "the copyright file names no GPL-3.0-or-later"

# Every library the program links comes from a package it depends on.
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for library in $(objdump -p "$build/vomar" | awk '/NEEDED/ { print $2 }'); do
    # Read to the end: an early exit would break ldconfig's pipe.
    path=$(ldconfig -p | awk -v lib="$library" '$1 == lib && !found++ { print $NF }')
    [ -n "$path" ] || fail "$library not found"
    # dpkg knows a library by the path its package gives, with or without
    # the /usr that merged /lib adds.
    owner=$({ dpkg -S "$path" "/usr$path" "$(readlink -f "$path")" 2>/dev/null || true; } | awk -F: 'NR == 1 { print $1 }')
    [ -n "$owner" ] || fail "no package has $path"
    grep -qx "$owner" <<<"$depends" || fail "$library comes from $owner, which it does not depend on"
done
for needed in fonts-liberation2 qt6-translations-l10n; do
    grep -qx "$needed" <<<"$depends" || fail "does not depend on $needed"
done

lintian --fail-on error "$deb" 2>/dev/null || fail "lintian reports an error"
