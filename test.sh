#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests. Needs no display and no sound card.
# test.sh [preset] [filter]: the filter is a regular expression of the test names to run, all by default.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
. "$root/tools/prepare.sh"
preset=${1:-release}
filter=${2:-}
prepare "$preset"
# Half the cores: the end-to-end tests run the whole game in real time and should not starve each other.
ctest --preset "$preset" -j "$(( ($(nproc) + 1) / 2 ))" ${filter:+-R "$filter"}
