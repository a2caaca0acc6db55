#!/usr/bin/env bash
# The layer check must catch each planted fault, one at a time, in a copy
# of the tree; the unchanged copy must pass.
set -uo pipefail
quelle=$1
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
fehler=0

frisch() {
  rm -rf "$d/baum"
  mkdir -p "$d/baum"
  cp -r "$quelle/core" "$quelle/zeichnung" "$quelle/app" "$quelle/rechner" "$d/baum/"
}

frisch
bash "$quelle/scripts/schichten.sh" "$d/baum" > "$d/aus" ||
  { echo "FEHLER: the unchanged tree fails:"; cat "$d/aus"; fehler=1; }

# file, planted line
while IFS='|' read -r datei zeile; do
  frisch
  printf '%s\n' "$zeile" >> "$d/baum/$datei"
  if bash "$quelle/scripts/schichten.sh" "$d/baum" > "$d/aus"; then
    echo "FEHLER: not caught: $zeile in $datei"
    fehler=1
  elif ! grep -q "^$datei:" "$d/aus"; then
    echo "FEHLER: $datei not named for $zeile:"; cat "$d/aus"; fehler=1
  fi
done <<'FAELLE'
core/base/vektor.cpp|#include "input/leser.h"
core/base/fehler.h|#include "command/berechnen.h"
core/input/leser.h|#include "geometry/zahltext.h"
core/geometry/punkte.cpp|#include "input/erkennung.h"
core/geometry/zahltext.cpp|#include "command/berechnen.h"
core/command/berechnen.cpp|#include "app/form1.h"
core/input/zahlbau.h|#include "analyse/zahlen.h"
core/analyse/zahlen.cpp|#include "command/berechnen.h"
core/analyse/zahlen.h|#include "app/form1.h"
core/command/berechnen.cpp|#include "analyse/zahlen.h"
core/analyse/zahlen.cpp|#include <QtCore/QString>
core/base/texte.cpp|#include <QString>
core/command/berechnen.h|#include <QtCore/QObject>
core/input/zahlleser.cpp|#include "../../app/dialoge.h"
rechner/zentavo_rechner.cpp|#include "app/logdatei.h"
core/command/berechnen.cpp|#include "weg/weg.h"
core/analyse/paar.cpp|#include "weg/darstellung.h"
core/weg/weg.cpp|#include "command/berechnen.h"
core/weg/darstellung.h|#include "app/form1.h"
core/weg/loglage.cpp|#include <QString>
core/bild/szene.cpp|#include "command/berechnen.h"
core/bild/projektion.h|#include <QPointF>
core/analyse/analyse.cpp|#include "bild/szene.h"
core/command/berechnen.h|#include "bild/projektion.h"
zeichnung/zeichnung.cpp|#include "app/bildfeld.h"
zeichnung/zeichnung.h|#include "command/berechnen.h"
core/bild/szene.h|#include "zeichnung/zeichnung.h"
core/weg/weg.h|#include "bild/szene.h"
core/bild/szene.cpp|#include "weg/weg.h"
FAELLE

[[ $fehler == 0 ]] && echo "schichten: every planted include caught"
exit $fehler
