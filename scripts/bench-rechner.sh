#!/usr/bin/env bash
# Times zentavo-rechner on a million pairs covering all 16 pairs of kinds.
#   scripts/bench-rechner.sh [path/to/zentavo-rechner]
set -euo pipefail
rechner=${1:-build/zentavo-rechner}
paare=$(mktemp)
trap 'rm -f "$paare"' EXIT
awk 'BEGIN {
  o[0] = "(1, 2, 3)"; o[1] = "(1, 0, 0) + r (1, 2, 3)"
  o[2] = "(1, 2, 3) + s (1, 0, 1) + t (0, 1, 1)"; o[3] = "(1, 2, 2) x - 3"
  for (n = 0; n < 62500; n++) for (i = 0; i < 4; i++) for (j = 0; j < 4; j++) print o[i] "\n" o[j]
}' > "$paare"
start=$(date +%s.%N)
"$rechner" - < "$paare" > /dev/null
ende=$(date +%s.%N)
awk -v s="$start" -v e="$ende" 'BEGIN { printf "1000000 Berechnungen in %.2f s: %.0f pro Sekunde\n", e - s, 1000000 / (e - s) }'
