#!/usr/bin/env bash
# A second start while the monitor runs, on a session bus of the test's own: it brings the running
# window back from the notification area (the icon goes, as after a click on it) or to the front of
# a window that covers it, and ends with 0; --new-instance runs a second copy, which leaves the name
# to the first; of two starts at once one runs and the other hands over; beside a copy that cannot
# answer a start runs on its own; with no session bus every start runs.
set -uo pipefail

program=${1:?usage: second_start.sh path/to/quorvane}
source "$(dirname "$0")/lib.sh"
need Xvfb xwininfo xdotool dbus-daemon trayer xlogo timeout
run_in_xvfb 1024x768x24 150 "$program"

start_session_bus

# The monitor's windows on screen.
shown_windows() { xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | wc -l; }
windows_shown() { [ "$(shown_windows)" = "$1" ]; }
# Waits up to 20 s for $1 windows on screen.
wait_windows() { wait_until 20 windows_shown "$1"; }
icon_shown() { [ -n "$(tray_icon)" ]; }
# Runs the program to its end (15 s at most); its status is in $ran_status, its output in $work/$1.txt.
run_to_end() {
  local name=$1
  shift
  timeout 15 "$program" "$@" >"$work/$name.txt" 2>&1
  ran_status=$?
}
# Whether the monitor's top-level window is above xlogo's in the X server's stacking order (the root's
# children, top first: no window manager reparents them here).
above_cover() {
  local ours theirs
  ours=$(window_id)
  theirs=$(xdotool search --name '^xlogo$' 2>/dev/null | head -1)
  [ -n "$ours" ] && [ -n "$theirs" ] || return 1
  xwininfo -root -children | awk -v a="$(printf '0x%x' "$ours")" -v b="$(printf '0x%x' "$theirs")" '
    $1 == a {ia = NR} $1 == b {ib = NR} END {exit !(ia && ib && ia < ib)}'
}
handed_over() {
  local name=$1
  [ "$ran_status" = 0 ] || { cat "$work/$name.txt"; fail "$name: ended with $ran_status, not 0"; }
  ! grep -q "starting another copy" "$work/$name.txt" || { cat "$work/$name.txt"; fail "$name: the running copy did not answer"; }
}

# Hidden in the notification area, the window comes back.
start_trayer
printf '[Quorvane]\nStartMin=-1\n' >"$settings"
start_program first
first_pid=$program_pid
wait_until 20 icon_shown || { cat "$work/first.txt"; shoot no-icon; fail "started minimized, no icon in the notification area"; }
[ "$(map_state)" != IsViewable ] || fail "started minimized, the window is on screen"
run_to_end second
handed_over second
wait_state IsViewable || { shoot hidden; fail "the second start left the window in the notification area"; }
kill -0 "$first_pid" 2>/dev/null || fail "the first copy ended"
[ "$(shown_windows)" = 1 ] || fail "$(shown_windows) windows on screen, not 1"
wait_until 5 not icon_shown || fail "the window is back and its icon is still in the notification area"
echo "hidden: a second start ends with 0 and the window comes back, its icon gone"

# On screen under another window, it comes to the front.
read -r x y < <(client_place)
xlogo -geometry 400x200+"$x"+"$y" >/dev/null 2>&1 &
pids+=($!)
cover_pid=$!
wait_until 10 not above_cover || fail "the covering window did not go above the monitor's"
run_to_end third
handed_over third
wait_until 10 above_cover || { shoot covered; fail "the second start left the window under the one that covers it"; }
[ "$(shown_windows)" = 1 ] || fail "$(shown_windows) windows on screen, not 1"
echo "covered: a second start ends with 0 and the window comes to the front"
stop_process "$cover_pid"

# --new-instance runs beside it, and the first keeps the name.
rm -f "$settings"  # not started minimized
start_program new --new-instance
new_pid=$program_pid
wait_windows 2 || { cat "$work/new.txt"; fail "--new-instance: $(shown_windows) windows on screen, not 2"; }
run_to_end fourth
handed_over fourth
sleep 1
[ "$(shown_windows)" = 2 ] || fail "a start beside two copies: $(shown_windows) windows on screen, not 2"
kill -0 "$first_pid" 2>/dev/null && kill -0 "$new_pid" 2>/dev/null || fail "a copy ended"
echo "--new-instance: a second copy runs, and a further start still goes to the first"
stop_process "$new_pid"
stop_process "$first_pid"
stop_process "$trayer_pid"
wait_windows 0 || fail "the copies left windows behind"

# Two starts at once: one runs, the other hands over to it.
rm -f "$settings"
start_program race-a
a_pid=$program_pid
start_program race-b
b_pid=$program_pid
ended="" running=""
for _ in $(seq 1 200); do
  if ! kill -0 "$a_pid" 2>/dev/null; then ended=$a_pid running=$b_pid; break; fi
  if ! kill -0 "$b_pid" 2>/dev/null; then ended=$b_pid running=$a_pid; break; fi
  sleep 0.1
done
[ -n "$ended" ] || { cat "$work"/race-*.txt; fail "two starts at once: both run"; }
wait "$ended"
ended_status=$?
forget_pid "$ended"
[ "$ended_status" = 0 ] || { cat "$work"/race-*.txt; fail "two starts at once: one ended with $ended_status"; }
! grep -q "starting another copy" "$work"/race-*.txt || { cat "$work"/race-*.txt; fail "two starts at once: no answer"; }
wait_windows 1 || fail "two starts at once: $(shown_windows) windows on screen, not 1"
kill -0 "$running" 2>/dev/null || fail "two starts at once: neither runs"
echo "two starts at once: one runs, the other ends with 0"

# A running copy that cannot answer (stopped): the next start waits its 2 s, says so and runs.
kill -STOP "$running"
start_program unanswered
unanswered_pid=$program_pid
wait_until 15 grep -q "starting another copy" "$work/unanswered.txt"
kill -CONT "$running"
grep -q "^quorvane: the running copy did not answer in time; starting another copy$" "$work/unanswered.txt" ||
  { cat "$work/unanswered.txt"; fail "a start beside a stopped copy did not say it runs on its own"; }
wait_windows 2 || fail "a start beside a stopped copy: $(shown_windows) windows on screen, not 2"
echo "a running copy that does not answer: the next start says so and runs"
stop_process "$unanswered_pid"
stop_process "$running"
wait_windows 0 || fail "the copies left their windows behind"

# No session bus: every start runs, as before there was one.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
start_program nobus-a
nobus_a=$program_pid
wait_windows 1 || { cat "$work/nobus-a.txt"; fail "no session bus: no window"; }
start_program nobus-b
nobus_b=$program_pid
wait_windows 2 || { cat "$work/nobus-b.txt"; fail "no session bus: $(shown_windows) windows on screen, not 2"; }
kill -0 "$nobus_a" 2>/dev/null && kill -0 "$nobus_b" 2>/dev/null || fail "no session bus: a copy ended"
echo "no session bus: both starts run"
passed=1
echo "PASS"
