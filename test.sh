#!/usr/bin/env bash
# Builds everything and runs the whole test suite through ctest.
# Extra arguments go to cmake, e.g. ./test.sh -DQUORVANE_WERROR=ON; BUILD_DIR picks the folder, JOBS
# the parallelism of the build and the tests (default: all cores).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
dir=${BUILD_DIR:-build}
# The tests and benchmarks are on even in a folder ./run.sh made without them.
scripts/build.sh "$dir" -DQUORVANE_BUILD_TESTS=ON -DQUORVANE_BUILD_BENCH=ON "$@"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 300
