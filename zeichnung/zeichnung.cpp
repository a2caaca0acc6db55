/*
 * Paints a scene's plan with QPainter and makes pictures and files from it. The image and SVG
 * exports both go through SzeneZeichnen, which has Planen lay the scene out in pixels of a 96-dpi
 * screen and PlanMalen paint the result. Saving checks the size first, draws into a buffer and
 * only then touches the file. The routines keep no state between calls.
 */
#include "zeichnung/zeichnung.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPolygonF>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <string>

#include "datei/datei.h"

namespace zentavo::zeichnung {
using namespace zentavo::bild;
using namespace zentavo::datei;

namespace {

// The QRgb constructor ignores the top byte of Rgb, so the opacity comes from Deckkraft alone,
// from 0 (invisible) to 1.
QColor Farbe(std::uint32_t Rgb, double Deckkraft = 1) {
  QColor c(static_cast<QRgb>(Rgb));
  c.setAlphaF(Deckkraft);
  return c;
}

// Measuring and painting both take their fonts here, so a substituted family still fits its
// layout. The size is in pixels, not points: only the painter's scale enlarges it.
QFont Schrift(int Pixel, bool Fett) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(Pixel);
  f.setBold(Fett);
  return f;
}

// Qt counts dash lengths in pen widths: an entry of 4 at Breite 1.5 gives a dash of 6 pixels. An
// empty pattern leaves the line solid.
QPen Stift(const TStil& Stil) {
  QPen p(Farbe(Stil.Farbe), Stil.Breite);
  const std::vector<double> Muster = Strichmuster(Stil.Strich);
  if (!Muster.empty()) p.setDashPattern(QList<qreal>(Muster.begin(), Muster.end()));
  return p;
}

QPointF Punkt(const TBildort& p) {
  return {p[0], p[1]};
}

// Texts are measured with the fonts they are drawn in.
TTextmass Messen(const std::string& Text, int Pixel, bool Fett) {
  const QFontMetricsF m(Schrift(Pixel, Fett));
  return {m.horizontalAdvance(QString::fromStdString(Text)), m.ascent(), m.descent()};
}

// The order is the stacking: what is painted later covers what came before, from the grid at the
// bottom to the texts on top.
void PlanMalen(QPainter& P, const TPlan& Plan) {
  for (const TPlanlinie& L : Plan.Gitter) {
    P.setPen(Stift(L.Stil));
    P.drawLine(Punkt(L.A), Punkt(L.B));
  }
  P.setPen(Qt::NoPen);
  for (const TPlanflaeche& F : Plan.Flaechen) {
    QPolygonF Ecken;
    for (const TBildort& e : F.Ecken) Ecken << Punkt(e);
    P.setBrush(Farbe(F.Farbe, F.Deckkraft));
    P.drawPolygon(Ecken);
  }
  for (const auto& Spitze : Plan.Pfeile) {
    P.setBrush(Farbe(Linienstil(TPlanrolle::Achse).Farbe));
    P.drawPolygon(QPolygonF({Punkt(Spitze[0]), Punkt(Spitze[1]), Punkt(Spitze[2])}));
  }
  P.setBrush(Qt::NoBrush);
  for (const TPlanlinie& L : Plan.Linien) {
    P.setPen(Stift(L.Stil));
    P.drawLine(Punkt(L.A), Punkt(L.B));
  }
  for (const TPlankurve& K : Plan.Kurven) {
    QPolygonF Punkte;
    for (const TBildort& p : K.Punkte) Punkte << Punkt(p);
    P.setPen(Stift(K.Stil));
    P.drawPolyline(Punkte);
  }
  P.setPen(Stift(Winkelstil()));
  // Two strokes through three points, left open; w[0] is not drawn.
  for (const auto& w : Plan.Winkel) P.drawPolyline(QPolygonF({Punkt(w[1]), Punkt(w[2]), Punkt(w[3])}));
  for (const TKreuz& X : Plan.Kreuze) {
    P.setPen(Stift(X.Stil));
    const QPointF q = Punkt(X.Mitte);
    const double h = X.Halbe;
    // With Halbe 3 around (10, 10) the strokes run from (7, 7) to (13, 13) and from (7, 13) to
    // (13, 7).
    P.drawLine(q + QPointF(-h, -h), q + QPointF(h, h));
    P.drawLine(q + QPointF(-h, h), q + QPointF(h, -h));
  }
  // Each text on a white halo, so that no line runs through a letter.
  for (const TBeschriftung& T : Plan.Texte) {
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(255, 255, 255, Haloalpha));
    const TKasten2 H = Halo(T.Kasten);
    P.drawRoundedRect(QRectF(QPointF(H.x0, H.y0), QPointF(H.x1, H.y1)), Halorundung, Halorundung);
    P.setBrush(Qt::NoBrush);
    P.setPen(Farbe(T.Farbe));
    for (const TTextteil& t : T.Teile) {
      P.setFont(Schrift(t.Pixel, t.Fett));
      // The point is the left end of the baseline, not a corner of the text; y grows downwards, so
      // a positive dy lowers the part.
      P.drawText(QPointF(T.Ort[0] + t.dx, T.Ort[1] + t.dy), QString::fromStdString(t.Text));
    }
  }
}

TPlanwahl Planwahl(const TBildwahl& Wahl) {
  return {Wahl.Massstab ? PixelProZentimeter : 0, Wahl.Kaestchen};
}

}  // namespace

TPlan Planen(const TSzene& Szene, const TAnsicht& Ansicht, const QSizeF& Groesse, const TPlanwahl& Wahl) {
  return PlanBauen(Szene, Ansicht, Groesse.width(), Groesse.height(), Messen, Wahl);
}

void SzeneZeichnen(QPainter& Maler, const TSzene& Szene, const TAnsicht& Ansicht, const QRectF& Ziel,
                   const TPlanwahl& Wahl) {
  Maler.save();
  // Ziel is in the caller's coordinates, so clip and ground must come before the painter is moved
  // and scaled.
  Maler.setClipRect(Ziel);
  Maler.fillRect(Ziel, Qt::white);
  // Sizes of lines and labels are pixels of a 96-dpi screen: a printer's
  // finer dots get them as large on paper.
  const double Dichte = Maler.device() ? std::max(1.0, Maler.device()->logicalDpiX() / 96.0) : 1.0;
  Maler.translate(Ziel.topLeft());
  Maler.scale(Dichte, Dichte);
  Maler.setRenderHint(QPainter::Antialiasing);
  Maler.setRenderHint(QPainter::TextAntialiasing);
  // Dividing by Dichte undoes the scale: at 300 dpi it is 3.125, and a target 2400 dots wide is
  // planned as 768 pixels.
  PlanMalen(Maler, Planen(Szene, Ansicht, Ziel.size() / Dichte, Wahl));
  Maler.restore();
}

QImage SzenenBild(const TSzene& Szene, const TAnsicht& Ansicht, const QSize& Groesse, const TBildwahl& Wahl) {
  const double Dichte = Wahl.Dpi / 96.0;
  const QSizeF Mass = Bildmass(Szene, Ansicht, Wahl, Groesse);
  QImage Bild((Mass * Dichte).toSize(), QImage::Format_ARGB32_Premultiplied);
  // Dots per metre, 3780 at 96 dpi. They must be set before painting, because SzeneZeichnen reads
  // its density back from the image.
  const int ProMeter = static_cast<int>(std::lround(Wahl.Dpi / 0.0254));
  Bild.setDotsPerMeterX(ProMeter);
  Bild.setDotsPerMeterY(ProMeter);
  QPainter Maler(&Bild);
  SzeneZeichnen(Maler, Szene, Ansicht, QRectF(QPointF(0, 0), Bild.size()), Planwahl(Wahl));
  return Bild;
}

// At a fixed scale Groesse is ignored.
QSizeF Bildmass(const TSzene& Szene, const TAnsicht& Ansicht, const TBildwahl& Wahl, const QSize& Groesse) {
  if (!Wahl.Massstab) return Groesse;
  const auto [b, h] = Massstabsgroesse(Szene, Ansicht, PixelProZentimeter);
  return {b, h};
}

std::string Bildproblem(const TSzene& Szene, const TAnsicht& Ansicht, const TBildwahl& Wahl, const QSize& Groesse) {
  const QSizeF Mass = Bildmass(Szene, Ansicht, Wahl, Groesse);
  return Groessenproblem(Mass.width(), Mass.height(), Wahl.Massstab, Wahl.Dpi);
}

bool SzeneSpeichern(const TSzene& Szene, const TAnsicht& Ansicht, const QString& Datei, const QSize& Groesse,
                    const TBildwahl& Wahl) {
  if (!Bildproblem(Szene, Ansicht, Wahl, Groesse).empty()) return false;
  // Drawn into memory first, then written as a whole (DateiSchreiben): a
  // file of the same name is replaced only by a complete picture.
  QBuffer Puffer;
  Puffer.open(QIODevice::WriteOnly);
  // Only the part after the last dot counts, so "a.svg.bak" becomes a PNG.
  if (QFileInfo(Datei).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) != 0) {
    if (!SzenenBild(Szene, Ansicht, Groesse, Wahl).save(&Puffer, "PNG")) return false;
  } else {
    const QSize Mass = Bildmass(Szene, Ansicht, Wahl, Groesse).toSize();
    QSvgGenerator Svg;
    Svg.setOutputDevice(&Puffer);
    Svg.setSize(Mass);
    Svg.setViewBox(QRect(QPoint(0, 0), Mass));
    Svg.setResolution(96);  // the size on paper of the same picture on a screen, and 1 LE = 1 cm
    Svg.setTitle(QStringLiteral("Zentavo"));
    QPainter Maler;
    if (!Maler.begin(&Svg)) return false;
    SzeneZeichnen(Maler, Szene, Ansicht, QRectF(QPointF(0, 0), Mass), Planwahl(Wahl));
    // The generator writes the document out when painting ends, so this must come before the
    // buffer is read.
    if (!Maler.end()) return false;
  }
  return DateiSchreiben(Datei, Puffer.data());
}

}  // namespace zentavo::zeichnung
