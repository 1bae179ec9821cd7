#!/usr/bin/env bash
# window_shows.sh PROGRAM: starts the monitor PROGRAM as the end-to-end tests start it (an Xvfb of
# its own at 96 dpi, an empty settings folder), waits for its window on screen and prints the
# window's client size; ends with 1, and the program's output, where no window shows.
set -uo pipefail

program=${1:?usage: window_shows.sh path/to/quorvane}
source "$(dirname "$0")/../tests/e2e/lib.sh"
need Xvfb xwininfo timeout
run_in_xvfb 1024x768x24 40 "$program"

start_program out
wait_state IsViewable || { cat "$work/out.txt"; fail "no window titled $title on screen"; }
echo "window: $(client_size)"
passed=1
