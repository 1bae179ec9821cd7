#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the package need, when any is missing: enough
# for ./test.sh on a minimal Debian 12 with nothing but git (scripts/fresh-root-check.sh proves it).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  qt6-tools-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-dejavu-core fonts-liberation2
  xvfb xauth xdotool x11-utils x11-xserver-utils trayer time bc
  openbox weston xwayland qt6-wayland x11-apps imagemagick
  dpkg-dev file desktop-file-utils lintian appstream dbus man-db debootstrap
  clang-14 libclang-rt-14-dev
  at-spi2-core python3-gi gir1.2-atspi-2.0
)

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
