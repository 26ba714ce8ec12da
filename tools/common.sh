# Shared by run.sh and test.sh.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${JOBS:-$(nproc)}

demo_packages=(g++ cmake ninja-build ccache mold libbenchmark-dev libsdl2-dev libgl-dev libegl1 libegl-mesa0
    libgl1-mesa-dri libstb-dev fonts-dejavu-core liblua5.4-dev)

# install_missing PACKAGE...: installs those of the Debian packages that are not there yet.
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. Needed, by their Debian names: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: configures and builds in build/PRESET.
build() {
    local preset=$1
    shift
    echo "== Building $preset"
    cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "$root/build/$preset" --parallel "$jobs" --target "${@:-all}"
    [[ -e $root/compile_commands.json ]] || ln -sf "build/$preset/compile_commands.json" "$root/"
}
