#!/usr/bin/env bash
# check-exports.sh LIBRARY: it exports the entry points and the camera types' members and nothing else,
# and needs only what the operating system brings.
set -euo pipefail
library=$1
echo "== Checking the exports of $library"

expected='GetArdexClientAPI
GetArdexClientVersion
XFrustum::XFrustum()
XFrustum::XFrustum(XFrustum const&)
XFrustum::operator=(XFrustum const&)
XViewer::GetClassID()
XViewer::XViewer()
XViewer::XViewer(XViewer const&)
XViewer::operator=(XViewer const&)'

if [[ $library == *.dll ]]; then
    headers=$(i686-w64-mingw32-objdump -p "$library")
    exported=$(sed -n '/Ordinal\/Name Pointer/,/^$/s/^\s*\[ *[0-9]*\] //p' <<<"$headers")
    needed=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers")
    system='^(kernel32|user32|gdi32|shell32|msvcrt)\.dll$'
else
    exported=$(nm -D --defined-only --format=just-symbols "$library")
    needed=$(objdump -p "$library" | sed -n 's/^\s*NEEDED\s*//p')
    system='^(libc|libm|libgcc_s|ld-linux.*)\.so'
fi

diff <(sort <<<"$expected") <(c++filt <<<"$exported" | sed 's/ const$//' | sort -u)
if grep -viE "$system" <<<"$needed"; then
    echo "error: $library needs more than the system's libraries" >&2
    exit 1
fi
