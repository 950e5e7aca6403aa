#!/bin/sh
# Installs what is missing, builds the game and starts it.
set -eu
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh veldara
exec build/game/veldara
