#!/usr/bin/env bash
# A notification area served over D-Bus (a stand-in org.kde.StatusNotifierWatcher on a session bus
# of the test's own, and no XEmbed area), answering the icon's registration three ways:
# - it takes the icon: started minimized, the program hides behind its own StatusNotifierItem, whose
#   menu offers the two commands and whose pictures and tip the area reads; nothing wakes the hidden
#   program; the area's Activate brings the window back, the indicator's click hides it again, and
#   when the area goes the window comes back;
# - it refuses the icon (a D-Bus error), never answers the registration (the program's bound is 5 s),
#   or answers nothing at all, not even whether a host is registered (the program stops waiting for
#   that after 5 s): the click on the indicator leaves the window on screen, and started minimized
#   the window shows, as where there is no area at all; Qt's own tray never speaks (no
#   "QDBusTrayIcon" on standard error).
set -uo pipefail

program=${1:?usage: dbus_tray.sh path/to/quorvane path/to/status-watcher}
watcher=${2:?usage: dbus_tray.sh path/to/quorvane path/to/status-watcher}
source "$(dirname "$0")/lib.sh"
need Xvfb xwininfo xdotool dbus-daemon timeout
run_in_xvfb 1024x768x24 150 "$program" "$watcher"

start_session_bus

# The stand-in area in the given mode; lines written to fd 7 are its commands.
start_watcher() {
  rm -f "$work/in"
  mkfifo "$work/in"
  "$watcher" "$1" <"$work/in" >"$work/watcher-$1.txt" 2>&1 &
  pids+=($!)
  watcher_pid=$!
  exec 7>"$work/in"
  watcher_out=$work/watcher-$1.txt
  for _ in $(seq 1 50); do
    grep -qx ready "$watcher_out" && break
    sleep 0.1
  done
  grep -qx ready "$watcher_out" || { cat "$watcher_out"; fail "the stand-in area did not start"; }
}
stop_watcher() {
  exec 7>&-
  stop_process "$watcher_pid"
}
# Waits up to 10 s for a line of the area's output that matches the pattern.
await_line() {
  local _
  for _ in $(seq 1 100); do
    grep -qE "$1" "$watcher_out" && return 0
    sleep 0.1
  done
  return 1
}
ask() { echo "$1" >&7; await_line "^(done|error) $1\$" || fail "the area's \"$1\" got no answer"; }
wakeups() { cat /proc/"$program_pid"/task/*/status 2>/dev/null | awk '/ctxt_switches/ {s += $2} END {print s + 0}'; }

# --- an area that takes the icon
start_watcher accept
printf '[Quorvane]\nStartMin=-1\n' >"$settings"
start_program accept
await_line "^registered " || { cat "$work/accept.txt"; fail "no icon registered with the area"; }
sleep 0.5
[ "$(map_state)" != IsViewable ] || fail "started minimized, the window is on screen"
echo "accept: started minimized, the program's own item is registered ($(grep -m1 ^registered "$watcher_out")), the window hidden"

ask layout
grep -qx "menu 1 Restore" "$watcher_out" && grep -qx "menu 2 Show Load Meter" "$watcher_out" &&
  grep -qx "menu 3 Memory Details" "$watcher_out" ||
  fail "the menu offers $(grep '^menu ' "$watcher_out" | tr '\n' ';')"
ask pixmap
grep -q "^pixmap 32x32 4096$" "$watcher_out" || fail "no 32 x 32 picture: $(grep '^pixmap' "$watcher_out" | tr '\n' ';')"
grep -qx "tip Quorvane 95 Pro|" "$watcher_out" || fail "the tip reads $(grep '^tip' "$watcher_out")"
echo "accept: the menu offers Restore, Show Load Meter and Memory Details, the icon is 32 x 32, the tip is the program's name"

sleep 2
before=$(wakeups)
sleep 4
woken=$(($(wakeups) - before))
echo "accept: hidden, woken $woken times in 4 s"
[ "$woken" -le 1 ] || fail "hidden, the program was woken $woken times in 4 s"

ask activate
wait_state IsViewable || { shoot "activate"; fail "the area's Activate did not bring the window back"; }
echo "accept: the area's Activate brings the window back"
sleep 0.5
click_indicator
wait_state IsUnMapped || { shoot "indicator"; fail "the indicator's click did not hide the window"; }
echo "accept: the indicator's click hides it again"

stop_watcher
wait_state IsViewable || { shoot "area-gone"; fail "the area went and the window stayed hidden"; }
echo "accept: the area goes, the window comes back"
stop_process "$program_pid"
! grep -q QDBusTrayIcon "$work/accept.txt" || fail "Qt's own D-Bus tray spoke: $(grep QDBusTrayIcon "$work/accept.txt")"

# --- areas that refuse the icon or never answer
for mode in refuse silent mute; do
  start_watcher "$mode"
  printf '[Quorvane]\n' >"$settings"
  start_program "$mode"
  wait_state IsViewable || { cat "$work/$mode.txt"; fail "$mode: no window"; }
  sleep 0.5
  click_indicator
  # A mute area is never known to have a host, so no icon asks it.
  [ "$mode" = mute ] || await_line "^call RegisterStatusNotifierItem$" || fail "$mode: the icon never asked the area"
  # The refusal is at once; the silence lasts the program's 5 s bound, and a little more.
  for _ in $(seq 1 $([ "$mode" = refuse ] && echo 20 || echo 70)); do
    [ "$(map_state)" = IsViewable ] || { shoot "$mode-hidden"; fail "$mode: the window went though the area did not take its icon"; }
    sleep 0.1
  done
  echo "$mode: the indicator's click leaves the window on screen"
  stop_process "$program_pid"

  printf '[Quorvane]\nStartMin=-1\n' >"$settings"
  start_program "$mode-minimized"
  wait_state IsViewable || { shoot "$mode-minimized"; fail "$mode: started minimized, the window never showed"; }
  echo "$mode: started minimized, the window shows"
  stop_process "$program_pid"
  for log in "$work/$mode.txt" "$work/$mode-minimized.txt"; do
    ! grep -q QDBusTrayIcon "$log" || fail "$mode: Qt's own D-Bus tray spoke: $(grep QDBusTrayIcon "$log")"
  done
  stop_watcher
done
passed=1
echo "PASS"
