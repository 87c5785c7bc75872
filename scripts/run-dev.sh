#!/usr/bin/env bash
# Builds the client and runs it. Without a display it runs headless.
# Extra arguments go to the client (see `vorn --help`).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/setup.sh
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target vorn

args=()
if [ -z "${DISPLAY:-}" ]; then args+=(--headless); fi
exec build/app/vorn "${args[@]}" --quit-after "${VORN_QUIT_AFTER:-5}" "$@"
