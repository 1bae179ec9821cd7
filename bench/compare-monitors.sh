#!/usr/bin/env bash
# The monitor's running cost beside its peers, all measured in one run so that the ratios hold on a
# busy machine: every program runs at the same time, each on its own Xvfb server (1024x768x24, 96
# dpi) with an empty HOME, for ROUNDS rounds of SECONDS each. A program's CPU time (all its threads,
# as the scheduler counts it) and its wake-ups (context switches of all its threads) are counted from
# WARMUP seconds after its start to the end of the round, so start-up is left out; peak RSS is the
# kernel's VmHWM. The CPU time of each program's own Xvfb in the same span shows what its drawing costs
# the X server, so that no program looks cheap by handing its work to the server. The table shows the
# median of the rounds, then the ratios the monitor is held to.
#   monitor, visible  ScanRate=1 and the total-load graph (10 steps a second)
#   monitor, hidden   the same, started minimized into a notification area (trayer)
#   limit probe       bench/limit_probe.c: the same live content with no toolkit, drawing only what
#                     changes (the floor the visible monitor is held to)
#   bare Qt window    bench/BareWindow.cpp: the least a Qt program of the monitor's layout must do
#   bare, read/step   the same, reading /proc/meminfo at each of its 10 steps a second, as the
#                     monitor's graph does to show the moment's figure
#   bare + controls   the bare window (one read a second) that also shows the monitor's captions and
#                     Qt controls as plain Qt widgets, never changed: the text stack and the widget
#                     code that any window with that text and those controls loads
#   conky             its own X window, update_interval 1, six memory variables
#   gkrellm default   its own default configuration (10 updates a second)
#   gkrellm 1 Hz      update_HZ 1
#   monitor + 3 machines  the visible monitor that also watches three machines (three real node
#                     exporters on loopback on a fixture tree, their addresses in its Machines= list),
#                     each remote window refreshed once a second; the CPU it costs beyond the visible
#                     monitor, shared out over the remote refreshes, is one remote refresh's cost,
#                     its window's drawing included (a bare Xvfb has no window manager to iconify it)
# Bytes written per second are the kernel's count of what the program wrote (/proc/PID/io wchar):
# for these programs, what they send the X server. After each round's CPU window, strace -c -f counts
# the system calls of the visible monitor and the probe for STRACE_SECONDS (default 10; 0 leaves it
# out), so that tracing never slows the CPU figures.
# MONITOR_BEFORE=path/to/quorvane adds the rows of another build of the monitor (say, of an earlier
# commit), run in the same rounds. A peer that is not installed is installed with apt-get when that
# is possible (as root, or with password-less sudo), else left out with a note; NO_INSTALL=1 only
# leaves it out.
# Usage: bench/compare-monitors.sh [BUILD_DIR] [SECONDS] [ROUNDS]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
seconds=${2:-60}
rounds=${3:-5}
warmup=${WARMUP:-5}
strace_seconds=${STRACE_SECONDS:-10}
for tool in Xvfb trayer bc; do
  command -v "$tool" >/dev/null || { echo "needs $tool (packages xvfb, trayer, bc)"; exit 1; }
done
[ "$strace_seconds" = 0 ] || command -v strace >/dev/null || { echo "needs strace (or STRACE_SECONDS=0)"; exit 1; }
monitor=$build/app/quorvane
bare=$build/bench/bench_bare_window
[ -x "$monitor" ] || { echo "no monitor at $monitor: build it first"; exit 1; }
[ -x "$bare" ] || { echo "no bare window at $bare: build with the benchmarks on"; exit 1; }
probe=$build/bench/bench_limit_probe
[ -x "$probe" ] || { echo "no limit probe at $probe: build with the benchmarks on"; exit 1; }

# Every program must show the same changes, since the bytes sent follow the digits that change: run
# as root, all of them see one /proc/meminfo of fixed figures (bound over the real one in a private
# mount namespace) whose available memory a loop here changes once a second. LIVE_MEMINFO=1, or a
# run that is not root, leaves them on the machine's own figures.
if [ -z "${QV_FIXED_MEMINFO:-}" ] && [ -z "${LIVE_MEMINFO:-}" ]; then
  if [ "$(id -u)" -eq 0 ] && command -v unshare >/dev/null; then
    QV_FIXED_MEMINFO=1 exec unshare -m --propagation private "$0" "$@"
  fi
  echo "not root: every program reads the machine's own /proc/meminfo, which changes as it likes"
fi

have() { command -v "$1" >/dev/null; }
install_missing() {
  local missing=()
  have conky || missing+=(conky-std)
  have gkrellm || missing+=(gkrellm)
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ -n "${NO_INSTALL:-}" ]; then echo "not installed, left out: ${missing[*]}"; return 0; fi
  local sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    if sudo -n true 2>/dev/null; then sudo_cmd=(sudo -n); else
      echo "not installed and no way to install them here, left out: ${missing[*]}"; return 0
    fi
  fi
  echo "Installing the peers to compare with: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" \
    >/dev/null || echo "apt-get could not install them all; the missing ones are left out"
}
install_missing

work=$(mktemp -d)
pids=()
changer=
cleanup() {
  local pid
  if [ -n "$changer" ]; then kill "$changer" 2>/dev/null || true; fi
  for pid in "${pids[@]}" "${exporter_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [ -n "${QV_FIXED_MEMINFO:-}" ]; then
  meminfo=$work/meminfo
  cp /proc/meminfo "$meminfo"
  mount --bind "$meminfo" /proc/meminfo
  # MemAvailable steps through ten figures of the same width, rewritten in place (never truncated, so
  # that no reader sees half a file).
  available_line=$(grep '^MemAvailable:' "$meminfo")
  total_kb=$(awk '/^MemTotal:/ {print $2}' "$meminfo")
  offset=$(grep -bo '^MemAvailable:' "$meminfo" | cut -d: -f1)
  width=${#available_line}
  (
    k=0
    while :; do
      figure=$((total_kb / 2 + (k % 10) * 40960))
      line=$(printf 'MemAvailable: %*d kB' $((width - 17)) "$figure")
      printf '%s' "$line" | dd of="$meminfo" bs=1 seek="$offset" conv=notrunc status=none
      k=$((k + 1))
      sleep 1
    done
  ) &
  changer=$!
fi

# Three node exporters on loopback free ports, fed the fixture tree (the same /proc/meminfo as the
# programs see), for the row that watches other machines; they run through every round.
exporter=prometheus-node-exporter
machines=()
exporter_pids=()
if have "$exporter" && have python3; then
  fixture=$work/exporter
  mkdir -p "$fixture/proc/pressure" "$fixture/sys" "$fixture/root/etc"
  if [ -n "${QV_FIXED_MEMINFO:-}" ]; then ln -s "$meminfo" "$fixture/proc/meminfo"; else cp /proc/meminfo "$fixture/proc/"; fi
  printf 'some avg10=0.00 avg60=0.00 avg300=0.00 total=1500000\nfull avg10=0.00 avg60=0.00 avg300=0.00 total=250000\n' \
    >"$fixture/proc/pressure/memory"
  printf 'PRETTY_NAME="Fixture Linux 7"\nNAME="Fixture Linux"\nID=fixture\nVERSION_ID="7"\n' >"$fixture/root/etc/os-release"
  for n in 1 2 3; do
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    "$exporter" --web.listen-address="127.0.0.1:$port" --path.procfs="$fixture/proc" --path.sysfs="$fixture/sys" \
      --path.rootfs="$fixture/root" --collector.disable-defaults --collector.meminfo --collector.pressure \
      --collector.uname --collector.os --collector.time >>"$work/exporter.log" 2>&1 &
    exporter_pids+=($!)
    machines+=("127.0.0.1:$port")
  done
  for m in "${machines[@]}"; do
    for _ in $(seq 50); do (exec 3<>"/dev/tcp/${m%:*}/${m#*:}") 2>/dev/null && break; sleep 0.2; done
  done
else
  echo "no $exporter (or no python3): the row of watched machines is left out"
fi

# The programs: name and command. Each gets HOME=$work/<slot>.
names=() commands=()
add() { names+=("$1"); commands+=("$2"); }
add "monitor, visible" "QT_QPA_PLATFORM=xcb exec '$monitor'"
add "monitor, hidden" "trayer --edge bottom --align right --widthtype pixel --width 100 --heighttype pixel --height 24 >/dev/null 2>&1 & sleep 1; QT_QPA_PLATFORM=xcb exec '$monitor'"
if [ -n "${MONITOR_BEFORE:-}" ]; then
  add "before, visible" "QT_QPA_PLATFORM=xcb exec '$MONITOR_BEFORE'"
  add "before, hidden" "trayer --edge bottom --align right --widthtype pixel --width 100 --heighttype pixel --height 24 >/dev/null 2>&1 & sleep 1; QT_QPA_PLATFORM=xcb exec '$MONITOR_BEFORE'"
fi
add "limit probe" "exec '$probe'"
add "bare Qt window" "QT_QPA_PLATFORM=xcb exec '$bare'"
add "bare, read/step" "QT_QPA_PLATFORM=xcb exec '$bare' --read-each-step"
add "bare + controls" "QT_QPA_PLATFORM=xcb exec '$bare' --with-controls"
have conky && add "conky" 'exec conky -c "$HOME/conky.conf"'
have gkrellm && add "gkrellm default" "exec gkrellm"
have gkrellm && add "gkrellm 1 Hz" "exec gkrellm"
[ ${#machines[@]} -gt 0 ] && add "monitor + 3 machines" "QT_QPA_PLATFORM=xcb exec '$monitor'"

setup_home() {  # slot, name
  local home=$work/home$1
  rm -rf "$home"
  mkdir -p "$home/config" "$home/.gkrellm2"
  case $2 in
    "monitor, visible" | "before, visible") printf '[Quorvane]\nScanRate=1\nGraphOption=1\n' >"$home/config/Quorvane.ini" ;;
    "monitor, hidden" | "before, hidden") printf '[Quorvane]\nScanRate=1\nGraphOption=1\nStartMin=-1\n' >"$home/config/Quorvane.ini" ;;
    "gkrellm 1 Hz") echo "update_HZ 1" >"$home/.gkrellm2/user-config" ;;
    "monitor + 3 machines")
      printf '[Quorvane]\nScanRate=1\nGraphOption=1\n[Quorvane Extras]\nMachines=%s\n' "${machines[*]}" >"$home/config/Quorvane.ini" ;;
    conky)
      cat >"$home/conky.conf" <<'CONF'
conky.config = {
  out_to_x = true, out_to_console = false, own_window = true, own_window_type = 'normal',
  own_window_title = 'conky', update_interval = 1, double_buffer = true, use_xft = false,
  minimum_width = 300, minimum_height = 120,
}
conky.text = [[
RAM   $mem / $memmax ($memperc%)
Free  $memeasyfree
Swap  $swap / $swapmax ($swapperc%)
${membar 8,280}
]]
CONF
      ;;
  esac
}

# CPU time in nanoseconds that all threads of a process have run (the scheduler's own count, far
# finer than the 10-ms ticks of /proc/PID/stat), and the context switches of all its threads.
# A program that ended reads as 0 here; the round then says so.
cpu_ns() { { cat /proc/"$1"/task/*/schedstat 2>/dev/null || true; } | awk '{n += $1} END {printf "%.0f\n", n + 0}'; }
switches() {
  { cat /proc/"$1"/task/*/status 2>/dev/null || true; } | awk '/ctxt_switches/ {n += $2} END {print n + 0}'
}
written() { awk '/^wchar/ {print $2}' "/proc/$1/io" 2>/dev/null || echo 0; }
traced() { case $1 in "monitor, visible" | "before, visible" | "limit probe") return 0 ;; esac; return 1; }
hwm() { awk '/VmHWM/ {print $2}' "/proc/$1/status" 2>/dev/null || echo 0; }

display_base=$((200 + RANDOM % 300))
for round in $(seq 1 "$rounds"); do
  servers=() shells=()
  for i in "${!names[@]}"; do
    d=$((display_base + i))
    while [ -e "/tmp/.X$d-lock" ]; do d=$((d + 40)); done
    Xvfb ":$d" -screen 0 1024x768x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
    servers+=($!)
    pids+=($!)
    displays[$i]=$d
  done
  sleep 2
  for i in "${!names[@]}"; do
    setup_home "$i" "${names[$i]}"
    HOME=$work/home$i XDG_CONFIG_HOME=$work/home$i/config DISPLAY=":${displays[$i]}" \
      bash -c "${commands[$i]}" >/dev/null 2>&1 &
    shells[$i]=$!
    pids+=($!)
  done
  sleep "$warmup"
  for i in "${!names[@]}"; do
    procs[$i]=${shells[$i]}  # each command ends in exec, so the shell became the program
    t0[$i]=$(cpu_ns "${procs[$i]}")
    x0[$i]=$(cpu_ns "${servers[$i]}")
    s0[$i]=$(switches "${procs[$i]}")
    b0[$i]=$(written "${procs[$i]}")
  done
  sleep "$seconds"
  for i in "${!names[@]}"; do
    [ "${names[$i]}" = "monitor + 3 machines" ] && have xwininfo || continue
    # A window that never opened costs nothing: the row counts only with all three machines shown.
    shown=$(xwininfo -root -tree -display ":${displays[$i]}" 2>/dev/null | grep -c '(127\.0\.0\.1:[0-9]*)":' || true)
    [ "$shown" = 3 ] || echo "round $round: \"${names[$i]}\" shows $shown of 3 machines' windows"
  done
  for i in "${!names[@]}"; do
    p=${procs[$i]}
    kill -0 "$p" 2>/dev/null || echo "round $round: \"${names[$i]}\" ended before the round did; its figures are not counted"
    cpu=$(echo "scale=4; ($(cpu_ns "$p") - ${t0[$i]}) / 1000000000" | bc)
    wake=$(echo "scale=2; ($(switches "$p") - ${s0[$i]}) / $seconds" | bc)
    xcpu=$(echo "scale=4; ($(cpu_ns "${servers[$i]}") - ${x0[$i]}) / 1000000000" | bc)
    bytes=$(echo "scale=1; ($(written "$p") - ${b0[$i]}) / $seconds" | bc)
    echo "$i $cpu $(hwm "$p") $wake $xcpu $bytes" >>"$work/round$round"
  done
  tracers=()
  if [ "$strace_seconds" != 0 ]; then
    for i in "${!names[@]}"; do
      traced "${names[$i]}" || continue
      timeout -s INT "$strace_seconds" strace -c -f -o "$work/strace$round.$i" -p "${procs[$i]}" >/dev/null 2>&1 &
      tracers+=($!)
    done
    for pid in "${tracers[@]}"; do wait "$pid" 2>/dev/null || true; done
  fi
  for pid in "${shells[@]}"; do pkill -P "$pid" 2>/dev/null || true; kill "$pid" 2>/dev/null || true; done
  sleep 1
  for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  pids=()
done

calls_per_second() {  # slot: the median over the rounds of the traced system calls per second
  local f
  for f in "$work"/strace*."$1"; do
    [ -e "$f" ] || continue
    awk -v s="$strace_seconds" '$NF == "total" {printf "%.1f\n", $4 / s}' "$f"
  done | median
}
median() { sort -g | awk '{v[NR] = $1} END {if (NR == 0) exit; if (NR % 2) print v[(NR + 1) / 2]; else printf "%.10g\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
column_median() {  # slot, column
  cat "$work"/round* | awk -v s="$1" -v c="$2" '$1 == s {print $c}' | median
}

echo "All programs at once, each on its own Xvfb; median of $rounds rounds of $seconds s (after $warmup s warm-up)."
printf '| %-20s | %9s | %9s | %10s | %10s | %10s | %9s |\n' "program" "CPU s" "peak MB" "wake-ups/s" "X server s" "KB to X/s" "calls/s"
printf '|%s|%s|%s|%s|%s|%s|%s|\n' "----------------------" "-----------" "-----------" "------------" "------------" "------------" "-----------"
declare -A cpu rss xserver wakes sent calls
for i in "${!names[@]}"; do
  c=$(column_median "$i" 2)
  r=$(column_median "$i" 3)
  w=$(column_median "$i" 4)
  x=$(column_median "$i" 5)
  b=$(column_median "$i" 6)
  k=$(calls_per_second "$i")
  cpu[${names[$i]}]=$c
  rss[${names[$i]}]=$r
  xserver[${names[$i]}]=$x
  wakes[${names[$i]}]=$w
  sent[${names[$i]}]=$b
  calls[${names[$i]}]=${k:-}
  printf '| %-20s | %9.3f | %9.1f | %10.1f | %10.3f | %10.1f | %9s |\n' "${names[$i]}" "$c" "$(echo "scale=2; $r / 1024" | bc)" \
    "$w" "$x" "$(echo "scale=1; $b / 1024" | bc)" "${k:-n/a}"
done

ratio() { [ -n "${1:-}" ] && [ -n "${2:-}" ] && [ "$(echo "$2 > 0" | bc)" = 1 ] && printf '%.2f' "$(echo "scale=4; $1 / $2" | bc)" || echo "n/a"; }
echo
echo "load average during the run: $(cut -d' ' -f1-3 /proc/loadavg)"
[ -n "${QV_FIXED_MEMINFO:-}" ] && echo "all programs read one /proc/meminfo whose available memory changes once a second"
echo "monitor visible / limit probe, CPU:       $(ratio "${cpu[monitor, visible]}" "${cpu[limit probe]}")  (goal at most 1.5)"
echo "monitor visible, wake-ups/s:              ${wakes[monitor, visible]}  (goal at most 10.5; the probe ${wakes[limit probe]})"
echo "monitor visible, system calls/s:          ${calls[monitor, visible]:-n/a}  (goal at most 40; the probe ${calls[limit probe]:-n/a})"
echo "monitor visible, KB to X/s:               $(echo "scale=1; ${sent[monitor, visible]} / 1024" | bc)  (goal at most 20; the probe $(echo "scale=1; ${sent[limit probe]} / 1024" | bc))"
echo "monitor visible / limit probe, X server:  $(ratio "${xserver[monitor, visible]}" "${xserver[limit probe]}")  (goal: within the spread of two copies of one build)"
echo "monitor visible / bare window, CPU:    $(ratio "${cpu[monitor, visible]}" "${cpu[bare Qt window]}")  (goal at most 1.0)"
echo "monitor visible / bare window, X server CPU: $(ratio "${xserver[monitor, visible]}" "${xserver[bare Qt window]}")  (the same drawing must not cost the server more)"
echo "monitor visible / bare window, RSS:    $(ratio "${rss[monitor, visible]}" "${rss[bare Qt window]}")  (goal at most 1.15)"
echo "bare, read/step / bare window, CPU:   $(ratio "${cpu[bare, read/step]}" "${cpu[bare Qt window]}")  (what a read at every graph step alone costs)"
echo "monitor visible / bare, read/step, CPU: $(ratio "${cpu[monitor, visible]}" "${cpu[bare, read/step]}")"
echo "bare + controls / bare window, RSS:   $(ratio "${rss[bare + controls]}" "${rss[bare Qt window]}")  (what the text and controls alone hold)"
echo "monitor visible / bare + controls, RSS: $(ratio "${rss[monitor, visible]}" "${rss[bare + controls]}")"
[ -n "${cpu[gkrellm default]:-}" ] &&
  echo "monitor visible / gkrellm default:     $(ratio "${cpu[monitor, visible]}" "${cpu[gkrellm default]}")  (goal below 1)"
[ -n "${cpu[conky]:-}" ] &&
  echo "monitor hidden / conky, CPU:           $(ratio "${cpu[monitor, hidden]}" "${cpu[conky]}")  (goal at most 1.0)"
if [ -n "${cpu[monitor + 3 machines]:-}" ]; then
  echo "one remote refresh, CPU ms:             $(echo "scale=3; (${cpu[monitor + 3 machines]} - ${cpu[monitor, visible]}) * 1000 / (3 * $seconds)" | bc)  (goal at most 2; three windows refreshed once a second, drawing included)"
fi
if [ -n "${MONITOR_BEFORE:-}" ]; then
  echo "before visible / bare window, CPU:     $(ratio "${cpu[before, visible]}" "${cpu[bare Qt window]}")"
  echo "before hidden / conky, CPU:            $(ratio "${cpu[before, hidden]}" "${cpu[conky]:-}")"
fi
exit 0
