#!/usr/bin/env bash
# Places on a desktop wider than 16-bit twips reach (3200 pixels are 48,000 twips at 96 dpi): a saved
# place far to the right comes back there, a place the user drags the window to is saved in whole
# twips and comes back, and a place beyond the desktop falls back to the layout's.
set -uo pipefail

program=${1:?usage: positions.sh path/to/quorvane}
source "$(dirname "$0")/lib.sh"
need Xvfb xwininfo xdotool timeout
run_in_xvfb 3200x1200x24 80 "$program"

# Starts with the given settings and checks where the window's client area is; leaves it running.
expect_place() {
  local what=$1 want=$2
  start_program "$what"
  wait_state IsViewable || { cat "$work/$what.txt"; fail "$what: no window"; }
  sleep 0.3
  local place
  place=$(client_place)
  [ "$place" = "$want" ] || fail "$what: the window is at $place, not at $want"
  echo "$what: at $place"
}

printf '[Quorvane]\nLeft=40000\nTop=1500\n' >"$settings"
expect_place "saved far right" "2667 100"
stop_process "$program_pid"

printf '[Quorvane]\nLeft=60000\nTop=1500\n' >"$settings"
expect_place "saved beyond the desktop" "341 134"

# Dragged to the far right, then ended: the file holds the place as plain integers.
xdotool windowmove "$(window_id)" 2900 700
sleep 0.5
stop_process "$program_pid"
grep -qx "Left=43500" "$settings" && grep -qx "Top=10500" "$settings" || { cat "$settings"; fail "the dragged place was not saved as Left=43500, Top=10500"; }
grep -E '^(Left|Top|Width|Height)=' "$settings" | grep -qvE '=-?[0-9]+$' && fail "a place in the file is not a plain integer"
expect_place "dragged there last time" "2900 700"
passed=1
echo "PASS"
