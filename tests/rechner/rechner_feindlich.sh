#!/usr/bin/env bash
# The headless calculator fed hostile lines through standard input: lines
# of megabytes, NUL bytes, control characters, other scripts, invalid
# UTF-8, numbers at the edges. Every pair must end either with the closing
# lines of its block, or with an arithmetic fault on standard error, or,
# where a text is read by neither notation, with nothing but the message
# saying so; no result line may spell an infinity or a NaN; nothing may
# crash or hang.
set -uo pipefail
rechner=$1
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
trenner=$(printf '_%.0s' {1..73})

mal() {  # text, count: the text repeated
  head -c "$2" /dev/zero | tr '\0' 'Q' | sed "s/Q/$1/g"
}
mb=1048576
{
  printf '(%s,2,3)\n(0,0,0)\n' "$(mal 1 $mb)"
  printf '(0.%s1,2,3)\n(1,2,3)+r(1,0,0)\n' "$(mal 0 $mb)"
  printf '(1e%s,2,3)\n(0,0,1)x-1\n' "$(mal 9 $mb)"
  printf '%s\n%s\n' "$(mal '(' $mb)" "$(mal ')' $mb)"
  printf '%s\n%s\n' "$(mal x $mb)" "$(mal - $mb)"
  printf '(1,2,3)+%s\n(0,0,0)x-1\n' "$(mal 'r(1,2,3)+s(1,1,1)+t(0,0,1)' 40000)"
  printf '(1,\0002,3)\n\000\000\n(\000)x-1\n(1,2,3)+r(\001,\002,\177)\n'
  printf '\001\002\003\004\005\006\007\010\t\013\014\016\033[31m(1,2,3)\n(1,2,3)\r\n'
  printf '(１,２,３)+r(一,二,三)\n(1,2,3)😀+s(1,0,0)+t(0,😀1,0)\n数学(1,2,3)x-5\n🧮🧮\n'
  printf '(1,2,3)\303\n\377\376(1,1,1)\n'
  printf '(1e308,0,0)\n(0,0,0)\n(1e-320,1e-320,0)\n(4.9e-324,0,0)+r(1,0,0)\n'
  printf '(1e400,0,0)\n(1,1,1)\n(1e999999999999,0,0)\n(0,0,0)x-1e-999999999999\n'
  printf '(%s,1,1)\n(0.%s,1,1)+r(1,1,1)\n' "$(mal 7 3000)" "$(mal 3 3000)"
  printf '(1e308,1e308,1e308)+r(1e308,1e308,1e308)\n(1e308,0,0)x-1e308\n'
} > "$d/ein"
paare=$(( $(wc -l < "$d/ein") / 2 ))

timeout 120 "$rechner" - < "$d/ein" > "$d/aus" 2> "$d/err"
code=$?
fehler=0
melde() { echo "FEHLER: $*"; fehler=1; }
[[ $code == 0 || $code == 1 ]] || melde "exit $code (crash or hang)"
# Error texts: "N: message", only the known ones.
bekannt='^[0-9]+: (Fehler beim Umwandeln!|Eingabefehler|Gleitkommadivision durch Null\.|Ungültige Gleitkommaoperation\.|Gleitkommaüberlauf\.|Objekt [12]: .+)$'
if grep -a -v -E "$bekannt" "$d/err" > "$d/fremd"; then melde "unknown error text: $(head -c 300 "$d/fremd")"; fi
bloecke=$(grep -a -c -x -- "$trenner" "$d/aus")
abbrueche=$(grep -a -c -E '^[0-9]+: Gleitkomma|^[0-9]+: Ungültige' "$d/err")
abgelehnt=$(grep -a -c -E '^[0-9]+: Objekt [12]: ' "$d/err")
(( bloecke + abbrueche + abgelehnt == paare )) ||
  melde "$paare pairs, but $bloecke closed blocks, $abbrueche faults and $abgelehnt refusals"
# Header lines repeat the input and hold " *** "; no other line may name INF or NaN.
if grep -a -v -F ' *** ' "$d/aus" | grep -a -i -E 'inf|nan' > "$d/fremd"; then
  melde "INF/NAN in a result: $(head -c 300 "$d/fremd")"
fi
[[ $fehler == 0 ]] && echo "rechner_feindlich: $paare Paare, $bloecke Bloecke, $abbrueche Rechenfehler, $abgelehnt abgelehnt"
exit $fehler
