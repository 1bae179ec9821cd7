#!/usr/bin/env bash
# Starts the monitor under Xvfb twice, at scale factor 1 and at 2 (QT_SCALE_FACTOR), and compares
# screenshots of its window: at 2 the window is twice the size, and the picture at 1 scaled up by
# pixel replication equals the picture at 2 on the pixel-art regions that do not change between the
# two runs: the ScanView icon, the date readout, the three readouts of totals, the edges of the graph
# and the sunken ring around the first meter with the gap inside it, clear of the live bar (the label
# is 227 x 19 pixels at 3, 16; its bar starts on its second row and column). Where the figures change
# (the graph, the time, the other readouts) the picture at 2 must be made of whole 2 x 2 blocks. A smoothed (blurred) scale-up or a misplaced
# control fails. With a gallery executable as second argument, the same for its electronic display.
# QV_E2E_KEEP=folder keeps the pictures there; a failure keeps them anyway (see common.sh).
set -uo pipefail

program=${1:?usage: hidpi.sh path/to/quorvane [path/to/quorvane-gallery]}
gallery=${2:-}
source "$(dirname "$0")/lib.sh"
need Xvfb xwininfo xdotool convert compare import identify timeout
run_in_xvfb 2880x1800x24 110 "$program" "$gallery"

# Runs a program ($2) at scale $1 with an empty settings folder and takes a picture of its window
# titled $title into $3, once the region $4 (w x h + x + y at scale 1) shows more than one colour:
# the first drawing has reached the screen, however slow a loaded machine makes the start. Without
# $4, a picture taken 1.5 s after the window is on screen.
shoot_window() {
  local scale=$1 exe=$2 out=$3 ready=${4:-} id rw rh rx ry drawn=
  export XDG_CONFIG_HOME=$work/config-$scale-$(basename "$out")
  mkdir -p "$XDG_CONFIG_HOME"
  QT_SCALE_FACTOR=$scale program=$exe start_program out ${page:+"$page"}
  # The window exists (and has its name) a while before it is mapped; only a mapped one can be shot.
  wait_state IsViewable || { cat "$work/out.txt"; fail "no window $title on screen at scale $scale"; }
  id=$(window_id)
  IFS='x+' read -r rw rh rx ry <<<"${ready:-0x0+0+0}"
  for _ in $(seq 1 40); do
    sleep 0.5
    import -window "$id" "$out" 2>"$work/import.txt" || continue
    # Without a ready region: one picture a little after the window is on screen.
    [ -z "$ready" ] && { sleep 1; import -window "$id" "$out" 2>"$work/import.txt" && drawn=1; break; }
    [ "$(convert "$out" -crop "$((scale * rw))x$((scale * rh))+$((scale * rx))+$((scale * ry))" +repage \
        -format %k info:)" -gt 1 ] && { drawn=1; break; }
  done
  [ -s "$out" ] || { cat "$work/import.txt"; fail "no screenshot of the window at scale $scale"; }
  [ -n "$drawn" ] || fail "the window at scale $scale shows nothing at $ready after 20 s"
  stop_process "$program_pid"
  # The next run starts once this window has gone.
  wait_gone || fail "the window $title at scale $scale stays after its program ended"
}

size() { identify -format "%w %h" "$1"; }

page=
# Ready once the readout of the total physical memory is drawn.
shoot_window 1 "$program" "$work/shot1.png" 113x21+3+212
shoot_window 2 "$program" "$work/shot2.png" 113x21+3+212
read -r w1 h1 < <(size "$work/shot1.png")
read -r w2 h2 < <(size "$work/shot2.png")
echo "scale 1: ${w1}x${h1}, scale 2: ${w2}x${h2}"
[ "$w1" = 364 ] && [ "$h1" = 407 ] || fail "the window at scale 1 is ${w1}x${h1}, expected 364x407"
[ "$w2" = $((2 * w1)) ] && [ "$h2" = $((2 * h1)) ] || fail "the window at scale 2 is not twice the size"

# Compares a w x h region at x, y (pixels at scale 1) of both pictures; prints the differing pixels.
differing() {
  local name=$1 x=$2 y=$3 w=$4 h=$5
  convert "$work/shot1.png" -crop "${w}x${h}+${x}+${y}" +repage -sample 200% "$work/$name.1.png"
  convert "$work/shot2.png" -crop "$((2 * w))x$((2 * h))+$((2 * x))+$((2 * y))" +repage "$work/$name.2.png"
  compare -metric AE "$work/$name.1.png" "$work/$name.2.png" null: 2>&1 | awk '{print int($1)}'
}

# Measures each region read (name x y w h, pixels at scale 1) with $1 and prints the count, which
# $2 names; 1 where any count is not 0.
each_region() {
  local measure=$1 what=$2 name x y w h n status=0
  while read -r name x y w h; do
    n=$("$measure" "$name" "$x" "$y" "$w" "$h")
    echo "$name (${w}x${h} at ${x},${y}): $n $what"
    [ "$n" = 0 ] || status=1
  done
  return "$status"
}

# Regions in pixels at scale 1, from the layout in twips at 15 twips per pixel.
each_region differing "pixels differ" <<'EOF' || fail "the picture at scale 2 is not the one at scale 1 doubled"
scanview-icon 324 2 36 36
date-readout 3 294 113 21
total-physical-readout 3 212 113 21
total-virtual-readout 119 212 113 21
total-paging-readout 235 212 124 21
graph-top-edge 4 323 213 2
graph-left-edge 4 323 2 80
meter-top-edge 2 15 230 2
meter-bottom-edge 2 35 230 2
meter-left-edge 2 15 2 22
meter-right-edge 230 15 2 22
EOF

# Where the figures live and change between the runs, the picture at scale 2 is still pixel art made
# of whole 2 x 2 blocks: not smoothed, not drawn at a finer grid.
blocky() {
  local name=$1 x=$2 y=$3 w=$4 h=$5
  convert "$work/shot2.png" -crop "$((2 * w))x$((2 * h))+$((2 * x))+$((2 * y))" +repage "$work/$name.2.png"
  convert "$work/$name.2.png" -sample 50% -sample 200% "$work/$name.blocks.png"
  compare -metric AE "$work/$name.2.png" "$work/$name.blocks.png" null: 2>&1 | awk '{print int($1)}'
}
each_region blocky "pixels off the 2 x 2 grid" <<'EOF' || fail "pixel art at scale 2 is smoothed or drawn finer"
graph 4 323 213 80
time-readout 119 294 113 21
available-physical-readout 3 170 113 21
available-virtual-readout 119 170 113 21
available-paging-readout 235 170 124 21
used-physical-readout 4 254 113 21
used-virtual-readout 120 254 113 21
used-paging-readout 236 254 124 21
EOF

# The regions are not blank: the comparison looked at real pixel art.
colours=$(convert "$work/total-physical-readout.2.png" -format "%k" info:)
[ "$colours" -gt 1 ] || fail "the readout of the total shows nothing"

# The gallery's electronic display (its third page): its window twice the size, its running board
# whole 2 x 2 blocks. The page sits at the window's bottom left, 4 pixels in, below the page tabs.
if [ -n "$gallery" ]; then
  page=3 title="Quorvane Gallery"
  shoot_window 1 "$gallery" "$work/gallery1.png"
  shoot_window 2 "$gallery" "$work/gallery2.png"
  read -r g1w g1h < <(size "$work/gallery1.png")
  read -r g2w g2h < <(size "$work/gallery2.png")
  echo "gallery window: ${g1w}x${g1h} at scale 1, ${g2w}x${g2h} at scale 2"
  [ "$g2w" = $((2 * g1w)) ] && [ "$g2h" = $((2 * g1h)) ] || fail "the display page at scale 2 is not twice the size"
  cp "$work/gallery2.png" "$work/shot2.png"
  n=$(blocky board 14 $((g1h - 4 - 560 + 10)) 620 32)
  echo "electronic display board: $n pixels off the 2 x 2 grid"
  [ "$n" = 0 ] || fail "the electronic display at scale 2 is smoothed or drawn finer"
  colours=$(convert "$work/board.2.png" -format "%k" info:)
  [ "$colours" -gt 1 ] || fail "the electronic display shows nothing"
fi
passed=1
echo "PASS"
