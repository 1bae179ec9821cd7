#!/usr/bin/env bash
# Runs a program on an X server of its own: Xvfb picks a free display and tells it (-displayfd), so
# runs side by side never race for one. Skips (77) where Xvfb is missing; under CI=true that fails.
set -uo pipefail
if ! command -v Xvfb >/dev/null; then
  [ "${CI:-}" = true ] && { echo "FAIL: Xvfb is missing; scripts/deps.sh installs it"; exit 1; }
  echo "SKIP: no Xvfb"
  exit 77
fi
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
# Up to 10 s on a loaded machine; less where the server gives up.
for _ in $(seq 1 200); do
  grep -q '^[0-9]' "$work/display" 2>/dev/null && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.05
done
grep -q '^[0-9]' "$work/display" || { cat "$work/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }
DISPLAY=:$(head -1 "$work/display") QT_QPA_PLATFORM=xcb "$@"
status=$?
exit "$status"
