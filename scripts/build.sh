#!/bin/sh
# Configures and builds into build/: everything, or the targets named.
set -eu
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ "$#" -gt 0 ]; then
  for target in "$@"; do cmake --build build -j "$(nproc)" --target "$target"; done
else
  cmake --build build -j "$(nproc)"
fi
