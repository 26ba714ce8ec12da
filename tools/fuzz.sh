#!/usr/bin/env bash
# usage: tools/fuzz.sh [SECONDS [TARGET...]]
# Searches for inputs that crash, hang or leak: by default every target for ten minutes, JOBS at a time.
# Finds land in build/fuzz/search/TARGET/finds. `ardex-fuzz --target=TARGET FILE` repeats one; once it is mended,
# keep it in tests/fuzz/kept/TARGET under a name that says what it did.
set -euo pipefail
source "$(dirname "$0")/common.sh"

export fuzzer=$root/build/fuzz/bin/ardex-fuzz seconds=${1:-600}

# Fresh pages cost more than most inputs do. Leaks are looked for when a process ends, not after each input.
export ASAN_OPTIONS=quarantine_size_mb=32:allocator_release_to_os_interval_ms=-1:malloc_context_size=10
export UBSAN_OPTIONS=print_stacktrace=1

search() {
    mkdir -p "$1"/{corpus,finds} && cd "$1"
    "$fuzzer" --target="$1" --write-seeds=corpus -runs=0 /dev/null &>log
    "$fuzzer" --target="$1" -fork=1 -ignore_crashes=1 -max_total_time="$seconds" -timeout=10 -detect_leaks=0 \
        -artifact_prefix=finds/ corpus &>log
    echo "$1: $(ls finds | wc -l) finds; $(grep '^#' log | tail -1)"
}
export -f search

build release ardex_data
build fuzz ardex-fuzz
targets=("${@:2}")
((${#targets[@]})) || mapfile -t targets < <("$fuzzer")

mkdir -p "$root/build/fuzz/search" && cd "$root/build/fuzz/search"
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'search {}'
[[ -z $(find "${targets[@]/%//finds}" -type f) ]]
