#!/usr/bin/env bash
# Installs what is missing, builds, and runs the unit tests and the scenarios under the sanitizers.
# With --all also the source checks and every other build.
set -euo pipefail
source "$(dirname "$0")/tools/common.sh"
cd "$root"

# util-linux has setpriv, with which root plays a scenario in a folder that it may not write.
test_packages=("${demo_packages[@]}" clang libclang-rt-14-dev llvm-14 libgtest-dev libgmock-dev util-linux)
cross_packages=(git clang-format g++-multilib qemu-user g++-mingw-w64-i686-posix
    g++-mingw-w64-x86-64-posix wine wine64)

# prove PRESET: builds it and runs its tests.
prove() {
    build "$1"
    ctest --preset "$1" --parallel "$jobs" --no-tests=error
}

# under_wine COMMAND...
under_wine() (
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
    install_missing "${test_packages[@]}" "${cross_packages[@]}"
    tools/check-sources.sh
    prove sanitize
    prove release
    tools/check-exports.sh build/release/bin/ardex_client.so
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
