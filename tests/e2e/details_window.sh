#!/usr/bin/env bash
# The Memory Details window, opened from the keyboard through the window's context menu, read over the
# real accessibility bus (at-spi2-core on a bus of the test's own) as a screen reader reads it. The
# figures are known: in a mount namespace of the test's own, /proc/meminfo and, where the kernel has
# one, /proc/pressure/memory are fixtures. Then Tab walks its figures.
set -uo pipefail

program=${1:?usage: details_window.sh path/to/quorvane}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
source "$here/atspi_bus.sh"
python=/usr/bin/python3

if [ -z "${QV_E2E_INNER:-}" ]; then
  need Xvfb xwininfo xdotool timeout unshare mount "${atspi_tools[@]}"
  need_atspi_python
fi
enter_fixture_namespace 1024x768x24 "the fixture /proc files" "$program"

fail() {
  echo "FAIL: $*"
  [ -f "$work/run.txt" ] && sed 's/^/  program: /' "$work/run.txt" | head -20
  import -window root "$work/screen.png" 2>/dev/null
  exit 1
}
trap 'umount /proc/pressure/memory 2>/dev/null; umount /proc/meminfo 2>/dev/null; cleanup' EXIT

# 8 GiB: 512 MiB free, 1.25 GiB of cache and buffers, 128 MiB shared, 112 MiB of kernel, the rest the
# applications'; 6 GiB promised of a commit limit of 8 GiB.
cat >"$work/meminfo" <<'INFO'
MemTotal:        8388608 kB
MemFree:          524288 kB
MemAvailable:    2097152 kB
Buffers:          262144 kB
Cached:          1048576 kB
SwapTotal:       4194304 kB
SwapFree:        3145728 kB
Shmem:            131072 kB
SReclaimable:     131072 kB
SUnreclaim:        65536 kB
KernelStack:       16384 kB
PageTables:        32768 kB
CommitLimit:     8388608 kB
Committed_AS:    6291456 kB
INFO
printf 'some avg10=12.50 avg60=6.25 avg300=1.00 total=123456\nfull avg10=2.50 avg60=1.00 avg300=0.50 total=4567\n' \
  >"$work/pressure"
mount --make-rprivate /proc || fail "/proc could not be made private to the test's mount namespace"
mount --bind "$work/meminfo" /proc/meminfo || fail "the fixture could not be put over /proc/meminfo"
pressure=-
if [ -e /proc/pressure/memory ]; then
  mount --bind "$work/pressure" /proc/pressure/memory || fail "the fixture could not be put over the pressure file"
  pressure=$work/pressure
fi
echo "the kernel's pressure file: ${pressure/#$work\//the fixture }"

start_accessibility_bus
printf '[Quorvane]\nScanRate=60\n' >"$settings"
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8
"$program" >"$work/run.txt" 2>&1 &
pids+=($!)
wait_state IsViewable || fail "no window"
wid=$(window_id)
[ -n "$wid" ] || fail "no window id"

details() { "$python" "$here/atspi_details.py" "$@" 2>"$work/python.log" || { cat "$work/python.log"; fail "atspi_details.py $*"; }; }

# The keyboard alone: the menu key opens the context menu, Down keys reach the item, Return opens it.
xdotool windowfocus --sync "$wid" || fail "the window took no focus"
xdotool mousemove 1000 740
xdotool key shift+F10
steps=$(details menu-steps "Memory Details...")
for _ in $(seq 1 "$steps"); do xdotool key Down; done
xdotool key Return
details window "$work/meminfo" "$pressure"

# The focus starts on the stacked bar, and Tab stops on the figures in turn.
dwid=$(xdotool search --name "^Memory Details\$" 2>/dev/null | head -1)
[ -n "$dwid" ] || fail "no details window on the screen"
xdotool windowfocus --sync "$dwid" || fail "the details window took no focus"
details focus "Physical Memory"
xdotool key Tab
details focus "Memory Pressure Graph"

passed=1
echo "PASS: the details window opened from the keyboard and read over the accessibility bus"
