#!/usr/bin/env bash
# The live notification-area icon end to end, under Xvfb at 96 dpi with a tray host (trayer): started
# minimized with the option set, the icon shows the bars' ground and track colours, which the
# program's own icon has none of; with the option clear, the icon is the program's own.
set -uo pipefail

program=${1:?usage: live_icon.sh path/to/quorvane}

. "$(dirname "$0")/common.sh"

if [ -z "${QV_E2E_INNER:-}" ]; then
  e2e_need_display xvfb-run Xvfb
  e2e_need xwininfo trayer convert timeout
  command -v import >/dev/null || e2e_need xwd
  export QV_E2E_INNER=1
  exec timeout -k 2 28 "$(dirname "$0")/in_xvfb.sh" "-screen 0 1024x768x24 -dpi 96" "$0" "$program"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
trap "exit 1" TERM INT
# A failure keeps its pictures.
fail() {
  e2e_keep "$work" live_icon
  echo "FAIL: $*"
  exit 1
}

export HOME=$work XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME"
unset QT_QPA_PLATFORM

trayer --edge bottom --align right --widthtype pixel --width 100 --heighttype pixel --height 24 \
  --transparent false >/dev/null 2>&1 &
pids+=($!)
sleep 1

# The icon's place in trayer's panel, as "WxH X Y".
icon_place() {
  local icon=""
  for _ in $(seq 1 50); do
    icon=$(xwininfo -root -tree | awk '/"panel": \("panel" "trayer"\)/ {inpanel = 1; next}
                                       inpanel && /"quorvane"/ {print $(NF-1), $NF; exit}')
    [ -n "$icon" ] && break
    sleep 0.1
  done
  [ -n "$icon" ] || return 1
  local geometry absolute size
  read -r geometry absolute <<<"$icon"
  size=${geometry%%+*}
  echo "${size%x*} ${size#*x} $(echo "$absolute" | cut -d+ -f2) $(echo "$absolute" | cut -d+ -f3)"
}
# How many pixels of the icon have the colour $2 (rrggbb) in the picture $1.
count_colour() {
  convert "$1" -depth 8 txt:- | grep -ci "#$2"
}
shoot_icon() {
  local w h x y
  read -r w h x y <<<"$(icon_place)" || fail "no icon in the notification area"
  [ -n "$w" ] || fail "no icon in the notification area"
  sleep 1  # the face follows the first refresh
  if command -v import >/dev/null; then
    import -window root "$work/screen-$1.png" || fail "screenshot failed"
  else
    xwd -root -silent | convert xwd:- "$work/screen-$1.png" || fail "screenshot failed"
  fi
  convert "$work/screen-$1.png" -crop "${w}x${h}+${x}+${y}" +repage "$work/icon-$1.png"
  echo "icon ${w}x${h} at ${x},${y}"
}

run_minimized() {
  printf '[Quorvane]\nStartMin=-1\n[Quorvane Extras]\nLiveIcon=%s\n' "$2" > "$XDG_CONFIG_HOME/Quorvane.ini"
  "$program" >"$work/$1.txt" 2>&1 &
  pids+=($!)
  shoot_icon "$1"
  kill "${pids[-1]}"; wait "${pids[-1]}" 2>/dev/null; unset 'pids[-1]'
}

run_minimized live -1
track=$(count_colour "$work/icon-live.png" 404040)
ground=$(count_colour "$work/icon-live.png" 000000)
echo "live icon: $track track pixels, $ground ground pixels"
# Four bars at least a pixel wide leave some track unless every load is full, and the gaps are ground.
[ "$track" -ge 4 ] || fail "the live icon shows no bar track"
[ "$ground" -ge 16 ] || fail "the live icon shows no ground between its bars"

run_minimized plain 0
track=$(count_colour "$work/icon-plain.png" 404040)
[ "$track" -eq 0 ] || fail "with the option clear the icon has the live icon's colours"
echo "PASS: the live icon draws bars; without the option the program's icon stays"
