#!/usr/bin/env bash
# Installs the Debian packages that are missing, on a minimal Debian 12 with nothing but git
# (scripts/fresh-root-check.sh proves it):
#
#   scripts/deps.sh run     what building and running the monitor and the gallery need
#   scripts/deps.sh [test]  that, and what the tests, the fuzzing, the package checks and CI need
set -euo pipefail

run_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  qt6-tools-dev
  fonts-dejavu-core fonts-liberation2
)

test_packages=(
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth xdotool x11-utils x11-xserver-utils trayer time bc
  openbox weston xwayland qt6-wayland x11-apps imagemagick
  dpkg-dev file desktop-file-utils lintian appstream dbus man-db debootstrap
  clang-14 libclang-rt-14-dev
  at-spi2-core python3-gi gir1.2-atspi-2.0
  locales
)
# The widget library's binary-interface check (abidw, abidiff) and its reference docs: Doxygen, and
# qhelpgenerator for the Qt Help file.
test_packages+=(abigail-tools doxygen qt6-documentation-tools)
# The running-cost comparison counts system calls (bench/compare-monitors.sh); the install test
# reads the library's dynamic section with readelf.
test_packages+=(strace binutils)
# readelf itself comes in the architecture's own binutils package, which binutils pulls in; named
# here so that the package giving the tool is the one asked for.
[ "$(dpkg --print-architecture)" = amd64 ] && test_packages+=(binutils-x86-64-linux-gnu)

# The Qt Quick module: its build, Qt Quick for the scenes that import it, and the QML runtime and
# import scanner its install test runs.
run_packages+=(qt6-declarative-dev qt6-declarative-dev-tools qml6-module-qtquick)
test_packages+=(qml-qt6 qml6-module-qtquick-window qml6-module-qtqml-workerscript)

# Watching another machine: the exporter its end-to-end test starts, the certificate its TLS test makes.
test_packages+=(prometheus-node-exporter openssl)
# The Machines window: the secret store's library (it loads libsecret when it runs) and the real
# servers, keyring and exporters its tests start.
run_packages+=(qtkeychain-qt6-dev libsecret-1-0)
test_packages+=(prometheus prometheus-node-exporter gnome-keyring python3)

case "${1:-test}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: scripts/deps.sh [run|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends "${missing[@]}"
