#!/usr/bin/env bash
# usage: tools/random-seeds.sh [-f FRAMES] [-j JOBS] SEED...
# Plays the random player's long run (tests/scenarios/long/random_long.cfg) at each seed with the release build's host,
# JOBS at a time (4 at most, 2 by default), and prints one table line a seed: whether every check held, whether the
# last window replayed the first, what the toolkit and the textures held in the two windows, and after the short run
# and the long one. FRAMES replaces the long run's 200,000. Each run's terminal lines stay in
# build/release/random-seeds/SEED-FRAMES/out.log, or under ARDEX_RUNS; ARDEX_HOST names another host to play with.
set -euo pipefail
source "$(dirname "$0")/common.sh"

frames=200000 jobs=2
while getopts f:j: option; do
    case $option in
    f) frames=$OPTARG ;;
    j) jobs=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
(($#)) || { sed -n 2,7p "$0" >&2; exit 2; }
((jobs >= 1 && jobs <= 4)) || { echo "JOBS is 1 to 4: the long runs share the machine" >&2; exit 2; }
[[ $frames =~ ^[0-9]+$ ]] || { echo "FRAMES is a number: $frames" >&2; exit 2; }
for seed; do
    [[ $seed =~ ^[0-9]+$ ]] || { echo "a seed is a number: $seed" >&2; exit 2; }
done

export host=${ARDEX_HOST:-$root/build/release/bin/ardex-host} runs=${ARDEX_RUNS:-$root/build/release/random-seeds} frames
[[ -x $host ]] || { echo "no $host: cmake --preset release && cmake --build build/release" >&2; exit 1; }
mkdir -p "$runs"
export script=$runs/random_long_$frames.cfg
sed "s/^random 200000\$/random $frames/" "$root/tests/scenarios/long/random_long.cfg" >"$script"

play() {
    local seed=$1 folder=$runs/$1-$frames start=$SECONDS status=0
    rm -rf "$folder" && mkdir -p "$folder" && cd "$folder"
    "$host" --headless --seed "$seed" --user-dir "$folder" --script "$script" &>out.log || status=$?
    local seconds=$((SECONDS - start))
    # held FIELD: "first / last (growth)" of what the player's windows held on average.
    held() { grep '^random held on average' out.log | tail -1 | sed -nE "s/.* $1 ([0-9]+)\.0 \/ ([0-9]+)\.0 \(([-+0-9]+) %\).*/\1 \/ \2 (\3 %)/p"; }
    # stat N FIELD: what the Nth "stats" line counted.
    stat() { grep -E '^channels=' out.log | sed -n "$1p" | sed -nE "s/.*(^| )$2=([0-9]+).*/\2/p"; }
    # left: what was held with the level begun anew before the replay.
    left() { grep -m1 '^random held with the level begun anew' out.log | sed -nE 's/.*toolkit_bytes ([0-9]+) .*toolkit_blocks ([0-9]+) .*textures ([0-9]+) .*/\1, \2, \3/p'; }
    local result=passed replayed=-
    ((status == 0)) || result="FAILED: $(grep -m1 -oE 'expect [^:]*: .*' out.log || echo "ended with $status")"
    grep -q '^random frames a second' out.log && replayed=1
    grep -q 'the replay parts' out.log && replayed=0
    # The second "stats" is the one after the replay, the level begun anew, that the script compares.
    local last
    last=$(grep -cE '^channels=' out.log)
    printf '| %s | %s | %s | %s | %s | %s | %s, %s, %s | %s | %s, %s, %s | %s s |\n' "$seed" "$result" "$replayed" \
        "$(held toolkit_bytes)" "$(held toolkit_blocks)" "$(held textures)" \
        "$(stat 1 tag11)" "$(stat 1 tag11_blocks)" "$(stat 1 textures)" "$(left)" \
        "$( ((last > 1)) && stat 2 tag11)" "$( ((last > 1)) && stat 2 tag11_blocks)" \
        "$( ((last > 1)) && stat 2 textures)" "$seconds"
}
export -f play

echo "| Seed | Checks | Replayed | Toolkit bytes, first / last | Blocks | Textures | Short run: bytes, blocks, textures | Begun anew before the replay | After the replay, begun anew | Wall |"
echo "|--:|---|:-:|--:|--:|--:|--:|--:|--:|--:|"
printf '%s\n' "$@" | xargs -P "$jobs" -I{} bash -c 'play "$1"' play {}
