#!/usr/bin/env bash
# Runs the pairs of a file through two builds of the calculator, plain, with
# --json and with --weg, and requires the same standard output, standard
# error and exit status of both; in the JSON lines an inexact angle may be
# a last bit apart (scripts/jsonvergleich.mjs). Each build is a command line, as one word
# each ("build/zentavo-rechner", "node zentavo-rechner.js").
#   scripts/rechnervergleich.sh PAARE "BEFEHL_A" "BEFEHL_B"
set -uo pipefail
paare=$1 a=$2 b=$3
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
fehler=0
paarzahl=$(($(wc -l < "$paare") / 2))
for modus in "" --json --weg; do
  verschieden=0
  for seite in a b; do
    befehl=${!seite}
    # shellcheck disable=SC2086
    $befehl $modus - < "$paare" > "$d/$seite.out" 2> "$d/$seite.err"
    echo $? > "$d/$seite.rc"
  done
  for teil in out err rc; do
    # An inexact angle of the JSON line may be a last bit apart (see there).
    if [[ $modus == --json && $teil == out ]] && ! cmp -s "$d/a.out" "$d/b.out" &&
      node "$(dirname "$0")/jsonvergleich.mjs" "$d/a.out" "$d/b.out" >&2; then
      continue
    fi
    if ! cmp -s "$d/a.$teil" "$d/b.$teil"; then
      echo "verschieden (${modus:-ohne Option}, $teil): $(diff "$d/a.$teil" "$d/b.$teil" | grep -c '^<') Zeilen" >&2
      diff "$d/a.$teil" "$d/b.$teil" | head -20 >&2
      verschieden=1 fehler=1
    fi
  done
  echo "${modus:-ohne Option}: $paarzahl Paare, $(wc -l < "$d/a.out") Zeilen, $( ((verschieden)) && echo verschieden || echo gleich)"
done
exit $fehler
