#!/usr/bin/env bash
# The window is never lost, without a window manager and under openbox: hidden in the notification
# area, it comes back when the area goes away; the window manager is told it has no minimize or
# maximize function; iconified anyway (openbox still offers it), it goes to the notification area,
# or comes straight back where there is none.
set -uo pipefail

program=${1:?usage: never_lost.sh path/to/quorvane}
source "$(dirname "$0")/lib.sh"
need Xvfb xwininfo xdotool xprop trayer openbox timeout
run_in_xvfb 1024x768x24 110 "$program"

wm_state() { xprop -id "$(window_id)" WM_STATE 2>/dev/null | awk '/window state:/ {print $3}'; }
# The window on screen and, under a window manager, not iconified; waited for up to 8 s.
shown() { state_is IsViewable && { [ -z "$wm" ] || [ "$(wm_state)" = Normal ]; }; }
wait_shown() { wait_until 8 shown; }

for wm in "" openbox; do
  name=${wm:-no window manager}
  start_window_manager "$wm"
  start_trayer
  rm -f "$settings"
  start_program "run-${wm:-none}"
  wait_state IsViewable || { cat "$work/run-${wm:-none}.txt"; fail "$name: no window"; }

  # The notification area goes while the window is hidden there.
  click_indicator
  wait_state IsUnMapped || fail "$name: the window did not go to the notification area"
  stop_process "$trayer_pid"
  wait_shown || { shoot "tray-gone-${wm:-none}"; fail "$name: the notification area went and the window stayed hidden"; }
  echo "$name: the notification area goes, the window comes back"

  # Motif hints: functions given (flag 1), neither minimize (8) nor maximize (16) among them.
  hints=$(xprop -id "$(window_id)" _MOTIF_WM_HINTS | sed -n 's/.*= //p')
  IFS=', ' read -r flags functions _ <<<"$hints"
  [ $((flags & 1)) = 1 ] && [ $((functions & 24)) = 0 ] || fail "$name: Motif hints $hints offer minimize or maximize"
  echo "$name: _MOTIF_WM_HINTS = $hints"
  if [ -n "$wm" ]; then
    actions=$(xprop -id "$(window_id)" _NET_WM_ALLOWED_ACTIONS | sed -n 's/.*= //p')
    echo "$name: _NET_WM_ALLOWED_ACTIONS = $actions"
    case "$actions" in *MAXIMIZE*) fail "$name: the window manager offers maximize" ;; esac

    # Iconified with no notification area: straight back.
    xdotool windowminimize "$(window_id)"
    sleep 0.5
    wait_shown || { shoot "iconified-${wm}"; fail "$name: iconified without a notification area, the window stayed away"; }
    echo "$name: iconified without a notification area, the window comes back"

    # Iconified with one: it goes there, and its icon brings it back.
    start_trayer
    xdotool windowminimize "$(window_id)"
    wait_state IsUnMapped || fail "$name: iconified, the window did not go to the notification area"
    point_at_icon || { shoot "no-icon-${wm}"; fail "$name: iconified, no icon in the notification area"; }
    xdotool click 1
    wait_shown || { shoot "icon-click-${wm}"; fail "$name: the icon did not bring the iconified window back"; }
    echo "$name: iconified, the window goes to the notification area and its icon brings it back"
    stop_process "$trayer_pid"
  fi
  stop_process "$program_pid"
done
passed=1
echo "PASS"
