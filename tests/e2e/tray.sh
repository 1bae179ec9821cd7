#!/usr/bin/env bash
# The notification area end to end, under Xvfb at 96 dpi: with a tray host (trayer), a click on the
# indicator picture hides the window behind an icon and a left click on the icon brings it back at
# its start-up place; started minimized, the program shows only its icon until that is clicked;
# without a tray host the same click leaves the window on screen.
set -uo pipefail

program=${1:?usage: tray.sh path/to/quorvane}
source "$(dirname "$0")/lib.sh"
need Xvfb xwininfo xdotool trayer import timeout
run_in_xvfb 1024x768x24 110 "$program"

# A failure keeps a picture of the screen as it was.
fail() { echo "FAIL: $*"; import -window root "$work/screen.png" 2>/dev/null; exit 1; }
click_icon() { point_at_icon || fail "no icon in the notification area"; xdotool click 1; }

# Without a tray host the window must stay.
start_program plain
wait_state IsViewable || { cat "$work/plain.txt"; fail "no window"; }
click_indicator
sleep 1
state_is IsViewable || fail "without a notification area the window was hidden"
echo "no tray: the window stays"
stop_process "$program_pid"

# With a tray host at the bottom right, there before the program starts.
start_trayer
start_program tray
wait_state IsViewable || { cat "$work/tray.txt"; fail "no window"; }
click_indicator
wait_state IsUnMapped || fail "the window did not go to the notification area"
click_icon
wait_state IsViewable || fail "a left click on the icon did not bring the window back"
place=$(client_place)
[ "$place" = "341 134" ] || fail "the window came back at $place, not at its start-up place 341 134"
echo "tray: the window goes there and comes back"
stop_process "$program_pid"

# Started minimized: only the icon, until a left click on it brings the window.
printf '[Quorvane]\nStartMin=-1\n' >"$settings"
start_program minimized
sleep 2
state_is IsViewable && fail "started minimized, the window is on screen"
click_icon
wait_state IsViewable || { cat "$work/minimized.txt"; fail "a left click on the icon did not show the window"; }
echo "start minimized: the icon brings the window"
passed=1
echo "PASS"
