#!/usr/bin/env bash
# Builds everything and runs the whole test suite through ctest.
# Extra arguments go to cmake, e.g. ./test.sh -DQUORVANE_WERROR=ON; BUILD_DIR picks the folder, JOBS
# the parallelism of the build and the tests (default: all cores). Under CI=true a test that skipped
# or did not run fails the run as a failed one does.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
dir=${BUILD_DIR:-build}
# The tests and benchmarks are on even in a folder ./run.sh made without them.
scripts/build.sh "$dir" -DQUORVANE_BUILD_TESTS=ON -DQUORVANE_BUILD_BENCH=ON "$@"
export QT_QPA_PLATFORM=offscreen
run_ctest() { ctest --test-dir "$dir" --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 300; }
[ "${CI:-}" = true ] || { run_ctest; exit; }
# Under CI a skipped or not-run test fails the run too; ctest lists them after its summary line.
status=0
run_ctest 2>&1 | tee "$dir/ctest-output.txt" || status=$?
if grep -q '^The following tests did not run:' "$dir/ctest-output.txt"; then
  echo "FAIL: under CI=true every test must run, and the tests above did not"
  status=1
fi
exit "$status"
