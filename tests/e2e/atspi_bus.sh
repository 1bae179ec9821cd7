# The accessibility bus for an end-to-end script, sourced after lib.sh in its inner run:
# start_accessibility_bus starts a session bus of the test's own, the at-spi2-core bus launcher and
# the registry on it (all stopped with the test's other processes), and returns once the registry
# answers. atspi_tools lists what it needs, for need.
atspi_launcher=/usr/libexec/at-spi-bus-launcher
atspi_registry=/usr/libexec/at-spi2-registryd
atspi_tools=(dbus-daemon dbus-send "$atspi_launcher" "$atspi_registry" /usr/bin/python3)

# Skips (77), or fails under CI, where Python cannot read AT-SPI.
need_atspi_python() {
  /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null ||
    need "python3-gi with gir1.2-atspi-2.0"
}

start_accessibility_bus() {
  local _ a11y_bus= pid
  start_session_bus
  unset AT_SPI_BUS_ADDRESS
  "$atspi_launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
  pids+=($!)
  local launcher_pid=$!
  for _ in $(seq 1 100); do
    a11y_bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      2>/dev/null | tr -d ' ')
    [ -n "$a11y_bus" ] && break
    sleep 0.1
  done
  [ -n "$a11y_bus" ] || { cat "$work/launcher.log"; fail "the accessibility bus did not start"; }
  # The launcher's own bus daemon is its child; it goes with the launcher, and by its id if not.
  for pid in $(cat /proc/"$launcher_pid"/task/*/children 2>/dev/null); do pids+=("$pid"); done
  "$atspi_registry" >"$work/registry.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 1 100); do
    dbus-send --bus="$a11y_bus" --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
      string:org.a11y.atspi.Registry 2>/dev/null | grep -q 'boolean true' && return 0
    sleep 0.1
  done
  cat "$work/registry.log"
  fail "no registry"
}
