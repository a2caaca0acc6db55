#!/usr/bin/env bash
# The layers, lowest first:
#   base  <  input, geometry  <  command                    <  app, rechner
#   base  <  input  <  analyse  <  weg (with geometry)       <  app, rechner
#                    <  analyse  <  bild  <  zeichnung        <  app, rechner
#                    <  analyse  <  figur (with geometry)      <  app, rechner
#   command, weg, figur  <  klick (a click on "Berechnen")  <  app, the browser's module
#   datei (Qt Core: writing a whole file)  <  zeichnung, app
# A layer includes only itself and the layers below it: input and geometry
# never include each other, nor command and analyse, weg or bild, nor weg
# and bild, nor app and rechner (the command computes the log without the
# exact analysis; the window and the calculator add the solution path after
# the command's block; the drawing knows the scene but neither the window
# nor the calculator).
#
# The build enforces that: each library makes only its own headers
# includable and links the layers it uses, so an include of any other layer
# does not compile (tests/schichten/bau.cmake plants such includes). This
# script checks what the compiler cannot see: nothing under core/ includes
# a Qt header (a Qt installed where every compiler looks would let it
# through), and no include climbs out of its folder with "..", past the
# include roots.
# Usage: schichten.sh [SOURCE_ROOT]; exit 1 names every offending line.
set -uo pipefail
wurzel=${1:-$(dirname "$0")/..}
cd "$wurzel" || exit 2

fehler=0
while IFS=: read -r datei nr zeile; do
  [[ $zeile =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([<\"])([^>\"]*) ]] || continue
  klammer=${BASH_REMATCH[1]} ziel=${BASH_REMATCH[2]}
  if [[ $datei == core/* && $ziel =~ ^(Q[A-Za-z]|Qt|q[a-z0-9_]*\.h$) ]]; then
    echo "$datei:$nr: Qt header <$ziel> in the Qt-free core"
    fehler=1
  elif [[ $klammer == '"' && $ziel == *..* ]]; then
    echo "$datei:$nr: \"$ziel\" climbs out of its folder"
    fehler=1
  fi
done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include' \
           core datei zeichnung app rechner tests 2>/dev/null)
exit $fehler
