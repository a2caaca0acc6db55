#!/usr/bin/env bash
# What the golden files cannot say: calls with two arguments, wrong calls,
# CR LF and a last line without LF on standard input, the locale.
set -uo pipefail
rechner=$1
fehler=0
trenner=$(printf '_%.0s' {1..73})

pruefe() {  # name, expected exit code, expected stdout, expected stderr, command...
  local name=$1 code=$2 aus=$3 err=$4
  shift 4
  local ist_aus ist_err ist_code
  ist_aus=$("$@" 2>/tmp/rechner_err.$$); ist_code=$?
  ist_err=$(cat /tmp/rechner_err.$$)
  if [[ "$ist_code" != "$code" || "$ist_aus" != "$aus" || "$ist_err" != "$err" ]]; then
    echo "FEHLER: $name"
    echo "  exit $ist_code (erwartet $code)"
    diff <(echo "$aus") <(echo "$ist_aus") | sed 's/^/  /'
    diff <(echo "$err") <(echo "$ist_err") | sed 's/^/  /'
    fehler=1
  fi
}

pruefe "Punkt und Gerade" 0 "Punkt (1, 2, 3) *** Gerade (1, 2, 3) + r (3, 4, -5.3)
Erkannter Fall: Punkt-Gerade
Der Punkt liegt auf der Geraden.
$trenner
 " "" "$rechner" "(1, 2, 3)" "(1, 2, 3) + r (3, 4, -5.3)"

pruefe "leere Eingaben" 1 "Punkt  *** Punkt 
Erkannter Fall: Zwei Punkte
Abstand: 0 LE
$trenner
 " "Fehler beim Umwandeln!" "$rechner" "" ""

pruefe "Fehlerlabel und Meldung" 1 "Ebene (NF) x-5 *** Punkt (1,2,3)" "Fehler beim Umwandeln!
Gleitkommadivision durch Null." "$rechner" "x-5" "(1,2,3)"

pruefe "Aufruffehler" 2 "" "Aufruf: zentavo-rechner OBJEKT1 OBJEKT2
        zentavo-rechner -   (je zwei Zeilen der Standardeingabe sind ein Paar)" "$rechner" "(1,2,3)"

# A figure may be the only argument, as with an empty second one; the
# tetrahedron on the axes has V = ⅙·|(AB × AC)·AD| = 1/6.
tetraeder="Tetraeder ABCD: A(0|0|0), B(1|0|0), C(0|1|0), D(0|0|1)"
allein=$("$rechner" "$tetraeder" | grep '^Volumen')
leer=$("$rechner" "$tetraeder" "" | grep '^Volumen')
if [[ $allein != "Volumen: V = 0.1666667 VE" || $leer != "$allein" ]]; then
  echo "FEHLER: Figur allein: \"$allein\", mit leerem Partner \"$leer\""
  fehler=1
fi

# So may a sphere: x1² + x2² + x3² = 4 has V = 4/3·π·8 = 33.51032; a text
# that only looks like one ("x² = 3", the plane x₂ = 3) stays a wrong call.
allein=$("$rechner" "x1² + x2² + x3² = 4" | grep '^Volumen')
leer=$("$rechner" "x1² + x2² + x3² = 4" "" | grep '^Volumen')
if [[ $allein != "Volumen: V = 33.51032 VE" || $leer != "$allein" ]]; then
  echo "FEHLER: Kugel allein: \"$allein\", mit leerem Partner \"$leer\""
  fehler=1
fi
pruefe "Ebene mit Quadrat allein" 2 "" "Aufruf: zentavo-rechner OBJEKT1 OBJEKT2
        zentavo-rechner -   (je zwei Zeilen der Standardeingabe sind ein Paar)" "$rechner" "x² = 3"

# Pairs from standard input share one calculation state, CR LF counts as LF.
pruefe "Strom" 1 "Punkt (1,2,3) *** Punkt (1,2,4)
Erkannter Fall: Zwei Punkte
Abstand: 1 LE
$trenner
 
Ebene (NF) (0,0,0)x-1 *** Punkt (1,2,3)
Punkt  *** Punkt (0,0,0)
Erkannter Fall: Zwei Punkte
Abstand: 0 LE
$trenner
 " "2: Gleitkommadivision durch Null.
3: Fehler beim Umwandeln!" bash -c "printf '(1,2,3)\r\n(1,2,4)\n(0,0,0)x-1\n(1,2,3)\n\n(0,0,0)' | '$rechner' -"

# The solution path with two arguments, the option after them as well:
# AB = (3|4|0), |AB| = 5.
pruefe "Lösungsweg" 0 "Punkt (1,2,3) *** Punkt (4,6,3)
Erkannter Fall: Zwei Punkte
Abstand: 5 LE
Lösungsweg:
Gegeben: A(1 | 2 | 3),   B(4 | 6 | 3)
1. Verbindungsvektor
   AB = b - a = (4 - 1 | 6 - 2 | 3 - 3) = (3 | 4 | 0)
2. Abstand
   |AB| = w(3² + 4² + 0²) = 5 LE
Antwort: Die Punkte A und B haben den Abstand 5 LE.
$trenner
 " "" "$rechner" "(1,2,3)" "(4,6,3)" --weg

pruefe "deutsches Gebietsschema" 0 "Punkt (2.5, 0, 0) *** Punkt (0,0,0)
Erkannter Fall: Zwei Punkte
Abstand: 2.5 LE
$trenner
 " "" env LC_ALL=de_DE.UTF-8 "$rechner" "(2.5, 0, 0)" "(0,0,0)"

rm -f /tmp/rechner_err.$$
[[ $fehler == 0 ]] && echo "rechner_aufrufe: alle Aufrufe wie erwartet"
exit $fehler
