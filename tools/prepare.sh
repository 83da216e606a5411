#!/usr/bin/env bash
# Installs whatever packages.txt lists that this machine lacks, then configures and builds one preset.
# Sourced by run.sh and test.sh: prepare <preset>.
set -euo pipefail

packages() { grep -v '^#' "$root/packages.txt" | tr -s ' \n' '\n' | grep -v '^$'; }

install_missing() {
    local missing=()
    for package in $(packages); do
        dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

prepare() {
    local preset=$1
    if [ -r /etc/os-release ] && . /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ]; then
        install_missing
    elif ! command -v cmake >/dev/null || ! command -v ninja >/dev/null; then
        echo "This is not Debian 12, so install these libraries and tools yourself (Debian's names):" >&2
        packages | tr '\n' ' ' >&2
        echo >&2
        exit 1
    fi
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
}
