#!/usr/bin/env bash
# Installs what is missing, builds and starts Zentavo.
#   ./run.sh [ARGUMENTE]   the window
#   ./run.sh --web         the browser version, served on 127.0.0.1
set -euo pipefail
cd "$(dirname "$0")"
if [[ ${1:-} == --web ]]; then
  bash scripts/web-bauen.sh build-web
  exec node web/dienen.mjs build-web/seite
fi
bash scripts/install-deps.sh packages-build.txt
cmake -S . -B build -DZENTAVO_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"
exec build/app/zentavo "$@"
