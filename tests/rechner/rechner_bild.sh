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
K: (x1 - 1)^2 + (x2 - 2)^2 + (x3 - 3)^2 = 9|x3 = 1|K M M′ E x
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

# No warning of Qt's on standard error, also where no runtime folder is set.
ohne env -u XDG_RUNTIME_DIR "$rechner" --bild "$d/still.png" "(1,2,3)" "(4,6,3)" >/dev/null 2>"$d/err" ||
  melde "no runtime folder: exit $?"
[[ ! -s $d/err ]] || melde "no runtime folder: standard error $(cat "$d/err")"

# At 1 LE = 1 cm the SVG's width in millimetres holds ten per LE of its
# view box: 96 / 2.54 units a centimetre. A PNG at 300 dpi has 300/96 the
# pixels of one at 96 dpi, and says so in its pHYs chunk (11811 dots a metre).
ohne "$rechner" --bild "$d/cm.svg" --massstab --kaestchen "(6,0,4)" "(1,0,2)+r(1,2,2)" >/dev/null 2>&1 ||
  melde "--massstab: exit $?"
mm=$(grep -o 'width="[0-9.]*mm"' "$d/cm.svg" | grep -o '[0-9.]*')
box=$(grep -o 'viewBox="0 0 [0-9]* [0-9]*"' "$d/cm.svg" | awk '{print $3}')
awk -v mm="$mm" -v box="$box" 'BEGIN { exit !(mm > 0 && (box / mm * 10 - 96 / 2.54) ^ 2 < 1e-4) }' ||
  melde "--massstab: $mm mm for $box units"
ohne "$rechner" --bild "$d/96.png" --massstab "(6,0,4)" "(1,0,2)+r(1,2,2)" >/dev/null 2>&1
ohne "$rechner" --bild "$d/300.png" --massstab --dpi 300 "(6,0,4)" "(1,0,2)+r(1,2,2)" >/dev/null 2>&1 ||
  melde "--dpi 300: exit $?"
breite() { od -An -tu1 -j16 -N4 "$1" | awk '{print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4}'; }
b96=$(breite "$d/96.png") b300=$(breite "$d/300.png")
awk -v a="$b96" -v b="$b300" 'BEGIN { exit !(a > 0 && (b / a - 300 / 96) ^ 2 < 0.0004) }' ||
  melde "--dpi 300: $b300 pixels wide against $b96"
grep -aq pHYs "$d/300.png" && [[ $(od -An -tu1 -j"$(($(grep -abo pHYs "$d/300.png" | cut -d: -f1) + 4))" -N4 "$d/300.png" |
  awk '{print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4}') == 11811 ]] || melde "--dpi 300: no 300 dpi in the file"

# A picture too large for paper is refused with the reason; a wrong option
# is a wrong call.
ohne "$rechner" --bild "$d/gross.svg" --massstab "(0,0,0)+r(1,2,2)" "(1000,0,0)" >/dev/null 2>"$d/err"
[[ $? == 1 && ! -e $d/gross.svg ]] || melde "too large: written"
grep -q "Bei 1 LE = 1 cm wäre das Bild" "$d/err" || melde "too large: no reason"
for aufruf in "--dpi 50" "--dpi x" "--ansicht quer" "--ansicht 10,95"; do
  # shellcheck disable=SC2086
  "$rechner" --bild "$d/falsch.png" $aufruf "(1,2,3)" "(4,6,3)" >/dev/null 2>"$d/err"
  [[ $? == 2 ]] || melde "$aufruf: not a wrong call"
done
"$rechner" --massstab "(1,2,3)" "(4,6,3)" >/dev/null 2>&1
[[ $? == 2 ]] || melde "--massstab without --bild: not a wrong call"
[[ -e $d/falsch.png ]] && melde "a wrong option wrote a picture"

# Where the oblique view draws a line as a point, standard error says so;
# the free view needs no hint. A typed text starting with a minus sign is
# still an object.
ohne "$rechner" --bild "$d/punkt.png" "(1,2,3)+r(2,1,1)" "(0,0,0)" >/dev/null 2>"$d/err"
grep -q "^Hinweis zum Bild: g erscheint im Schrägbild als Punkt" "$d/err" || melde "no hint: $(cat "$d/err")"
ohne "$rechner" --bild "$d/frei.png" --ansicht frei "(1,2,3)+r(2,1,1)" "(0,0,0)" >/dev/null 2>"$d/err"
[[ ! -s $d/err ]] || melde "free view: $(cat "$d/err")"
ohne "$rechner" --bild "$d/minus.svg" --ansicht 30,20 "-(1,2,3)" "(1,0,0)" >/dev/null 2>&1 || melde "-(1,2,3): exit $?"

# The help names it.
"$rechner" --help | grep -q -- "--bild DATEI.svg OBJEKT1 OBJEKT2" || melde "--help does not name --bild"
for option in PNG --massstab --kaestchen --dpi --ansicht --koordinatenwege; do
  "$rechner" --help | grep -q -- "$option" || melde "--help does not name $option"
done

[[ $fehler == 0 ]] && echo "rechner_bild: every call as expected"
exit $fehler
