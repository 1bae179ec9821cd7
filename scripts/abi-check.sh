#!/usr/bin/env bash
# The binary interface of a shared library against the dump of its last release (libabigail).
#
#   scripts/abi-check.sh dump  LIBRARY DUMP [options] -- HEADER...   writes LIBRARY's dump to DUMP
#   scripts/abi-check.sh check LIBRARY DUMP [options] -- HEADER...   compares LIBRARY with DUMP
#
# Only what the HEADERs declare counts (types defined elsewhere are dropped), narrowed further by a
# libabigail suppression file (--suppressions FILE). Paths under each --root DIR are written relative
# to it, so a dump holds no path of the machine that made it. The check fails (status 1) on a
# removed or changed function, variable or type of the face; added ones are allowed. A library whose
# SONAME differs from the dump's has made no promise to the dump's users: the check then passes and
# says so. Status 77 when the tools are not installed (abigail-tools).
set -euo pipefail
mode=$1 library=$2 dump=$3
shift 3
suppressions=() roots=() headers=()
while [ $# -gt 0 ]; do
  case $1 in
    --suppressions) suppressions=(--suppressions "$2"); shift 2 ;;
    --root) roots+=("$2"); shift 2 ;;
    --) shift; headers=("$@"); break ;;
    *) echo "abi-check: unknown option $1" >&2; exit 2 ;;
  esac
done
for tool in abidw abidiff readelf; do
  command -v "$tool" >/dev/null || { echo "abi-check: $tool is not installed"; exit 77; }
done

soname() { readelf -d "$1" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p'; }

# The dump of the library's face, its paths made relative to the roots (longest root first).
write_dump() {
  local out=$1 args=()
  for h in "${headers[@]}"; do args+=(--header-file "$h"); done
  abidw --no-corpus-path --no-comp-dir-path --no-show-locs --type-id-style hash \
    "${suppressions[@]}" "${args[@]}" --out-file "$out" "$library"
  local root
  while read -r root; do
    [ -n "$root" ] && sed -i "s|='${root%/}/|='|g" "$out"
  done < <(printf '%s\n' "${roots[@]}" | awk '{ print length, $0 }' | sort -rn | cut -d' ' -f2-)
  for root in "${roots[@]}"; do
    if grep -qF "='${root%/}/" "$out"; then
      echo "abi-check: the dump still names paths under $root" >&2
      return 1
    fi
  done
  if ! grep -q '<elf-symbol ' "$out"; then
    echo "abi-check: the dump of $library holds no symbol: is it built with debug information?" >&2
    return 1
  fi
}

case $mode in
  dump)
    write_dump "$dump"
    echo "abi-check: wrote $dump ($(soname "$library"), $(grep -c '<elf-symbol ' "$dump") symbols)"
    ;;
  check)
    [ -f "$dump" ] || { echo "abi-check: no dump $dump" >&2; exit 1; }
    current=$(soname "$library")
    released=$(sed -n "1s/.*soname='\([^']*\)'.*/\1/p" "$dump")
    if [ "$current" != "$released" ]; then
      echo "abi-check: SONAME $released became $current: the dump of $released binds no more (make the new release's dump)"
      exit 0
    fi
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    write_dump "$scratch/current.abi"
    status=0
    abidiff --no-added-syms "${suppressions[@]}" "$dump" "$scratch/current.abi" >"$scratch/report" 2>&1 || status=$?
    # abidiff's status: bit 1 an error, bit 2 a usage error, bit 4 an ABI change, bit 8 an
    # incompatible one. With additions left out, any change left breaks programs built on the dump.
    if [ $((status & 3)) -ne 0 ]; then
      cat "$scratch/report"
      echo "abi-check: abidiff failed ($status)" >&2
      exit 1
    fi
    if [ $((status & 12)) -ne 0 ]; then
      cat "$scratch/report"
      echo "FAIL: $library ($current) changed the binary interface of $(basename "$dump"); bump the SONAME or undo the change"
      exit 1
    fi
    echo "abi-check: $library ($current) keeps the binary interface of $(basename "$dump")"
    ;;
  *) echo "usage: scripts/abi-check.sh dump|check LIBRARY DUMP [--suppressions FILE] [--root DIR]... -- HEADER..." >&2; exit 2 ;;
esac
