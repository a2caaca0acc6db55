#!/usr/bin/env bash
# Times "zentavo-rechner --json -" on 200,000 pairs of scripts/paare-erzeugen.sh:
# all 16 ordered pairs of kinds, or with "kugeln" pairs that hold a sphere,
# with the same numbers, so that both rates can be compared per pair.
#   scripts/bench-json.sh [path/to/zentavo-rechner] [kugeln]
set -euo pipefail
rechner=${1:-build/zentavo-rechner}
kugeln=${2:-}
paare=$(mktemp)
trap 'rm -f "$paare"' EXIT
bash "$(dirname "$0")/paare-erzeugen.sh" 200000 "$kugeln" > "$paare"
start=$(date +%s.%N)
"$rechner" --json - < "$paare" > /dev/null || true
ende=$(date +%s.%N)
awk -v s="$start" -v e="$ende" -v k="$kugeln" 'BEGIN { printf "200000 Paare" (k == "" ? "" : " mit Kugel") " als JSON in %.2f s: %.0f pro Sekunde\n", e - s, 200000 / (e - s) }'
