#!/bin/sh
# Builds everything with clang, AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/, with the fuzz harnesses, and runs every test there. A finding ends the
# program that made it, and so fails its test.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh sanitize
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DVELDARA_SANITIZE=ON -DVELDARA_FUZZ=ON >/dev/null
cmake --build build-sanitize -j "$(nproc)"
export UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
