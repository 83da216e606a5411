#!/usr/bin/env bash
# Checks that includes point the way the layers do: the engine knows nothing of the game, the core and the
# data reach no screen (the core only from a .cpp in core/app/), and game code includes no SDL, curl or
# codec header, which stay inside the engine's .cpp files. Prints each include that points the wrong
# way, and fails if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

screens='gameplay|menu|dialogs|video'
libraries='SDL|curl/|mpg123|vorbis/|ogg/|samplerate|taglib/'
found=0

# Lists the lines of the files given after the pattern that include a header it matches.
wrong() {
    local pattern=$1 why=$2
    shift 2
    [ $# -gt 0 ] || return 0
    if grep -HnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" "$@" | sed "s|\$|   ($why)|"; then
        found=1
    fi
}

mapfile -t engine < <(git ls-files 'src/engine/*.h' 'src/engine/*.cpp')
mapfile -t lower < <(git ls-files 'src/data/*.h' 'src/data/*.cpp' 'src/core/*.h')
mapfile -t coreCpp < <(git ls-files 'src/core/*.cpp' | grep -v '^src/core/app/')
mapfile -t game < <(git ls-files 'src/*.h' 'src/*.cpp' | grep -v '^src/engine/')

wrong "(core|data|$screens)/" "the engine includes the game" "${engine[@]}"
wrong "($screens)/" "a lower layer includes a screen" "${lower[@]}"
wrong "($screens)/" "the core reaches a screen outside core/app/" "${coreCpp[@]}"
wrong "$libraries" "game code includes a device or codec library" "${game[@]}"
wrong "$libraries" "an engine header exposes a device or codec library" \
    $(printf '%s\n' "${engine[@]}" | grep '\.h$')

exit $found
