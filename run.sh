#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
. "$root/tools/prepare.sh"
prepare release
exec "$root/build/release/quenvar-music"
