#!/usr/bin/env bash
# The notification area end to end, under Xvfb at 96 dpi: with a tray host (trayer), a click on the
# indicator picture hides the window behind an icon and a left click on the icon brings it back at
# its start-up place; started minimized, the program shows only its icon until that is clicked;
# without a tray host the same click leaves the window on screen.
set -uo pipefail
. "$(dirname "$0")/common.sh"

program=${1:?usage: tray.sh path/to/quorvane}

if [ -z "${QV_E2E_INNER:-}" ]; then
  e2e_need_display xvfb-run Xvfb
  e2e_need xwininfo xdotool trayer import timeout
  export QV_E2E_INNER=1
  exec timeout -k 2 110 "$(dirname "$0")/in_xvfb.sh" "-screen 0 1024x768x24 -dpi 96" "$0" "$program"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
trap "exit 1" TERM INT
# A failure keeps a picture of the screen as it was.
fail() {
  echo "FAIL: $*"
  import -window root "$work/screen.png" 2>/dev/null
  e2e_keep "$work" tray
  exit 1
}

export HOME=$work XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME"
unset QT_QPA_PLATFORM

title="Quorvane 95 Pro"
map_state() { xwininfo -name "$title" 2>/dev/null | awk -F': *' '/Map State/ {print $2}'; }
# Waits up to 15 s (a loaded machine starts slowly) for the window's map state to become $1.
wait_state() {
  for _ in $(seq 1 150); do
    [ "$(map_state)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
# A click on ScanView: left 4860, top 30 twips, 36 pixels square, inside the client area.
click_scan_view() {
  local info x y
  info=$(xwininfo -name "$title")
  x=$(echo "$info" | awk -F': *' '/Absolute upper-left X/ {print $2}')
  y=$(echo "$info" | awk -F': *' '/Absolute upper-left Y/ {print $2}')
  xdotool mousemove $((x + 4860 / 15 + 18)) $((y + 30 / 15 + 18)) click 1
}

# Without a tray host the window must stay.
"$program" >"$work/plain.txt" 2>&1 &
pids+=($!)
wait_state IsViewable || { cat "$work/plain.txt"; fail "no window"; }
click_scan_view
sleep 1
[ "$(map_state)" = IsViewable ] || fail "without a notification area the window was hidden"
echo "no tray: the window stays"
kill "${pids[0]}"; wait "${pids[0]}" 2>/dev/null; pids=()

# With a tray host at the bottom right.
trayer --edge bottom --align right --widthtype pixel --width 100 --heighttype pixel --height 24 \
  --transparent false >/dev/null 2>&1 &
pids+=($!)
# The program looks for the tray host when it starts, so the panel must be there first.
for _ in $(seq 1 150); do
  xwininfo -root -tree | grep -q '"panel": ("panel" "trayer")' && break
  sleep 0.1
done
xwininfo -root -tree | grep -q '"panel": ("panel" "trayer")' || fail "trayer showed no panel"
"$program" >"$work/tray.txt" 2>&1 &
pids+=($!)
wait_state IsViewable || { cat "$work/tray.txt"; fail "no window"; }
click_scan_view
wait_state IsUnMapped || fail "the window did not go to the notification area"

# The icon is the program's window embedded in trayer's panel; a left click on its middle.
click_icon() {
  local icon=""
  for _ in $(seq 1 150); do
    icon=$(xwininfo -root -tree | awk '/"panel": \("panel" "trayer"\)/ {inpanel = 1; next}
                                       inpanel && /"quorvane"/ {print $(NF-1), $NF; exit}')
    [ -n "$icon" ] && break
    sleep 0.1
  done
  [ -n "$icon" ] || fail "no icon in the notification area"
  local geometry absolute size w h ax ay
  read -r geometry absolute <<<"$icon"
  size=${geometry%%+*} w=${size%x*} h=${size#*x}
  ax=$(echo "$absolute" | cut -d+ -f2) ay=$(echo "$absolute" | cut -d+ -f3)
  echo "icon ${w}x${h} at ${ax},${ay}"
  xdotool mousemove $((ax + w / 2)) $((ay + h / 2)) click 1
}
start_place() { xwininfo -name "$title" | awk -F': *' '/Absolute upper-left X/ {x = $2} /Absolute upper-left Y/ {y = $2} END {print x "," y}'; }

click_icon
wait_state IsViewable || fail "a left click on the icon did not bring the window back"
place=$(start_place)
[ "$place" = "341,134" ] || fail "the window came back at $place, not at its start-up place 341,134"
echo "tray: the window goes there and comes back"
kill "${pids[1]}"; wait "${pids[1]}" 2>/dev/null; unset 'pids[1]'

# Started minimized: only the icon, until a left click on it brings the window.
printf '[Quorvane]\nStartMin=-1\n' > "$XDG_CONFIG_HOME/Quorvane.ini"
"$program" >"$work/minimized.txt" 2>&1 &
pids+=($!)
sleep 2
[ "$(map_state)" = IsViewable ] && fail "started minimized, the window is on screen"
click_icon
wait_state IsViewable || { cat "$work/minimized.txt"; fail "a left click on the icon did not show the window"; }
echo "start minimized: the icon brings the window"
echo "PASS"
