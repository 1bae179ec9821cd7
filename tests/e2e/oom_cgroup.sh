#!/usr/bin/env bash
# The real kernel's out-of-memory killer in a memory cgroup made by the test (root; cgroup v2 where
# the machine has its memory controller, else v1): a parent cgroup limited below the machine's
# memory holds the monitor in one child and, in another with a 64 MiB limit and no swap, a small
# memory hog of the test's own. Then:
# - the monitor's physical total follows the parent's limit (the live icon's tip says it);
# - hidden in a notification area served over D-Bus, with no option that runs a timer, the monitor
#   is woken by what the kernel pushes and tells the hog's end, named from the kernel's log with its
#   PID, in a notice (the recording service) and on the icon's tip.
# The cgroups are removed whatever happens.
set -uo pipefail

program=${1:?usage: oom_cgroup.sh quorvane status-watcher notice-service memory-hog}
watcher=${2:?usage: oom_cgroup.sh quorvane status-watcher notice-service memory-hog}
notices=${3:?usage: oom_cgroup.sh quorvane status-watcher notice-service memory-hog}
hog=${4:?usage: oom_cgroup.sh quorvane status-watcher notice-service memory-hog}
source "$(dirname "$0")/lib.sh"

skip() {
  [ "${CI:-}" = true ] && fail "$1, and under CI=true this test may not skip"
  echo "SKIP: $1"
  exit 77
}
if [ -z "${QV_E2E_INNER:-}" ]; then
  need Xvfb xwininfo xdotool dbus-daemon timeout
  [ "$(id -u)" = 0 ] || skip "only root can make memory cgroups here"
fi
run_in_xvfb 1024x768x24 110 "$program" "$watcher" "$notices" "$hog"

# The memory controller: v2 where the unified hierarchy has it, else v1's.
parent=
if grep -qw memory /sys/fs/cgroup/cgroup.controllers 2>/dev/null; then
  kind=v2
  parent=/sys/fs/cgroup/quorvane-oom-$$
else
  kind=v1
  parent=/sys/fs/cgroup/memory/quorvane-oom-$$
fi
remove_cgroups() {
  local group pid
  for group in "$parent/hog" "$parent/monitor" "$parent"; do
    [ -d "$group" ] || continue
    for pid in $(cat "$group/cgroup.procs" 2>/dev/null); do kill -9 "$pid" 2>/dev/null; done
    for _ in $(seq 1 50); do rmdir "$group" 2>/dev/null && break; sleep 0.1; done
    [ -d "$group" ] && echo "could not remove $group"
  done
}
trap 'cleanup; remove_cgroups' EXIT
mkdir "$parent" 2>/dev/null || skip "no writable memory cgroup ($kind) on this machine"

total=$(($(awk '/^MemTotal:/ {print $2}' /proc/meminfo) * 1024))
limit=$((1536 * 1024 * 1024))
[ "$limit" -lt "$total" ] || skip "the machine has no more than 1.5 GiB"
if [ "$kind" = v2 ]; then
  echo +memory >"$parent/../cgroup.subtree_control" 2>/dev/null
  echo "$limit" >"$parent/memory.max" || fail "cannot limit $parent"
  echo +memory >"$parent/cgroup.subtree_control" || fail "cannot give $parent's children the memory controller"
  mkdir "$parent/monitor" "$parent/hog"
  echo $((64 * 1024 * 1024)) >"$parent/hog/memory.max"
  echo 0 >"$parent/hog/memory.swap.max" 2>/dev/null
else
  echo "$limit" >"$parent/memory.limit_in_bytes" || fail "cannot limit $parent"
  mkdir "$parent/monitor" "$parent/hog"
  echo $((64 * 1024 * 1024)) >"$parent/hog/memory.limit_in_bytes"
  # Where swap is accounted, memory and swap together stay at the same 64 MiB.
  [ -e "$parent/hog/memory.memsw.limit_in_bytes" ] && echo $((64 * 1024 * 1024)) >"$parent/hog/memory.memsw.limit_in_bytes"
fi
echo "cgroup $kind: $parent limited to 1.5 GiB of $((total / 1024 / 1024)) MiB, its child hog to 64 MiB"

start_session_bus
mkfifo "$work/area-in"
"$watcher" accept <"$work/area-in" >"$work/area.txt" 2>&1 &
pids+=($!)
exec 7>"$work/area-in"
"$notices" >"$work/notices.txt" 2>&1 &
pids+=($!)
wait_until 5 grep -qx ready "$work/area.txt" || fail "the stand-in area did not start"
wait_until 5 grep -qx ready "$work/notices.txt" || fail "the notice service did not start"

# Runs the program in the monitor's cgroup; its pid in $program_pid.
start_in_cgroup() {
  sh -c 'echo $$ >"$1/cgroup.procs" && exec "$2"' sh "$parent/monitor" "$program" >"$work/$1.txt" 2>&1 &
  pids+=($!)
  program_pid=$!
}
# The icon's tip, as the area reads it: "tip <title>|<text>", the text's lines after it.
read_tip() {
  : >"$work/area.txt"
  echo pixmap >&7
  wait_until 10 grep -q '^done pixmap' "$work/area.txt" || fail "the area could not read the icon's tip"
  sed -n '/^tip /,/^done pixmap/p' "$work/area.txt" | sed '$d'
}

# --- the total follows the limit
printf '[Quorvane]\nScanRate=1\nStartMin=-1\n[Quorvane Extras]\nLiveIcon=-1\n' >"$settings"
start_in_cgroup limit
wait_until 30 grep -q '^registered ' "$work/area.txt" || { cat "$work/limit.txt"; fail "no icon in the area"; }
sleep 2
tip=$(read_tip)
echo "$tip" | grep -q '^Physical: .* of 1\.5 GiB free$' || fail "the total is not the limit: $tip"
echo "limit: the physical total is the cgroup's 1.5 GiB ($(echo "$tip" | grep '^Physical'))"
stop_process "$program_pid"

# --- hidden, nothing on a timer: the hog's end is told
printf '[Quorvane]\nScanRate=1\nStartMin=-1\n' >"$settings"
start_in_cgroup kill
wait_until 30 grep -q '^registered ' "$work/area.txt" || { cat "$work/kill.txt"; fail "no icon in the area"; }
sleep 1
sh -c 'echo $$ >"$1/cgroup.procs" && exec "$2"' sh "$parent/hog" "$hog" &
hog_pid=$!
wait "$hog_pid" 2>/dev/null
hog_status=$?
[ "$hog_status" = 137 ] || fail "the hog was not ended by SIGKILL (status $hog_status)"
# Other kills on the machine are told too: only the hog's notices are counted, known by its name.
name=$(basename "$hog" | cut -c1-15)
told() { grep -cF "ended $name (PID " "$work/notices.txt"; }
told_at_all() { [ "$(told)" -ge 1 ]; }
wait_until 10 told_at_all || { cat "$work/kill.txt" "$work/notices.txt"; fail "no notice of the kill"; }
sleep 1
[ "$(told)" = 1 ] || fail "notices: $(grep '^notice \|^body ' "$work/notices.txt" | tr '\n' ';')"
body=$(grep -F "ended $name (PID " "$work/notices.txt")
# The PID is the kernel's: the hog's own here, unless the test runs in a PID namespace of its own
# (as in a fresh root), where the kernel's log names it by the PID outside, which the test cannot see.
told_pid=${body#*(PID }
told_pid=${told_pid%%)*}
[[ "$told_pid" =~ ^[0-9]+$ ]] || fail "the notice names no PID: $body"
# The machine's first PID namespace has the kernel's fixed number 0xEFFFFFFC.
if [ "$told_pid" != "$hog_pid" ] && [ "$(readlink /proc/self/ns/pid)" = "pid:[4026531836]" ]; then
  fail "the notice names PID $told_pid, the hog was $hog_pid"
fi
said="the system ended $name (PID $told_pid), which used"
grep -B1 -F "ended $name (PID " "$work/notices.txt" | grep -qx 'notice Out of memory' ||
  fail "the summary: $(grep '^notice ' "$work/notices.txt")"
used=${body##*which used }
[[ "$body" == "body T${said#t} "*" MiB." && "${used% MiB.}" =~ ^[3-6][0-9](\.[0-9])?$ ]] || fail "the notice says: $body"
tip=$(read_tip)
echo "$tip" | grep -qF "Out of memory: $said" || fail "the tip reads: $tip"
echo "kill: ${body#body }; the icon's tip tells it too"
passed=1
echo "PASS"
