#!/usr/bin/env bash
# Builds what is missing and starts the memory monitor: installs only what building and running need,
# builds the monitor and the widget gallery. Arguments go to the monitor (./run.sh --help).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh run
# A new build folder leaves out the tests and benchmarks, whose packages the run set lacks;
# ./test.sh turns them on again, and a folder configured before keeps its choice.
options=()
[ -f build/CMakeCache.txt ] || options=(-DQUORVANE_BUILD_TESTS=OFF -DQUORVANE_BUILD_BENCH=OFF)
BUILD_TARGET="quorvane quorvane-gallery" scripts/build.sh build "${options[@]}"
exec build/app/quorvane "$@"
