#!/usr/bin/env bash
# The monitor watching another machine through Debian's real node exporter on 127.0.0.1, both fed the
# same fixture: in a mount namespace of the test's own /proc/meminfo is the fixture the exporter reads
# through --path.procfs (with --path.sysfs and --path.rootfs on fixture trees too). The remote window
# must show the local window's picture in every readout and meter the two share, name the host in
# its title as uname does, say when the exporter is killed that the machine is unreachable while
# keeping its last picture greyed, and come back by itself once the exporter runs again.
set -uo pipefail

program=${1:?usage: remote_window.sh path/to/quorvane}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
exporter=prometheus-node-exporter

if [ -z "${QV_E2E_INNER:-}" ]; then
  need Xvfb xwininfo xdotool convert import timeout unshare mount "$exporter"
fi
enter_fixture_namespace 1280x800x24 "the fixture /proc/meminfo" "$program"

fail() {
  echo "FAIL: $*"
  [ -f "$work/run.txt" ] && sed 's/^/  program: /' "$work/run.txt" | head -20
  [ -f "$work/exporter.log" ] && grep -v 'level=info' "$work/exporter.log" | sed 's/^/  exporter: /' | head -10
  exit 1
}
trap 'umount /proc/meminfo 2>/dev/null; cleanup' EXIT

# 8 GiB with 2 GiB available (75 %), 4 GiB of swap with 3 GiB free (25 %), a commit charge of 3 of 8 GiB.
mkdir -p "$work/proc/pressure" "$work/sys" "$work/root/etc"
cat >"$work/proc/meminfo" <<'FIXTURE'
MemTotal:        8388608 kB
MemFree:          524288 kB
MemAvailable:    2097152 kB
Buffers:          262144 kB
Cached:          1048576 kB
SwapTotal:       4194304 kB
SwapFree:        3145728 kB
CommitLimit:     8388608 kB
Committed_AS:    3145728 kB
FIXTURE
printf 'some avg10=0.00 avg60=0.00 avg300=0.00 total=1500000\nfull avg10=0.00 avg60=0.00 avg300=0.00 total=250000\n' \
  >"$work/proc/pressure/memory"
printf 'PRETTY_NAME="Fixture Linux 7"\nNAME="Fixture Linux"\nID=fixture\nVERSION_ID="7"\n' >"$work/root/etc/os-release"
mount --make-rprivate /proc || fail "/proc could not be made private to the test's mount namespace"
mount --bind "$work/proc/meminfo" /proc/meminfo || fail "the fixture could not be put over /proc/meminfo"
cmp -s "$work/proc/meminfo" /proc/meminfo || fail "/proc/meminfo is not the fixture"

# A free port on loopback, the exporter on it, answering before the monitor starts.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
start_exporter() {
  "$exporter" --web.listen-address="127.0.0.1:$port" --path.procfs="$work/proc" --path.sysfs="$work/sys" \
    --path.rootfs="$work/root" --collector.disable-defaults --collector.meminfo --collector.pressure \
    --collector.uname --collector.os --collector.time >>"$work/exporter.log" 2>&1 &
  pids+=($!)
  exporter_pid=$!
  wait_until 10 bash -c "exec 3<>/dev/tcp/127.0.0.1/$port" 2>/dev/null || fail "the exporter does not listen on $port"
}
start_exporter

# A scan every second; the windows at the layout's place, the remote one beside it.
printf '[Quorvane]\nScanRate=1\nGraphOption=1\n' >"$settings"
start_program run --machine "127.0.0.1:$port"
local_title=$title
remote_title="$title - $(uname -n) (127.0.0.1:$port)"
wait_state IsViewable || fail "no window titled $title"
# Whether a window has exactly this title (compared as text: the title holds a regex's brackets).
titled() { xdotool search --name Quorvane getwindowname %@ 2>/dev/null | grep -Fxq -- "$1"; }
wait_until 30 titled "$remote_title" || fail "no window titled '$remote_title': $(xdotool search --name Quorvane getwindowname %@ 2>/dev/null | tr '\n' ';')"

place_of() { xwininfo -name "$1" | awk -F': *' '/Absolute upper-left X/ {x = $2} /Absolute upper-left Y/ {y = $2} END {print x, y}'; }
# The screen as raw pixels, and the boxes of the two windows compared and counted on it.
screen_width=1280
snap() { shoot "$1" && convert "$work/$1.png" -depth 8 "rgb:$work/$1.rgb"; }
boxes_same() { python3 "$here/window_boxes.py" "$work/$1.rgb" "$screen_width" same "${@:2}"; }
count_of() { python3 "$here/window_boxes.py" "$work/$1.rgb" "$screen_width" count "${@:2}"; }
# The readouts and meters the two windows share: physical and paging (the virtual pair is the
# process's address space here and the machine's commit charge there). W,H,X,Y in twips.
boxes=(1695,320,45,2550 1860,315,3525,2550 1695,320,45,3180 1860,320,3525,3180 1695,320,60,3810
       1860,320,3540,3810 3405,285,45,240 3405,285,45,795 3405,285,45,1935)
free_phys=1695,320,45,2550
# Pictures until both windows' drawing has reached the screen and agrees.
same_picture() {
  snap "$1" || return 1
  read -r lx ly < <(place_of "$local_title")
  read -r rx ry < <(place_of "$remote_title")
  boxes_same "$1" "$lx" "$ly" "$rx" "$ry" "${boxes[@]}" >/dev/null || return 1
  # Not two empty pictures: the free physical readout is lit in the LCD's green in both.
  [ "$(count_of "$1" "$rx" "$ry" 00ff00 "$free_phys")" -gt 0 ]
}
wait_until 20 same_picture beside || fail "the remote window's readouts and meters differ from the local window's"
echo "ok: the remote window shows the local window's picture for the same fixture, beside it at $rx,$ry"
[ "$rx" -gt "$lx" ] || fail "the remote window is not beside the local one ($lx,$ly and $rx,$ry)"
# The comparison tells figures apart: the free and total physical readouts differ.
! boxes_same beside "$rx" "$ry" "$rx" $((ry + (3180 - 2550) / 15)) "$free_phys" >/dev/null ||
  fail "two readouts of different figures look the same"

# The exporter killed while watched: the window says so and keeps its last picture, greyed.
stop_process "$exporter_pid"
killed=$(date +%s%N)
wait_until 15 titled "$remote_title (unreachable)" || fail "no '(unreachable)' in the title after the exporter went"
down_ms=$((($(date +%s%N) - killed) / 1000000))
greyed() {
  snap "$1" || return 1
  read -r rx ry < <(place_of "$remote_title (unreachable)")
  [ "$(count_of "$1" "$rx" "$ry" 00ff00 "$free_phys")" = 0 ] && [ "$(count_of "$1" "$rx" "$ry" 808080 "$free_phys")" -gt 0 ]
}
wait_until 10 greyed unreachable || fail "the unreachable machine's readouts are not greyed"
echo "ok: unreachable after ${down_ms} ms, the last picture greyed"
wait_until 5 titled "$local_title" || fail "the local window went"

# Back by itself once the exporter runs again on the same port.
start_exporter
restarted=$(date +%s%N)
wait_until 15 titled "$remote_title" || fail "the window did not come back after the exporter restarted"
up_ms=$((($(date +%s%N) - restarted) / 1000000))
wait_until 20 same_picture back || fail "back, the remote window's picture differs from the local one's"
echo "ok: back after ${up_ms} ms with the local window's picture"

stop_process "$program_pid"
[ "$ended_status" = 0 ] || fail "the monitor ended with $ended_status"
passed=1
echo "PASS: the remote window through the node exporter"
