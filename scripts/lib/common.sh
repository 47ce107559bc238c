# shellcheck shell=bash
# What the scripts share. Sourcing this file stops a script at its first error and moves it to the project's root.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

fail() {
    echo "$0: $*" >&2
    exit 1
}

# quietly COMMAND...: shows the command's output only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || {
        echo "$output" >&2
        return 1
    }
}

# Whether the machine has a file (/path), a header (name.h) or a command (anything else).
have() {
    case $1 in
        /*) [[ -e $1 ]] ;;
        *.h) printf '#if !__has_include(<%s>)\n#error\n#endif\n' "$1" | "${CXX:-c++}" -E -x c++ - &>/dev/null ;;
        *) command -v "$1" >/dev/null ;;
    esac
}

# require THING=PACKAGE[,PACKAGE]...: installs the Debian packages of the things that the machine does not have.
require() {
    local need packages missing=()
    for need; do
        IFS=, read -ra packages <<<"${need#*=}"
        have "${need%%=*}" || missing+=("${packages[@]}")
    done
    ((${#missing[@]} == 0)) || install_packages "${missing[@]}"
}

install_packages() {
    have apt-get || fail "please install your system's equivalent of these Debian packages: $*"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
    if ((EUID != 0)); then
        have sudo || fail "please ask an administrator to run: apt-get install $*"
        apt=(sudo "${apt[@]}")
    fi
    echo "Installing $*"
    # One unreachable source fails the update, though the others may well have what is needed.
    "${apt[@]}" update || true
    quietly "${apt[@]}" install --yes --no-install-recommends "$@"
}

# What a build of the library and its tests for this machine needs.
require_build_tools() {
    require cmake=cmake ninja=ninja-build "${CXX:-c++}=g++"
    require expat.h=libexpat1-dev gtest/gtest.h=libgtest-dev gmock/gmock.h=libgmock-dev \
        benchmark/benchmark.h=libbenchmark-dev
}

# build PRESET [TARGET...]: builds into build/PRESET.
build() {
    local preset=$1
    shift
    quietly cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
