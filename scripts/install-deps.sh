#!/bin/sh
# Installs, with apt-get, every Debian package that building, playing or testing needs
# and that is not installed yet. Does nothing when all are present. With the argument
# "sanitize" it also installs what the sanitized build and the fuzzers need (clang with its
# sanitizer and libFuzzer runtimes, llvm-symbolizer for readable reports).
set -eu
packages="build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libicu-dev libpng-dev fonts-ipafont-gothic
  libgtest-dev libgmock-dev libbenchmark-dev python3"
if [ "${1:-}" = "sanitize" ]; then
  packages="$packages clang libclang-rt-14-dev llvm"
fi
missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
