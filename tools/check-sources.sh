#!/usr/bin/env bash
# Checks the formatting, and that includes point one way.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "== Checking the sources"

find src host tests bench tools -name '*.h' -o -name '*.cpp' | xargs -P "$(nproc)" -n 50 clang-format --dry-run --Werror

status=0

# forbid WHY PATTERN GREP_ARGUMENT...: no file there may include what matches the pattern.
forbid() {
    local why=$1 pattern=$2
    shift 2
    if grep -rnE "^#include [\"<]($pattern)" "$@"; then
        echo "error: $why" >&2
        status=1
    fi
}

forbid "shared knows nothing below it" 'Tulle/|cl/' src/shared
forbid "the toolkit knows shared only" 'cl/' src/Tulle
forbid "the host knows shared only" 'Tulle/|cl/|tests/' host
forbid "the module knows neither the host nor the tests" 'host/|tests/' src
forbid "the game reaches the tools through DevTools.h" \
    'Tulle/(Controls|Forms|Dialogs|DeskTop|VisualDataEditors|GUIEditor)/' src/cl --exclude-dir=Tulle
forbid "the toolkit's core reaches the form editor by class name or through an interface of its own" 'Tulle/GUIEditor/' \
    src/Tulle/{Controls,Forms,DeskTop,Dialogs,VisualDataEditors,PropSystem,EventSystem}
forbid "windows.h stays in the win32 folders" 'windows\.h' src host --exclude-dir=win32
# The scenarios count; they time nothing. A frame rate differs with the machine and what runs beside the test.
if grep -rnE '^[[:space:]]*expect[[:space:]]+random_([A-Za-z0-9_]*_rate|slowdown)([^A-Za-z0-9_]|$)' tests/scenarios; then
    echo "error: a scenario expects a rate, which the machine decides; expect what the frames count instead" >&2
    status=1
fi
exit $status
