#include "zeichnung/zeichnung.h"

#include <QBuffer>
#include <QFileInfo>
#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "bild/sichtbarkeit.h"
#include "datei/datei.h"

namespace zentavo::zeichnung {
using namespace zentavo::bild;
using namespace zentavo::datei;

namespace {

// Object 1 blue, object 2 orange, results red: apart also for the colour
// blind (blue against orange), axes dark grey.
QColor Farbe(TRolle Rolle) {
  switch (Rolle) {
    case TRolle::Objekt1:
      return QColor(0x1f, 0x5f, 0xbf);
    case TRolle::Objekt2:
      return QColor(0xd9, 0x73, 0x0d);
    case TRolle::Ergebnis:
      break;
  }
  return QColor(0xc0, 0x10, 0x2a);
}
const QColor Achsfarbe(0x33, 0x33, 0x33);

struct TMaler {
  QPainter& P;
  const TSzene& Szene;
  const TAnsicht& Ansicht;
  TEinpassung E;

  QPointF Ort(const TOrt& p) const {
    const TBildort b = Pixel(E, Projizieren(Ansicht, p));
    return {b[0], b[1]};
  }
};

void Beschriften(QPainter& P, const QPointF& Bei, const QString& Text, const QColor& Farbe) {
  P.setPen(Farbe);
  P.drawText(Bei, Text);
}

// A name of the scene: the digits at its end as a lowered, smaller index
// (F1 as F with index 1), drawn so in every font, also one without the
// subscript digits of Unicode.
void NameSetzen(QPainter& P, const QPointF& Bei, const std::string& Name, const QColor& Farbe) {
  std::size_t Index = Name.size();
  while (Index > 0 && std::isdigit(static_cast<unsigned char>(Name[Index - 1]))) --Index;
  const QString Kopf = QString::fromStdString(Name.substr(0, Index));
  const QFont Schrift = P.font();
  QFont Fett = Schrift;
  Fett.setPixelSize(15);
  Fett.setBold(true);
  P.setFont(Fett);
  Beschriften(P, Bei, Kopf, Farbe);
  if (Index < Name.size()) {
    const double Breite = P.fontMetrics().horizontalAdvance(Kopf);
    Fett.setPixelSize(11);
    P.setFont(Fett);
    Beschriften(P, Bei + QPointF(Breite + 0.5, 5), QString::fromStdString(Name.substr(Index)), Farbe);
  }
  P.setFont(Schrift);
}

// A unit vector of the screen perpendicular to the segment a-b.
QPointF Senkrecht(const QPointF& a, const QPointF& b) {
  const QLineF l(a, b);
  const double Laenge = l.length();
  if (Laenge == 0) return {0, -1};
  return {-(b.y() - a.y()) / Laenge, (b.x() - a.x()) / Laenge};
}

// A segment, what a plane patch hides of it dashed.
void LinieZeichnen(const TMaler& M, const TOrt& A, const TOrt& B, QPen Stift) {
  const Qt::PenStyle Art = Stift.style();
  for (const TTeilstrecke& t : Teilstrecken(A, B, M.Szene, M.Ansicht)) {
    Stift.setStyle(t.Verdeckt ? Qt::DashLine : Art);
    M.P.setPen(Stift);
    M.P.drawLine(M.Ort(t.A), M.Ort(t.B));
  }
}

void AchseZeichnen(const TMaler& M, const TAchse& A, int i) {
  TOrt Von{0, 0, 0}, Bis{0, 0, 0}, Null{0, 0, 0};
  Von[i] = A.Von;
  Bis[i] = A.Bis;
  const QPointF o = M.Ort(Null), b = M.Ort(Bis);
  LinieZeichnen(M, Von, Null, QPen(Achsfarbe, 0.8));  // the negative half thinner
  LinieZeichnen(M, Null, Bis, QPen(Achsfarbe, 1.3));
  // The arrow tip at the positive end, on the screen.
  const QLineF Richtung(o, b);
  if (Richtung.length() > 0) {
    const QPointF r = (b - o) / Richtung.length(), n = Senkrecht(o, b);
    M.P.setBrush(Achsfarbe);
    M.P.setPen(Qt::NoPen);
    M.P.drawPolygon(QPolygonF({b, b - 9 * r + 3.5 * n, b - 9 * r - 3.5 * n}));
    M.P.setBrush(Qt::NoBrush);
    NameSetzen(M.P, b + 6 * r + QPointF(-6, 5), A.Name, Achsfarbe);
  }
  // Ticks across the axis; numbers beside them.
  const QPointF n = Senkrecht(o, b);
  const double Anfang = std::ceil(A.Von / A.Strichschritt) * A.Strichschritt;
  for (double t = Anfang; t < A.Bis - 0.5; t += A.Strichschritt) {
    if (t == 0) continue;
    TOrt p{0, 0, 0};
    p[i] = t;
    const QPointF q = M.Ort(p);
    M.P.setPen(QPen(Achsfarbe, 1));
    M.P.drawLine(q - 3 * n, q + 3 * n);
    if (std::fmod(t, A.Zahlschritt) == 0) {
      const QString Zahl = QString::number(t, 'g', 12).replace(u'-', QChar(0x2212));  // the minus sign
      // Below a horizontal axis, left of the others.
      const QPointF Versatz = i == 1 ? QPointF(-3, 15) : QPointF(-8 - 6 * Zahl.size(), 4);
      Beschriften(M.P, q + Versatz, Zahl, Achsfarbe);
    }
  }
}

void FlaecheZeichnen(const TMaler& M, const TFlaeche& F) {
  QPolygonF Ecken;
  QPointF Summe;
  for (const TOrt& e : F.Ecken) {
    Ecken << M.Ort(e);
    Summe += Ecken.back();
  }
  QColor Fuellung = Farbe(F.Rolle), Rand = Farbe(F.Rolle);
  Fuellung.setAlpha(46);
  Rand.setAlpha(170);
  M.P.setPen(QPen(Rand, 1));
  M.P.setBrush(Fuellung);
  M.P.drawPolygon(Ecken);
  M.P.setBrush(Qt::NoBrush);
  if (!Ecken.isEmpty()) NameSetzen(M.P, Summe / Ecken.size(), F.Name, Farbe(F.Rolle));
}

void StreckeZeichnen(const TMaler& M, const TStrecke& S) {
  QPen Stift(Farbe(S.Rolle), S.Rolle == TRolle::Ergebnis ? 1.6 : 2);
  if (S.Hilfslinie) Stift.setStyle(Qt::DotLine);
  LinieZeichnen(M, S.A, S.B, Stift);
  if (!S.Name.empty()) NameSetzen(M.P, M.Ort(S.B) + QPointF(4, -6), S.Name, Farbe(S.Rolle));
}

void WinkelZeichnen(const TMaler& M, const std::array<TOrt, 3>& Ecke) {
  M.P.setPen(QPen(Farbe(TRolle::Ergebnis), 1));
  M.P.drawPolyline(QPolygonF({M.Ort(Ecke[0]), M.Ort(Ecke[1]), M.Ort(Ecke[2])}));
}

void PunktZeichnen(const TMaler& M, const TSzenenpunkt& p) {
  const QPointF q = M.Ort(p.Ort);
  M.P.setPen(QPen(Farbe(p.Rolle), 1.8));
  M.P.drawLine(q + QPointF(-4, -4), q + QPointF(4, 4));
  M.P.drawLine(q + QPointF(-4, 4), q + QPointF(4, -4));
  NameSetzen(M.P, q + QPointF(6, -6), p.Name, Farbe(p.Rolle));
}

}  // namespace

void SzeneZeichnen(QPainter& Maler, const TSzene& Szene, const TAnsicht& Ansicht, const QRectF& Ziel) {
  Maler.save();
  Maler.setClipRect(Ziel);
  Maler.fillRect(Ziel, Qt::white);
  // Sizes of lines and labels are pixels of a 96-dpi screen: a printer's
  // finer dots get them as large on paper.
  const double Dichte = Maler.device() ? std::max(1.0, Maler.device()->logicalDpiX() / 96.0) : 1.0;
  Maler.translate(Ziel.topLeft());
  Maler.scale(Dichte, Dichte);
  const QRectF Feld(0, 0, Ziel.width() / Dichte, Ziel.height() / Dichte);
  Maler.setRenderHint(QPainter::Antialiasing);
  Maler.setRenderHint(QPainter::TextAntialiasing);
  QFont Schrift(QStringLiteral("Liberation Sans"));
  Schrift.setPixelSize(12);  // the numbers; names are larger, bold
  Maler.setFont(Schrift);
  const TMaler M{Maler, Szene, Ansicht, Einpassen(Szene, Ansicht, 0, 0, Feld.width(), Feld.height())};
  // Translucent patches first, so that axes and lines behind them show.
  for (const TFlaeche& F : Szene.Flaechen) FlaecheZeichnen(M, F);
  for (int i = 0; i < 3; ++i) AchseZeichnen(M, Szene.Achsen[i], i);
  for (const TStrecke& S : Szene.Strecken) StreckeZeichnen(M, S);
  for (const auto& Ecke : Szene.Winkel) WinkelZeichnen(M, Ecke);
  for (const TSzenenpunkt& p : Szene.Punkte) PunktZeichnen(M, p);
  Maler.restore();
}

QImage SzenenBild(const TSzene& Szene, const TAnsicht& Ansicht, const QSize& Groesse) {
  QImage Bild(Groesse, QImage::Format_ARGB32_Premultiplied);
  QPainter Maler(&Bild);
  SzeneZeichnen(Maler, Szene, Ansicht, QRectF(QPointF(0, 0), Groesse));
  return Bild;
}

bool SzeneSpeichern(const TSzene& Szene, const TAnsicht& Ansicht, const QString& Datei, const QSize& Groesse) {
  // Drawn into memory first, then written as a whole (DateiSchreiben): a
  // file of the same name is replaced only by a complete picture.
  QBuffer Puffer;
  Puffer.open(QIODevice::WriteOnly);
  if (QFileInfo(Datei).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) != 0) {
    if (!SzenenBild(Szene, Ansicht, Groesse).save(&Puffer, "PNG")) return false;
  } else {
    QSvgGenerator Svg;
    Svg.setOutputDevice(&Puffer);
    Svg.setSize(Groesse);
    Svg.setViewBox(QRect(QPoint(0, 0), Groesse));
    Svg.setResolution(96);  // the size on paper of the same picture on a screen
    Svg.setTitle(QStringLiteral("Zentavo"));
    QPainter Maler;
    if (!Maler.begin(&Svg)) return false;
    SzeneZeichnen(Maler, Szene, Ansicht, QRectF(QPointF(0, 0), Groesse));
    if (!Maler.end()) return false;
  }
  return DateiSchreiben(Datei, Puffer.data());
}

}  // namespace zentavo::zeichnung
