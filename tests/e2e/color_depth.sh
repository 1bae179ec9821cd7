#!/usr/bin/env bash
# Colour depths: at 16 bits per pixel the window draws the picture it draws at 24 (its fixed parts:
# titles, check boxes and the graph options; a 16-bit display rounds each colour, so colours within
# a few percent count as the same); at 8 the program says it needs 16 or more and ends with status 1.
set -uo pipefail

program=${1:?usage: color_depth.sh path/to/quorvane}
source "$(dirname "$0")/lib.sh"
if [ -z "${QV_E2E_INNER:-}" ]; then
  need Xvfb xwininfo xdotool import compare convert timeout
  status=0
  for depth in 24 16 8; do
    export QV_E2E_INNER=1 QV_E2E_SCREEN=800x600x$depth QV_DEPTH=$depth QV_SHOTS=${QV_SHOTS:-$(mktemp -d)}
    timeout -k 2 50 "$0" "$program" || status=$?
    [ "$status" = 0 ] || break
  done
  rm -rf "$QV_SHOTS"
  exit "$status"
fi

if [ "$QV_DEPTH" = 8 ]; then
  start_program depth8
  wait_end "$program_pid" || fail "at depth 8 the program did not end"
  forget_pid "$program_pid"
  [ "$ended_status" = 1 ] || fail "at depth 8 the program ended with status $ended_status, not 1"
  grep -q "needs a display of 16 or more bits per pixel" "$work/depth8.txt" || { cat "$work/depth8.txt"; fail "at depth 8 it did not say why"; }
  [ -z "$(window_id)" ] || fail "at depth 8 a window showed"
  echo "depth 8: $(grep 'needs a display' "$work/depth8.txt")"
  passed=1
  exit 0
fi

start_program "depth$QV_DEPTH"
wait_state IsViewable || { cat "$work/depth$QV_DEPTH.txt"; fail "depth $QV_DEPTH: no window"; }
sleep 1.5  # the start-up drawing reaches the screen
read -r x0 y0 < <(client_place)
# The fixed parts, in client pixels: WxH+X+Y.
regions=("225x14+0+0" "364x14+0+155" "364x14+0+196" "364x14+0+238" "144x122+220+282" "230x14+0+280")
shoot "depth$QV_DEPTH"
for i in "${!regions[@]}"; do
  r=${regions[$i]}
  size=${r%%+*} rest=${r#*+} x=${rest%%+*} y=${rest#*+}
  convert "$work/depth$QV_DEPTH.png" -crop "${size}+$((x0 + x))+$((y0 + y))" +repage "$QV_SHOTS/$QV_DEPTH-$i.png"
done
if [ "$QV_DEPTH" = 16 ]; then
  for i in "${!regions[@]}"; do
    diff=$(compare -fuzz 6% -metric AE "$QV_SHOTS/24-$i.png" "$QV_SHOTS/16-$i.png" null: 2>&1)
    if [ "$diff" != 0 ]; then
      cp "$QV_SHOTS/24-$i.png" "$work/region$i-24.png"
      cp "$QV_SHOTS/16-$i.png" "$work/region$i-16.png"
      fail "region ${regions[$i]} differs between depths 24 and 16 in $diff pixels"
    fi
  done
  echo "depth 16: the fixed parts match those at 24"
fi
passed=1
