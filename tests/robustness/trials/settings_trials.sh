#!/usr/bin/env bash
# Trials of the settings file under kills and concurrent writers, with the real settings code:
#
#   settings_trials.sh DRIVER [KILL_RUNS] [PAIR_RUNS]
#
# DRIVER is the settings_save_driver program of this folder. The settings file carries a few MB of
# another program's section, so that a save takes long enough to be killed in the middle of.
#   kill:  each run saves the other of two option sets (both sections: the window's and the extras')
#          and is killed with SIGKILL at a random moment; the file must then be exactly the old or
#          the new one, never a mix, within a section or between the two. After the runs (and a
#          pause, so every temporary file left is stale), one more save; no temporary file may remain.
#   pair:  two instances load the same file, each user changes a different option, both save at once;
#          both changes must be in the file.
#   edit:  while an instance saves, another program adds a key of its own with the profile calls;
#          both must be in the file.
# Prints the figures and exits non-zero when any run failed.
set -euo pipefail
driver=$(realpath "$1")
kill_runs=${2:-200}
pair_runs=${3:-40}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ini=$work/cfg/Quorvane.ini
mkdir -p "$work/cfg"

temporaries() { find "$work/cfg" -maxdepth 1 -name 'Quorvane.ini.tmp.*' | wc -l; }
now_ns() { date +%s%N; }

# A file with another program's big section and ours.
padding() {
  { echo "[Elsewhere]"; awk 'BEGIN { for (i = 0; i < 150000; i++) printf "Key%d=value %d\n", i, i }'; } >"$1"
}

set_a=(ScanRate=7 GraphOption=2 OnTop=-1 StartMin=0 Top=1500 LiveIcon=-1)
set_b=(ScanRate=13 GraphOption=4 OnTop=0 StartMin=-1 Top=2500 LiveIcon=0)

# --- kill ----------------------------------------------------------------------------------------------
padding "$ini"
"$driver" "$work/cfg" "${set_a[@]}"
cp "$ini" "$work/a"
"$driver" "$work/cfg" "${set_b[@]}"
cp "$ini" "$work/b"
"$driver" "$work/cfg" "${set_a[@]}"
cmp -s "$ini" "$work/a" || { echo "saving set A again does not give the same file" >&2; exit 1; }

start=$(now_ns)
for _ in 1 2 3; do "$driver" "$work/cfg" "${set_a[@]}"; done
run_us=$(( ($(now_ns) - start) / 3000 ))
echo "kill: one save run takes about ${run_us} us; killing at random moments up to 1.2 times that"

mixes=0 old=0 new=0 left_after_kill=0
for ((run = 0; run < kill_runs; run++)); do
  if cmp -s "$ini" "$work/a"; then next=("${set_b[@]}"); want=$work/b; was=$work/a
  else next=("${set_a[@]}"); want=$work/a; was=$work/b; fi
  temps_before=$(temporaries)
  "$driver" "$work/cfg" "${next[@]}" &
  pid=$!
  sleep "$(awk -v us="$run_us" -v r="$RANDOM" 'BEGIN { printf "%.6f", us * 1.2 * r / 32768 / 1e6 }')"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if cmp -s "$ini" "$want"; then new=$((new + 1))
  elif cmp -s "$ini" "$was"; then old=$((old + 1))
  else
    mixes=$((mixes + 1))
    cp "$ini" "$work/mix"
    # Go on from a known file.
    cp "$was" "$ini"
  fi
  [ "$(temporaries)" -gt "$temps_before" ] && left_after_kill=$((left_after_kill + 1))
done
before_cleanup=$(temporaries)
sleep 3
"$driver" "$work/cfg" "${set_a[@]}"
leftovers=$(temporaries)
echo "kill: runs $kill_runs, old $old, new $new, mixes $mixes; runs that left a temporary file $left_after_kill" \
     "($before_cleanup files); left after the next save: $leftovers"

# --- pair ----------------------------------------------------------------------------------------------
value() { sed -n "/^\[Quorvane\]/,/^\[/s/^$1=//p" "$ini" | head -1; }
losses=0
for ((run = 0; run < pair_runs; run++)); do
  "$driver" "$work/cfg" ScanRate=5 GraphOption=1
  rate=$((10 + run % 50)) graph=$((2 + run % 3))
  rm -f "$work/go"
  "$driver" "$work/cfg" ScanRate=$rate --go "$work/go" & first=$!
  "$driver" "$work/cfg" GraphOption=$graph --go "$work/go" & second=$!
  sleep 0.2
  touch "$work/go"
  wait "$first" "$second"
  if [ "$(value ScanRate)" != "$rate" ] || [ "$(value GraphOption)" != "$graph" ]; then losses=$((losses + 1)); fi
done
echo "pair: runs $pair_runs, runs that lost a user's change: $losses"

# --- edit ----------------------------------------------------------------------------------------------
edit_losses=0
for ((run = 0; run < pair_runs; run++)); do
  "$driver" "$work/cfg" ScanRate=5
  rate=$((10 + run % 50))
  rm -f "$work/go"
  "$driver" "$work/cfg" ScanRate=$rate --go "$work/go" & saver=$!
  sleep 0.2
  touch "$work/go"
  sleep "$(awk -v us="$run_us" -v r="$RANDOM" 'BEGIN { printf "%.6f", us * r / 32768 / 1e6 }')"
  "$driver" "$work/cfg" --edit Editor "Note$run" "$run"
  wait "$saver"
  note=$(sed -n "/^\[Editor\]/,/^\[/s/^Note$run=//p" "$ini" | head -1)
  if [ "$(value ScanRate)" != "$rate" ] || [ "$note" != "$run" ]; then edit_losses=$((edit_losses + 1)); fi
done
echo "edit: runs $pair_runs, runs that lost the save's or the editor's change: $edit_losses"

[ "$mixes" -eq 0 ] && [ "$leftovers" -eq 0 ] && [ "$losses" -eq 0 ] && [ "$edit_losses" -eq 0 ]
