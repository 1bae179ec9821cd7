#!/usr/bin/env bash
# Starts the monitor under Xvfb at 96 dpi with an empty settings folder and checks what it shows:
# a window titled "Quorvane 95 Pro" whose client area is the layout's 364 x 407 pixels, and the six
# identification lines drawn in blue inside their boxes.
set -uo pipefail
. "$(dirname "$0")/common.sh"

program=${1:?usage: main_window.sh path/to/quorvane}

if [ -z "${QV_E2E_INNER:-}" ]; then
  e2e_need_display xvfb-run Xvfb
  e2e_need xwininfo convert import timeout
  export QV_E2E_INNER=1
  exec timeout -k 2 55 "$(dirname "$0")/in_xvfb.sh" "-screen 0 1024x768x24 -dpi 96" "$0" "$program"
fi

work=$(mktemp -d)
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap "exit 1" TERM INT
fail() { echo "FAIL: $*"; e2e_keep "$work" main_window; exit 1; }

export HOME=$work XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME"
unset QT_QPA_PLATFORM
"$program" >"$work/out.txt" 2>&1 &
program_pid=$!

info=
# The window exists a while before it is mapped (and placed); wait for it on screen, up to 30 s.
for _ in $(seq 1 300); do
  info=$(xwininfo -name "Quorvane 95 Pro" 2>/dev/null) && echo "$info" | grep -q 'Map State: IsViewable' && break
  info=
  sleep 0.1
done
[ -n "$info" ] || { cat "$work/out.txt"; fail "no window titled Quorvane 95 Pro on screen"; }

field() { echo "$info" | awk -F: -v k="$1" '$1 ~ k {gsub(/ /, "", $2); print $2}'; }
width=$(field "Width") height=$(field "Height")
x0=$(field "Absolute upper-left X") y0=$(field "Absolute upper-left Y")
echo "window ${width}x${height} at ${x0},${y0}"
[ "$width" = 364 ] && [ "$height" = 407 ] || fail "client area ${width}x${height}, expected 364x407"

# Pixels of pure-looking blue in a 119 x 17 rectangle at x, y of the screen.
count_blue() {
  convert "$work/screen.png" -crop "119x17+${1}+${2}" +repage -depth 8 txt:- |
    sed -n 's/^[0-9]*,[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' |
    awk '$3 > 200 && $1 < 80 && $2 < 80 { n++ } END { print n + 0 }'
}

# Label2(0) to Label2(5): left 3615, tops 615 ... 2010, 1785 x 255 twips, at 15 twips per pixel.
# Pictures are taken until the start-up drawing has reached the screen (all six lines show), for up
# to 20 s on a loaded machine.
for _ in $(seq 1 40); do
  sleep 0.5
  import -window root "$work/screen.png" || fail "screenshot failed"
  status=0 report=
  for top in 615 900 1185 1470 1740 2010; do
    x=$((x0 + 3615 / 15)) y=$((y0 + top / 15))
    blue=$(count_blue "$x" "$y")
    report+="identification line at y ${top}: ${blue} blue pixels"$'\n'
    [ "$blue" -gt 0 ] || status=1
  done
  [ "$status" = 0 ] && break
done
printf '%s' "$report"
[ "$status" = 0 ] || fail "an identification line shows no blue text"
# The same measure finds nothing where no blue text belongs: the meters at the left.
blue=$(count_blue $((x0 + 45 / 15)) $((y0 + 615 / 15)))
[ "$blue" = 0 ] || fail "blue pixels outside the identification lines: $blue"
[ -n "${QV_E2E_KEEP:-}" ] && e2e_keep "$work" main_window
echo "PASS"
