#!/usr/bin/env bash
# The notification-area icon on an XEmbed tray (trayer) acts when the button comes up: a left press
# alone leaves the window hidden and the release brings it back; a right press alone opens nothing
# and the release opens the compact meter, which a SIGTERM then does not keep from ending.
set -uo pipefail

program=${1:?usage: tray_release.sh path/to/quorvane}
source "$(dirname "$0")/lib.sh"
need Xvfb xwininfo xdotool trayer timeout
run_in_xvfb 1024x768x24 70 "$program"

# Windows of the program on screen (the main window, the compact meter, the icon itself).
shown_windows() { xdotool search --onlyvisible --class quorvane 2>/dev/null | wc -l; }

start_trayer
start_program run
wait_state IsViewable || { cat "$work/run.txt"; fail "no window"; }

# Left button.
click_indicator
wait_state IsUnMapped || fail "the indicator picture did not send the window to the notification area"
point_at_icon || fail "no icon in the notification area"
xdotool mousedown 1
sleep 1.5
[ "$(map_state)" = IsUnMapped ] || fail "a left press alone brought the window back"
xdotool mouseup 1
wait_state IsViewable || fail "the left release did not bring the window back"
echo "left: the release brings the window back, the press alone does nothing"

# Right button.
click_indicator
wait_state IsUnMapped || fail "the window did not go to the notification area again"
point_at_icon || fail "no icon in the notification area"
before=$(shown_windows)
xdotool mousedown 3
sleep 1.5
[ "$(shown_windows)" = "$before" ] || fail "a right press alone opened a window"
xdotool mouseup 3
opened=
for _ in $(seq 1 50); do
  [ "$(shown_windows)" -gt "$before" ] && { opened=1; break; }
  sleep 0.1
done
[ -n "$opened" ] || fail "the right release did not open the compact meter"
[ "$(map_state)" = IsUnMapped ] || fail "the right release brought the main window back"
echo "right: the release opens the compact meter, the press alone does nothing"

# A signal ends the program with the compact meter open, as the end of a session does.
stop_process "$program_pid"
echo "a SIGTERM ends the program with the compact meter open"
passed=1
echo "PASS"
