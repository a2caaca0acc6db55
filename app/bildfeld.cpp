/*
 * Shows the scene built from the last analysis, or a bare axes cross before there is one. What
 * goes into the scene (FSzenenwahl) takes effect through SzeneNeu, which rebuilds it; FAnsicht and
 * FPlanwahl are read only while drawing, so changing them needs just a repaint. Screen, print,
 * copied image and saved file use the same FSzene and FAnsicht and so show the same view.
 */
#include "app/bildfeld.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "zeichnung/zeichnung.h"

namespace zentavo::app {
using namespace zentavo::zeichnung;

TBildfeld::TBildfeld(QWidget* Eltern) : QWidget(Eltern), FSzene(Achsenkreuz()) {
  FKnopf = new QPushButton(QStringLiteral("Schrägbild"), this);
  FKnopf->move(4, 4);
  FKnopf->setToolTip(QStringLiteral("Zurück zum Schrägbild, wie es im Heft gezeichnet wird"));
  connect(FKnopf, &QPushButton::clicked, this, &TBildfeld::SchraegbildZeigen);
  FDrehknopf = new QPushButton(QStringLiteral("Ansicht drehen"), this);
  // Placed by sizeHint, as the first button has not been shown yet and its width() is still a
  // default.
  FDrehknopf->move(FKnopf->x() + FKnopf->sizeHint().width() + 4, 4);
  FDrehknopf->setToolTip(QStringLiteral("Eine gedrehte Ansicht: zeigt, was das Schrägbild verdeckt"));
  connect(FDrehknopf, &QPushButton::clicked, this, &TBildfeld::AnsichtDrehen);
  setMinimumSize(160, 120);
}

void TBildfeld::AnalyseZeigen(const TAnalyse& Analyse) {
  FAnalyse = Analyse;
  SzeneNeu();
}

void TBildfeld::SzeneNeu() {
  FSzene = FAnalyse ? SzeneBauen(*FAnalyse, FSzenenwahl) : Achsenkreuz();
  update();
}

void TBildfeld::KoordinatenwegeZeigen(bool An) {
  FSzenenwahl.Koordinatenwege = An;
  SzeneNeu();
}

void TBildfeld::KaestchenZeigen(bool An) {
  FPlanwahl.Kaestchen = An;
  update();
}

void TBildfeld::Zeichnen(QPainter& Maler, const QRectF& Ziel) const {
  SzeneZeichnen(Maler, FSzene, FAnsicht, Ziel, FPlanwahl);
}

QImage TBildfeld::Bild(const QSize& Groesse) const {
  // Takes the squares as the screen has them, whereas Speichern goes by the caller's Wahl and
  // ignores FPlanwahl.
  return SzenenBild(FSzene, FAnsicht, Groesse, {false, FPlanwahl.Kaestchen, 96});
}

bool TBildfeld::Speichern(const QString& Datei, const TBildwahl& Wahl) const {
  return SzeneSpeichern(FSzene, FAnsicht, Datei, size(), Wahl);
}

void TBildfeld::SchraegbildZeigen() {
  FAnsicht = TAnsicht{};
  update();
}

void TBildfeld::AnsichtDrehen() {
  // The first turn out of the oblique view only switches to the default angles and keeps the zoom;
  // later ones add 30°, so 350 becomes 20.
  if (FAnsicht.Schraeg)
    FAnsicht = TAnsicht{false, TAnsicht{}.Drehung, TAnsicht{}.Neigung, FAnsicht.Zoom};
  else
    FAnsicht.Drehung = std::fmod(FAnsicht.Drehung + 30, 360);
  update();
}

void TBildfeld::paintEvent(QPaintEvent*) {
  QPainter Maler(this);
  Zeichnen(Maler, rect());
}

void TBildfeld::mousePressEvent(QMouseEvent* Ereignis) {
  FLetzte = Ereignis->position().toPoint();
}

void TBildfeld::mouseMoveEvent(QMouseEvent* Ereignis) {
  if (!(Ereignis->buttons() & Qt::LeftButton)) return;
  const QPoint Weg = Ereignis->position().toPoint() - FLetzte;
  FLetzte = Ereignis->position().toPoint();
  if (FAnsicht.Schraeg) {
    // The free view starts looking along (2 | 1 | 1), the direction the
    // oblique view projects along.
    FAnsicht.Schraeg = false;
    FAnsicht.Drehung = std::atan2(1.0, 2.0) * 180 / M_PI;
    FAnsicht.Neigung = std::asin(1 / std::sqrt(6.0)) * 180 / M_PI;
  }
  // Half a degree per pixel: 40 pixels to the right take 20° off. The tilt stops at 89° either
  // way, short of looking straight along the vertical.
  FAnsicht.Drehung -= 0.5 * Weg.x();
  FAnsicht.Neigung = std::clamp(FAnsicht.Neigung + 0.5 * Weg.y(), -89.0, 89.0);
  update();
}

void TBildfeld::wheelEvent(QWheelEvent* Ereignis) {
  // A wheel step of 120 zooms by about 1.2, and a step back undoes it unless a limit was hit.
  FAnsicht.Zoom = std::clamp(FAnsicht.Zoom * std::pow(1.0015, Ereignis->angleDelta().y()), 0.2, 20.0);
  update();
}

}  // namespace zentavo::app
