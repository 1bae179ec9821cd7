#!/usr/bin/env bash
# Builds the Debian package and checks it: lists its control fields and files, unpacks it into a
# scratch root, checks its manual pages and AppStream entry, runs lintian over it, and starts the
# unpacked monitor under Xvfb until its window shows (window_shows.sh, as the end-to-end tests start
# it). The Designer plugin finds the unpacked widget library through its RPATH, so no
# LD_LIBRARY_PATH is set: that is part of the check. Exits 77
# (skipped) where dpkg-deb, Xvfb or another tool it uses is missing, 1 then under CI=true.
# Usage: packaging/check-deb.sh [BUILD_DIR]
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}

for tool in dpkg-deb dpkg-shlibdeps Xvfb xwininfo timeout lintian appstreamcli; do
  command -v "$tool" >/dev/null && continue
  # scripts/deps.sh installs them all; under CI=true a skip is a failure.
  echo "SKIP: $tool is missing (scripts/deps.sh installs it)"
  [ "${CI:-}" = true ] && { echo "FAIL: under CI=true this test may not skip"; exit 1; }
  exit 77
done
fail() { echo "FAIL: $*"; exit 1; }

cmake --build "$build" --target package >"$build/check-deb.log" 2>&1 || { cat "$build/check-deb.log"; fail "cpack"; }
deb=$(ls -t "$build"/quorvane_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no quorvane_*.deb in $build"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
dpkg-deb -I "$deb" | grep -E '^ (Package|Version|Section|Maintainer|Depends|Recommends|Installed-Size):'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap "exit 1" TERM INT

dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb -x"
for f in usr/bin/quorvane usr/bin/quorvane-gallery \
         usr/share/applications/quorvane.desktop usr/share/applications/quorvane-gallery.desktop \
         usr/share/icons/hicolor/scalable/apps/quorvane.svg; do
  [ -e "$work/root/$f" ] || fail "the package lacks /$f"
done
for size in 16 22 24 32 48 64 128; do
  [ -e "$work/root/usr/share/icons/hicolor/${size}x${size}/apps/quorvane.png" ] || fail "no ${size}x${size} icon"
done
for page in quorvane quorvane-gallery; do
  gzip -t "$work/root/usr/share/man/man1/$page.1.gz" 2>/dev/null || fail "no gzipped manual page $page(1)"
done
metainfo=$work/root/usr/share/metainfo/org.quorvane.quorvane.metainfo.xml
[ -e "$metainfo" ] || fail "the package lacks its AppStream metainfo"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli does not accept the metainfo"
grep -q '<launchable type="desktop-id">quorvane.desktop</launchable>' "$metainfo" ||
  fail "the metainfo does not name the desktop entry"

# lintian, with the package's own overrides (each with its reason). The copyright file waits for the
# project to state its licence; every other tag fails the check.
lintian --pedantic "$deb" >"$work/lintian.txt" 2>&1
cat "$work/lintian.txt" | grep -E '^[EWIP]: ' || echo "lintian: no tags"
awaiting='no-copyright-file'
unexplained=$(grep -E '^[EW]: ' "$work/lintian.txt" | grep -vE ": ($awaiting)( |$)")
[ -z "$unexplained" ] || fail "lintian tags without a reason: $unexplained"

[ -n "$(find "$work/root/usr/lib" -name 'libquorvane_widgets.so.*' -print -quit)" ] ||
  fail "the package lacks the widget library"
# The Designer plugin links the shared library (the programs have the runtime built in) and finds
# it through its RPATH. ldd's output is taken whole first: grep -q closing the pipe early would fail
# it under pipefail.
plugin=$(find "$work/root/usr/lib" -name 'libquorvanewidgets.so' -path '*/designer/*' -print -quit)
[ -n "$plugin" ] || fail "the package lacks the Designer plugin"
libraries=$(ldd "$plugin")
grep -q "libquorvane_widgets.*$work/root" <<<"$libraries" ||
  fail "the unpacked Designer plugin does not find the unpacked widget library: $(grep quorvane <<<"$libraries")"

# The unpacked monitor on a fresh X server with an empty settings folder.
env -u LD_LIBRARY_PATH "$top/packaging/window_shows.sh" "$work/root/usr/bin/quorvane" ||
  fail "the unpacked monitor showed no window titled Quorvane 95 Pro"
echo "PASS: the package unpacks and its monitor starts"
