#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh packages-build.txt packages-test.txt
bash scripts/prepare-locale.sh
cmake -S . -B build-test -DZENTAVO_TESTS=ON >/dev/null
cmake --build build-test -j"$(nproc)"
(cd build-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
# Further test stages (printing, sanitizers, packaging), each a script.
for stufe in scripts/tests.d/*.sh; do
  [[ -e "$stufe" ]] || continue
  echo "== $stufe"
  bash "$stufe"
done
