#!/bin/sh
# Installs what is missing, builds everything and runs every test (no display needed).
set -eu
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
