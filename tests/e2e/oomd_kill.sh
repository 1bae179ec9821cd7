#!/usr/bin/env bash
# systemd-oomd's Killed(cgroup, reason) signal on a system bus of the test's own (a second
# dbus-daemon, reached through DBUS_SYSTEM_BUS_ADDRESS), sent by dbus-send as oomd sends it:
# - while that bus hangs (its daemon stopped) the window keeps answering, and once the bus is back
#   the program subscribes to the signal;
# - hidden in a notification area served over D-Bus, the program tells the kill as a desktop notice
#   (the recording service on the session bus) naming the app from its desktop entry and the reason
#   in words, and the icon's tip tells it too; a signal of another interface is not told.
set -uo pipefail

program=${1:?usage: oomd_kill.sh quorvane status-watcher notice-service window-answers}
watcher=${2:?usage: oomd_kill.sh quorvane status-watcher notice-service window-answers}
notices=${3:?usage: oomd_kill.sh quorvane status-watcher notice-service window-answers}
answers=${4:?usage: oomd_kill.sh quorvane status-watcher notice-service window-answers}
source "$(dirname "$0")/lib.sh"
need Xvfb xwininfo xdotool dbus-daemon dbus-send dbus-monitor timeout
run_in_xvfb 1024x768x24 120 "$program" "$watcher" "$notices" "$answers"

start_session_bus
dbus-daemon --session --nofork --print-address=1 >"$work/system-bus" 2>"$work/system-bus.log" &
pids+=($!)
system_pid=$!
wait_until 5 test -s "$work/system-bus" || { cat "$work/system-bus.log"; fail "the system bus did not start"; }
DBUS_SYSTEM_BUS_ADDRESS=$(head -1 "$work/system-bus")
export DBUS_SYSTEM_BUS_ADDRESS
resume_system_bus() { kill -CONT "$system_pid" 2>/dev/null; }
trap 'resume_system_bus; cleanup' EXIT

# What the program asks of the system bus: its subscription shows as an AddMatch for Killed.
dbus-monitor --address "$DBUS_SYSTEM_BUS_ADDRESS" "type='method_call',interface='org.freedesktop.DBus',member='AddMatch'" \
  >"$work/monitor.txt" 2>&1 &
pids+=($!)
# It is watching once it sees an AddMatch of the test's own.
probe() {
  dbus-send --bus="$DBUS_SYSTEM_BUS_ADDRESS" --dest=org.freedesktop.DBus --type=method_call /org/freedesktop/DBus \
    org.freedesktop.DBus.AddMatch string:"type='signal',member='MonitorProbe'"
  grep -q "MonitorProbe" "$work/monitor.txt"
}
wait_until 5 probe || { cat "$work/monitor.txt"; fail "dbus-monitor did not start"; }
subscribed() { grep -q "member='Killed'" "$work/monitor.txt"; }

# The stand-in area (commands on fd 7) and the recording notice service, each saying "ready".
mkfifo "$work/area-in"
"$watcher" accept <"$work/area-in" >"$work/area.txt" 2>&1 &
pids+=($!)
exec 7>"$work/area-in"
"$notices" >"$work/notices.txt" 2>&1 &
pids+=($!)
wait_until 5 grep -qx ready "$work/area.txt" || fail "the stand-in area did not start"
wait_until 5 grep -qx ready "$work/notices.txt" || fail "the notice service did not start"

mkdir -p "$HOME/.local/share/applications"
printf '[Desktop Entry]\nType=Application\nName=Image Viewer\nExec=true\n' \
  >"$HOME/.local/share/applications/org.example.Viewer.desktop"
printf '[Quorvane]\nScanRate=1\n' >"$settings"

# --- the system bus hangs while the program starts
kill -STOP "$system_pid"
start_program oomd
wait_state IsViewable || { cat "$work/oomd.txt"; fail "no window while the system bus hung"; }
"$answers" "$(window_id)" 4 200 >"$work/answers.txt" 2>&1
status=$?
cat "$work/answers.txt"
[ "$status" = 0 ] || { shoot hung; fail "the window did not keep answering while the system bus hung"; }
subscribed && fail "a subscription went through a stopped bus"
resume_system_bus
wait_until 30 subscribed || { cat "$work/monitor.txt"; fail "no subscription to Killed once the system bus was back"; }
echo "hung system bus: the window kept answering; subscribed once the bus was back"

# --- hidden in the area, a kill is told
click_indicator
wait_state IsUnMapped || { shoot tray; fail "the window did not go to the notification area"; }
cgroup=/user.slice/user-1000.slice/user@1000.service/app.slice/app-gnome-org.example.Viewer-4242.scope
send_killed() {
  dbus-send --bus="$DBUS_SYSTEM_BUS_ADDRESS" --type=signal /org/freedesktop/oom1 "$1.Killed" \
    string:"$cgroup" string:"$2"
}
send_killed org.example.NotOomd memory-used
send_killed org.freedesktop.oom1.Manager memory-pressure
expected="systemd-oomd ended Image Viewer under memory pressure"
# Other notices may come (a kernel kill elsewhere on the machine counts too): only this one's are counted.
told() { grep -cx "body $expected." "$work/notices.txt"; }
told_at_all() { [ "$(told)" -ge 1 ]; }
wait_until 10 told_at_all || { cat "$work/oomd.txt" "$work/notices.txt"; fail "no notice of the kill"; }
sleep 1
[ "$(told)" = 1 ] || fail "notices: $(grep '^notice \|^body ' "$work/notices.txt" | tr '\n' ';')"
grep -B1 -x "body $expected." "$work/notices.txt" | grep -qx "notice Out of memory" ||
  fail "the notice's summary: $(grep '^notice ' "$work/notices.txt")"
! grep -q "too much memory and swap" "$work/notices.txt" || fail "a signal of another interface was told"
echo pixmap >&7
wait_until 10 grep -q '^tip ' "$work/area.txt" || fail "the area could not read the icon's tip"
grep -qx "tip Quorvane 95 Pro|Out of memory: $expected" "$work/area.txt" || fail "the tip reads $(grep '^tip ' "$work/area.txt")"
echo "hidden: the kill is told once, as \"$expected\", in a notice and on the icon's tip"
passed=1
echo "PASS"
