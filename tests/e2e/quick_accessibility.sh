#!/usr/bin/env bash
# What a screen reader reads of the three Qt Quick items, over the real accessibility bus: a scene
# importing the module from the build, run by `qml` under Xvfb with Qt's accessibility on, at-spi2-core
# on a session bus of the test's own, and atspi_quick.py reading the items as a reader does: the
# readout and the board as labels named by what they show, the meter as a progress bar whose
# description is its figure.
set -uo pipefail

qml=${1:?usage: quick_accessibility.sh path/to/qml path/to/module-folder}
modules=${2:?usage: quick_accessibility.sh path/to/qml path/to/module-folder}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
source "$here/atspi_bus.sh"

if [ -z "${QV_E2E_INNER:-}" ]; then
  need Xvfb timeout "$qml" "${atspi_tools[@]}"
  need_atspi_python
  run_in_xvfb 1024x768x24 90 "$qml" "$modules"
fi

start_accessibility_bus
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8
"$qml" -I "$modules" "$here/quick/accessible_scene.qml" >"$work/run.txt" 2>&1 &
pids+=($!)
/usr/bin/python3 "$here/atspi_quick.py" || { sed 's/^/  qml: /' "$work/run.txt" | head -20; fail "atspi_quick.py"; }
passed=1
echo "PASS: the Qt Quick items read over the accessibility bus"
