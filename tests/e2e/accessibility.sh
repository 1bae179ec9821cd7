#!/usr/bin/env bash
# What a screen reader reads of the window, over the real accessibility bus: the at-spi2-core bus
# launcher and registry on a session bus of the test's own, the monitor under Xvfb with Qt's
# accessibility on, and atspi_tree.py reading the tree as a reader does. The figures are known: in a
# mount namespace of the test's own, /proc/meminfo is a fixture, and the program's address space is
# limited, so its total virtual memory is that limit. Every figure is checked by name, role and value;
# then the context menu must appear in the tree with its items after the Menu key and after Shift+F10,
# from the window and from the scan-rate box.
set -uo pipefail

program=${1:?usage: accessibility.sh path/to/quorvane}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
source "$here/atspi_bus.sh"
python=/usr/bin/python3

if [ -z "${QV_E2E_INNER:-}" ]; then
  need Xvfb xwininfo xdotool timeout unshare mount "${atspi_tools[@]}"
  need_atspi_python
fi
enter_fixture_namespace 1024x768x24 "the fixture /proc/meminfo" "$program"

# A failure keeps a picture of the screen and the program's output.
fail() {
  echo "FAIL: $*"
  [ -f "$work/run.txt" ] && sed 's/^/  program: /' "$work/run.txt" | head -20
  import -window root "$work/screen.png" 2>/dev/null
  exit 1
}
# The fixture is bind-mounted over the real file: it must come off before the work folder goes.
trap 'umount /proc/meminfo 2>/dev/null; cleanup' EXIT

# 8 GiB with 2 GiB available (75 %), 4 GiB of swap with 3 GiB free (25 %).
cat >"$work/meminfo" <<'EOF'
MemTotal:        8388608 kB
MemFree:          524288 kB
MemAvailable:    2097152 kB
Buffers:          262144 kB
Cached:          1048576 kB
SwapTotal:       4194304 kB
SwapFree:        3145728 kB
EOF
mount --make-rprivate /proc || fail "/proc could not be made private to the test's mount namespace"
mount --bind "$work/meminfo" /proc/meminfo || fail "the fixture could not be put over /proc/meminfo"
cmp -s "$work/meminfo" /proc/meminfo || fail "/proc/meminfo is not the fixture"
address_space_kib=8388608

# A session bus of the test's own, with the accessibility bus launcher and the registry on it.
start_accessibility_bus

# A scan every minute: the figures stay those of the start while the tree is read.
printf '[Quorvane]\nScanRate=60\nGraphOption=1\n' >"$settings"
organization="Quorvane Test Lab"
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ORGANIZATION=$organization LC_ALL=C.UTF-8
# A sanitized build reserves far more address space than any limit leaves it, so it runs unlimited and
# its virtual total is not checked (0), only that free and used make it up.
if ldd "$program" 2>/dev/null | grep -q 'libasan'; then
  address_space_kib=0
  "$program" >"$work/run.txt" 2>&1 &
else
  (ulimit -v "$address_space_kib" && exec "$program") >"$work/run.txt" 2>&1 &
fi
pids+=($!)
wait_state IsViewable || fail "no window"

tree() { "$python" "$here/atspi_tree.py" "$@" 2>"$work/python.log" || { cat "$work/python.log"; fail "atspi_tree.py $*"; }; }
tree window "$work/meminfo" $((address_space_kib * 1024)) "$organization"

wid=$(window_id)
[ -n "$wid" ] || fail "no window id"
# Menu key and Shift+F10, with the pointer off the window: the menu opens over the focus control.
menu_by_key() {
  xdotool mousemove 1000 740
  xdotool key "$1"
  tree menu
  xdotool key Escape
  tree no-menu
}
xdotool windowfocus --sync "$wid" || fail "the window took no focus"
for key in Menu shift+F10; do
  menu_by_key "$key"
  echo "ok: $key opens the context menu"
done
# The same with the focus in the scan-rate box, whose own edit menu must not win.
read -r x0 y0 < <(client_place)
xdotool mousemove $((x0 + 3600 / 15 + 10)) $((y0 + 240 / 15 + 9)) click 1
tree focus "Scan Rate in Seconds"
for key in Menu shift+F10; do
  menu_by_key "$key"
  echo "ok: $key opens the context menu from the scan-rate box"
done

passed=1
echo "PASS: the window read over the accessibility bus"
