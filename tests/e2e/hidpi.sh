#!/usr/bin/env bash
# Starts the monitor under Xvfb twice, at scale factor 1 and at 2 (QT_SCALE_FACTOR), and compares
# screenshots of its window: at 2 the window is twice the size, and the picture at 1 scaled up by
# pixel replication equals the picture at 2 on the pixel-art regions that do not change between the
# two runs: the ScanView icon, the date readout, the three readouts of totals, the edges of the graph
# and of the first meter. Where the figures change (the graph, the time, the other readouts) the
# picture at 2 must be made of whole 2 x 2 blocks. A smoothed (blurred) scale-up or a misplaced
# control fails.
set -uo pipefail

program=${1:?usage: hidpi.sh path/to/quorvane}

if [ -z "${QV_E2E_INNER:-}" ]; then
  for tool in xvfb-run Xvfb xwininfo convert compare import timeout; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
  done
  export QV_E2E_INNER=1
  exec timeout -k 2 40 xvfb-run -a -s "-screen 0 1600x1200x24 -dpi 96" "$0" "$program"
fi

work=$(mktemp -d)
program_pid=
stop_program() {
  if [ -n "$program_pid" ]; then
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
  fi
  program_pid=
}
cleanup() {
  stop_program
  rm -rf "$work"
}
trap cleanup EXIT
trap "exit 1" TERM INT
fail() { echo "FAIL: $*"; exit 1; }

export HOME=$work
unset QT_QPA_PLATFORM QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING

# Runs the monitor at scale $1 with an empty settings folder and takes a picture of its window.
shoot() {
  local scale=$1 info= id
  export XDG_CONFIG_HOME=$work/config$scale
  mkdir -p "$XDG_CONFIG_HOME"
  QT_SCALE_FACTOR=$scale "$program" >"$work/out$scale.txt" 2>&1 &
  program_pid=$!
  for _ in $(seq 1 100); do
    info=$(xwininfo -name "Quorvane 95 Pro" 2>/dev/null) && break
    info=
    sleep 0.1
  done
  [ -n "$info" ] || { cat "$work/out$scale.txt"; fail "no window at scale $scale"; }
  id=$(echo "$info" | awk '/Window id:/ {print $4}')
  sleep 1.5  # let the start-up drawing reach the screen
  import -window "$id" "$work/shot$scale.png" || fail "screenshot at scale $scale failed"
  stop_program
  # The window may be gone only once no other program of the same name answers.
  for _ in $(seq 1 50); do
    xwininfo -name "Quorvane 95 Pro" >/dev/null 2>&1 || break
    sleep 0.1
  done
}

size() { identify -format "%w %h" "$1"; }

shoot 1
shoot 2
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

# Regions in pixels at scale 1, from the layout in twips at 15 twips per pixel.
status=0
while read -r name x y w h; do
  n=$(differing "$name" "$x" "$y" "$w" "$h")
  echo "$name (${w}x${h} at ${x},${y}): $n pixels differ"
  [ "$n" = 0 ] || status=1
done <<'EOF'
scanview-icon 324 2 36 36
date-readout 3 294 113 21
total-physical-readout 3 212 113 21
total-virtual-readout 119 212 113 21
total-paging-readout 235 212 124 21
graph-top-edge 4 323 213 2
graph-left-edge 4 323 2 80
meter-top-edge 3 16 227 3
EOF
[ "$status" = 0 ] || fail "the picture at scale 2 is not the one at scale 1 doubled"

# Where the figures live and change between the runs, the picture at scale 2 is still pixel art made
# of whole 2 x 2 blocks: not smoothed, not drawn at a finer grid.
blocky() {
  local name=$1 x=$2 y=$3 w=$4 h=$5
  convert "$work/shot2.png" -crop "$((2 * w))x$((2 * h))+$((2 * x))+$((2 * y))" +repage "$work/$name.2.png"
  convert "$work/$name.2.png" -sample 50% -sample 200% "$work/$name.blocks.png"
  compare -metric AE "$work/$name.2.png" "$work/$name.blocks.png" null: 2>&1 | awk '{print int($1)}'
}
while read -r name x y w h; do
  n=$(blocky "$name" "$x" "$y" "$w" "$h")
  echo "$name (${w}x${h} at ${x},${y}): $n pixels off the 2 x 2 grid"
  [ "$n" = 0 ] || status=1
done <<'EOF'
graph 4 323 213 80
time-readout 119 294 113 21
available-physical-readout 3 170 113 21
available-virtual-readout 119 170 113 21
available-paging-readout 235 170 124 21
used-physical-readout 4 254 113 21
used-virtual-readout 120 254 113 21
used-paging-readout 236 254 124 21
EOF
[ "$status" = 0 ] || fail "pixel art at scale 2 is smoothed or drawn finer"

# The regions are not blank: the comparison looked at real pixel art.
colours=$(convert "$work/total-physical-readout.2.png" -format "%k" info:)
[ "$colours" -gt 1 ] || fail "the readout of the total shows nothing"
echo "PASS"
