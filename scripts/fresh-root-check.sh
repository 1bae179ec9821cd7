#!/usr/bin/env bash
# Proves that a newcomer's Debian 12 runs the whole suite: bootstraps a minimal Debian 12 root
# (debootstrap --variant=minbase) in a scratch folder, installs only git in it, clones a branch of
# this repository into it and runs ./test.sh there under CI=true, so a skipped end-to-end test fails.
# Needs root (debootstrap, chroot, mount). The mirror and apt settings are this machine's own.
#
#   scripts/fresh-root-check.sh [BRANCH]        default: the branch checked out here
#
# FRESH_ROOT picks the scratch folder (default: a new one under /var/tmp; removed afterwards unless
# KEEP_ROOT=1), JOBS the build's parallelism inside (default: all cores). The ctest summary and the
# list of skipped tests end the output; the whole log is kept in the scratch folder's parent as
# fresh-root-<branch>.log.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
branch=${1:-$(git -C "$top" rev-parse --abbrev-ref HEAD)}
[ "$(id -u)" -eq 0 ] || { echo "fresh-root-check.sh needs root" >&2; exit 1; }

if ! command -v debootstrap >/dev/null; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends debootstrap
fi

# The first Debian mirror this machine's apt reads bookworm from, in either sources format.
mirror=$(
  {
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
      awk '$1 == "deb" && $3 == "bookworm" {print $2}'
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -e "$f" ] || continue
      awk 'BEGIN {RS = ""} /(^|\n)Suites:[^\n]*[ \t]bookworm([ \t\n]|$)/ {
             if (match($0, /URIs:[ \t]*[^ \t\n]+/)) { u = substr($0, RSTART, RLENGTH); sub(/URIs:[ \t]*/, "", u); print u } }' "$f"
    done
  } | grep -v -- '-security' | head -n 1
)
[ -n "$mirror" ] || { echo "no bookworm mirror found in this machine's apt sources" >&2; exit 1; }

root=${FRESH_ROOT:-$(mktemp -d /var/tmp/fresh-root.XXXXXX)}
log=$(dirname "$root")/fresh-root-${branch//\//-}.log
mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[$i]}" 2>/dev/null || umount -l "${mounted[$i]}" 2>/dev/null || true
  done
  if [ -z "${KEEP_ROOT:-}" ] && [ -z "${FRESH_ROOT:-}" ]; then rm -rf --one-file-system "$root"; fi
}
trap cleanup EXIT
trap "exit 1" TERM INT
bind() { mkdir -p "$root$2"; mount "${@:3}" "$1" "$root$2"; mounted+=("$root$2"); }

echo "== bootstrapping bookworm (minbase) into $root"
[ -x "$root/usr/bin/apt-get" ] || debootstrap --variant=minbase bookworm "$root" "$mirror" >"$log" 2>&1 ||
  { tail -n 30 "$log"; exit 1; }
# The same apt sources and settings as this machine, and its name server.
cp -a /etc/apt/sources.list.d/. "$root/etc/apt/sources.list.d/" 2>/dev/null || true
[ -e /etc/apt/sources.list ] && cp /etc/apt/sources.list "$root/etc/apt/sources.list"
cp -a /etc/apt/apt.conf.d/. "$root/etc/apt/apt.conf.d/"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"

bind /proc /proc -t proc
bind /sys /sys -t sysfs
bind /dev /dev --bind
bind /dev/pts /dev/pts --bind
# The repository read-only, to clone from.
bind "$(git -C "$top" rev-parse --path-format=absolute --git-common-dir)" /mnt/origin --bind -o ro
in_root() { chroot "$root" /usr/bin/env -i HOME=/tmp PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }

echo "== installing git"
in_root bash -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends git ca-certificates' >>"$log" 2>&1 ||
  { tail -n 30 "$log"; exit 1; }
rm -rf "$root/src"
in_root git clone -q --branch "$branch" /mnt/origin /src
echo "== ./test.sh on $(in_root git -C /src log -1 --format='%h %s') (log: $log)"
status=0
in_root CI=true JOBS="${JOBS:-}" bash -c 'cd /src && ./test.sh' >>"$log" 2>&1 || status=$?
grep -E 'tests passed|tests failed out of' "$log" | tail -n 1 || true
sed -n '/The following tests did not run:/,/^$/p' "$log"
sed -n '/The following tests FAILED:/,/^$/p' "$log"
[ "$status" = 0 ] || echo "FAIL: ./test.sh exited $status"
# Under CI=true an end-to-end test cannot skip without failing; this checks it once more. Unit tests
# that need what root cannot have (a folder it may not write into) may skip.
if sed -n '/The following tests did not run:/,/^$/p' "$log" | grep -qE ' e2e_|Package\.'; then
  echo "FAIL: an end-to-end test was skipped"
  status=1
fi
[ "$status" = 0 ] && echo "PASS: ./test.sh on a fresh Debian 12"
exit "$status"
