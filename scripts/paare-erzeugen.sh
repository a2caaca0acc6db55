#!/usr/bin/env bash
# Writes random pairs to standard output, two lines each: all 16 ordered
# pairs of kinds, numbers with up to 6 significant digits (whole numbers and
# decimals such as -123.456 or 0.0125), so most pairs take the exact path.
# With "kugeln", the pairs hold a sphere instead: a sphere with each kind
# and a second sphere, in both orders, with the same numbers (the sphere
# around a point, as an equation or through a point). The same seed gives
# the same pairs. With "grenze", the 16 kind pairs hold numbers at the limits
# of the exact path instead: up to 30 significant digits, decimal exponents
# up to ±30, and whole numbers around 2^63 and 2^64.
#   scripts/paare-erzeugen.sh [ANZAHL] [kugeln|grenze]
set -euo pipefail
anzahl=${1:-200000}
art=${2:-}
kugeln=$([[ $art == kugeln ]] && echo 1 || true)
grenze=$([[ $art == grenze ]] && echo 1 || true)
awk -v anzahl="$anzahl" -v kugeln="$kugeln" -v grenze="$grenze" 'function ziffern(n,   s, i) {
    s = int(rand() * 9) + 1
    for (i = 1; i < n; i++) s = s int(rand() * 10)
    return s
  }
  # 2^63 = 9223372036854775808 and 2^64 = 18446744073709551616, a few
  # thousand units either side.
  function randzahl(   a) {
    a = (rand() < 0.5 ? "922337203685477" : "1844674407370955") sprintf("%04d", int(rand() * 10000))
    return (rand() < 0.5 ? "-" : "") a
  }
  function grenzzahl(   n, d, e) {
    if (rand() < 0.3) return randzahl()
    n = int(rand() * 30) + 1; d = ziffern(n); e = int(rand() * 61) - 30
    return (rand() < 0.5 ? "-" : "") substr(d, 1, 1) (n > 1 ? "." substr(d, 2) : "") "e" e
  }
  function zahl(   z, s) {
    if (grenze) return grenzzahl()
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
