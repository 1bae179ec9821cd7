#!/usr/bin/env bash
# The display going away (the X server killed, crashed, or ended at logout before any signal) with
# options the user changed: Qt ends the program with status 1, and the settings file holds the
# changes all the same, as the close box would have left it.
set -uo pipefail

program=${1:?usage: display_lost.sh path/to/quorvane}
source "$(dirname "$0")/lib.sh"
need Xvfb xwininfo xdotool timeout
run_in_xvfb 1024x768x24 60 "$program"

start_program run
wait_state IsViewable || { cat "$work/run.txt"; fail "no window"; }
# Stay On Top and the third graph option, by the user's clicks.
click_stay_on_top
click_graph_option 3
[ -e "$settings" ] && { cat "$settings"; fail "the settings were written before the end"; }

kill -KILL "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
forget_pid "$xvfb_pid"
wait_end "$program_pid" || fail "the display went and the program did not end"
forget_pid "$program_pid"
cat "$work/run.txt"
[ "$ended_status" = 1 ] || fail "ended with status $ended_status, not Qt's 1 for a broken display connection"
[ -f "$settings" ] || fail "the display went and nothing was saved"
for line in OnTop=-1 GraphOption=3 StartMin=0 Left=5115 Top=2010; do
  grep -qx "$line" "$settings" || { cat "$settings"; fail "$line not saved"; }
done
echo "the display goes: the program ends with status 1 and the settings file holds the changes"
cat "$settings"
passed=1
echo "PASS"
