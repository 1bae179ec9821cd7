#!/usr/bin/env bash
# The remote window against exporters that misbehave, all on loopback (fault_servers.py): one that
# never answers, one that drips a byte a second, one that sends 100 MB, garbage, a scrape without
# memory figures, an HTML page, a redirect loop, a 404, and TLS with a certificate of its own making
# for another name. Each window must say the machine is unreachable (its status line in words, kept
# as a picture) while the monitor's own window goes on ticking; once the servers behave, every window
# but the one with the wrong certificate must come back by itself.
set -uo pipefail

program=${1:?usage: remote_faults.sh path/to/quorvane}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
need Xvfb xwininfo xdotool convert import timeout python3 openssl
run_in_xvfb 1920x1200x24 150 "$program"

openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=wrong.example -keyout "$work/key.pem" \
  -out "$work/cert.pem" >/dev/null 2>&1 || fail "openssl made no certificate"
python3 "$here/fault_servers.py" "$work/ports" "$work/heal" "$work/cert.pem" "$work/key.pem" >"$work/servers.log" 2>&1 &
pids+=($!)
servers_pid=$!
wait_until 10 test -s "$work/ports" || { cat "$work/servers.log"; fail "the fault servers did not start"; }

printf '[Quorvane]\nScanRate=1\nGraphOption=1\n' >"$settings"
args=() names=() ports=()
while read -r name port; do
  names+=("$name") ports+=("$port")
  if [ "$name" = wrong-certificate ]; then args+=(--machine "https://127.0.0.1:$port/metrics"); else args+=(--machine "127.0.0.1:$port"); fi
done <"$work/ports"
started=$(date +%s%N)
start_program run "${args[@]}"
wait_state IsViewable || fail "no window titled $title"

titles() { xdotool search --name Quorvane getwindowname %@ 2>/dev/null; }
titled() { titles | grep -Fxq -- "$1"; }
name_of() { if [ "$1" = wrong-certificate ]; then echo "127.0.0.1:$2"; else echo "127.0.0.1:$2"; fi; }
elapsed_ms() { echo $((($(date +%s%N) - $1) / 1000000)); }

# Each says it cannot reach its machine: within the 5 s timeout and a scan, for the slowest.
declare -A down=() up=()
deadline=$((SECONDS + 40))
while [ ${#down[@]} -lt ${#names[@]} ] && [ $SECONDS -lt $deadline ]; do
  all=$(titles)
  for i in "${!names[@]}"; do
    [ -n "${down[${names[$i]}]:-}" ] && continue
    grep -Fxq -- "$title - $(name_of "${names[$i]}" "${ports[$i]}") (unreachable)" <<<"$all" &&
      down[${names[$i]}]=$(elapsed_ms "$started")
  done
  sleep 0.1
done
for n in "${names[@]}"; do [ -n "${down[$n]:-}" ] || fail "$n: the window never said its machine is unreachable ($(titles | tr '\n' ';'))"; done

# The monitor's own window goes on: its time readout changes.
read -r lx ly < <(xwininfo -name "$title" | awk -F': *' '/Absolute upper-left X/ {x = $2} /Absolute upper-left Y/ {y = $2} END {print x, y}')
time_box() { shoot "$1" && convert "$work/$1.png" -crop "113x21+$((lx + 1785 / 15))+$((ly + 4410 / 15))" +repage -depth 8 "rgb:$work/$1.rgb"; }
time_box tick1
sleep 2.2
time_box tick2
! cmp -s "$work/tick1.rgb" "$work/tick2.rgb" || fail "the monitor's own window stopped ticking while the faults went on"
rm -f "$work"/tick*.png

# Each window's status line, as a picture of its own.
for i in "${!names[@]}"; do
  wid=$(xdotool search --name Quorvane 2>/dev/null | while read -r w; do
          [ "$(xdotool getwindowname "$w")" = "$title - $(name_of "${names[$i]}" "${ports[$i]}") (unreachable)" ] && echo "$w"
        done | head -1)
  [ -n "$wid" ] || continue
  xdotool windowraise "$wid"
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  import -window root -crop "364x34+$X+$((Y + 6105 / 15 - 3))" "$work/status-${names[$i]}.png"
done

# Healed, each comes back by itself; the wrong certificate stays refused.
touch "$work/heal"
healed=$(date +%s%N)
deadline=$((SECONDS + 30))
while [ ${#up[@]} -lt $((${#names[@]} - 1)) ] && [ $SECONDS -lt $deadline ]; do
  all=$(titles)
  for i in "${!names[@]}"; do
    [ "${names[$i]}" = wrong-certificate ] || [ -n "${up[${names[$i]}]:-}" ] && continue
    grep -Fxq -- "$title - $(name_of "${names[$i]}" "${ports[$i]}")" <<<"$all" && up[${names[$i]}]=$(elapsed_ms "$healed")
  done
  sleep 0.1
done
for i in "${!names[@]}"; do
  n=${names[$i]}
  if [ "$n" = wrong-certificate ]; then
    titled "$title - $(name_of "$n" "${ports[$i]}") (unreachable)" || fail "the wrong certificate was taken"
    echo "fault $n: unreachable after ${down[$n]} ms; stays refused"
  else
    [ -n "${up[$n]:-}" ] || fail "$n: the window did not come back once the server behaved"
    echo "fault $n: unreachable after ${down[$n]} ms; back ${up[$n]} ms after the server behaved"
  fi
done

stop_process "$program_pid"
[ "$ended_status" = 0 ] || fail "the monitor ended with $ended_status"
passed=1
echo "PASS: every fault said, the monitor's own window unaffected, and back by itself"
