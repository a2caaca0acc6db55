#pragma once
// Draws the scene of a pair with QPainter: one routine for the window, the
// export as PNG or SVG, and print. Qt Gui and Svg only, no widgets.

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

#include "bild/projektion.h"

namespace zentavo::zeichnung {
using namespace zentavo::bild;

// Draws the scene, fitted into Ziel, on a white ground.
void SzeneZeichnen(QPainter& Maler, const TSzene& Szene, const TAnsicht& Ansicht, const QRectF& Ziel);

// The scene as a picture of the given size.
QImage SzenenBild(const TSzene& Szene, const TAnsicht& Ansicht, const QSize& Groesse);

// Writes the scene as PNG, or as SVG when the name ends in ".svg" (any
// case); false when the file cannot be written. A file of that name is
// replaced only by a complete picture.
bool SzeneSpeichern(const TSzene& Szene, const TAnsicht& Ansicht, const QString& Datei, const QSize& Groesse);

}  // namespace zentavo::zeichnung
