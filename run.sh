#!/usr/bin/env bash
# Builds what is missing and starts the memory monitor.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
BUILD_TARGET=quorvane scripts/build.sh build
exec build/app/quorvane
