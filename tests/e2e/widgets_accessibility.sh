#!/usr/bin/env bash
# What a screen reader reads of the three Qt widgets, over the real accessibility bus: the gallery's
# page of Qt widgets under Xvfb with Qt's accessibility on, at-spi2-core on a session bus of the
# test's own, and atspi_widgets.py reading the widgets as a reader does: the readout and the board as
# labels named by what they show, the meter as a progress bar with its value.
set -uo pipefail

gallery=${1:?usage: widgets_accessibility.sh path/to/quorvane-gallery}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
source "$here/atspi_bus.sh"

if [ -z "${QV_E2E_INNER:-}" ]; then
  need Xvfb timeout "${atspi_tools[@]}"
  need_atspi_python
  run_in_xvfb 1024x768x24 90 "$gallery"
fi

start_accessibility_bus
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8
"$gallery" 4 >"$work/run.txt" 2>&1 &
pids+=($!)
/usr/bin/python3 "$here/atspi_widgets.py" || { sed 's/^/  gallery: /' "$work/run.txt" | head -20; fail "atspi_widgets.py"; }
passed=1
echo "PASS: the Qt widgets read over the accessibility bus"
