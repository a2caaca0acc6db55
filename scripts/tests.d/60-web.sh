#!/usr/bin/env bash
# The browser version: built from scratch (the WebAssembly libraries from a
# cache outside the clone where they are there), then
#  - the calculator for node against the desktop's on the pairs of the
#    golden files, the fuzz corpora and random pairs, plain, --json and
#    --weg: the same bytes;
#  - the page's module under node: its JSON line is the calculator's;
#  - the page in Debian's chromium, headless: typing, files, print,
#    storage, the picture, offline, the single file, and the layout at the
#    sizes of a phone, iPads and desktops.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/web-bauen.sh build-web
korpus=$(mktemp)
trap 'rm -f "$korpus"' EXIT
bash scripts/paarkorpus.sh 20000 > "$korpus"
bash scripts/rechnervergleich.sh "$korpus" build-test/zentavo-rechner \
  "node --no-experimental-fetch build-web/zentavo-rechner.js"
bash scripts/install-deps.sh packages-browser.txt
command -v npm >/dev/null || bash scripts/install-deps.sh packages-npm.txt
(cd web/test && npm ci --no-audit --no-fund --loglevel=error)
export ZENTAVO_SEITE_ORDNER=$PWD/build-web/seite ZENTAVO_EINZELDATEI=$PWD/build-web/zentavo.html
export ZENTAVO_RECHNER=$PWD/build-test/zentavo-rechner
(cd web/test && node --no-experimental-fetch modul.test.mjs && node --test bedienen.test.mjs)
bilder=$(mktemp -d)
(cd web/test && node ansehen.mjs --aus "$bilder")
rm -rf "$bilder"
