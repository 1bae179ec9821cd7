#!/usr/bin/env bash
# The window is never lost, without a window manager and under openbox: hidden in the notification
# area, it comes back when the area goes away; the window manager is told it has no minimize or
# maximize function; iconified anyway (openbox still offers it), it goes to the notification area,
# or comes straight back where there is none.
set -uo pipefail

program=${1:?usage: never_lost.sh path/to/quorvane}
source "$(dirname "$0")/lib.sh"
if [ -z "${QV_E2E_INNER:-}" ]; then
  need Xvfb xwininfo xdotool xprop trayer openbox timeout
  run_in_xvfb 1024x768x24 110 "$program"
fi

wm_state() { xprop -id "$(window_id)" WM_STATE 2>/dev/null | awk '/window state:/ {print $3}'; }
# Waits up to 8 s for the window to be on screen and not iconified.
wait_shown() {
  local _
  for _ in $(seq 1 80); do
    [ "$(map_state)" = IsViewable ] && { [ -z "$wm" ] || [ "$(wm_state)" = Normal ]; } && return 0
    sleep 0.1
  done
  return 1
}

for wm in "" openbox; do
  name=${wm:-no window manager}
  start_window_manager "$wm"
  start_trayer
  rm -f "$settings"
  start_program "run-${wm:-none}"
  wait_state IsViewable || { cat "$work/run-${wm:-none}.txt"; fail "$name: no window"; }

  # The notification area goes while the window is hidden there.
  click_twips $((4860 + 270)) $((30 + 270))
  wait_state IsUnMapped || fail "$name: the window did not go to the notification area"
  kill "$trayer_pid"; wait "$trayer_pid" 2>/dev/null; forget_pid "$trayer_pid"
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
    kill "$trayer_pid"; wait "$trayer_pid" 2>/dev/null; forget_pid "$trayer_pid"
  fi
  kill "$program_pid"; wait "$program_pid" 2>/dev/null; forget_pid "$program_pid"
done
passed=1
echo "PASS"
