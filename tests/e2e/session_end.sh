#!/usr/bin/env bash
# The desktop ending the program: SIGTERM, SIGHUP and SIGINT each run the close box's shutdown, so the
# options the user changed are in the settings file afterwards and the program ends normally. More
# signals while a long save runs (a settings file of 36 MB) wait for it: the file holds the changes
# and the rest of it, and the program then ends by the signal.
set -uo pipefail

program=${1:?usage: session_end.sh path/to/quorvane}
source "$(dirname "$0")/lib.sh"
need Xvfb xwininfo xdotool timeout
run_in_xvfb 1024x768x24 80 "$program"

# Stay On Top, Start Minimized and the third graph option, by the user's clicks.
change_options() {
  click_stay_on_top
  click_start_minimized
  click_graph_option 3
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
# Another program's big section makes the save long enough to signal in the middle of.
{ echo "[Elsewhere]"; awk 'BEGIN { for (i = 0; i < 1600000; i++) printf "Key%d=value %d\n", i, i }'; } >"$settings"
cp "$settings" "$work/elsewhere"
start_program long
wait_state IsViewable || { cat "$work/long.txt"; fail "36 MB settings: no window"; }
change_options
kill -s TERM "$program_pid"
# The save is under way once its temporary file is there.
for _ in $(seq 1 1000); do
  compgen -G "$settings.tmp.*" >/dev/null && break
  sleep 0.01
done
compgen -G "$settings.tmp.*" >/dev/null || fail "36 MB settings: no save seen to signal in the middle of"
kill -s TERM "$program_pid"
kill -s HUP "$program_pid"
kill -s INT "$program_pid"
wait_end "$program_pid" || fail "36 MB settings: the program did not end"
forget_pid "$program_pid"
for line in OnTop=-1 StartMin=-1 GraphOption=3; do
  grep -qx "$line" "$settings" || fail "36 MB settings: signalled again during the save, $line was lost (status $ended_status)"
done
cmp -s <(sed -n '/^\[Elsewhere\]/,/^$/p' "$settings" | sed '/^$/d') "$work/elsewhere" ||
  fail "36 MB settings: the other section is not as it was"
# The kernel hands pending signals over lowest number first, so the one held may be any of the three.
case $ended_status in
  129 | 130 | 143) ;;
  *) cat "$work/long.txt"; fail "36 MB settings: ended with status $ended_status, not by a signal held" ;;
esac
echo "36 MB settings: three more signals during the save wait for it; the program then ends by one (status $ended_status)"
passed=1
echo "PASS"
