#!/usr/bin/env bash
# in_xvfb.sh "XVFB ARGUMENTS" COMMAND...: runs COMMAND with DISPLAY set to an Xvfb of its own, made
# with those arguments, and ends the server afterwards; the command's status is the script's.
# The server picks a free display and tells it through -displayfd, so end-to-end tests that run side
# by side never race for one (as a free number looked up first and taken later can).
set -uo pipefail
arguments=$1
shift
work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap "exit 1" TERM INT
# shellcheck disable=SC2086  # the arguments are words for Xvfb
Xvfb -displayfd 3 $arguments -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 1 200); do
  grep -q '^[0-9]' "$work/display" 2>/dev/null && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.05
done
grep -q '^[0-9]' "$work/display" || { cat "$work/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -1 "$work/display")
"$@"
