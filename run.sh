#!/usr/bin/env bash
# Installs what is missing, builds the module and the stand-in engine, and starts it. Try --help.
set -euo pipefail
source "$(dirname "$0")/tools/common.sh"

install_missing "${demo_packages[@]}"
build release ardex-host
exec "$root/build/release/bin/ardex-host" "$@"
