#!/usr/bin/env bash
# Writes the pairs that two builds of the calculator are compared on, two
# lines each, to standard output: the typed pairs of the golden files and
# the README, every file of the fuzz corpora (its lines, an odd count made
# even with an empty line), and random pairs of scripts/paare-erzeugen.sh,
# with and without spheres.
#   scripts/paarkorpus.sh [ANZAHL_ZUFALL]
set -euo pipefail
cd "$(dirname "$0")/.."
anzahl=${1:-20000}
for datei in README.md tests/golden/*.golden; do
  if [[ $datei == *.md ]]; then
    awk '/^```golden[[:space:]]*$/ { drin = 1; next } /^```/ { drin = 0 } drin' "$datei"
  else
    cat "$datei"
  fi | awk '/^< / { print substr($0, 3) } /^<$/ { print "" }' |
    awk '{ print } END { if (NR % 2) print "" }'
done
for datei in tests/fuzz/korpus/*/*; do
  awk '{ print } END { if (NR % 2) print "" }' "$datei"
done
bash scripts/paare-erzeugen.sh "$anzahl"
bash scripts/paare-erzeugen.sh "$((anzahl / 10))" kugeln
