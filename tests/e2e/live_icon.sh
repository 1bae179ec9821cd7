#!/usr/bin/env bash
# The live notification-area icon end to end, under Xvfb at 96 dpi with a tray host (trayer): started
# minimized with the option set, the icon shows the bars' ground and track colours, which the
# program's own icon has none of; with the option clear, the icon is the program's own.
set -uo pipefail

program=${1:?usage: live_icon.sh path/to/quorvane}
source "$(dirname "$0")/lib.sh"
need Xvfb xwininfo trayer convert import timeout
run_in_xvfb 1024x768x24 28 "$program"

# How many pixels of the icon have the colour $2 (rrggbb) in the picture $1.
count_colour() {
  convert "$1" -depth 8 txt:- | grep -ci "#$2"
}
# Starts the program minimized with LiveIcon=$2 and takes its icon's picture, icon-$1.png.
run_minimized() {
  local icon size x y
  printf '[Quorvane]\nStartMin=-1\n[Quorvane Extras]\nLiveIcon=%s\n' "$2" >"$settings"
  start_program "$1"
  icon=$(still_icon) || fail "no icon in the notification area"
  read -r size x y <<<"$icon"
  sleep 1  # the face follows the first refresh
  shoot "screen-$1"
  convert "$work/screen-$1.png" -crop "${size}+${x}+${y}" +repage "$work/icon-$1.png"
  echo "icon $size at $x,$y"
  stop_process "$program_pid"
}

start_trayer
run_minimized live -1
track=$(count_colour "$work/icon-live.png" 404040)
ground=$(count_colour "$work/icon-live.png" 000000)
echo "live icon: $track track pixels, $ground ground pixels"
# Four bars at least a pixel wide leave some track unless every load is full, and the gaps are ground.
[ "$track" -ge 4 ] || fail "the live icon shows no bar track"
[ "$ground" -ge 16 ] || fail "the live icon shows no ground between its bars"

run_minimized plain 0
track=$(count_colour "$work/icon-plain.png" 404040)
[ "$track" -eq 0 ] || fail "with the option clear the icon has the live icon's colours"
passed=1
echo "PASS: the live icon draws bars; without the option the program's icon stays"
