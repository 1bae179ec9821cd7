#!/usr/bin/env bash
# The window keeps answering while the session bus hangs: the test's own dbus-daemon is stopped
# (SIGSTOP) for 10 s, and meanwhile the window answers every _NET_WM_PING and repaints an uncovered
# corner within 200 ms (window_answers times both):
# - with alerts firing: a fixture meminfo (bind-mounted over /proc/meminfo in the program's own mount
#   namespace) swings between a 95 % and a 12 % load every second, with a 50 % threshold over one
#   refresh, so a notice is due every other second; the notices sent before the stop arrive;
# - with the indicator clicked on a StatusNotifier area: the registration's answer cannot come, so
#   the window stays on screen, and stays after the bus is back (the 5 s bound has passed);
# - with the indicator clicked on an XEmbed area (trayer, no watcher on the bus): the window goes there
#   at once, since Qt's tray asks the bus nothing once the program has started.
set -uo pipefail

program=${1:?usage: bus_hang.sh quorvane status-watcher notice-service window-answers}
watcher=${2:?usage: bus_hang.sh quorvane status-watcher notice-service window-answers}
notices=${3:?usage: bus_hang.sh quorvane status-watcher notice-service window-answers}
answers=${4:?usage: bus_hang.sh quorvane status-watcher notice-service window-answers}
source "$(dirname "$0")/lib.sh"
need Xvfb xwininfo xdotool dbus-daemon unshare mount trayer timeout
run_in_xvfb 1024x768x24 160 "$program" "$watcher" "$notices" "$answers"

# A mount namespace of the program's own, which keeps the root's propagation (a chroot's root may be
# no mount point, which unshare's default needs); /proc is made private in it before the fixture goes
# over meminfo. Where the test is not root, a user namespace makes it root for the bind mount.
namespace=(unshare --mount --propagation unchanged)
[ "$(id -u)" = 0 ] || namespace+=(--map-root-user)
"${namespace[@]}" true 2>/dev/null || {
  [ "${CI:-}" = true ] && fail "this user cannot make a mount namespace"
  echo "SKIP: this user cannot make a mount namespace"
  exit 77
}

start_session_bus
resume_bus() { kill -CONT "$bus_pid" 2>/dev/null; }
trap 'resume_bus; cleanup' EXIT

# Starts a helper that says "ready"; its pid is in $helper_pid.
start_helper() {
  local out=$1
  shift
  "$@" >"$out" 2>&1 &
  pids+=($!)
  helper_pid=$!
  for _ in $(seq 1 50); do
    grep -qx ready "$out" && return 0
    sleep 0.1
  done
  cat "$out"
  fail "$1 did not start"
}

meminfo() { printf 'MemTotal: 8000000 kB\nMemFree: %s kB\nMemAvailable: %s kB\nBuffers: 0 kB\nCached: 0 kB\nSwapTotal: 1000000 kB\nSwapFree: 1000000 kB\n' "$1" "$1"; }
fixture=$work/meminfo
meminfo 400000 >"$fixture"
# Rewritten in place (the bind mount follows the file, not its name).
swing() {
  while :; do
    meminfo 7000000 1<>"$fixture"
    sleep 1
    meminfo 400000 1<>"$fixture"
    sleep 1
  done
}
start_in_namespace() {
  "${namespace[@]}" sh -c 'mount --make-rprivate /proc && mount --bind "$0" /proc/meminfo && exec "$1"' \
    "$fixture" "$program" >"$work/$1.txt" 2>&1 &
  pids+=($!)
  program_pid=$!
}
# 10 s with the bus stopped, the window timed throughout.
hang_and_time() {
  local name=$1 window
  window=$(window_id)
  [ -n "$window" ] || fail "$name: no window to time"
  kill -STOP "$bus_pid"
  [ -n "${2:-}" ] && "$2"
  "$answers" "$window" 10 200 >"$work/answers-$name.txt" 2>&1
  local status=$?
  resume_bus
  cat "$work/answers-$name.txt"
  [ "$status" = 0 ] || { shoot "$name"; fail "$name: the window did not keep answering while the bus hung"; }
  kill -0 "$program_pid" 2>/dev/null || fail "$name: the program ended"
}

# --- alerts firing
start_helper "$work/notices.txt" "$notices"
notices_pid=$helper_pid
printf '[Quorvane]\nScanRate=1\n[Quorvane Extras]\nAlerts=-1\nAlertThreshold=50\nAlertRefreshes=1\n' >"$settings"
start_in_namespace alerts
wait_state IsViewable || { cat "$work/alerts.txt"; fail "alerts: no window"; }
swing &
swing_pid=$!
pids+=($swing_pid)
for _ in $(seq 1 100); do
  [ "$(grep -c '^notice ' "$work/notices.txt")" -ge 2 ] && break
  sleep 0.1
done
[ "$(grep -c '^notice ' "$work/notices.txt")" -ge 2 ] || { cat "$work/alerts.txt"; fail "alerts: no notices came"; }
before=$(grep -c '^notice ' "$work/notices.txt")
echo "alerts: $before notices before the bus stops"
hang_and_time alerts
# The notices due while the bus hung were sent, not waited for: they arrive now.
for _ in $(seq 1 50); do
  [ "$(grep -c '^notice ' "$work/notices.txt")" -ge $((before + 3)) ] && break
  sleep 0.1
done
after=$(grep -c '^notice ' "$work/notices.txt")
[ "$after" -ge $((before + 3)) ] || fail "alerts: only $((after - before)) notices came from the 10 s of the stop"
echo "alerts: the window kept answering; $((after - before)) notices sent meanwhile arrive once the bus is back"
stop_process "$swing_pid"
stop_process "$program_pid"
stop_process "$notices_pid"

# --- the indicator clicked on a StatusNotifier area
start_helper "$work/watcher.txt" "$watcher" accept
watcher_pid=$helper_pid
printf '[Quorvane]\n' >"$settings"
start_program sni
wait_state IsViewable || { cat "$work/sni.txt"; fail "indicator: no window"; }
sleep 1
hang_and_time indicator-dbus click_indicator
sleep 1
[ "$(map_state)" = IsViewable ] || fail "indicator: the window went though the area could not have answered in time"
echo "indicator, StatusNotifier area: the window stays on screen"
stop_process "$program_pid"
stop_process "$watcher_pid"

# --- the indicator clicked on an XEmbed area
start_trayer
start_program xembed
wait_state IsViewable || { cat "$work/xembed.txt"; fail "xembed: no window"; }
sleep 1
window=$(window_id)
kill -STOP "$bus_pid"
click_indicator
wait_state IsUnMapped || { resume_bus; shoot "xembed"; fail "xembed: the window did not go to the notification area while the bus hung"; }
point_at_icon || { resume_bus; fail "xembed: no icon in the panel"; }
xdotool click 1
wait_state IsViewable || { resume_bus; fail "xembed: the icon did not bring the window back while the bus hung"; }
"$answers" "$window" 5 200 >"$work/answers-xembed.txt" 2>&1
status=$?
resume_bus
cat "$work/answers-xembed.txt"
[ "$status" = 0 ] || fail "xembed: the window did not keep answering while the bus hung"
echo "indicator, XEmbed area: the window goes there and comes back while the bus hangs"
passed=1
echo "PASS"
