#!/usr/bin/env bash
# The desktop ending the program: SIGTERM, SIGHUP and SIGINT each run the close box's shutdown, so the
# options the user changed are in the settings file afterwards and the program ends normally.
set -uo pipefail

program=${1:?usage: session_end.sh path/to/quorvane}
source "$(dirname "$0")/lib.sh"
if [ -z "${QV_E2E_INNER:-}" ]; then
  need Xvfb xwininfo xdotool timeout
  run_in_xvfb 1024x768x24 80 "$program"
fi

# Stay On Top, Start Minimized and the third graph option, by the user's clicks.
change_options() {
  click_twips $((3540 + 120)) $((4230 + 110))
  click_twips $((3540 + 120)) $((4500 + 110))
  click_twips $((3300 + 75 + 120)) $((4740 + 225 + 2 * 270 + 110))
}

for signal in TERM HUP INT; do
  rm -f "$settings"
  start_program "$signal"
  wait_state IsViewable || { cat "$work/$signal.txt"; fail "SIG$signal: no window"; }
  change_options
  kill -s "$signal" "$program_pid"
  wait_end "$program_pid" || fail "SIG$signal: the program did not end"
  forget_pid "$program_pid"
  [ "$ended_status" = 0 ] || { cat "$work/$signal.txt"; fail "SIG$signal: ended with status $ended_status"; }
  [ -f "$settings" ] || fail "SIG$signal: no settings file"
  for line in OnTop=-1 StartMin=-1 GraphOption=3 Left=5115 Top=2010; do
    grep -qx "$line" "$settings" || { cat "$settings"; fail "SIG$signal: $line not saved"; }
  done
  echo "SIG$signal: the options are saved and the program ends with status 0"
done
passed=1
echo "PASS"
