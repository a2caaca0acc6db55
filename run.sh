#!/usr/bin/env bash
# Installs what is missing, builds and starts Zentavo.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh packages-build.txt
cmake -S . -B build -DZENTAVO_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"
exec build/app/zentavo "$@"
