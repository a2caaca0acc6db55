#pragma once
// The solution path on paper: the picture of the pair at the top of the
// first page, the path below it, page after page. The same drawing serves
// the default printer and the PDF file.

#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace zentavo::app {

// Draws the picture into the given rectangle of the painter's device.
using TBildMaler = std::function<void(QPainter&, const QRectF&)>;

// Lays the path (HTML) out for the device's pages and draws them, the
// picture first where there is one. False when the device cannot be drawn
// on or refuses a new page.
bool WegAusgeben(QPagedPaintDevice& Geraet, const QString& Html, const TBildMaler& Bild);

}  // namespace zentavo::app
