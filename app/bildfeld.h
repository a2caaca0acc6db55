#pragma once
// The picture of a pair in the window: the oblique view at first; dragging
// turns a free orthographic view, the wheel zooms, the button "Schrägbild"
// brings the oblique view back.

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPushButton>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>

#include "analyse/analyse.h"
#include "bild/projektion.h"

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
  // picture on the screen. False when the file cannot be written.
  bool Speichern(const QString& Datei) const;

  const TAnsicht& Ansicht() const { return FAnsicht; }
  const TSzene& Szene() const { return FSzene; }
  QPushButton* Schraegbildknopf() const { return FKnopf; }

  QSize sizeHint() const override { return {480, 360}; }

public slots:
  void SchraegbildZeigen();

protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* Ereignis) override;
  void mouseMoveEvent(QMouseEvent* Ereignis) override;
  void wheelEvent(QWheelEvent* Ereignis) override;

private:
  TSzene FSzene;
  TAnsicht FAnsicht;
  QPoint FLetzte;
  QPushButton* FKnopf;
};

}  // namespace zentavo::app
