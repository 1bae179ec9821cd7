#!/usr/bin/env bash
# The graph on a real X server, where the server moves the picture at each step and the program
# sends only what the step drew: what the screen shows is still the graph moved by whole steps. Of
# pictures of the window taken a moment apart, each one's graph is the one before moved left (by the
# steps between them), with only its newest columns new, and the graph does move. Without a window
# manager and under openbox, covered by another window for a while in between, and moved; both
# with the steps moved in the window's store and with Qt's own scroll (QUORVANE_STORE_MOVES=0).
# Usage: graph_scroll.sh path/to/quorvane path/to/qv_e2e_pixels
set -uo pipefail

program=${1:?usage: graph_scroll.sh path/to/quorvane path/to/qv_e2e_pixels}
pixels=${2:?usage: graph_scroll.sh path/to/quorvane path/to/qv_e2e_pixels}
source "$(dirname "$0")/lib.sh"
need Xvfb xwininfo xdotool xlogo openbox timeout
run_in_xvfb 1024x768x24 100 "$program" "$pixels"

# The graph's pixels inside its sunken border, in the client area (the layout at 96 dpi).
graph=(6 325 209 76)

# Takes pictures of the window a moment apart and checks each against the one before.
check_moves() {
  local id moved=0 i shift gap
  id=$(window_id)
  [ -n "$id" ] || fail "$1: no window"
  for i in 1 2 3 4 5; do
    "$pixels" shot "$id" "$work/$1-$i.png" || fail "$1: no picture of the window"
    sleep 0.3
  done
  # The grid lines stand every 10 steps of 2 pixels, 8 steps apart once in 118: a graph moved on
  # the screen by more or less than the program drew it would have them further apart or closer.
  local grid gaps
  grid=$("$pixels" columns "$work/$1-1.png" "${graph[@]}" '#00ff00' 60)
  gaps=$(awk 'NR > 1 {printf "%d ", $1 - last} {last = $1}' <<<"$grid")
  echo "$1: $(grep -c . <<<"$grid") grid lines, apart by $gaps"
  [ "$(wc -w <<<"$gaps")" -ge 2 ] || fail "$1: fewer than 3 grid lines in the graph"
  for gap in $gaps; do
    [ "$gap" = 20 ] || [ "$gap" = 16 ] || fail "$1: grid lines $gap pixels apart, not 20 (or 16 once)"
  done
  for i in 2 3 4 5; do
    shift=$("$pixels" moved "$work/$1-$((i - 1)).png" "$work/$1-$i.png" "${graph[@]}") ||
      fail "$1: picture $i is not picture $((i - 1)) moved left: $shift"
    echo "$1: picture $i is picture $((i - 1)) moved $shift pixels left"
    [ $((shift % 2)) = 0 ] || fail "$1: moved by $shift pixels, not by whole 2-pixel steps"
    [ "$shift" -gt 0 ] && moved=1
  done
  [ "$moved" = 1 ] || fail "$1: the graph did not move in 1.2 s"
}

printf '[Quorvane]\nScanRate=1\nGraphOption=1\n' >"$settings"
for moves in store qt; do
for wm in "" openbox; do
  name=${wm:-no-wm}-$moves
  if [ "$moves" = qt ]; then export QUORVANE_STORE_MOVES=0; else unset QUORVANE_STORE_MOVES; fi
  if [ -n "$wm" ]; then
    "$wm" >/dev/null 2>&1 &
    wm_pid=$!
    pids+=($wm_pid)
    sleep 1
  fi
  start_program "$name"
  wait_state IsViewable || fail "$name: the window did not show"
  # Some 40 steps, so that the graph holds grid lines to tell one place from another.
  sleep 4
  check_moves "$name"
  # Covered and uncovered: what comes back is what the graph held, and it goes on moving.
  xlogo -geometry 1024x768+0+0 &
  cover=$!
  pids+=($cover)
  sleep 1.5
  kill "$cover"
  wait "$cover" 2>/dev/null
  forget_pid "$cover"
  sleep 0.5
  check_moves "$name-uncovered"
  # Moved on the screen: the window system moves what it shows, and the steps go on from there.
  xdotool windowmove "$(window_id)" 300 200
  sleep 0.5
  check_moves "$name-moved"
  kill "$program_pid"
  wait_end "$program_pid" || fail "$name: the program did not end"
  forget_pid "$program_pid"
  if [ -n "$wm" ]; then
    kill "$wm_pid" 2>/dev/null
    wait "$wm_pid" 2>/dev/null
    forget_pid "$wm_pid"
  fi
done
done
passed=1
echo "PASS"
