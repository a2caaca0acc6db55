#!/usr/bin/env bash
# Writes random pairs to standard output, two lines each: all 16 ordered
# pairs of kinds, numbers with up to 6 significant digits (whole numbers and
# decimals such as -123.456 or 0.0125), so most pairs take the exact path.
# With "kugeln", the pairs hold a sphere instead: a sphere with each kind
# and a second sphere, in both orders, with the same numbers (the sphere
# around a point, as an equation or through a point). The same seed gives
# the same pairs.
#   scripts/paare-erzeugen.sh [ANZAHL] [kugeln]
set -euo pipefail
anzahl=${1:-200000}
kugeln=${2:-}
awk -v anzahl="$anzahl" -v kugeln="$kugeln" 'function zahl(   z, s) {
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
  function punkt() { return "(" zahl() "|" zahl() "|" zahl() ")" }
  function kugel(k) {
    if (k == 0) return "Kugel um M" punkt() " mit r = " (int(rand() * 1000) + 1)
    if (k == 1) return "(x1 - " zahl() ")^2 + (x2 - " zahl() ")^2 + (x3 - " zahl() ")^2 = " (int(rand() * 1000000) + 1)
    return "Kugel um M" punkt() " durch P" punkt()
  }
  function partner(k) { return k < 4 ? objekt(k) : kugel(int(rand() * 3)) }
  BEGIN {
    srand(1)
    for (n = 0; n < anzahl / 16; n++)
      for (k = 0; k < 16; k++)
        if (kugeln == "") print objekt(int(k / 4)) "\n" objekt(k % 4)
        else if (k % 2 == 0) print kugel(k % 3) "\n" partner(k % 5)
        else print partner(k % 5) "\n" kugel(k % 3)
  }'
