#!/usr/bin/env bash
# Kills the host at each step of a save over a game, the picture's included: before every rename, unlink and write
# that touches the game's files, their drafts or what is moved aside. After each kill the host starts again, and the
# game must be the one saved before or the new one, byte for byte in all four files, with nothing else left beside it.
#
#   tools/kill-saves.sh [BUILD]      BUILD is a build folder with a host that draws (build/sanitize by default)
#
# It needs strace, whose fault injection sends SIGKILL as the chosen call begins, so that the call is never made.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/sanitize}" && pwd)
host=$build/bin/ardex-host
old_game="$build/scenarios/saves/MF2/saves/first try"
[[ -x $host ]] || { echo "There is no host in $build" >&2; exit 1; }
[[ -e $old_game.tga ]] || { echo "Play scenario.saves in $build first: its game, with a picture, is saved over" >&2; exit 1; }
command -v strace >/dev/null || { echo "strace is needed" >&2; exit 1; }

# The leak checker of a sanitized build cannot work under strace.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
extensions=(ssv sls scl tga)

cat >"$work/save.cfg" <<'EOF'
devmap arena
place 1500 0 -600
wait 10
save s1
wait 10
EOF
echo "wait 1" >"$work/start.cfg"

# lay FOLDER: the user folder with the game saved before as s1.
lay() {
    rm -rf "$1"
    mkdir -p "$1/MF2/saves"
    local extension
    for extension in "${extensions[@]}"; do
        cp "$old_game.$extension" "$1/MF2/saves/s1.$extension"
    done
}

# play FOLDER SCRIPT [STRACE OPTIONS...]: the host as the scenarios run it.
play() {
    local folder=$1 script=$2
    shift 2
    local tracer=()
    [[ $# -eq 0 ]] || tracer=(strace -qq "$@" --)
    (cd "$folder" && "${tracer[@]}" "$host" --headless --user-dir "$folder" --script "$script") >"$folder.out" 2>&1
}

# same_game FOLDER REFERENCE: the saves of FOLDER are the four files of the game in REFERENCE, and nothing else.
same_game() {
    diff -r "$1/MF2/saves" "$2/MF2/saves" >/dev/null
}

# The new game, twice, to be sure that it is the same each time.
lay "$work/new"
play "$work/new" "$work/save.cfg"
lay "$work/again"
play "$work/again" "$work/save.cfg"
grep -q "Saved game 's1'" "$work/new.out" || { echo "The save itself failed:" >&2; cat "$work/new.out" >&2; exit 1; }
same_game "$work/new" "$work/again" || { echo "Two saves of the same play differ" >&2; exit 1; }
lay "$work/old"

# Every call of the host's main thread that changes the saves, with its number among the calls of its kind.
calls=write,writev,pwrite64,rename,renameat,renameat2,unlink,unlinkat
lay "$work/traced"
(cd "$work/traced" && strace -qq -y -e trace=$calls -o "$work/trace" -- \
    "$host" --headless --user-dir "$work/traced" --script "$work/save.cfg") >/dev/null 2>&1
mapfile -t steps < <(awk -v saves="$work/traced/MF2/saves/" '
    { call = substr($0, 1, index($0, "(") - 1); count[call]++ }
    index($0, saves "s1.") { print call " " count[call] " " substr($0, 1, 160) }' "$work/trace")
echo "${#steps[@]} steps of the save"

failed=0 undone=0 kept=0
for step in "${steps[@]}"; do
    read -r call number shown <<<"$step"
    folder=$work/killed
    lay "$folder"
    # In a shell of its own, which says nothing of the kill.
    (play "$folder" "$work/save.cfg" -y -e trace=$calls -e "inject=$call:signal=KILL:when=$number" \
        -o "$work/killed.trace") 2>/dev/null || true
    if ! grep -q "+++ killed by SIGKILL +++" "$work/killed.trace"; then
        echo "NOT KILLED at $call #$number: $shown"
        failed=$((failed + 1))
        continue
    fi
    killed_at=$(grep -v "^+++\|^---" "$work/killed.trace" | tail -n 1)
    play "$folder" "$work/start.cfg"
    told=$(grep -o "A save of 's1'.*" "$folder.out" || true)
    if same_game "$folder" "$work/old"; then
        result="the game saved before"
        undone=$((undone + 1))
    elif same_game "$folder" "$work/new"; then
        result="the new game"
        kept=$((kept + 1))
    else
        result="A MIX: $(cd "$folder/MF2/saves" && ls)"
        failed=$((failed + 1))
    fi
    echo "killed at ${killed_at//$folder\/MF2\//}: $result${told:+ ($told)}" | cut -c 1-240
done
echo "${#steps[@]} kills: $undone the game saved before, $kept the new game, $failed neither"
((failed == 0))
