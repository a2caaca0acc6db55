// The picture in the window, off the screen: it follows each new pair,
// dragging turns the view, the wheel zooms, the button brings the oblique
// view back, and the saved and copied pictures are the one on the screen.

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include "app/bildfeld.h"

using namespace zentavo::app;

namespace {

void Maus(QWidget& w, QEvent::Type Art, QPoint Ort, Qt::MouseButtons Tasten) {
  const Qt::MouseButton Taste = Art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(Art, QPointF(Ort), w.mapToGlobal(QPointF(Ort)), Taste, Tasten, Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
}

void Ziehen(QWidget& w, QPoint Von, QPoint Bis) {
  Maus(w, QEvent::MouseButtonPress, Von, Qt::LeftButton);
  Maus(w, QEvent::MouseMove, (Von + Bis) / 2, Qt::LeftButton);
  Maus(w, QEvent::MouseMove, Bis, Qt::LeftButton);
  Maus(w, QEvent::MouseButtonRelease, Bis, Qt::NoButton);
}

}  // namespace

class TBildfeldTest : public QObject {
  Q_OBJECT
private slots:
  void FolgtJedemPaar() {
    TBildfeld F;
    F.resize(480, 360);
    const QImage Leer = F.Bild(F.size());
    F.AnalyseZeigen(Analysieren("(6,0,4)", "(1,0,2)+r(1,2,2)"));
    const QImage Erstes = F.Bild(F.size());
    QVERIFY(Erstes != Leer);
    QCOMPARE(F.Szene().Punkte.size(), 4u);  // P, A, F, P'
    F.AnalyseZeigen(Analysieren("(1,2,-1)x-4", "(2,-1,1)x-3"));
    QCOMPARE(F.Szene().Flaechen.size(), 2u);
    QVERIFY(F.Bild(F.size()) != Erstes);
  }

  void ZiehenDrehtKnopfBringtSchraegbild() {
    TBildfeld F;
    F.resize(480, 360);
    F.show();
    QVERIFY(QTest::qWaitForWindowExposed(&F));
    F.AnalyseZeigen(Analysieren("(1,1,0)+r(1,0,2)", "(0,3,1)+s(1,-1,1)"));
    QVERIFY(F.Ansicht().Schraeg);
    const QImage Schraeg = F.Bild(F.size());

    Ziehen(F, {200, 200}, {260, 170});
    QVERIFY(!F.Ansicht().Schraeg);
    const TAnsicht Gedreht = F.Ansicht();
    const QImage Frei = F.Bild(F.size());
    QVERIFY(Frei != Schraeg);
    // Further dragging turns further; moving without a button does not.
    Ziehen(F, {260, 170}, {200, 230});
    QVERIFY(F.Ansicht().Drehung != Gedreht.Drehung);
    QVERIFY(F.Ansicht().Neigung != Gedreht.Neigung);
    const TAnsicht Weiter = F.Ansicht();
    Maus(F, QEvent::MouseMove, {10, 10}, Qt::NoButton);
    QCOMPARE(F.Ansicht().Drehung, Weiter.Drehung);

    QWheelEvent Rad(QPointF(240, 180), F.mapToGlobal(QPointF(240, 180)), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&F, &Rad);
    QVERIFY(F.Ansicht().Zoom > 1);

    QTest::mouseClick(F.Schraegbildknopf(), Qt::LeftButton);
    QVERIFY(F.Ansicht().Schraeg);
    QCOMPARE(F.Ansicht().Zoom, 1.0);
    QCOMPARE(F.Bild(F.size()), Schraeg);
  }

  void SpeichernUndKopierenZeigenDasBildfeld() {
    TBildfeld F;
    F.resize(400, 300);
    F.show();
    QVERIFY(QTest::qWaitForWindowExposed(&F));
    F.AnalyseZeigen(Analysieren("(3,2,4)", "(1,1,2)x-4"));
    QTemporaryDir Ordner;
    const QString Png = Ordner.filePath(QStringLiteral("bild.png")), Svg = Ordner.filePath(QStringLiteral("bild.svg"));
    QVERIFY(F.Speichern(Png));
    QVERIFY(F.Speichern(Svg));
    const QImage Datei = QImage(Png).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(Datei, F.Bild(F.size()).convertToFormat(QImage::Format_RGB32));
    // What the screen shows, but for the buttons above the picture.
    const QImage Schirm = F.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(Schirm.size(), Datei.size());
    const QRect Knopf = F.Schraegbildknopf()->geometry().united(F.Drehknopf()->geometry());
    int Anders = 0;
    for (int y = 0; y < Datei.height(); ++y)
      for (int x = 0; x < Datei.width(); ++x)
        if (!Knopf.contains(x, y) && Datei.pixel(x, y) != Schirm.pixel(x, y)) ++Anders;
    QCOMPARE(Anders, 0);
    QFile s(Svg);
    QVERIFY(s.open(QIODevice::ReadOnly));
    QVERIFY(s.readAll().contains("<svg"));
    QVERIFY(!F.Speichern(QStringLiteral("/nonexistent/zentavo/bild.png")));
    // Print: the picture drawn into a page's rectangle.
    QImage Seite(800, 1000, QImage::Format_RGB32);
    Seite.fill(Qt::black);
    {
      QPainter Maler(&Seite);
      F.Zeichnen(Maler, QRectF(50, 50, 700, 400));
    }
    QCOMPARE(Seite.pixel(60, 60), QColor(Qt::white).rgb());
    QCOMPARE(Seite.pixel(60, 600), QColor(Qt::black).rgb());
  }

  // Where the oblique view draws a line along (2 | 1 | 1) as a point, the
  // picture says so, and "Ansicht drehen" turns it into view: its hint goes,
  // and each further click turns by 30°.
  void AnsichtDrehenZeigtWasDasSchraegbildVerdeckt() {
    TBildfeld F;
    F.resize(480, 360);
    F.AnalyseZeigen(Analysieren("(1,2,3)+r(2,1,1)", "(5,0,0)"));
    QVERIFY(!Ansichtshinweise(F.Szene(), F.Ansicht()).empty());
    QTest::mouseClick(F.Drehknopf(), Qt::LeftButton);
    QVERIFY(!F.Ansicht().Schraeg);
    QVERIFY(Ansichtshinweise(F.Szene(), F.Ansicht()).empty());
    const double Drehung = F.Ansicht().Drehung;
    QTest::mouseClick(F.Drehknopf(), Qt::LeftButton);
    QCOMPARE(F.Ansicht().Drehung, Drehung + 30);
    QTest::mouseClick(F.Schraegbildknopf(), Qt::LeftButton);
    QVERIFY(F.Ansicht().Schraeg);
  }

  // The squares change the picture, not the scene; the coordinate paths add
  // auxiliary lines to the scene; both go again.
  void KaestchenUndKoordinatenwege() {
    TBildfeld F;
    F.resize(480, 360);
    F.AnalyseZeigen(Analysieren("(6,0,4)", "(1,0,2)+r(1,2,2)"));
    const QImage Vorher = F.Bild(F.size());
    const std::size_t Strecken = F.Szene().Strecken.size();
    F.KaestchenZeigen(true);
    QVERIFY(F.Bild(F.size()) != Vorher);
    QCOMPARE(F.Szene().Strecken.size(), Strecken);
    F.KaestchenZeigen(false);
    QCOMPARE(F.Bild(F.size()), Vorher);
    F.KoordinatenwegeZeigen(true);
    QVERIFY(F.Szene().Strecken.size() > Strecken);
    F.KoordinatenwegeZeigen(false);
    QCOMPARE(F.Szene().Strecken.size(), Strecken);
  }
};

QTEST_MAIN(TBildfeldTest)
#include "test_bildfeld.moc"
