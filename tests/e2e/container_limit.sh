#!/usr/bin/env bash
# Inside a memory cgroup whose limit is below the machine's memory, the window's physical figures
# follow the limit: the test makes a cgroup of its own under its own one, in whichever hierarchy
# holds the memory controller here (found as the monitor finds it, through /proc/self/cgroup and
# /proc/self/mountinfo), limits it to 256 MiB, starts the monitor in it, and reads the figures over
# the real accessibility bus. The cgroup goes whatever happens.
set -uo pipefail

program=${1:?usage: container_limit.sh path/to/quorvane}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
source "$here/atspi_bus.sh"
if [ -z "${QV_E2E_INNER:-}" ]; then
  need Xvfb xwininfo "${atspi_tools[@]}"
  need_atspi_python
fi
run_in_xvfb 1024x768x24 110 "$program"

limit=$((256 * 1024 * 1024))

# The folder of this process's memory cgroup: v1's memory hierarchy where it is mounted, else the
# unified one where it holds the memory controller. Prints "VERSION FOLDER".
memory_cgroup() {
  local line path mount
  line=$(grep -E '^[0-9]+:([^:]*,)?memory(,[^:]*)?:' /proc/self/cgroup | head -1)
  if [ -n "$line" ]; then
    path=${line#*:*:}
    mount=$(awk '$0 ~ / - cgroup / && $NF ~ /(^|,)memory(,|$)/ && $4 == "/" { print $5; exit }' /proc/self/mountinfo)
    [ -n "$mount" ] && { echo "1 $mount${path%/}"; return 0; }
  fi
  line=$(grep '^0::' /proc/self/cgroup | head -1)
  mount=$(awk '$0 ~ / - cgroup2 / && $4 == "/" { print $5; exit }' /proc/self/mountinfo)
  if [ -n "$line" ] && [ -n "$mount" ] && grep -qw memory "$mount/cgroup.controllers" 2>/dev/null; then
    echo "2 $mount${line#0::}"
    return 0
  fi
  return 1
}

no_cgroup() {
  [ "${CI:-}" = true ] && fail "$1"
  echo "SKIP: $1"
  exit 77
}

read -r version parent < <(memory_cgroup) || no_cgroup "no memory cgroup controller here"
box=${parent%/}/quorvane-e2e-$$
mkdir "$box" 2>/dev/null || no_cgroup "this user cannot make a memory cgroup under $parent"
# The monitor's processes end with the test's others; the cgroup is removed once they are gone.
remove_box() {
  cleanup
  for _ in $(seq 1 50); do rmdir "$box" 2>/dev/null && return; sleep 0.1; done
  echo "WARN: $box could not be removed"
}
trap remove_box EXIT
if [ "$version" = 1 ]; then
  echo "$limit" >"$box/memory.limit_in_bytes" || fail "the limit could not be set"
else
  # A v2 cgroup takes processes only in leaves whose parent hands the controller down.
  grep -qw memory "$parent/cgroup.subtree_control" 2>/dev/null ||
    no_cgroup "the memory controller is not handed down to cgroups under $parent"
  echo "$limit" >"$box/memory.max" || fail "the limit could not be set"
fi
total_kib=$(awk '/^MemTotal:/ { print $2 }' /proc/meminfo)
[ $((total_kib * 1024)) -gt "$limit" ] || no_cgroup "this machine has no more memory than the limit"

start_accessibility_bus
printf '[Quorvane]\nScanRate=60\nGraphOption=1\n' >"$settings"
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8
sh -c 'echo $$ >"$1/cgroup.procs" && exec "$2"' sh "$box" "$program" >"$work/run.txt" 2>&1 &
pids+=($!)
wait_state IsViewable || fail "no window"
grep -qx "$!" "$box/cgroup.procs" || fail "the monitor is not in the test's cgroup"

/usr/bin/python3 "$here/atspi_tree.py" physical "$limit" 2>"$work/python.log" ||
  { cat "$work/python.log"; fail "the window's physical figures do not follow the limit"; }
passed=1
echo "PASS: container_limit (cgroup v$version, $limit bytes)"
