#!/usr/bin/env bash
# A Wayland desktop, on weston's headless backend. With XWayland the program runs through X11: its
# window is an X11 one that asks for the saved place. Without XWayland it runs on Qt's wayland
# platform: the window is shown (a titled toplevel with a picture), no place is asked for, and
# SIGTERM ends it with the settings saved and the saved place kept for the next X11 session.
set -uo pipefail

program=${1:?usage: wayland.sh path/to/quorvane}
source "$(dirname "$0")/lib.sh"
need weston xwininfo xprop xdotool xrdb timeout
[ -n "${QV_E2E_INNER:-}" ] || exec timeout -k 2 90 env QV_E2E_INNER=1 "$0" "$program"

export XDG_RUNTIME_DIR=$work/runtime XDG_SESSION_TYPE=wayland
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY

# Starts weston with the given extra arguments on socket $1; the log is $work/$1.log.
start_weston() {
  local socket=$1 _
  shift
  weston --backend=headless-backend.so --socket="$socket" --idle-time=0 "$@" \
    >"$work/$socket.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 1 50); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && return 0
    sleep 0.1
  done
  cat "$work/$socket.log"
  fail "weston did not start"
}
saved_place_kept() {
  grep -qx "Left=1200" "$settings" && grep -qx "Top=2400" "$settings" && grep -qx "OnTop=-1" "$settings" &&
    grep -q "^Height=" "$settings"
}
end_program() {
  kill -TERM "$program_pid"
  wait_end "$program_pid" || fail "$1: SIGTERM did not end the program"
  forget_pid "$program_pid"
  [ "$ended_status" = 0 ] || fail "$1: ended with status $ended_status"
  saved_place_kept || { cat "$settings"; fail "$1: the settings were not saved with the saved place kept"; }
}

# With XWayland.
start_weston qv-xwayland --xwayland
display=
for _ in $(seq 1 50); do
  display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/qv-xwayland.log" | head -1)
  [ -n "$display" ] && break
  sleep 0.1
done
[ -n "$display" ] || { cat "$work/qv-xwayland.log"; fail "weston gave no XWayland display"; }
printf '[Quorvane]\nTop=2400\nLeft=1200\nOnTop=-1\n' >"$settings"
# XWayland takes its resolution from the size weston reports for its output; the desktop's font
# resolution, as a session sets it, makes it 96 dpi, where 1200 twips are 80 pixels.
echo "Xft.dpi: 96" | DISPLAY=$display xrdb -merge || fail "XWayland: xrdb failed"
DISPLAY=$display WAYLAND_DISPLAY=qv-xwayland start_program xwayland
x11_window=
for _ in $(seq 1 200); do
  x11_window=$(DISPLAY=$display xdotool search --pid "$program_pid" --name "^$title\$" 2>/dev/null | head -1)
  [ -n "$x11_window" ] && break
  sleep 0.1
done
hints=$(DISPLAY=$display xprop -id "${x11_window:-0}" WM_NORMAL_HINTS 2>/dev/null) ||
  { cat "$work/xwayland.txt"; fail "XWayland: the window is not an X11 window"; }
# Asked before the window is framed, the place is the frame's own; asked again once weston has framed
# it, the client area's place is the frame's plus the frame's margins.
read -r mx my < <(DISPLAY=$display xwininfo -id "$x11_window" |
  awk -F': *' '/Relative upper-left X/ {x = $2} /Relative upper-left Y/ {y = $2} END {print x + 0, y + 0}')
location=$(echo "$hints" | sed -n 's/.*specified location: //p')
[ "$location" = "80, 160" ] || [ "$location" = "$((80 + mx)), $((160 + my))" ] ||
  { echo "$hints"; fail "XWayland: the window asked for $location, not its saved place 80, 160 (margins $mx, $my)"; }
echo "XWayland: an X11 window asking for its saved place 80, 160"
end_program XWayland
echo "XWayland: SIGTERM saves, the saved place kept"

# Without: Qt's wayland platform.
start_weston qv-wayland
printf '[Quorvane]\nTop=2400\nLeft=1200\nOnTop=-1\n' >"$settings"
WAYLAND_DISPLAY=qv-wayland WAYLAND_DEBUG=client start_program wayland
shown=
for _ in $(seq 1 200); do
  if grep -q 'xdg_toplevel@[0-9]*\.set_title("Quorvane 95 Pro")' "$work/wayland.txt" &&
     grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$work/wayland.txt" &&
     grep -q 'xdg_toplevel@[0-9]*\.configure(' "$work/wayland.txt"; then
    shown=1
    break
  fi
  sleep 0.1
done
[ -n "$shown" ] || { grep -v '^\[' "$work/wayland.txt" | head; fail "Wayland: no window shown"; }
kill -0 "$program_pid" 2>/dev/null || fail "Wayland: the program ended by itself"
echo "Wayland: a titled toplevel with a picture"
end_program Wayland
echo "Wayland: SIGTERM saves, the saved place kept"
passed=1
echo "PASS"
