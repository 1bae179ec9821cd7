# Shared by the desktop end-to-end scripts: a display, a settings folder and processes of their own,
# the program's window, and the pictures kept when a check fails.
#
# A script sources this, calls need for its tools, then run_in_xvfb, which runs the script again;
# sourced again in that inner run, this starts an Xvfb of its own (the server picks a free display
# and tells it through -displayfd, so runs side by side never race for one), sets up the rest, and
# run_in_xvfb returns at once.

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# Runs the calling script again with the arguments after the first two, limited to seconds, inside
# a fresh Xvfb of the given screen ("WxHxD") at 96 dpi; in that inner run it returns.
run_in_xvfb() {
  [ -z "${QV_E2E_INNER:-}" ] || return 0
  local screen=$1 seconds=$2
  shift 2
  export QV_E2E_INNER=1 QV_E2E_SCREEN=$screen
  exec timeout -k 2 "$seconds" "$0" "$@"
}

# Runs the script again in a mount namespace of its own, where fixture files can be bound over /proc;
# in that inner run it returns at once. The namespace keeps the root's propagation (a chroot's root
# may be no mount point, which unshare's default needs), so the inner run makes /proc private before
# it mounts anything there; where the test is not root, a user namespace makes it root for the bind
# mounts. Usage: enter_fixture_namespace SCREEN WHAT ARGUMENTS... (WHAT names the fixture in messages).
enter_fixture_namespace() {
  [ -n "${QV_E2E_INNER:-}" ] && return 0
  local screen=$1 what=$2 namespace=(--mount --propagation unchanged)
  shift 2
  [ "$(id -u)" -eq 0 ] || namespace+=(--map-root-user)
  if ! unshare "${namespace[@]}" true 2>/dev/null; then
    [ "${CI:-}" = true ] && { echo "FAIL: no mount namespace for $what"; exit 1; }
    echo "SKIP: this user cannot make a mount namespace for $what"
    exit 77
  fi
  export QV_E2E_INNER=1 QV_E2E_SCREEN=$screen
  exec timeout -k 2 110 unshare "${namespace[@]}" "$0" "$@"
}

[ -n "${QV_E2E_INNER:-}" ] || return 0

title="Quorvane 95 Pro"
work=$(mktemp -d)
pids=()
passed=
# Ends what the test started, the display first; the pictures stay where a check failed, and after
# a pass too where QV_E2E_KEEP names a folder.
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
  [ -n "$passed" ] && [ -z "${QV_E2E_KEEP:-}" ] || e2e_keep "$work" "$(basename "$0" .sh)"
  rm -rf "$work"
}
trap cleanup EXIT
trap "exit 1" TERM INT
fail() { echo "FAIL: $*"; exit 1; }

if [ -n "${QV_E2E_SCREEN:-}" ]; then
  # -noreset: a server that resets when the program's last connection closes refuses the next start,
  # and forgets the resources (Xft.dpi) a test sets between starts.
  Xvfb -displayfd 3 -screen 0 "$QV_E2E_SCREEN" -dpi 96 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  xvfb_pid=$!
  # Up to 10 s on a loaded machine; less where the server gives up.
  for _ in $(seq 1 200); do
    grep -q '^[0-9]' "$work/display" 2>/dev/null && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  grep -q '^[0-9]' "$work/display" || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
  export DISPLAY=:$(head -1 "$work/display")
  unset WAYLAND_DISPLAY
fi

# An empty settings folder, and nothing of the caller's that would change how Qt places or draws.
export HOME=$work XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME"
settings=$XDG_CONFIG_HOME/Quorvane.ini
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING
unset QUORVANE_LOOK QUORVANE_DESKTOP_PALETTE

# Runs the command given every 0.1 s until it succeeds, for up to $1 seconds; 1 where it never does.
# `wait_until 5 not COMMAND...` waits for the command to fail.
not() { ! "$@"; }
wait_until() {
  local tenths=$(($1 * 10)) _
  shift
  for _ in $(seq 1 "$tenths"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Starts a session bus of the test's own (stopped with the test's other processes) and points
# DBUS_SESSION_BUS_ADDRESS at it; its process id is in $bus_pid.
start_session_bus() {
  dbus-daemon --session --nofork --print-address=1 >"$work/bus" 2>"$work/bus.log" &
  pids+=($!)
  bus_pid=$!
  wait_until 5 test -s "$work/bus" || { cat "$work/bus.log"; fail "dbus-daemon did not start"; }
  DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus")
  export DBUS_SESSION_BUS_ADDRESS
}

# The window titled $title: its id, its map state, its client area's place ("x y") and size ("w h").
window_id() { xdotool search --name "^$title\$" 2>/dev/null | head -1; }
map_state() { xwininfo -name "$title" 2>/dev/null | awk -F': *' '/Map State/ {print $2}'; }
client_place() {
  xwininfo -name "$title" | awk -F': *' '/Absolute upper-left X/ {x = $2} /Absolute upper-left Y/ {y = $2} END {print x, y}'
}
client_size() { xwininfo -name "$title" | awk -F': *' '/^ *Width/ {w = $2} /^ *Height/ {h = $2} END {print w, h}'; }
state_is() { [ "$(map_state)" = "$1" ]; }
# Waits up to 30 s (a loaded machine starts the program slowly) for the window's map state to become $1.
wait_state() { wait_until 30 state_is "$1"; }
window_gone() { ! xwininfo -name "$title" >/dev/null 2>&1; }
# Waits up to 10 s for the window to go once its program has ended.
wait_gone() { wait_until 10 window_gone; }

# A left click at twips x, y of the client area (15 twips per pixel at 96 dpi).
click_twips() {
  local x0 y0
  read -r x0 y0 < <(client_place)
  xdotool mousemove $((x0 + $1 / 15)) $((y0 + $2 / 15)) click 1
  sleep 0.2
}
# The user's clicks on the layout at 96 dpi: the indicator picture (ScanView) in its middle, the
# check boxes Stay On Top and Start Minimized, and graph option $1 (1 to 3) in Frame1.
click_indicator() { click_twips $((4860 + 270)) $((30 + 270)); }
click_stay_on_top() { click_twips $((3540 + 120)) $((4230 + 110)); }
click_start_minimized() { click_twips $((3540 + 120)) $((4500 + 110)); }
click_graph_option() { click_twips $((3300 + 75 + 120)) $((4740 + 225 + ($1 - 1) * 270 + 110)); }

# Starts the program with the arguments after $1; its output goes to $work/$1.txt, its process id
# to $program_pid.
start_program() {
  local name=$1
  shift
  "$program" "$@" >"$work/$name.txt" 2>&1 &
  pids+=($!)
  program_pid=$!
}
process_ended() { ! kill -0 "$1" 2>/dev/null; }
# Waits up to 15 s for process $1 to end; its status is in $ended_status.
wait_end() {
  wait_until 15 process_ended "$1" || return 1
  wait "$1"
  ended_status=$?
}
forget_pid() {
  local keep=() pid
  for pid in "${pids[@]}"; do [ "$pid" = "$1" ] || keep+=("$pid"); done
  pids=("${keep[@]}")
}
# Ends process $1 with SIGTERM, waits for it (its status in $ended_status) and forgets it.
stop_process() {
  kill "$1" 2>/dev/null
  wait_end "$1" || fail "process $1 did not end within 15 s of SIGTERM"
  forget_pid "$1"
}

# trayer's panel, the notification area, at the bottom right. The program looks for the area when
# it starts, so this waits for the panel (up to 15 s after a second's start). grep reads the whole
# tree: with -q it would close the pipe early, which fails xwininfo under pipefail.
panel_shown() { xwininfo -root -tree | grep -F '"panel": ("panel" "trayer")' >/dev/null; }
start_trayer() {
  trayer --edge bottom --align right --widthtype pixel --width 100 --heighttype pixel --height 24 \
    --transparent false >/dev/null 2>&1 &
  pids+=($!)
  trayer_pid=$!
  sleep 1
  wait_until 15 panel_shown || fail "trayer showed no panel"
}
# The program's icon in trayer's panel: "WxH X Y" of its window, or nothing.
tray_icon() {
  xwininfo -root -tree | awk '/"panel": \("panel" "trayer"\)/ {inpanel = 1; next}
                              inpanel && /"quorvane"/ {print $(NF-1), $NF; exit}' |
    sed -E 's/^([0-9]+x[0-9]+)\+[-0-9]+\+[-0-9]+ +\+(-?[0-9]+)\+(-?[0-9]+)$/\1 \2 \3/'
}
# Waits up to 15 s for the icon to sit still in the panel (trayer lays an icon out again after
# embedding it) and prints its place as tray_icon does.
still_icon() {
  local icon last="" _
  for _ in $(seq 1 75); do
    icon=$(tray_icon)
    [ -n "$icon" ] && [ "$icon" = "$last" ] && { echo "$icon"; return 0; }
    last=$icon
    sleep 0.2
  done
  return 1
}
# Moves the pointer to the middle of the icon, once it sits still.
point_at_icon() {
  local icon size x y
  icon=$(still_icon) || return 1
  read -r size x y <<<"$icon"
  xdotool mousemove $((x + ${size%x*} / 2)) $((y + ${size#*x} / 2))
  sleep 0.2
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
