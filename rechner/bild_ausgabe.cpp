#include "bild_ausgabe.h"

#include <QGuiApplication>
#include <cstdlib>

#include "analyse/analyse.h"
#include "bild/szene.h"
#include "zeichnung/zeichnung.h"

bool BildSchreiben(const std::string& Datei, const std::string& Objekt1, const std::string& Objekt2) {
  // Fonts and painting need a Qt application; without a chosen platform it
  // draws off the screen, so no display is needed.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  int argc = 1;
  char Name[] = "zentavo-rechner";
  char* argv[] = {Name, nullptr};
  QGuiApplication Anwendung(argc, argv);
  return SzeneSpeichern(SzeneBauen(Analysieren(Objekt1, Objekt2)), TAnsicht{}, QString::fromStdString(Datei),
                        QSize(800, 600));
}
