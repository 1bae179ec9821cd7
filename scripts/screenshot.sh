#!/usr/bin/env bash
# Takes the README's picture of the window: screenshot.sh [PROGRAM] [OUT.png]
# (defaults build/app/quorvane and docs/quorvane.png). The monitor runs on an Xvfb of its own at
# 96 dpi in the classic look, with empty settings and fixed memory figures: a private mount
# namespace (so root, or a user allowed to unshare) puts a made-up /proc/meminfo over the real one.
# The date, the time and the identification lines are this machine's.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$top/build/app/quorvane}")
out=$(realpath -m "${2:-$top/docs/quorvane.png}")
for tool in Xvfb xwininfo import convert unshare timeout; do
  command -v "$tool" >/dev/null || { echo "screenshot.sh: $tool is missing (scripts/deps.sh test installs it)" >&2; exit 1; }
done

if [ -z "${QV_SHOT_INNER:-}" ]; then
  export QV_SHOT_INNER=1
  exec timeout -k 2 60 unshare --mount --propagation private "$0" "$program" "$out"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

# 16 GiB of memory with 6.2 GiB available, 4 GiB of swap with 1 GiB in use.
cat >"$work/meminfo" <<'MEMINFO'
MemTotal:       16777216 kB
MemFree:         2097152 kB
MemAvailable:    6501171 kB
Buffers:          262144 kB
Cached:          4194304 kB
SwapTotal:       4194304 kB
SwapFree:        3145728 kB
MEMINFO
mount --bind "$work/meminfo" /proc/meminfo

Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 1 100); do
  grep -q '^[0-9]' "$work/display" 2>/dev/null && break
  sleep 0.05
done
export DISPLAY=:$(head -1 "$work/display")
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QUORVANE_LOOK
export HOME=$work XDG_CONFIG_HOME=$work/config ORGANIZATION="Example Organization"
mkdir -p "$XDG_CONFIG_HOME"

"$program" >"$work/out.txt" 2>&1 &
pids+=($!)
title="Quorvane 95 Pro"
for _ in $(seq 1 300); do
  xwininfo -name "$title" 2>/dev/null | grep -q 'Map State: IsViewable' && break
  sleep 0.1
done
info=$(xwininfo -name "$title") || { cat "$work/out.txt"; exit 1; }
field() { awk -F': *' -v k="$1" '$1 ~ k {print $2}' <<<"$info"; }
# Some 12 seconds of graph, then the client area alone (no window manager draws a frame here).
sleep 12
import -window root "$work/screen.png"
convert "$work/screen.png" -crop "$(field Width)x$(field Height)+$(field 'Absolute upper-left X')+$(field 'Absolute upper-left Y')" \
  +repage -strip "$out"
echo "wrote $out"
