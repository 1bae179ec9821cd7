#!/usr/bin/env bash
# A notification area served over D-Bus (a stand-in org.kde.StatusNotifierWatcher on a session bus
# of the test's own, and no XEmbed area): started minimized, the program hides behind an icon that
# registers there, and nothing wakes it while it is hidden; the area goes and the window comes back.
set -uo pipefail

program=${1:?usage: dbus_tray.sh path/to/quorvane path/to/status-watcher}
watcher=${2:?usage: dbus_tray.sh path/to/quorvane path/to/status-watcher}
source "$(dirname "$0")/lib.sh"
if [ -z "${QV_E2E_INNER:-}" ]; then
  need Xvfb xwininfo dbus-daemon timeout
  run_in_xvfb 1024x768x24 60 "$program" "$watcher"
fi

dbus-daemon --session --nofork --print-address=1 >"$work/bus" 2>"$work/bus.log" &
pids+=($!)
for _ in $(seq 1 50); do
  [ -s "$work/bus" ] && break
  sleep 0.1
done
[ -s "$work/bus" ] || { cat "$work/bus.log"; fail "dbus-daemon did not start"; }
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus")

"$watcher" >"$work/watcher.txt" 2>&1 &
pids+=($!)
watcher_pid=$!
for _ in $(seq 1 50); do
  grep -qx ready "$work/watcher.txt" && break
  sleep 0.1
done
grep -qx ready "$work/watcher.txt" || { cat "$work/watcher.txt"; fail "the stand-in area did not start"; }

wakeups() { cat /proc/"$program_pid"/task/*/status 2>/dev/null | awk '/ctxt_switches/ {s += $2} END {print s + 0}'; }

printf '[Quorvane]\nStartMin=-1\n' >"$settings"
start_program run
for _ in $(seq 1 100); do
  grep -qx "call RegisterStatusNotifierItem" "$work/watcher.txt" && break
  sleep 0.1
done
grep -qx "call RegisterStatusNotifierItem" "$work/watcher.txt" || { cat "$work/run.txt"; fail "no icon registered with the area"; }
[ "$(map_state)" != IsViewable ] || fail "started minimized, the window is on screen"
echo "started minimized: the icon is registered with the area, the window hidden"

sleep 2
before=$(wakeups)
sleep 4
woken=$(($(wakeups) - before))
echo "hidden, woken $woken times in 4 s"
[ "$woken" -le 1 ] || fail "hidden, the program was woken $woken times in 4 s"

kill "$watcher_pid"; wait "$watcher_pid" 2>/dev/null; forget_pid "$watcher_pid"
wait_state IsViewable || { shoot "area-gone"; fail "the area went and the window stayed hidden"; }
echo "the area goes, the window comes back"
passed=1
echo "PASS"
