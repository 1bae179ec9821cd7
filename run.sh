#!/usr/bin/env bash
# Builds what is missing and starts the memory monitor.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/build.sh build -DQUORVANE_BUILD_TESTS=OFF -DQUORVANE_BUILD_BENCH=OFF
exec build/app/quorvane
