#pragma once
// Draws the scene of a pair with QPainter: one routine for the window, the
// export as PNG or SVG, and print. Qt Gui and Svg only, no widgets.

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <string>

#include "bild/plan.h"
#include "bild/projektion.h"

namespace zentavo::zeichnung {
using namespace zentavo::bild;

// How a picture is made for a worksheet: at 1 LE = 1 cm on paper (x1 at
// ½√2 cm), its size then following from the scene; on squared paper of
// 5 mm; a PNG at a resolution of Dpi dots per inch (the picture's size on
// paper stays, its pixels grow).
struct TBildwahl {
  bool Massstab = false;
  bool Kaestchen = false;
  int Dpi = 96;
};

// The layout of the scene in a picture of the given size (in pixels of a
// 96-dpi screen), with the texts measured in the drawing's fonts.
TPlan Planen(const TSzene& Szene, const TAnsicht& Ansicht, const QSizeF& Groesse, const TPlanwahl& Wahl = {});

// Draws the scene, fitted into Ziel (at a fixed scale where Wahl says so),
// on a white ground.
void SzeneZeichnen(QPainter& Maler, const TSzene& Szene, const TAnsicht& Ansicht, const QRectF& Ziel,
                   const TPlanwahl& Wahl = {});

// The scene as a picture of the given size, or of the size its scale needs.
QImage SzenenBild(const TSzene& Szene, const TAnsicht& Ansicht, const QSize& Groesse, const TBildwahl& Wahl = {});

// The size of the picture in pixels of a 96-dpi screen: Groesse, or what the
// scene needs at 1 LE = 1 cm.
QSizeF Bildmass(const TSzene& Szene, const TAnsicht& Ansicht, const TBildwahl& Wahl, const QSize& Groesse);

// Why the picture cannot be made as asked (a resolution out of range, a
// picture too large for a page or for memory), in German; empty where it can.
std::string Bildproblem(const TSzene& Szene, const TAnsicht& Ansicht, const TBildwahl& Wahl, const QSize& Groesse);

// Writes the scene as PNG, or as SVG when the name ends in ".svg" (any
// case); false when the file cannot be written or the picture cannot be
// made as asked. A file of that name is replaced only by a complete picture.
bool SzeneSpeichern(const TSzene& Szene, const TAnsicht& Ansicht, const QString& Datei, const QSize& Groesse,
                    const TBildwahl& Wahl = {});

}  // namespace zentavo::zeichnung
