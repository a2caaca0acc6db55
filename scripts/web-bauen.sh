#!/usr/bin/env bash
# Builds the browser version: GMP and MPFR for WebAssembly (kept in a cache
# outside the clone, see scripts/wasm-bibliotheken.sh), the core as the
# page's module and as the calculator for node, and the page, as a folder
# for any static web host (BAU/seite/) and as one file to open from disk
# (BAU/zentavo.html).
#   scripts/web-bauen.sh [BAU]     (BAU: build-web)
set -euo pipefail
cd "$(dirname "$0")/.."
bau=${1:-build-web}
bash scripts/install-deps.sh packages-build.txt packages-web.txt
praefix=$(bash scripts/wasm-bibliotheken.sh | tail -1)
# em++ finds its JavaScript helpers only through Debian's node folder.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S web -B "$bau" -DZENTAVO_WASM_PREFIX="$praefix" >/dev/null
cmake --build "$bau" -j"$(nproc)" --target zentavo zentavo-einzeln zentavo-rechner
node web/seite-bauen.mjs "$bau"
