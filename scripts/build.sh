#!/usr/bin/env bash
# Configures and builds one build folder: build.sh DIR [extra cmake arguments].
# BUILD_TARGET names one target to build instead of everything; JOBS the parallelism (default: all cores).
set -euo pipefail
dir=$1; shift
top=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir" --parallel "${JOBS:-$(nproc)}" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
