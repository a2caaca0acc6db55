#!/usr/bin/env bash
# The layer script must catch each planted fault, one at a time, in a copy
# of the tree, and name the file; the unchanged copy must pass, and so must
# the includes it has no business with (Qt outside the core: the build
# keeps those in place). Includes across the layers are the build's to
# refuse (bau.cmake).
set -uo pipefail
quelle=$1
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
fehler=0

mkdir -p "$d/baum"
for ordner in core datei zeichnung app rechner tests; do
  [[ -d $quelle/$ordner ]] && cp -r "$quelle/$ordner" "$d/baum/"
done
bash "$quelle/scripts/schichten.sh" "$d/baum" > "$d/aus" ||
  { echo "FEHLER: the unchanged tree fails:"; cat "$d/aus"; fehler=1; }

# file, planted line, whether the script must refuse it
while IFS='|' read -r datei zeile soll; do
  cp "$d/baum/$datei" "$d/vorher"
  printf '%s\n' "$zeile" >> "$d/baum/$datei"
  if bash "$quelle/scripts/schichten.sh" "$d/baum" > "$d/aus"; then
    [[ $soll == nein ]] || { echo "FEHLER: not caught: $zeile in $datei"; fehler=1; }
  elif [[ $soll == nein ]]; then
    echo "FEHLER: $zeile in $datei refused:"; cat "$d/aus"; fehler=1
  elif ! grep -q "^$datei:" "$d/aus"; then
    echo "FEHLER: $datei not named for $zeile:"; cat "$d/aus"; fehler=1
  fi
  cp "$d/vorher" "$d/baum/$datei"
done <<'FAELLE'
core/analyse/zahlen.cpp|#include <QtCore/QString>|ja
core/base/texte.cpp|#include <QString>|ja
core/command/berechnen.h|#include <QtCore/QObject>|ja
core/weg/weg.cpp|#include <QString>|ja
core/bild/projektion.h|#include <QPointF>|ja
core/input/zahlleser.cpp|  #  include <qglobal.h>|ja
core/input/zahlleser.cpp|#include "../../app/dialoge.h"|ja
rechner/zentavo_rechner.cpp|#include "../app/logdatei.h"|ja
tests/weg/test_weg.cpp|#include "../../core/command/berechnen.h"|ja
zeichnung/zeichnung.cpp|#include "bild/../../app/form1.h"|ja
zeichnung/zeichnung.cpp|#include <QString>|nein
datei/datei.cpp|#include <QFile>|nein
core/base/texte.cpp|#include <string>|nein
FAELLE

[[ $fehler == 0 ]] && echo "schichten: every planted fault caught"
exit $fehler
