#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests. Needs no display and no sound card.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
. "$root/tools/prepare.sh"
preset=${1:-release}
prepare "$preset"
ctest --preset "$preset" -j "$(nproc)"
