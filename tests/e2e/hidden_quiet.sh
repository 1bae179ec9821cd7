#!/usr/bin/env bash
# Hidden in the notification area, nothing wakes the program: the desktop tells it when the area goes
# (the XEmbed area's window is destroyed), so none of its threads runs for seconds on end, where a
# look at the area once a second would wake it every second. Started minimized and sent there by a
# click both, without a window manager and under openbox; then the area goes and the window comes back.
set -uo pipefail

program=${1:?usage: hidden_quiet.sh path/to/quorvane}
source "$(dirname "$0")/lib.sh"
need Xvfb xwininfo xdotool trayer openbox timeout
run_in_xvfb 1024x768x24 110 "$program"

# How many times the program's threads have been switched to, all told: each wake-up counts once.
wakeups() { cat /proc/"$program_pid"/task/*/status 2>/dev/null | awk '/ctxt_switches/ {s += $2} END {print s + 0}'; }
# Fails unless the hidden program is woken at most once in 4 s (once a second would be 4 times).
expect_quiet() {
  still_icon >/dev/null || { shoot "no-icon-$1"; fail "$1: hidden, no icon in the notification area"; }
  sleep 1
  local before woken
  before=$(wakeups)
  sleep 4
  woken=$(($(wakeups) - before))
  echo "$1: hidden, woken $woken times in 4 s"
  [ "$woken" -le 1 ] || fail "$1: hidden, the program was woken $woken times in 4 s"
}

for wm in "" openbox; do
  name=${wm:-no window manager}
  start_window_manager "$wm"
  start_trayer
  printf '[Quorvane]\nStartMin=-1\n' >"$settings"
  start_program "min-${wm:-none}"
  expect_quiet "$name, started minimized"
  kill "$program_pid"; wait "$program_pid" 2>/dev/null; forget_pid "$program_pid"

  rm -f "$settings"
  start_program "click-${wm:-none}"
  wait_state IsViewable || { cat "$work/click-${wm:-none}.txt"; fail "$name: no window"; }
  click_indicator
  wait_state IsUnMapped || fail "$name: the window did not go to the notification area"
  expect_quiet "$name, sent there by a click"
  # Asleep as it is, it still hears of the area going.
  kill "$trayer_pid"; wait "$trayer_pid" 2>/dev/null; forget_pid "$trayer_pid"
  wait_state IsViewable || { shoot "tray-gone-${wm:-none}"; fail "$name: the area went and the window stayed hidden"; }
  echo "$name: the area goes, the window comes back"
  kill "$program_pid"; wait "$program_pid" 2>/dev/null; forget_pid "$program_pid"
done
passed=1
echo "PASS"
