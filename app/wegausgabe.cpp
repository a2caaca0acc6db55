#include "app/wegausgabe.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <algorithm>

namespace zentavo::app {

namespace {

const int Bildobjekt = QTextFormat::UserObject + 1;

// The picture as one object of the laid-out text, so that it takes its
// room on the first page and the path flows on below it and over the
// following pages; drawn as vectors at the device's resolution.
class TBildImText : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

public:
  TBildImText(TBildMaler Bild, QSizeF Groesse) : Bild(std::move(Bild)), Groesse(Groesse) {}

  QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override { return Groesse; }
  void drawObject(QPainter* Maler, const QRectF& Rahmen, QTextDocument*, int, const QTextFormat&) override {
    Maler->save();
    Bild(*Maler, Rahmen);
    Maler->restore();
  }

private:
  TBildMaler Bild;
  QSizeF Groesse;
};

}  // namespace

bool WegAusgeben(QPagedPaintDevice& Geraet, const QString& Html, const TBildMaler& Bild) {
  QPainter Maler;
  if (!Maler.begin(&Geraet)) return false;
  const QSizeF Seite(Geraet.width(), Geraet.height());
  QTextDocument Dokument;
  // Point sizes of the text become the device's pixels.
  Dokument.documentLayout()->setPaintDevice(&Geraet);
  Dokument.setHtml(Html);
  // The picture as wide as the text, at most half a page high.
  const qreal Breite = Seite.width() - 2 * Dokument.documentMargin() - 1;
  TBildImText Objekt(Bild, QSizeF(Breite, std::min(Breite * 0.6, Seite.height() / 2)));
  if (Bild) {
    Dokument.documentLayout()->registerHandler(Bildobjekt, &Objekt);
    QTextCursor Anfang(&Dokument);
    Anfang.insertBlock();
    Anfang.movePosition(QTextCursor::Start);
    QTextCharFormat Format;
    Format.setObjectType(Bildobjekt);
    Anfang.insertText(QString(QChar::ObjectReplacementCharacter), Format);
  }
  // Last: a change made after the page size is laid out piece by piece,
  // and the pages drawn then lost lines after the first hundred or so.
  Dokument.setPageSize(Seite);
  for (int i = 0; i < Dokument.pageCount(); ++i) {
    if (i > 0 && !Geraet.newPage()) return false;
    Maler.save();
    Maler.translate(0, -i * Seite.height());
    Dokument.drawContents(&Maler, QRectF(QPointF(0, i * Seite.height()), Seite));
    Maler.restore();
  }
  return Maler.end();
}

#include "wegausgabe.moc"

}  // namespace zentavo::app
