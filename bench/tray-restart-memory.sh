#!/usr/bin/env bash
# How the monitor's memory follows restarts of the notification area: CYCLES times the window is sent
# to the area (a click on the indicator) and the area is ended, which brings the window back; the area
# is an XEmbed tray (trayer) or a StatusNotifier watcher (the stand-in of tests/e2e) on a bus of its
# own. Reports the resident size after the first 20 cycles (half, for 40 or fewer) and after the last, and, with heaptrack
# installed, the heap still allocated when the program ends (heaptrack_print's "leaked").
# Usage: bench/tray-restart-memory.sh xembed|dbus CYCLES [PROGRAM [STATUS_WATCHER]]
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:?usage: tray-restart-memory.sh xembed|dbus CYCLES [PROGRAM [STATUS_WATCHER]]}
cycles=${2:?usage: tray-restart-memory.sh xembed|dbus CYCLES [PROGRAM [STATUS_WATCHER]]}
program=${3:-$top/build/app/quorvane}
watcher=${4:-$top/build/tests/e2e/qv_e2e_status_watcher}
source "$top/tests/e2e/lib.sh"
if [ -z "${QV_E2E_INNER:-}" ]; then
  need Xvfb xwininfo xdotool xprop trayer dbus-daemon timeout
  run_in_xvfb 1024x768x24 $((cycles * 10 + 120)) "$kind" "$cycles" "$program" "$watcher"
fi

dbus-daemon --session --nofork --print-address=1 >"$work/bus" 2>"$work/bus.log" &
pids+=($!)
for _ in $(seq 1 50); do
  [ -s "$work/bus" ] && break
  sleep 0.1
done
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus")

start_area() {
  if [ "$kind" = xembed ]; then
    start_trayer
    area_pid=$trayer_pid
  else
    "$watcher" accept >"$work/watcher.txt" 2>&1 &
    area_pid=$!
    pids+=($area_pid)
    for _ in $(seq 1 50); do
      grep -qx ready "$work/watcher.txt" && break
      sleep 0.1
    done
  fi
}
rss() { awk '/VmRSS/ {print $2}' /proc/"$monitor_pid"/status; }

tracer=()
command -v heaptrack >/dev/null && tracer=(heaptrack -o "$work/heap")
rm -f "$settings"
"${tracer[@]}" "$program" >"$work/run.txt" 2>&1 &
pids+=($!)
run_pid=$!
wait_state IsViewable || { cat "$work/run.txt"; fail "no window"; }
monitor_pid=$(xprop -id "$(window_id)" _NET_WM_PID | awk '{print $3}')
first=$((cycles > 40 ? 20 : cycles / 2))
for cycle in $(seq 1 "$cycles"); do
  start_area
  # The program may not know of the new area yet: the click is repeated until the window goes.
  for _ in 1 2 3 4 5 6; do
    sleep 0.3
    click_twips $((4860 + 270)) $((30 + 270))
    for _ in $(seq 1 30); do
      [ "$(map_state)" = IsUnMapped ] && break 2
      sleep 0.1
    done
  done
  [ "$(map_state)" = IsUnMapped ] || fail "cycle $cycle: the window did not go to the notification area"
  kill "$area_pid"; wait "$area_pid" 2>/dev/null; forget_pid "$area_pid"
  wait_state IsViewable || fail "cycle $cycle: the area went and the window stayed hidden"
  [ "$cycle" = "$first" ] && early=$(rss)
done
late=$(rss)
echo "$kind, $cycles cycles: resident $early KiB after $first, $late KiB after $cycles: $(( (late - early) * 1024 / (cycles - first) )) bytes a cycle"
kill "$monitor_pid"
wait "$run_pid" 2>/dev/null
forget_pid "$run_pid"
if [ ${#tracer[@]} -gt 0 ]; then
  sleep 1
  heaptrack_print "$work"/heap.*zst 2>/dev/null | grep -E "^(total memory leaked|peak heap memory consumption|calls to allocation functions)" ||
    heaptrack_print "$work"/heap.* 2>/dev/null | grep -E "leaked|peak heap"
fi
passed=1
