# shellcheck shell=bash
# What the Windows build needs on Linux: the cross-compiler, Wine, and Expat and GoogleTest built for Windows.
#
# The Expat built here serves the tests only. Whoever ships the DLL links a current one.

readonly windows_support=$PWD/build/windows-support
readonly googletest_source=/usr/src/googletest

require_windows_tools() {
    require cmake=cmake ninja=ninja-build x86_64-w64-mingw32-g++-posix=g++-mingw-w64-x86-64-posix \
        wine=wine,wine64 xz=xz-utils "$googletest_source=googletest"
    [[ -e $windows_support/installed/lib/libgmock_main.a ]] || cross_build GoogleTest "$googletest_source"
    [[ -e $windows_support/installed/lib/libexpat.a ]] || build_expat
}

# cross_build NAME SOURCE [CMAKE OPTION...]
cross_build() {
    echo "Building $1 for Windows"
    local tree=$windows_support/$1
    quietly cmake -S "$2" -B "$tree" --fresh -G Ninja --toolchain "$PWD/cmake/MinGW.cmake" \
        --install-prefix "$windows_support/installed" "${@:3}"
    quietly cmake --build "$tree" --target install
}

build_expat() {
    local source=$windows_support/expat-source
    rm -rf "$source"
    mkdir -p "$source"
    download_expat "$source"
    # Upstream's own archive: Debian's patched tree does not build with CMake.
    tar -xf "$source"/expat_*.orig.tar.?z -C "$source" --strip-components=1 --no-same-owner
    [[ -e $source/CMakeLists.txt ]] || source+=/expat
    cross_build Expat "$source" -DCMAKE_BUILD_TYPE=Release -DEXPAT_SHARED_LIBS=OFF \
        -DEXPAT_BUILD_{DOCS,EXAMPLES,TESTS,TOOLS}=OFF
}

# Debian has no Expat for MinGW, so its source package is fetched into the given folder.
download_expat() (
    have apt-get || fail "please build Expat with cmake/MinGW.cmake and install it in $windows_support/installed"
    cd "$1" || exit
    mkdir -p apt/{sources,lists/partial,cache}
    write_source_package_lists apt/sources
    local options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$PWD/apt/sources"
        -o "Dir::State::Lists=$PWD/apt/lists" -o "Dir::Cache=$PWD/apt/cache" -o Acquire::Retries=3)
    quietly apt-get "${options[@]}" update || true

    # A mirror may list a version that it no longer holds.
    local version
    for version in $(apt-cache "${options[@]}" showsrc --only-source expat | sed -n 's/^Version: //p' | sort -ruV); do
        apt-get "${options[@]}" source --download-only "expat=$version" &>>download.log && return
        rm -f expat_*
    done
    fail "could not download the source package of Expat; see $PWD/download.log"
)

# Copies the machine's package sources into the given folder as sources of source packages.
write_source_package_lists() {
    local list
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
        [[ -r $list ]] || continue
        sed -E '/^deb-src\s/d; s/^deb\s/deb-src /; s/^Types:.*/Types: deb-src/' "$list" >"$1/${list##*/}"
    done
}

# Keeps one Wine session up until the script ends. Started by a test instead, its services would hold that test's
# output open.
start_wine() {
    trap 'scripts/wine --server --kill || true' EXIT
    scripts/wine --server --persistent &>"$windows_support/wine.log" || true
    scripts/wine wineboot &>>"$windows_support/wine.log" || fail "Wine did not start; see $windows_support/wine.log"
}
