#!/usr/bin/env bash
# The ABI check fails on what breaks programs built against a release, and only on that: a small
# library is dumped as released, then each later build of it is checked against the dump.
# Usage: abi_check_catches.sh CHECK_SCRIPT CXX
set -euo pipefail
check=$1 cxx=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name=SONAME:macros...
build() {
  local name=$1 soname=$2
  shift 2
  mkdir -p "$work/$name"
  "$cxx" -g -O2 -shared -fPIC -fvisibility=hidden "$@" -I"$here" "$here/Meter.cpp" \
    -Wl,-soname,"$soname" -o "$work/$name/libmeter.so"
}
build released libmeter.so.1
"$check" dump "$work/released/libmeter.so" "$work/released.abi" --root "$here" -- "$here/Meter.h"
if grep -qF "$here" "$work/released.abi"; then
  echo "FAIL: the dump names the folder it was made in"
  exit 1
fi

failures=0
# release | SONAME | macros | expected status of the check
while read -r name soname macros expected; do
  read -ra flags <<<"${macros//,/ }"
  [ "$macros" = "-" ] && flags=()
  build "$name" "$soname" "${flags[@]}"
  status=0
  "$check" check "$work/$name/libmeter.so" "$work/released.abi" --root "$here" -- "$here/Meter.h" \
    >"$work/$name.log" 2>&1 || status=$?
  if [ "$status" -ne "$expected" ]; then
    echo "FAIL: $name: the check ended $status, not $expected"
    cat "$work/$name.log"
    failures=$((failures + 1))
  else
    echo "ok: $name: $(tail -1 "$work/$name.log")"
  fi
done <<'CASES'
same       libmeter.so.1 -                    0
removed    libmeter.so.1 -DMETER_REMOVED      1
grown      libmeter.so.1 -DMETER_GROWN        1
added      libmeter.so.1 -DMETER_ADDED        0
bumped     libmeter.so.2 -DMETER_REMOVED      0
CASES
[ "$failures" -eq 0 ]
