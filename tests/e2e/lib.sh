# Shared by the desktop end-to-end scripts: tools, a display and a settings folder of their own, the
# program's window, screenshots kept when a check fails.
#
# A script sources this, calls need for its tools, then re-runs itself with run_in_xvfb; sourced
# again in that inner run, this starts an Xvfb of its own (the server picks a free display and
# tells it through -displayfd, so runs side by side never race for one) and sets up the rest.

# Missing tools skip the test (77) on a developer's machine; under CI they are a failure, since
# scripts/deps.sh installs them all.
need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null && continue
    if [ "${CI:-}" = true ]; then echo "FAIL: $tool is missing (scripts/deps.sh installs it)"; exit 1; fi
    echo "SKIP: $tool is missing"
    exit 77
  done
}

# Runs the calling script again, limited to seconds, inside a fresh Xvfb of the given screen
# ("WxHxD"); the inner run finds QV_E2E_INNER set.
run_in_xvfb() {
  local screen=$1 seconds=$2
  shift 2
  export QV_E2E_INNER=1 QV_E2E_SCREEN=$screen
  exec timeout -k 2 "$seconds" "$0" "$@"
}

[ -n "${QV_E2E_INNER:-}" ] || return 0

title="Quorvane 95 Pro"
work=$(mktemp -d)
pids=()
passed=
keep_pictures() {
  compgen -G "$work/*.png" >/dev/null || return 0
  local keep
  keep=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-e2e-$(basename "$0" .sh).XXXXXX")
  cp "$work"/*.png "$keep"/
  echo "pictures kept in $keep"
}
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
  [ -n "$passed" ] || keep_pictures
  rm -rf "$work"
}
trap cleanup EXIT
trap "exit 1" TERM INT
fail() { echo "FAIL: $*"; exit 1; }

if [ -n "${QV_E2E_SCREEN:-}" ]; then
  # -noreset: a server that resets when the program's last connection closes refuses the next start.
  Xvfb -displayfd 3 -screen 0 "$QV_E2E_SCREEN" -dpi 96 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  xvfb_pid=$!
  for _ in $(seq 1 100); do
    grep -q '^[0-9]' "$work/display" 2>/dev/null && break
    sleep 0.05
  done
  grep -q '^[0-9]' "$work/display" || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
  export DISPLAY=:$(head -1 "$work/display")
  unset WAYLAND_DISPLAY
fi

export HOME=$work XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME"
settings=$XDG_CONFIG_HOME/Quorvane.ini
unset QT_QPA_PLATFORM

# Starts a session bus of the test's own (stopped with the test's other processes) and points
# DBUS_SESSION_BUS_ADDRESS at it; its process id is in $bus_pid.
start_session_bus() {
  local _
  dbus-daemon --session --nofork --print-address=1 >"$work/bus" 2>"$work/bus.log" &
  pids+=($!)
  bus_pid=$!
  for _ in $(seq 1 50); do
    [ -s "$work/bus" ] && break
    sleep 0.1
  done
  [ -s "$work/bus" ] || { cat "$work/bus.log"; fail "dbus-daemon did not start"; }
  DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus")
  export DBUS_SESSION_BUS_ADDRESS
}

window_id() { xdotool search --name "^$title\$" 2>/dev/null | head -1; }
map_state() { xwininfo -name "$title" 2>/dev/null | awk -F': *' '/Map State/ {print $2}'; }
# Waits up to 20 s (a loaded machine starts the program slowly) for the window's map state to become $1.
wait_state() {
  local _
  for _ in $(seq 1 200); do
    [ "$(map_state)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
# The client area's place on the screen: "x y".
client_place() {
  xwininfo -name "$title" | awk -F': *' '/Absolute upper-left X/ {x = $2} /Absolute upper-left Y/ {y = $2} END {print x, y}'
}
# A left click at twips x, y of the client area (15 twips per pixel at 96 dpi).
click_twips() {
  local x0 y0
  read -r x0 y0 < <(client_place)
  xdotool mousemove $((x0 + $1 / 15)) $((y0 + $2 / 15)) click 1
  sleep 0.2
}
# Starts the program; its output goes to $work/$1.txt.
start_program() {
  "$program" >"$work/$1.txt" 2>&1 &
  pids+=($!)
  program_pid=$!
}
# Waits up to 15 s for process $1 to end; its status is in $ended_status.
wait_end() {
  local _
  for _ in $(seq 1 150); do
    if ! kill -0 "$1" 2>/dev/null; then
      wait "$1"
      ended_status=$?
      return 0
    fi
    sleep 0.1
  done
  return 1
}
forget_pid() {
  local keep=() pid
  for pid in "${pids[@]}"; do [ "$pid" = "$1" ] || keep+=("$pid"); done
  pids=("${keep[@]}")
}
# The program's icon in trayer's panel: "WxH X Y" of its window, or nothing.
tray_icon() {
  xwininfo -root -tree | awk '/"panel": \("panel" "trayer"\)/ {inpanel = 1; next}
                              inpanel && /"quorvane"/ {print $(NF-1), $NF; exit}' |
    sed -E 's/^([0-9]+x[0-9]+)\+[-0-9]+\+[-0-9]+ +\+(-?[0-9]+)\+(-?[0-9]+)$/\1 \2 \3/'
}
# Waits up to 10 s for the icon to sit still in the panel (trayer lays an icon out again after
# embedding it) and moves the pointer to its middle.
point_at_icon() {
  local icon="" last="" _ size x y
  for _ in $(seq 1 50); do
    icon=$(tray_icon)
    [ -n "$icon" ] && [ "$icon" = "$last" ] && break
    last=$icon
    icon=""
    sleep 0.2
  done
  [ -n "$icon" ] || return 1
  read -r size x y <<<"$icon"
  xdotool mousemove $((x + ${size%x*} / 2)) $((y + ${size#*x} / 2))
  sleep 0.2
}
start_trayer() {
  trayer --edge bottom --align right --widthtype pixel --width 100 --heighttype pixel --height 24 \
    --transparent false >/dev/null 2>&1 &
  pids+=($!)
  trayer_pid=$!
  sleep 1
}
# The window manager of that name, or none for an empty name.
start_window_manager() {
  [ -n "$1" ] || return 0
  "$1" >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
}
# The screen as a picture.
shoot() { import -window root "$work/$1.png" || fail "screenshot $1 failed"; }
