#!/usr/bin/env bash
# How the monitor's memory follows restarts of the notification area: CYCLES times the window is sent
# to the area (a click on the indicator) and the area is ended, which brings the window back; the area
# is an XEmbed tray (trayer) or a StatusNotifier watcher (the stand-in of tests/e2e) on a bus of its
# own. Reports the resident size after the first 20 cycles (half, for 40 or fewer) and after the last, and, with heaptrack
# installed (and HEAPTRACK is not 0), the heap still allocated when the program ends (heaptrack_print's
# "leaked") and the heap in use near the start and near the end of the run.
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
[ "${HEAPTRACK:-1}" = 1 ] && command -v heaptrack >/dev/null && tracer=(heaptrack -o "$work/heap")
rm -f "$settings"
started=$(date +%s%3N)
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
  [ "$cycle" = "$first" ] && { early=$(rss); early_ms=$(($(date +%s%3N) - started)); }
done
late=$(rss)
late_ms=$(($(date +%s%3N) - started))
echo "$kind, $cycles cycles: resident $early KiB after $first, $late KiB after $cycles: $(( (late - early) * 1024 / (cycles - first) )) bytes a cycle"
kill "$monitor_pid"
wait "$run_pid" 2>/dev/null
forget_pid "$run_pid"
if [ ${#tracer[@]} -gt 0 ]; then
  sleep 1
  heaptrack_print -M "$work/massif" "$work"/heap.* 2>/dev/null | grep -E "^(total memory leaked|peak heap memory consumption)"
  # The heap in use after the first cycles and after the last: the least over 6 s at each, so that
  # no passing peak counts, and the window's two states (shown, hidden) both fall in. heaptrack's
  # times are seconds from the program's start, counted here back from its end (the shutdown takes
  # well under 2 s).
  awk -F= -v span=$((late_ms - early_ms)) '
    /^time=/ {t = $2 * 1000}
    /^mem_heap_B=/ {n++; time[n] = t; heap[n] = $2}
    END {
      end = time[n] - 2000; a = -1; b = -1
      for (i = 1; i <= n; i++) {
        if (time[i] > end - span - 6000 && time[i] <= end - span && (a < 0 || heap[i] < a)) a = heap[i]
        if (time[i] > end - 6000 && time[i] <= end && (b < 0 || heap[i] < b)) b = heap[i]
      }
      printf "heap in use: %d bytes after the first cycles, %d after the last\n", a, b
    }' "$work/massif"
fi
passed=1
