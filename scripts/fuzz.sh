#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in a build folder of their own and runs each for a while
# with a fixed seed, on a copy of the corpus kept in tests/fuzz/corpus:
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]     default: 60 seconds each, every target
#   scripts/fuzz.sh 3600                      a longer run
#
# FUZZ_BUILD_DIR picks the build folder (default build-fuzz), FUZZ_JOBS the build's parallelism,
# FUZZ_SEED the seed (default 1). Exits 77 when clang or its libFuzzer runtime is missing, non-zero
# when a target fails; the input that made it fail is kept in the build folder's artifacts/, and
# `build-fuzz/tests/fuzz/TARGET ARTIFACT` replays it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_profile fuzz_electronic_display fuzz_kernel_text)
cc=${FUZZ_CC:-clang-14}
cxx=${FUZZ_CXX:-clang++-14}
dir=${FUZZ_BUILD_DIR:-$top/build-fuzz}
jobs=${FUZZ_JOBS:-$(nproc)}

if ! command -v "$cxx" >/dev/null || ! command -v "$cc" >/dev/null; then
  echo "SKIP: $cxx not found; install clang-14 and libclang-rt-14-dev (scripts/deps.sh) to fuzz" >&2
  exit 77
fi
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' >"$probe/p.cpp"
if ! "$cxx" -fsanitize=fuzzer,address,undefined "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
  echo "SKIP: $cxx cannot link libFuzzer; install libclang-rt-14-dev (scripts/deps.sh) to fuzz" >&2
  exit 77
fi

cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
  -DQUORVANE_FUZZ=ON -DQUORVANE_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" --parallel "$jobs" --target "${targets[@]}"

mkdir -p "$dir/artifacts"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  case $name in
    profile) max_len=2048 ;;
    *) max_len=8192 ;;  # captions run to a few thousand characters
  esac
  corpus="$probe/corpus-$name"
  mkdir -p "$corpus"
  cp "$top/tests/fuzz/corpus/$name/"* "$corpus/"
  echo "== $target: ${seconds}s, seed ${FUZZ_SEED:-1}"
  if ! "$dir/tests/fuzz/$target" -seed="${FUZZ_SEED:-1}" -max_total_time="$seconds" -max_len="$max_len" \
      -timeout=30 -print_final_stats=1 -artifact_prefix="$dir/artifacts/$target-" "$corpus"; then
    echo "FAIL: $target; the failing input is in $dir/artifacts/" >&2
    status=1
  fi
done
exit $status
