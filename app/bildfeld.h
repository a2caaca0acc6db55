#pragma once
// The picture of a pair in the window: the oblique view at first; dragging
// turns a free orthographic view, the wheel zooms, the button "Schrägbild"
// brings the oblique view back and "Ansicht drehen" turns the view by 30°
// (where the oblique view draws a line as a point, this shows it).

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPushButton>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>
#include <optional>

#include "analyse/analyse.h"
#include "bild/plan.h"
#include "bild/projektion.h"
#include "zeichnung/zeichnung.h"

namespace zentavo::app {
using namespace zentavo::analyse;
using namespace zentavo::bild;

class TBildfeld : public QWidget {
  Q_OBJECT
public:
  explicit TBildfeld(QWidget* Eltern = nullptr);

  void AnalyseZeigen(const TAnalyse& Analyse);
  // For print and PDF: the picture as it is seen, fitted into Ziel.
  void Zeichnen(QPainter& Maler, const QRectF& Ziel) const;
  // For "Bild kopieren".
  QImage Bild(const QSize& Groesse) const;
  // For "Bild speichern…": PNG, or SVG by the suffix ".svg"; the size of the
  // picture on the screen, or the size its scale needs. False when the file
  // cannot be written.
  bool Speichern(const QString& Datei, const zentavo::zeichnung::TBildwahl& Wahl = {}) const;

  // What the picture shows besides the objects: each point's path along
  // the axes; squares of half a unit behind it. Both off at first.
  void KoordinatenwegeZeigen(bool An);
  void KaestchenZeigen(bool An);

  const TAnsicht& Ansicht() const { return FAnsicht; }
  const TSzene& Szene() const { return FSzene; }
  QPushButton* Schraegbildknopf() const { return FKnopf; }
  QPushButton* Drehknopf() const { return FDrehknopf; }

  QSize sizeHint() const override { return {480, 360}; }

public slots:
  void SchraegbildZeigen();
  void AnsichtDrehen();

protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* Ereignis) override;
  void mouseMoveEvent(QMouseEvent* Ereignis) override;
  void wheelEvent(QWheelEvent* Ereignis) override;

private:
  std::optional<TAnalyse> FAnalyse;
  TSzenenwahl FSzenenwahl;
  TPlanwahl FPlanwahl;
  TSzene FSzene;
  TAnsicht FAnsicht;
  QPoint FLetzte;
  QPushButton* FKnopf;
  QPushButton* FDrehknopf;
  void SzeneNeu();
};

}  // namespace zentavo::app
