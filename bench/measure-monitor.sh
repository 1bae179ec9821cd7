#!/usr/bin/env bash
# Runs the real monitor under Xvfb for a while at a scan rate of 1 second and reports its CPU seconds
# and peak resident memory, beside the bare Qt window of bench/BareWindow.cpp (one after the other;
# bench/compare-monitors.sh runs them at the same time). Usage: bench/measure-monitor.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
seconds=${2:-60}
for tool in xvfb-run /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "needs $tool (packages xvfb and time)"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config"
printf '[Quorvane]\nScanRate=1\nGraphOption=1\n' > "$work/config/Quorvane.ini"

measure() {  # name, command...
  local name=$1; shift
  HOME=$work XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1024x768x24" \
    /usr/bin/time -v -o "$work/$name.time" timeout -s TERM "$seconds" "$@" >/dev/null 2>&1 || true
  local user sys rss
  user=$(awk -F': ' '/User time/ {print $2}' "$work/$name.time")
  sys=$(awk -F': ' '/System time/ {print $2}' "$work/$name.time")
  rss=$(awk -F': ' '/Maximum resident/ {print $2}' "$work/$name.time")
  printf '%-22s %8.2f %10d\n' "$name" "$(echo "$user + $sys" | bc)" "$rss"
}

printf '%-22s %8s %10s\n' "program ($seconds s)" "CPU s" "peak KiB"
measure quorvane "$build/app/quorvane"
[ -x "$build/bench/bench_bare_window" ] && measure "bare Qt window" "$build/bench/bench_bare_window"
