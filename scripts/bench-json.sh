#!/usr/bin/env bash
# Times "zentavo-rechner --json -" on 200,000 pairs: all 16 ordered pairs of
# kinds, numbers with up to 6 significant digits (whole numbers and
# decimals such as -123.456 or 0.0125), so most pairs take the exact path.
#   scripts/bench-json.sh [path/to/zentavo-rechner]
set -euo pipefail
rechner=${1:-build/zentavo-rechner}
paare=$(mktemp)
trap 'rm -f "$paare"' EXIT
awk 'function zahl(   z, s) {
    z = int(rand() * 2000001) - 1000000; s = int(rand() * 4)
    return s == 0 ? z : sprintf("%." s "f", z / (10 ^ s))
  }
  function tripel() { return "(" zahl() "," zahl() "," zahl() ")" }
  function objekt(k) {
    if (k == 0) return tripel()
    if (k == 1) return tripel() "+r" tripel()
    if (k == 2) return tripel() "+s" tripel() "+t" tripel()
    return tripel() "x-" zahl()
  }
  BEGIN { srand(1); for (n = 0; n < 12500; n++) for (i = 0; i < 4; i++) for (j = 0; j < 4; j++) print objekt(i) "\n" objekt(j) }' > "$paare"
start=$(date +%s.%N)
"$rechner" --json - < "$paare" > /dev/null || true
ende=$(date +%s.%N)
awk -v s="$start" -v e="$ende" 'BEGIN { printf "200000 Paare als JSON in %.2f s: %.0f pro Sekunde\n", e - s, 200000 / (e - s) }'
