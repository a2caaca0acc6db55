#!/usr/bin/env bash
# Runs golden files through "zentavo-rechner [OPTION...] -" and compares byte
# for byte.
#   golden.sh RECHNER DATEI...
# A golden file is a list of cases; in a Markdown file, the content of each
# fenced block marked "golden" is. Each line of a case starts with its mark:
#   < TEXT   a line of standard input ("<" alone: an empty line)
#   > TEXT   a line of standard output (">" alone: an empty line)
#   ! TEXT   a line of standard error
#   + OPT    an option put before "-" (one per line, in order)
#   ? N      the exit status; it ends the case and runs it
# The mark is followed by one blank, then the text exactly, trailing blanks
# included. Lines starting with "#", and empty lines between cases, are skipped.
set -uo pipefail
rechner=$1
shift
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
fehler=0
faelle=0

# The lines of the cases in a file: all of it, or a Markdown file's golden blocks.
faelle_von() {
  if [[ $1 == *.md ]]; then
    awk '/^```golden[[:space:]]*$/ { drin = 1; next } /^```/ { drin = 0 } drin' "$1"
  else
    cat "$1"
  fi
}

neuer_fall() {
  optionen=()
  : > "$d/ein"
  : > "$d/soll_aus"
  : > "$d/soll_err"
  anfang=
}

fall_rechnen() {  # file, line of the case, expected status
  local ist
  "$rechner" "${optionen[@]}" - < "$d/ein" > "$d/ist_aus" 2> "$d/ist_err"
  ist=$?
  faelle=$((faelle + 1))
  if [[ $ist != "$3" ]] || ! cmp -s "$d/soll_aus" "$d/ist_aus" || ! cmp -s "$d/soll_err" "$d/ist_err"; then
    echo "FEHLER: $1:$2: exit $ist (expected $3)"
    diff -u --label soll_stdout --label ist_stdout "$d/soll_aus" "$d/ist_aus" | sed 's/^/  /'
    diff -u --label soll_stderr --label ist_stderr "$d/soll_err" "$d/ist_err" | sed 's/^/  /'
    fehler=1
  fi
}

for datei in "$@"; do
  nr=0
  neuer_fall
  while IFS= read -r zeile; do
    nr=$((nr + 1))
    [[ $zeile == \#* ]] && continue
    if [[ -z $anfang ]]; then
      [[ -z $zeile ]] && continue
      anfang=$nr
    fi
    marke=${zeile:0:1}
    text=${zeile:2}
    if [[ ${#zeile} -gt 1 && ${zeile:1:1} != " " ]]; then marke=falsch; fi
    case $marke in
      "<") printf '%s\n' "$text" >> "$d/ein" ;;
      "+") optionen+=("$text") ;;
      ">") printf '%s\n' "$text" >> "$d/soll_aus" ;;
      "!") printf '%s\n' "$text" >> "$d/soll_err" ;;
      "?")
        if [[ $text =~ ^[0-9]+$ ]]; then
          fall_rechnen "$datei" "$anfang" "$text"
        else
          echo "FEHLER: $datei:$nr: \"? $text\" is no exit status"
          fehler=1
        fi
        neuer_fall
        ;;
      *)
        echo "FEHLER: $datei:$nr: a line of a case starts with \"< \", \"+ \", \"> \", \"! \" or \"? \": $zeile"
        fehler=1
        ;;
    esac
  done < <(faelle_von "$datei")
  if [[ -n $anfang ]]; then
    echo "FEHLER: $datei:$anfang: the case has no \"? N\" line"
    fehler=1
  fi
done

if ((faelle == 0)); then
  echo "FEHLER: no case found"
  fehler=1
fi
[[ $fehler == 0 ]] && echo "golden: $faelle cases from $# files as expected"
exit $fehler
