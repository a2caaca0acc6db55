// zentavo-bild DATEI OBJEKT1 OBJEKT2: the picture of one pair as a file,
// without a display. zentavo-rechner --bild runs it, so that the plain call
// never loads Qt and starts as fast as it always did.
// Exit status: 0 written, 1 not writable, 2 wrong call.

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "analyse/analyse.h"
#include "bild/szene.h"
#include "zeichnung/zeichnung.h"

using namespace zentavo::analyse;
using namespace zentavo::bild;
using namespace zentavo::zeichnung;

int main(int argc, char** argv) {
  if (argc != 4) return std::fputs("Aufruf: zentavo-bild DATEI OBJEKT1 OBJEKT2\n", stderr), 2;
  // Fonts and painting need a Qt application; without a chosen platform it
  // draws off the screen, so no display is needed.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  int Anzahl = 1;
  QGuiApplication Anwendung(Anzahl, argv);
  const TSzene Szene = SzeneBauen(Analysieren(argv[2], argv[3]));
  return SzeneSpeichern(Szene, TAnsicht{}, QString::fromLocal8Bit(argv[1]), QSize(800, 600)) ? 0 : 1;
}
