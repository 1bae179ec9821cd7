#!/usr/bin/env bash
# Starts the monitor under Xvfb at 96 dpi with an empty settings folder and checks what it shows:
# a window titled "Quorvane 95 Pro" whose client area is the layout's 364 x 407 pixels, and the six
# identification lines drawn in blue inside their boxes.
set -uo pipefail

program=${1:?usage: main_window.sh path/to/quorvane}
source "$(dirname "$0")/lib.sh"
need Xvfb xwininfo convert import timeout
run_in_xvfb 1024x768x24 55 "$program"

# The window exists a while before it is mapped (and placed); wait for it on screen.
start_program out
wait_state IsViewable || { cat "$work/out.txt"; fail "no window titled $title on screen"; }
read -r width height < <(client_size)
read -r x0 y0 < <(client_place)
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
  shoot screen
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
passed=1
echo "PASS"
