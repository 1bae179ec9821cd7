#!/usr/bin/env bash
# Builds everything and runs the whole test suite through ctest.
# Extra arguments go to cmake, e.g. ./test.sh -DQUORVANE_WERROR=ON; BUILD_DIR picks the folder, JOBS
# the parallelism of the build and the tests (default: all cores).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
dir=${BUILD_DIR:-build}
scripts/build.sh "$dir" "$@"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 300
