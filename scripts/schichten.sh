#!/usr/bin/env bash
# Checks that every #include runs downwards through the layers:
#   base  <  input, geometry  <  command  <  app, rechner
#                             <  analyse  <  weg                <  app, rechner
#                             <  analyse  <  bild  <  zeichnung  <  app, rechner
# A layer includes only itself and the layers below it (input and geometry
# never include each other, nor command and analyse, weg or bild, nor weg
# and bild, nor app and rechner: the command computes the log without the
# exact analysis, and gets the solution path's lines from the window; the
# drawing (zeichnung, Qt Gui) knows the scene but neither the window nor the
# calculator), nothing under core/ includes a Qt header, and no include
# climbs out of its folder with "..".
# Usage: schichten.sh [SOURCE_ROOT]; exit 1 names every offending line.
set -uo pipefail
wurzel=${1:-$(dirname "$0")/..}
cd "$wurzel" || exit 2

declare -A erlaubt=(
  [core/base]="base"
  [core/input]="base input"
  [core/geometry]="base geometry"
  [core/analyse]="base input geometry analyse"
  [core/command]="base input geometry command"
  [core/weg]="base input geometry analyse weg"
  [core/bild]="base input geometry analyse bild"
  [zeichnung]="base input geometry analyse bild zeichnung"
  [app]="base input geometry analyse command weg bild zeichnung app"
  [rechner]="base input geometry analyse command weg bild zeichnung"
)
schichten="base input geometry analyse command weg bild zeichnung app"

fehler=0
melde() { echo "$1:$2: $3"; fehler=1; }

for ordner in "${!erlaubt[@]}"; do
  [[ -d $ordner ]] || continue
  while IFS= read -r -d '' datei; do
    nr=0
    while IFS= read -r zeile; do
      nr=$((nr + 1))
      [[ $zeile =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([<\"])([^>\"]*) ]] || continue
      klammer=${BASH_REMATCH[1]} ziel=${BASH_REMATCH[2]}
      if [[ $ordner == core/* && $ziel =~ ^(Q[A-Za-z]|Qt|q[a-z0-9_]*\.h$) ]]; then
        melde "$datei" $nr "Qt header <$ziel> in the Qt-free core"
      fi
      [[ $klammer == '"' ]] || continue
      if [[ $ziel == *..* ]]; then
        melde "$datei" $nr "\"$ziel\" climbs out of its folder"
        continue
      fi
      schicht=${ziel%%/*}
      [[ $ziel == */* && " $schichten " == *" $schicht "* ]] || continue
      [[ " ${erlaubt[$ordner]} " == *" $schicht "* ]] ||
        melde "$datei" $nr "$ordner must not include \"$ziel\" ($schicht is not below it)"
    done < "$datei"
  done < <(find "$ordner" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
done
exit $fehler
