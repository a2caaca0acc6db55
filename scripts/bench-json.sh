#!/usr/bin/env bash
# Times "zentavo-rechner --json -" on 200,000 pairs of scripts/paare-erzeugen.sh:
# all 16 ordered pairs of kinds; with "kugeln" pairs that hold a sphere,
# with the same numbers, so that both rates can be compared per pair; with
# "grenze" numbers at the limits of the exact path. The rate is per second
# of CPU time (user and system) of the one process, which other work on a
# shared machine disturbs less than the time on the clock; both are shown.
# With "log" as third argument, the plain log of the same pairs instead.
#   scripts/bench-json.sh [path/to/zentavo-rechner] [kugeln|grenze] [log]
set -euo pipefail
rechner=${1:-build/zentavo-rechner}
art=${2:-}
modus=--json
[[ ${3:-} == log ]] && modus=
paare=$(mktemp)
trap 'rm -f "$paare"' EXIT
bash "$(dirname "$0")/paare-erzeugen.sh" 200000 "$art" > "$paare"
TIMEFORMAT='%R %U %S'
# shellcheck disable=SC2086
zeiten=$( { time "$rechner" $modus - < "$paare" > /dev/null 2>&1 || true; } 2>&1 )
read -r uhr nutzer system <<< "$zeiten"
awk -v u="$uhr" -v n="$nutzer" -v s="$system" -v a="$art" -v m="${modus:-log}" 'BEGIN {
  was = (m == "log" ? "als Log" : "als JSON") (a == "kugeln" ? ", mit Kugel" : a == "grenze" ? ", an den Grenzen" : "")
  printf "200000 Paare %s: %.2f s Rechenzeit (%.2f s auf der Uhr), %.0f pro Sekunde Rechenzeit\n", was, n + s, u, 200000 / (n + s)
}'
