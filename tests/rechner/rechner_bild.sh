#!/usr/bin/env bash
# zentavo-rechner --bild as a user calls it: without a display, the log on
# standard output as without --bild, an SVG file a browser reads, wrong
# calls and unwritable files.
set -uo pipefail
rechner=$1
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
fehler=0
melde() { echo "FEHLER: $1"; fehler=1; }

# No display, no platform chosen: it draws off the screen.
ohne() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

while IFS='|' read -r o1 o2 namen; do
  ohne "$rechner" --bild "$d/paar.svg" "$o1" "$o2" >"$d/mit" 2>/dev/null
  code=$?
  "$rechner" "$o1" "$o2" >"$d/ohne" 2>/dev/null
  ohne_code=$?
  [[ $code == "$ohne_code" ]] || melde "$o1 / $o2: exit $code, without --bild $ohne_code"
  cmp -s "$d/mit" "$d/ohne" || melde "$o1 / $o2: the log differs with --bild"
  [[ -s $d/paar.svg ]] || { melde "$o1 / $o2: no SVG"; continue; }
  [[ $(head -c 5 "$d/paar.svg") == "<?xml" ]] || melde "$o1 / $o2: the SVG does not start as XML"
  grep -q '</svg>' "$d/paar.svg" || melde "$o1 / $o2: the SVG is not closed"
  for n in $namen; do
    grep -q ">$n</text>" "$d/paar.svg" || melde "$o1 / $o2: no label $n"
  done
  # Where a renderer is installed, it must read the file.
  if command -v rsvg-convert >/dev/null; then
    rsvg-convert "$d/paar.svg" -o "$d/paar.png" || melde "$o1 / $o2: rsvg-convert cannot read the SVG"
  fi
done <<'PAARE'
(6,0,4)|(1,0,2)+r(1,2,2)|P A F P′ g x
(1,1,0)+r(1,0,2)|(0,3,0)+s(1,-1,1)|A B S g h
(1,2,-1)x-4|(2,-1,1)x-3|E s
(0,0,0)+r(0,0,0)|(1,2,3)|A P
x-5|(1,2,3)|P
PAARE

# PNG by the name.
ohne "$rechner" --bild "$d/paar.png" "(1,2,3)" "(4,6,3)" >/dev/null 2>&1 || melde "PNG: exit $?"
[[ $(od -An -tx1 -N4 "$d/paar.png" | tr -d ' ') == 89504e47 ]] || melde "PNG: not a PNG file"

# Unwritable: exit 1, the log still written, the reason on standard error.
aus=$(ohne "$rechner" --bild /nonexistent/zentavo/paar.svg "(1,2,3)" "(4,6,3)" 2>"$d/err")
code=$?
[[ $code == 1 ]] || melde "unwritable: exit $code"
[[ $aus == "Punkt (1,2,3) *** Punkt (4,6,3)"* ]] || melde "unwritable: no log"
grep -q "Das Bild lässt sich nicht schreiben: /nonexistent/zentavo/paar.svg" "$d/err" || melde "unwritable: no message"

# A text not understood: no log, no picture, only the message; exit 1.
aus=$(ohne "$rechner" --bild "$d/abgelehnt.svg" "P(1|2)" "(4,6,3)" 2>"$d/err")
code=$?
[[ $code == 1 ]] || melde "not understood: exit $code"
[[ -z $aus ]] || melde "not understood: a log"
[[ ! -e $d/abgelehnt.svg ]] || melde "not understood: a picture"
[[ $(cat "$d/err") == "Objekt 1: Schulschreibweise nicht erkannt ab Zeichen 6: „)“ – erwartet: „|“" ]] ||
  melde "not understood: standard error $(cat "$d/err")"

# Without its helper (a lone copy of the program): exit 1, the log written.
mkdir "$d/allein"
cp "$rechner" "$d/allein/"
aus=$("$d/allein/$(basename "$rechner")" --bild "$d/allein.svg" "(1,2,3)" "(4,6,3)" 2>"$d/err")
code=$?
[[ $code == 1 ]] || melde "without helper: exit $code"
[[ $aus == "Punkt (1,2,3) *** Punkt (4,6,3)"* ]] || melde "without helper: no log"
grep -q "Das Bild lässt sich nicht schreiben" "$d/err" || melde "without helper: no message"

# Wrong calls: no file name, with standard input, with one object.
for aufruf in "--bild" "--bild $d/x.svg -" "--bild $d/x.svg (1,2,3)"; do
  # shellcheck disable=SC2086
  "$rechner" $aufruf >/dev/null 2>"$d/err" </dev/null
  code=$?
  [[ $code == 2 ]] || melde "$aufruf: exit $code"
  grep -q "^Aufruf: zentavo-rechner" "$d/err" || melde "$aufruf: no usage"
done
[[ -e $d/x.svg ]] && melde "a wrong call wrote a picture"

# The help names it.
"$rechner" --help | grep -q -- "--bild DATEI.svg OBJEKT1 OBJEKT2" || melde "--help does not name --bild"

[[ $fehler == 0 ]] && echo "rechner_bild: every call as expected"
exit $fehler
