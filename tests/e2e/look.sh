#!/usr/bin/env bash
# The two looks and the fractional scales, pixel by pixel, on the monitor under Xvfb with an empty
# settings folder. Only regions that never depend on the memory figures or the clock are compared:
# the ring of the virtual-load meter, the sunken borders of the readouts, the check box and option
# button wells, the scroll bar's arrows; inside the readouts only which colours show (the LCD's black
# and green, nothing blended).
#   classic at 96, 120 and 144 dpi (Xft.dpi): face #C0C0C0, the meter's ring #808080 at its top and
#     left and #FFFFFF at its right and bottom, white wells ringed in grey, black, light grey and
#     white; the window 364 x 407, 455 x 509 and 546 x 610, laid out at 15, 12 and 10 twips a pixel.
#   desktop at 96 dpi with a palette this test sets: the same places in that palette's colours.
#   in both looks and at every dpi, each of the 17 titles inside its box: no ink right of it.
# Usage: look.sh path/to/quorvane path/to/qv_e2e_pixels. QV_E2E_KEEP=folder keeps the pictures
# there; a failure keeps them anyway (see common.sh).
set -uo pipefail

program=${1:?usage: look.sh path/to/quorvane path/to/qv_e2e_pixels}
pixels=${2:?usage: look.sh path/to/quorvane path/to/qv_e2e_pixels}

source "$(dirname "$0")/lib.sh"
need Xvfb xwininfo xdotool xrdb timeout
run_in_xvfb 1280x1024x24 60 "$program" "$pixels"

# The palette the desktop look is tested with: no role shares a colour with the classic scheme.
desktop_palette="Window=#4080C0;Button=#4080C0;Light=#E0F0FF;Midlight=#80B0E0;Dark=#204060;Mid=#305070;Shadow=#102030;Base=#FFF0D0;Text=#000000;WindowText=#000000;ButtonText=#000000"

# Twips to pixels at the run's twips per pixel, halves to even, as the layout rounds.
px() { awk -v t="$1" -v p="$tpp" 'BEGIN { x = t / p; f = int(x); d = x - f;
  if (d > 0.5 || (d == 0.5 && f % 2 == 1)) f++; print f }'; }

status=0
# Region checks on the run's picture (qv_e2e_pixels expect or only, then what is checked); a
# mismatch is reported and fails the test at the end.
region() {
  local how=$1 what=$2 out
  shift 2
  out=$("$pixels" "$how" "$shot" "$@") || { echo "  $what: $* wrong"; echo "$out"; status=1; }
}
expect() { region expect "$@"; }
only() { region only "$@"; }

# run DPI LOOK WIDTH HEIGHT: starts the monitor at that Xft.dpi and look and takes its picture.
run() {
  local dpi=$1 look=$2 width=$3 height=$4 w h
  shot=$work/$look-$dpi.png
  # The server keeps its resources between the runs (lib.sh starts it with -noreset).
  echo "Xft.dpi: $dpi" | xrdb -nocpp -merge || fail "xrdb"
  export XDG_CONFIG_HOME=$work/config-$look-$dpi
  mkdir -p "$XDG_CONFIG_HOME"
  if [ "$look" = desktop ]; then
    QUORVANE_LOOK=desktop QUORVANE_DESKTOP_PALETTE=$desktop_palette start_program out
  else
    QUORVANE_LOOK=$look start_program out
  fi
  wait_state IsViewable || { cat "$work/out.txt"; fail "no window at $dpi dpi"; }
  read -r w h < <(client_size)
  echo "$look at $dpi dpi: window ${w}x${h}"
  [ "$w" = "$width" ] && [ "$h" = "$height" ] || { status=1; echo "  the window is ${w}x${h}, expected ${width}x${height}"; }
  sleep 1.5  # let the start-up drawing reach the screen
  "$pixels" shot "$(window_id)" "$shot" || fail "no picture at $dpi dpi"
  stop_process "$program_pid"
  wait_gone || fail "the window at $dpi dpi stays after its program ended"
}

# check: the fixed regions of the picture in colours face, shadow, highlight (white of the 3D
# highlight), dark shadow, 3D light (midlight) and window (the wells).
check() {
  local face=$1 shadow=$2 light=$3 dark=$4 midlight=$5 base=$6 L T W H X Y Wp Hp ix iy
  # The virtual-load meter, Meter(2): its ring lies one pixel outside the label at its top and left,
  # and at its right and bottom one pixel beyond the label's last column and row.
  L=$(px 45) T=$(px 1365) W=$(px 3405) H=$(px 285)
  expect "meter ring, top" $((L - 1)) $((T - 1)) $((W + 1)) 1 "$shadow"
  expect "meter ring, left" $((L - 1)) $((T - 1)) 1 $((H + 2)) "$shadow"
  expect "meter ring, bottom" $L $((T + H + 1)) $((W + 2)) 1 "$light"
  expect "meter ring, right" $((L + W + 1)) $T 1 $((H + 2)) "$light"
  expect "face above the meter" $((L - 2)) $((T - 2)) $((W + 4)) 1 "$face"
  expect "face left of the meter" $((L - 2)) $((T - 2)) 1 $((H + 4)) "$face"
  # The nine readouts and the date and time: two sunken rings, an outer one in shadow and highlight
  # and an inner one in dark shadow and 3D light, each one pixel thick; inside only the LCD's colours.
  # The empty label Label1(17) (60, 4695, 45 x 195 twips) lies over the bottom left corner of the
  # date readout: there only the rows above it and the columns right of it count.
  local cut cutRight
  while read -r name left top width height; do
    X=$(px "$left") Y=$(px "$top") Wp=$(px "$width") Hp=$(px "$height")
    cut=$Hp cutRight=0
    if [ "$name" = picDate ]; then cut=$(($(px 4695) - Y)) cutRight=$(($(px 60) + $(px 45) - X)); fi
    expect "$name outer ring, top" $X $Y $((Wp - 1)) 1 "$shadow"
    expect "$name outer ring, left" $X $Y 1 $((cut < Hp - 1 ? cut : Hp - 1)) "$shadow"
    expect "$name outer ring, bottom" $((X + cutRight)) $((Y + Hp - 1)) $((Wp - cutRight)) 1 "$light"
    expect "$name outer ring, right" $((X + Wp - 1)) $Y 1 $Hp "$light"
    expect "$name inner ring, top" $((X + 1)) $((Y + 1)) $((Wp - 3)) 1 "$dark"
    expect "$name inner ring, left" $((X + 1)) $((Y + 1)) 1 $((cut - 1 < Hp - 3 ? cut - 1 : Hp - 3)) "$dark"
    expect "$name inner ring, bottom" $((X + 1 + cutRight)) $((Y + Hp - 2)) $((Wp - 2 - cutRight)) 1 "$midlight"
    expect "$name inner ring, right" $((X + Wp - 2)) $((Y + 1)) 1 $((Hp - 2)) "$midlight"
    only "$name digits" $((X + 2)) $((Y + 2)) $((Wp - 4)) $((cut - 2 < Hp - 4 ? cut - 2 : Hp - 4)) "#000000,#00ff00"
  done <<'EOF2'
Scan(0) 45 2550 1695 320
Scan(1) 1785 2550 1695 320
Scan(2) 3525 2550 1860 315
Scan(3) 45 3180 1695 320
Scan(4) 1785 3180 1695 320
Scan(5) 3525 3180 1860 320
Scan(6) 60 3810 1695 320
Scan(7) 1800 3810 1695 320
Scan(8) 3540 3810 1860 320
picDate 45 4410 1695 320
pictime 1785 4410 1695 320
EOF2
  # "Stay On Top", unchecked: a 13 x 13 sunken well, centred down the box's left side.
  X=$(px 3540) Y=$(px 4230) Hp=$(px 225)
  ix=$X iy=$((Y + (Hp - 13) / 2))
  expect "check box outer ring, top" $ix $iy 12 1 "$shadow"
  expect "check box outer ring, left" $ix $iy 1 12 "$shadow"
  expect "check box inner ring, top" $((ix + 1)) $((iy + 1)) 10 1 "$dark"
  expect "check box inner ring, left" $((ix + 1)) $((iy + 1)) 1 10 "$dark"
  expect "check box well" $((ix + 2)) $((iy + 2)) 9 9 "$base"
  expect "check box inner ring, bottom" $((ix + 1)) $((iy + 11)) 11 1 "$midlight"
  expect "check box inner ring, right" $((ix + 11)) $((iy + 1)) 1 11 "$midlight"
  expect "check box outer ring, bottom" $ix $((iy + 12)) 13 1 "$light"
  expect "check box outer ring, right" $((ix + 12)) $iy 1 13 "$light"
  # Option2 in Frame1, not chosen: a 12 x 12 round well, its rings split along the anti-diagonal.
  ix=$(($(px 3300) + $(px 75))) Y=$(($(px 4740) + $(px 495))) Hp=$(px 225)
  iy=$((Y + (Hp - 12) / 2))
  expect "option button well" $((ix + 3)) $((iy + 3)) 6 6 "$base"
  expect "option button outer ring, top" $((ix + 4)) $iy 4 1 "$shadow"
  expect "option button outer ring, left" $ix $((iy + 4)) 1 4 "$shadow"
  expect "option button inner ring, top" $((ix + 4)) $((iy + 1)) 4 1 "$dark"
  expect "option button inner ring, left" $((ix + 1)) $((iy + 4)) 1 4 "$dark"
  expect "option button inner ring, bottom" $((ix + 4)) $((iy + 10)) 4 1 "$midlight"
  expect "option button inner ring, right" $((ix + 10)) $((iy + 4)) 1 4 "$midlight"
  expect "option button outer ring, bottom" $((ix + 4)) $((iy + 11)) 4 1 "$light"
  expect "option button outer ring, right" $((ix + 11)) $((iy + 4)) 1 4 "$light"
  # The scroll bar's two buttons: raised, each with a black arrow on the face.
  X=$(px 4230) Y=$(px 240) Wp=$(px 195) Hp=$(px 285)
  expect "scroll bar up button, top highlight" $((X + 1)) $((Y + 1)) $((Wp - 3)) 1 "$light"
  expect "scroll bar up button, left highlight" $((X + 1)) $((Y + 1)) 1 3 "$light"
  only "scroll bar up button" $((X + 2)) $((Y + 2)) $((Wp - 4)) 4 "$face,#000000"
  only "scroll bar down button" $((X + 2)) $((Y + Hp - 7)) $((Wp - 4)) 4 "$face,#000000"
}

# titles FACE INK: each of the 17 titles drawn inside its box, as the layout gives it in twips: the
# box shows the face and the title's ink, and from the box's right edge to the next control in its
# rows (or the window's edge) there is nothing but face.
titles() {
  local face=$1 ink=$2 X Y Wp Hp right
  while read -r index left top width height next; do
    # The rows down to the box's bottom edge in twips: at 144 dpi the box as rounded takes one row of
    # the readout under the date and time titles.
    X=$(px "$left") Y=$(px "$top") Wp=$(px "$width") Hp=$(($(px $((top + height))) - $(px "$top"))) right=$(px "$next")
    only "Label1($index) in its box" $X $Y $Wp $Hp "$face,$ink"
    expect "right of Label1($index)" $((X + Wp)) $Y $((right - X - Wp)) $Hp "$face"
  done <<'EOF2'
0 45 4215 345 195 1785
1 1785 4215 345 195 3540
2 60 2340 1545 195 1785
3 1785 2340 1395 195 3525
4 3525 2340 1455 195 5460
5 3525 2970 1500 195 5460
6 45 15 1365 195 3630
7 45 570 1590 195 3615
8 45 1140 1440 195 3615
9 45 1710 1500 195 3615
10 1785 2970 1440 195 3525
11 45 2985 1590 195 1785
12 3630 0 765 195 4860
13 4470 270 285 195 4860
14 60 3600 1605 195 1800
15 1800 3600 1455 195 3540
16 3540 3600 1515 195 5460
EOF2
}

# A run a row: Xft.dpi, look, the window's size, twips per pixel, then the colours of face, shadow,
# highlight, dark shadow, 3D light, window and the titles' ink. The rows come on fd 3, so nothing a
# run starts reads them.
while read -r dpi look width height tpp face shadow light dark midlight base ink <&3; do
  run "$dpi" "$look" "$width" "$height"
  check "$face" "$shadow" "$light" "$dark" "$midlight" "$base"
  titles "$face" "$ink"
done 3<<'EOF2'
96 classic 364 407 15 #c0c0c0 #808080 #ffffff #000000 #c0c0c0 #ffffff #000000
120 classic 455 509 12 #c0c0c0 #808080 #ffffff #000000 #c0c0c0 #ffffff #000000
144 classic 546 610 10 #c0c0c0 #808080 #ffffff #000000 #c0c0c0 #ffffff #000000
96 desktop 364 407 15 #4080c0 #204060 #e0f0ff #102030 #80b0e0 #fff0d0 #000000
EOF2

[ "$status" = 0 ] || fail "a look or a scale is not drawn as it should be"
passed=1
echo "PASS"
