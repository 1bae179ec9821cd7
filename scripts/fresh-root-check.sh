#!/usr/bin/env bash
# Proves that a newcomer's Debian 12 runs the whole suite: unpacks a minimal Debian 12 root
# (debootstrap --variant=minbase, plus git) into a scratch folder under /var/tmp, clones the commit
# under test into it and runs ./test.sh there under CI=true, where a failed, skipped or not-run test
# fails the run. Needs root (debootstrap, chroot, mount). The mirror and apt settings are this
# machine's own.
#
#   scripts/fresh-root-check.sh [COMMIT] [CMAKE ARGUMENTS...]   default: HEAD of this checkout
#
# The base (Debian minbase and git, never anything of the project's) is kept as a tarball in
# FRESH_CACHE (default /var/tmp/quorvane-fresh-base) and made again when a week old; each run unpacks
# it into a new root, removed afterwards unless KEEP_ROOT=1. JOBS is the parallelism inside (default:
# all cores). The run has a mount and a PID namespace of its own: the root bound onto itself (so a
# test may make its own mounts private), /proc, /sys recursively (its cgroup tree included), /dev and
# the repository read-only are never mounted outside it, and they go with every process started in
# the root when the run ends or is killed. Prints each phase's seconds, ctest's summary and the tests
# that failed or did not run; the whole log stays beside the root as fresh-root-<commit>.log.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "fresh-root-check.sh needs root" >&2; exit 1; }

if [ -z "${QV_FRESH_INNER:-}" ]; then
  commit=HEAD
  if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then commit=$1; shift; fi
  commit=$(git -C "$top" rev-parse --verify "$commit^{commit}")
  origin=$(git -C "$top" rev-parse --path-format=absolute --git-common-dir)
  root=$(mktemp -d /var/tmp/fresh-root.XXXXXX)
  log=/var/tmp/fresh-root-${commit:0:12}.log
  inner=
  cleanup() {
    # Killing the namespace's first process ends every other one in it, and its mounts with them.
    if [ -n "$inner" ]; then kill -KILL "$inner" 2>/dev/null || true; wait "$inner" 2>/dev/null || true; fi
    if grep -qF " $root" /proc/self/mountinfo; then
      echo "FAIL: something is still mounted under $root; it is left in place" >&2
      return
    fi
    [ -n "${KEEP_ROOT:-}" ] && { echo "the root stays in $root"; return; }
    rm -rf --one-file-system "$root"
  }
  trap cleanup EXIT
  trap 'exit 1' TERM INT HUP
  QV_FRESH_INNER=1 unshare --mount --propagation private --pid --fork --kill-child \
    "$0" "$commit" "$origin" "$root" "$log" "$@" &
  inner=$!
  status=0
  wait "$inner" || status=$?
  inner=
  exit "$status"
fi

# --- Inside the namespace, as its first process ---------------------------------------------------
commit=$1 origin=$2 root=$3 log=$4
shift 4
: >"$log"
phase_start=$SECONDS
phase() { echo "phase $1: $((SECONDS - phase_start)) s"; phase_start=$SECONDS; }
die() { echo "FAIL: $*"; tail -n 30 "$log"; exit 1; }

# The first Debian mirror this machine's apt reads bookworm from, in either sources format.
mirror() {
  {
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
      awk '$1 == "deb" && $3 == "bookworm" {print $2}'
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -e "$f" ] || continue
      awk 'BEGIN {RS = ""} /(^|\n)Suites:[^\n]*[ \t]bookworm([ \t\n]|$)/ {
             if (match($0, /URIs:[ \t]*[^ \t\n]+/)) { u = substr($0, RSTART, RLENGTH); sub(/URIs:[ \t]*/, "", u); print u } }' "$f"
    done
  } | grep -v -- '-security' | head -n 1
}

# This machine's apt sources and settings, and its name server, into a root.
copy_apt_settings() {
  cp -a /etc/apt/sources.list.d/. "$1/etc/apt/sources.list.d/" 2>/dev/null || true
  [ -e /etc/apt/sources.list ] && cp /etc/apt/sources.list "$1/etc/apt/sources.list"
  cp -a /etc/apt/apt.conf.d/. "$1/etc/apt/apt.conf.d/"
  cp -L /etc/resolv.conf "$1/etc/resolv.conf"
}

# Runs a command in the root with a clean environment (and the variables given as NAME=value).
in_root() { chroot "$1" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "${@:2}"; }

# Bootstraps the cached base: minbase and git, and nothing else.
make_base() {
  local tarball=$1 build
  if ! command -v debootstrap >/dev/null; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends debootstrap
  fi
  local from
  from=$(mirror)
  [ -n "$from" ] || die "no bookworm mirror found in this machine's apt sources"
  build=$(mktemp -d "$(dirname "$tarball")/build.XXXXXX")
  chmod 0755 "$build"
  # A failed bootstrap leaves nothing behind.
  trap 'umount -R -l "$build/dev" "$build/proc" 2>/dev/null; rm -rf --one-file-system "$build" "$build.tar"' EXIT
  debootstrap --variant=minbase bookworm "$build" "$from" >>"$log" 2>&1 || die "debootstrap failed"
  copy_apt_settings "$build"
  mount -t proc proc "$build/proc"
  mount --rbind /dev "$build/dev"
  in_root "$build" bash -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends git ca-certificates && apt-get clean && rm -rf /var/lib/apt/lists/*' >>"$log" 2>&1 ||
    die "git did not install in the base"
  umount -R "$build/dev" "$build/proc"
  # Made beside the tarball and moved over it, so a run that unpacks meanwhile reads a whole one.
  tar -C "$build" --numeric-owner -cf "$build.tar" .
  mv -f "$build.tar" "$tarball"
  rm -rf --one-file-system "$build"
  trap - EXIT
}

cache=${FRESH_CACHE:-/var/tmp/quorvane-fresh-base}
tarball=$cache/bookworm-minbase-git.tar
mkdir -p "$cache"
if [ ! -s "$tarball" ] || [ -n "$(find "$tarball" -mtime +6)" ]; then
  echo "== bootstrapping bookworm (minbase and git) into $tarball"
  make_base "$tarball"
fi
tar -C "$root" --numeric-owner -xpf "$tarball"
# A root folder as a system's: the scratch folder was made 0700, which would shut every other user
# out of the whole tree.
chmod 0755 "$root"
copy_apt_settings "$root"
phase base

# The root bound onto itself, so its / is a mount point a test can make private.
mount --bind "$root" "$root"
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount --rbind /dev "$root/dev"
mkdir -p "$root/mnt/origin"
mount --bind -o ro "$origin" "$root/mnt/origin"
[ -n "$(ls -A "$root/sys/fs/cgroup" 2>/dev/null)" ] || die "/sys/fs/cgroup is empty in the root"
# Gone with the namespace anyway; undone here so the run ends tidily.
trap 'cd /; umount -R -l "$root" 2>/dev/null || true' EXIT

in_root "$root" git init -q /src
in_root "$root" git -c safe.directory='*' -C /src fetch -q /mnt/origin "$commit" >>"$log" 2>&1 || die "could not fetch $commit"
in_root "$root" git -C /src checkout -q --detach FETCH_HEAD
phase clone

echo "== scripts/deps.sh in the root"
in_root "$root" bash -c 'cd /src && scripts/deps.sh' >>"$log" 2>&1 || die "scripts/deps.sh failed"
phase deps

echo "== CI=true ./test.sh $* on $(in_root "$root" git -C /src log -1 --format='%h %s') (log: $log)"
status=0
in_root "$root" CI=true JOBS="${JOBS:-}" bash -c 'cd /src && ./test.sh "$@"' test.sh "$@" 2>&1 | tee -a "$log" ||
  status=$?
phase suite

echo "== summary"
grep -E 'tests passed|tests failed out of' "$log" | tail -n 1 || true
sed -n '/^The following tests did not run:/,/^$/p' "$log"
sed -n '/^The following tests FAILED:/,/^$/p' "$log"
if grep -q '^The following tests did not run:' "$log"; then
  echo "FAIL: a test was skipped or did not run"
  status=1
fi
[ "$status" = 0 ] || { echo "FAIL: ./test.sh on a fresh Debian 12 (status $status)"; exit 1; }
echo "PASS: ./test.sh on a fresh Debian 12"
