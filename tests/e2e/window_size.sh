#!/usr/bin/env bash
# What the settings keep of the window on a real X server, at 96 dpi on a 1280 x 1024 screen: under
# openbox, Height and Width are the outer size the window manager gave the window while it was shown,
# whether the program ends with it on screen or hidden in the notification area (trayer); at scale
# factor 2 (the screen is 640 x 512 of the pixels Qt places windows in) the layout's place puts the
# whole window on the screen, and the place saved does too.
set -uo pipefail

program=${1:?usage: window_size.sh path/to/quorvane}
source "$(dirname "$0")/lib.sh"
need Xvfb xwininfo xdotool xprop trayer openbox timeout
run_in_xvfb 1280x1024x24 110 "$program"

frame_extents() { xprop -id "$(window_id)" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p'; }
framed() { [ -n "$(frame_extents)" ]; }
saved() { sed -n "/^\[Quorvane\]/,/^\[/s/^$1=//p" "$settings" | head -1; }

start_window_manager openbox
start_trayer
for how in shown hidden; do
  rm -f "$settings"
  start_program "$how"
  wait_state IsViewable || { cat "$work/$how.txt"; fail "$how: no window"; }
  wait_until 5 framed || fail "$how: openbox gave the window no frame"
  extents=$(frame_extents)
  IFS=', ' read -r left right top bottom <<<"$extents"
  read -r w h < <(client_size)
  if [ "$how" = hidden ]; then
    click_indicator
    wait_state IsUnMapped || fail "the window did not go to the notification area"
  fi
  stop_process "$program_pid"
  want_h=$(( (h + top + bottom) * 15 )) want_w=$(( (w + left + right) * 15 ))
  [ "$(saved Height)" = "$want_h" ] && [ "$(saved Width)" = "$want_w" ] ||
    fail "$how: saved Height $(saved Height), Width $(saved Width); the window was $want_h x $want_w twips with its frame"
  echo "$how: saved Height $want_h, Width $want_w (frame $extents)"
done
stop_process "$trayer_pid"

# At scale factor 2, started afresh and again from what that start saved.
rm -f "$settings"
for run in fresh again; do
  QT_SCALE_FACTOR=2 start_program "scale2-$run"
  wait_state IsViewable || { cat "$work/scale2-$run.txt"; fail "scale 2, $run: no window"; }
  sleep 0.3
  read -r x y < <(client_place)
  read -r w h < <(client_size)
  [ $((x + w)) -le 1280 ] && [ $((y + h)) -le 1024 ] && [ "$x" -ge 0 ] && [ "$y" -ge 0 ] ||
    { shoot "scale2-$run"; fail "scale 2, $run: the window's client area ${w}x${h} at $x,$y leaves the 1280 x 1024 screen"; }
  stop_process "$program_pid"
  echo "scale 2, $run: client area ${w}x${h} at $x,$y; saved Left $(saved Left), Top $(saved Top)"
done
passed=1
echo "PASS"
