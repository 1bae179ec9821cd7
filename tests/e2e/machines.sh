#!/usr/bin/env bash
# The Machines window of the real program on a real fleet: three prometheus-node-exporters on
# fixture trees (8 GiB each, 25, 75 and 50 % in use, pressure counters standing still) and a real
# prometheus scraping them every second from a throwaway storage folder, all on 127.0.0.1 and free
# ports. The window is opened from the context menu and must show the three rows most loaded first:
# a yellow meter for 75 %, then green ones for 50 and 25 %, each bar longer than the next, and no
# fourth row. QV_E2E_KEEP=folder keeps its picture.
set -uo pipefail

program=${1:?usage: machines.sh path/to/quorvane path/to/qv_e2e_pixels}
pixels=${2:?usage: machines.sh path/to/quorvane path/to/qv_e2e_pixels}
source "$(dirname "$0")/lib.sh"
need Xvfb xwininfo xdotool import timeout prometheus prometheus-node-exporter python3
run_in_xvfb 1024x768x24 100 "$program" "$pixels"

free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
listening() { python3 -c "import socket, sys; socket.create_connection(('127.0.0.1', $1), 0.2)" 2>/dev/null; }

# Machine k: what is available of 8 GiB, in kB, and its port.
available=(6291456 2097152 4194304)
targets=() ports=()
for k in 0 1 2; do
  root=$work/machine$k
  mkdir -p "$root/proc/pressure" "$root/sys"
  printf 'MemTotal:       8388608 kB\nMemFree:         1000000 kB\nMemAvailable:    %s kB\nSwapTotal:       2097152 kB\nSwapFree:        1048576 kB\n' \
    "${available[$k]}" >"$root/proc/meminfo"
  for r in cpu io memory; do
    printf 'some avg10=0.00 avg60=0.00 avg300=0.00 total=1000\nfull avg10=0.00 avg60=0.00 avg300=0.00 total=500\n' >"$root/proc/pressure/$r"
  done
  port=$(free_port)
  prometheus-node-exporter --web.listen-address="127.0.0.1:$port" --path.procfs="$root/proc" --path.sysfs="$root/sys" \
    --collector.disable-defaults --collector.meminfo --collector.pressure >"$work/exporter$k.log" 2>&1 &
  pids+=($!)
  ports+=("$port")
  targets+=("'127.0.0.1:$port'")
done
query_port=$(free_port)
cat >"$work/prometheus.yml" <<YAML
global:
  scrape_interval: 1s
  evaluation_interval: 1s
scrape_configs:
  - job_name: node
    static_configs:
      - targets: [$(IFS=,; echo "${targets[*]}")]
YAML
prometheus --config.file="$work/prometheus.yml" --storage.tsdb.path="$work/data" \
  --web.listen-address="127.0.0.1:$query_port" >"$work/prometheus.log" 2>&1 &
pids+=($!)
for port in "${ports[@]}" "$query_port"; do
  wait_until 20 listening "$port" || fail "nothing listens on port $port"
done

server="http://127.0.0.1:$query_port"
printf '[Quorvane Extras]\nMachinesServer=%s\nMachinesRefresh=1\n' "$server" >"$settings"
start_program out
wait_state IsViewable || { cat "$work/out.txt"; fail "no window titled $title on screen"; }

# The context menu's last item, from the keyboard.
machines="Machines - $server, job node"
read -r x0 y0 < <(client_place)
xdotool mousemove $((x0 + 20)) $((y0 + 20)) click 3
sleep 0.5
xdotool key Up Return
wait_until 10 xwininfo -name "$machines" >/dev/null 2>&1 || { shoot menu; fail "no window titled \"$machines\""; }

# The list's interior starts 10, 58 pixels into the client area; row r's meter interior spans 158
# columns from 201, 14 rows from 4 below the row's top (22 pixels a row).
meter_columns() {  # picture, row, colour: how many columns of the bar have that colour
  local top=$((58 + $2 * 22 + 4))
  "$pixels" columns "$1" 211 "$top" 158 14 "$3" 10 | wc -w
}
id=$(xdotool search --name "^$machines\$" | head -1)
# The server has every figure a few seconds after its first scrapes; the window asks every second.
shown() {
  "$pixels" shot "$id" "$work/machines.png" >/dev/null 2>&1 || return 1
  [ "$(meter_columns "$work/machines.png" 0 '#ffff00')" -gt 0 ] && [ "$(meter_columns "$work/machines.png" 2 '#00ff00')" -gt 0 ]
}
wait_until 40 shown || { shoot screen; fail "the window never showed the three machines"; }
shoot screen

yellow0=$(meter_columns "$work/machines.png" 0 '#ffff00')
green1=$(meter_columns "$work/machines.png" 1 '#00ff00')
green2=$(meter_columns "$work/machines.png" 2 '#00ff00')
fourth=$("$pixels" colours "$work/machines.png" 211 $((58 + 3 * 22 + 4)) 158 14)
echo "bars: 75 % ${yellow0} columns, 50 % ${green1}, 25 % ${green2}; fourth row: $fourth"
[ "$yellow0" -gt "$green1" ] && [ "$green1" -gt "$green2" ] && [ "$green2" -gt 0 ] ||
  fail "the bars do not follow the loads, most loaded first"
case $fourth in *'#00ff00'* | *'#ffff00'*) fail "a fourth row where there are three machines" ;; esac
passed=1
echo "PASS"
