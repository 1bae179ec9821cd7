#!/usr/bin/env bash
# Runs the monitor and peers from Debian's packages (conky, gkrellm, xosview) one after another on
# a fresh Xvfb server, SECONDS each at a one-second refresh, and prints each one's CPU seconds
# (user + system) and peak resident memory as /usr/bin/time -v reports them. Each run gets an empty
# HOME and XDG_CONFIG_HOME; the monitor's settings file there sets ScanRate=1.
#   quorvane  ScanRate=1 (one refresh and graph step a second)
#   conky     its own X window (own_window yes), update_interval 1, six memory variables
#   gkrellm   default configuration with update_HZ 1 in ~/.gkrellm2/user-config (its default is 10)
#   xosview   -geometry 400x300, its own default rates: 10 samples a second; memory and swap meters
#             redraw once a second, the CPU meter every sample (app-defaults memPriority 10, cpuPriority 1)
# A peer that is not installed is installed with apt-get when that is possible (as root, or with
# sudo that needs no password), else skipped with a note. NO_INSTALL=1 only skips.
# Usage: bench/compare-monitors.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
seconds=${2:-60}
for tool in xvfb-run xwininfo /usr/bin/time bc timeout; do
  command -v "$tool" >/dev/null || { echo "needs $tool (packages xvfb, x11-utils, time, bc)"; exit 1; }
done
[ -x "$build/app/quorvane" ] || { echo "no monitor at $build/app/quorvane: build it first"; exit 1; }

# package, program
peers=("conky-std conky" "gkrellm gkrellm" "xosview xosview")

have() { command -v "$1" >/dev/null; }
install_missing() {
  local missing=() entry
  for entry in "${peers[@]}"; do
    set -- $entry
    have "$2" || missing+=("$1")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ -n "${NO_INSTALL:-}" ]; then
    echo "not installed, skipped: ${missing[*]}"; return 0
  fi
  local sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    if sudo -n true 2>/dev/null; then sudo_cmd=(sudo -n); else
      echo "not installed and no way to install them here (no root, no password-less sudo), skipped: ${missing[*]}"
      return 0
    fi
  fi
  echo "Installing the peers to compare with: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null ||
    echo "apt-get could not install them all; the missing ones are skipped"
}
install_missing

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Inside the X server: start the program under time, note after a few seconds whether it has a
# window of its own on the screen, then let it run out its time.
cat >"$work/inner.sh" <<'INNER'
#!/usr/bin/env bash
timefile=$1 seconds=$2 seenfile=$3; shift 3
/usr/bin/time -v -o "$timefile" timeout -s TERM "$seconds" "$@" >/dev/null 2>&1 &
pid=$!
sleep 5
if xwininfo -root -children | grep -qE '^ +0x[0-9a-f]+ "[^"]+"'; then echo yes >"$seenfile"; else echo no >"$seenfile"; fi
wait "$pid"
INNER
chmod +x "$work/inner.sh"

# name, setup function, command...
measure() {
  local name=$1 setup=$2; shift 2
  local home=$work/home-$RANDOM
  mkdir -p "$home/config"
  "$setup" "$home"
  HOME=$home XDG_CONFIG_HOME=$home/config QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
    "$work/inner.sh" "$work/time" "$seconds" "$work/seen" "$@" || true
  local user sys rss
  user=$(awk -F': ' '/User time/ {print $2}' "$work/time")
  sys=$(awk -F': ' '/System time/ {print $2}' "$work/time")
  rss=$(awk -F': ' '/Maximum resident/ {print $2}' "$work/time")
  printf '| %-16s | %7.2f | %8d | %-6s |\n' "$name" "$(echo "$user + $sys" | bc)" "$rss" "$(cat "$work/seen")"
}

setup_quorvane() { printf '[Quorvane]\nScanRate=1\nGraphOption=1\n' >"$1/config/Quorvane.ini"; }
setup_none() { :; }
setup_conky() {
  cat >"$1/conky.conf" <<'CONF'
conky.config = {
  out_to_x = true,
  out_to_console = false,
  own_window = true,
  own_window_type = 'normal',
  own_window_title = 'conky',
  update_interval = 1,
  double_buffer = true,
  use_xft = false,
  minimum_width = 300,
  minimum_height = 120,
}
conky.text = [[
RAM   $mem / $memmax ($memperc%)
Free  $memeasyfree
Swap  $swap / $swapmax ($swapperc%)
${membar 8,280}
]]
CONF
}
setup_gkrellm() {
  mkdir -p "$1/.gkrellm2"
  echo "update_HZ 1" >"$1/.gkrellm2/user-config"
}

echo "Each program ran for $seconds s at a one-second refresh on Xvfb 1024x768x24."
printf '| %-16s | %7s | %8s | %-6s |\n' "program" "CPU s" "peak KiB" "window"
printf '|%s|%s|%s|%s|\n' "------------------" "---------" "----------" "--------"
measure quorvane setup_quorvane "$build/app/quorvane"
have conky && measure "conky" setup_conky sh -c 'exec conky -c "$HOME/conky.conf"'
have gkrellm && measure "gkrellm" setup_gkrellm gkrellm
have xosview && measure "xosview" setup_none xosview -geometry 400x300+0+0
[ -x "$build/bench/bench_bare_window" ] && measure "bare Qt window" setup_none "$build/bench/bench_bare_window"
exit 0
