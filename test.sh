#!/usr/bin/env bash
# Installs what is missing, builds, and runs the unit tests and the scenarios under the sanitizers.
# With --all also the source checks and every other build.
set -euo pipefail
source "$(dirname "$0")/tools/common.sh"
cd "$root"

# util-linux has setpriv, with which root plays a scenario in a folder that it may not write, and e2fsprogs chattr,
# with which it makes a file that not even root may replace.
test_packages=("${demo_packages[@]}" clang libclang-rt-14-dev llvm-14 libgtest-dev libgmock-dev util-linux e2fsprogs)
# locales has the Russian locale's sources, which Wine's runs are given.
cross_packages=(git clang-format g++-multilib qemu-user g++-mingw-w64-i686-posix
    g++-mingw-w64-x86-64-posix wine wine64 dpkg-dev locales)
# The release build times the toolkit beside this peer toolkit; without it the benchmarks leave the peer's rows out.
bench_packages=(libcegui-mk2-dev)

# prove PRESET: builds it and runs its tests.
prove() {
    build "$1"
    ctest --preset "$1" --parallel "$jobs" --no-tests=error
}

# fetch_lua_source: Debian's source package of Lua, unpacked with its patches into build/lua5.4, where the cross
# builds compile it. A list of the machine's Debian sources of its own finds it, and leaves the machine's as it is.
fetch_lua_source() {
    local folder=$root/build/lua5.4 work=$root/build/lua5.4-package list
    [[ ! -e $folder/src/lua.h ]] || return 0
    echo "== Fetching Debian's source of Lua"
    rm -rf "$work"
    mkdir -p "$work/lists/partial" "$work/cache" "$work/sources"
    for list in /etc/apt/sources.list.d/*.sources; do
        [[ ! -e $list ]] || sed 's/^Types:.*/Types: deb-src/' "$list" >"$work/sources/${list##*/}"
    done
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ ! -e $list ]] || sed -n 's/^deb /deb-src /p' "$list" >"$work/sources/machine-${list##*/}"
    done
    local apt=(apt-get -qq -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/sources"
        -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache")
    "${apt[@]}" update || echo "Some of the source lists could not be read" >&2
    if ! (cd "$work" && "${apt[@]}" source lua5.4 >/dev/null); then
        echo "Debian's source of Lua could not be fetched: the cross builds need it in $folder" >&2
        return 1
    fi
    rm -rf "$folder"
    mv "$work"/lua5.4-*/ "$folder"
    rm -rf "$work"
}

# under_wine COMMAND...
under_wine() (
    # Wine plays a Russian system, and without the locale it names no file outside ASCII on the disk.
    locale -a | grep -qix 'ru_RU.utf8' || localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
    export WINEPREFIX=$root/build/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
    wineboot --init >/dev/null 2>&1
    wineserver --wait
    wineserver --persistent
    trap 'wineserver --kill || true' EXIT
    wineboot >/dev/null 2>&1 # Wine's own services would otherwise hold the first test's output open
    "$@"
)

# Every build goes on from the game that each of the others has saved in its playthrough.
exchange_saves() {
    local presets=(release sanitize linux32 win64) saver loader
    for saver in "${presets[@]}"; do
        for loader in "${presets[@]}"; do
            [[ $saver != "$loader" ]] || continue
            echo "== Saved by $saver, loaded by $loader"
            ARDEX_SAVED_BY=$root/build/$saver ctest --preset "$loader" --no-tests=error -R '^scenario\.resume$'
        done
    done
}

case "$*" in
"")
    install_missing "${test_packages[@]}"
    prove sanitize
    ;;
--all)
    install_missing "${test_packages[@]}" "${cross_packages[@]}" "${bench_packages[@]}"
    tools/check-sources.sh
    prove sanitize
    prove release
    tools/check-exports.sh build/release/bin/ardex_client.so
    fetch_lua_source
    build win32
    tools/check-exports.sh build/win32/bin/ardex_client.dll
    prove linux32
    under_wine prove win64
    under_wine exchange_saves
    prove fuzz
    ;;
*)
    echo "usage: $0 [--all]" >&2
    exit 2
    ;;
esac
echo "== All passed"
