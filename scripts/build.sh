#!/usr/bin/env bash
# Configures and builds one build folder: build.sh DIR [extra cmake arguments].
# BUILD_TARGET names the targets to build instead of everything (several separated by spaces); JOBS
# the parallelism (default: all cores).
set -euo pipefail
dir=$1; shift
top=$(cd "$(dirname "$0")/.." && pwd)
read -ra targets <<<"${BUILD_TARGET:-}"
cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir" --parallel "${JOBS:-$(nproc)}" ${targets[0]:+--target "${targets[@]}"}
