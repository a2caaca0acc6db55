// The drawing of a scene and its files, off the screen: the SVG is XML that
// holds the objects and their names, the PNG holds a picture, a rectangle
// for print is kept to, hostile pairs draw; the core's SVG text of the
// same plan draws what the export draws.

#include <QColor>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <cmath>
#include <map>

#include "bild/svg.h"
#include "bild/szene.h"
#include "zeichnung/zeichnung.h"

using namespace zentavo::bild;
using namespace zentavo::zeichnung;

namespace {

struct TSvgInhalt {
  QString Wurzel, Fehler;
  QStringList Texte;     // every <text>, in order
  QSet<QString> Linien;  // the colours of every stroke
  int Polygone = 0;      // filled shapes with a fill of their own
};

TSvgInhalt SvgLesen(const QString& Datei) {
  QFile f(Datei);
  TSvgInhalt I;
  if (!f.open(QIODevice::ReadOnly)) return I;
  QXmlStreamReader Xml(&f);
  while (!Xml.atEnd()) {
    if (Xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (I.Wurzel.isEmpty()) I.Wurzel = Xml.name().toString();
    const QString Strich = Xml.attributes().value(QStringLiteral("stroke")).toString();
    if (!Strich.isEmpty()) I.Linien.insert(Strich.toLower());
    if (Xml.name() == QStringLiteral("polygon")) ++I.Polygone;
    if (Xml.name() == QStringLiteral("text")) I.Texte << Xml.readElementText(QXmlStreamReader::IncludeChildElements);
  }
  if (Xml.hasError()) I.Fehler = Xml.errorString();
  return I;
}

// A name with an index (F1) stands as the letter and the lowered digits.
bool HatNamen(const QStringList& Texte, const QString& Name) {
  qsizetype i = Name.size();
  while (i > 0 && Name[i - 1].isDigit()) --i;
  if (i == Name.size()) return Texte.contains(Name);
  for (qsizetype k = 0; k + 1 < Texte.size(); ++k)
    if (Texte[k] == Name.left(i) && Texte[k + 1] == Name.mid(i)) return true;
  return false;
}

// One thing an SVG draws, in order: a stroke with its colour, width and
// dashes, a fill with its colour and opacity, or a run of text with its
// colour, size, weight and characters; and the numbers of its place (a
// stroke's points, a text's start) where it has them. Each takes what it
// does not say from the elements around it, as SVG inherits: QSvgGenerator
// puts pen and brush on a group about the shapes.
struct TGemalt {
  QString Art;
  QList<double> Orte;
};

QList<double> Zahlen(const QString& Text) {
  QList<double> z;
  for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("-?[0-9]+(\\.[0-9]+)?")).globalMatch(Text))
    z << m.captured().toDouble();
  return z;
}

// Numbers of a style as the one writer or the other gives them: rounded.
QString Gerundet(const QString& Text, int Stellen) {
  QStringList s;
  for (double z : Zahlen(Text)) s << QString::number(z, 'f', Stellen);
  return s.join(',');
}

QList<TGemalt> Gemalt(const QByteArray& Svg) {
  QList<TGemalt> Liste;
  QXmlStreamReader Xml(Svg);
  QList<QXmlStreamAttributes> Offen;
  const auto Geerbt = [&Offen](const char* Name) {
    for (qsizetype i = Offen.size() - 1; i >= 0; --i)
      if (Offen[i].hasAttribute(QLatin1String(Name))) return Offen[i].value(QLatin1String(Name)).toString();
    return QString();
  };
  const QStringList Formen{"line", "polyline", "polygon", "path", "rect"};
  while (!Xml.atEnd()) {
    const QXmlStreamReader::TokenType t = Xml.readNext();
    if (t == QXmlStreamReader::EndElement) Offen.removeLast();
    if (t == QXmlStreamReader::Characters && !Xml.isWhitespace() && !Offen.isEmpty() &&
        Offen.last().hasAttribute(QStringLiteral("x"))) {
      const QString Gewicht = Geerbt("font-weight");
      const bool Fett = Gewicht == QStringLiteral("bold") || Gewicht == QStringLiteral("700");
      Liste << TGemalt{
          QStringLiteral("Text %1 %2 %3 %4")
              .arg(Geerbt("fill"), Geerbt("font-size"), Fett ? "fett" : "", Xml.text().toString()),
          {Offen.last().value(QStringLiteral("x")).toDouble(), Offen.last().value(QStringLiteral("y")).toDouble()}};
    }
    if (t != QXmlStreamReader::StartElement) continue;
    Offen << Xml.attributes();
    const QString Name = Xml.name().toString();
    if (!Formen.contains(Name)) continue;
    const QString Stift = Geerbt("stroke");
    TGemalt g;
    if (!Stift.isEmpty() && Stift != QStringLiteral("none")) {
      g.Art = QStringLiteral("Strich %1 %2 %3")
                  .arg(Stift, Gerundet(Geerbt("stroke-width"), 2), Gerundet(Geerbt("stroke-dasharray"), 1));
      if (Name == QStringLiteral("polyline"))
        g.Orte = Zahlen(Xml.attributes().value(QStringLiteral("points")).toString());
      if (Name == QStringLiteral("line"))
        for (const char* a : {"x1", "y1", "x2", "y2"}) g.Orte << Xml.attributes().value(QLatin1String(a)).toDouble();
    } else {
      const QString Deckkraft = Geerbt("fill-opacity");
      g.Art = QStringLiteral("Fläche %1 %2").arg(Geerbt("fill"), Gerundet(Deckkraft.isEmpty() ? "1" : Deckkraft, 2));
    }
    Liste << g;
  }
  return Liste;
}

}  // namespace

class TZeichnungTest : public QObject {
  Q_OBJECT
private slots:
  void SvgIstXmlMitNamen_data() {
    QTest::addColumn<QString>("o1");
    QTest::addColumn<QString>("o2");
    QTest::addColumn<QStringList>("Namen");
    QTest::newRow("Punkt-Gerade") << "(6,0,4)"
                                  << "(1,0,2)+r(1,2,2)" << QStringList{"P", "A", "F", QStringLiteral("P′"), "g"};
    QTest::newRow("windschief") << "(1,1,0)+r(1,0,2)"
                                << "(0,3,1)+s(1,-1,1)" << QStringList{"A", "B", "F1", "F2", "g", "h"};
    QTest::newRow("Durchstoss") << "(0,-1,0)+t(1,2,2)"
                                << "(2,-1,2)x-5" << QStringList{"A", "D", "g", "E"};
    QTest::newRow("zwei Ebenen") << "(1,2,-1)x-4"
                                 << "(2,-1,1)x-3" << QStringList{"E1", "E2", "s"};
  }
  void SvgIstXmlMitNamen() {
    QFETCH(QString, o1);
    QFETCH(QString, o2);
    QFETCH(QStringList, Namen);
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath(QStringLiteral("paar.SVG"));
    const TSzene S = SzeneBauen(Analysieren(o1.toStdString(), o2.toStdString()));
    QVERIFY(SzeneSpeichern(S, TAnsicht{}, Datei, QSize(800, 600)));
    const TSvgInhalt I = SvgLesen(Datei);
    QCOMPARE(I.Fehler, QString());
    QCOMPARE(I.Wurzel, QStringLiteral("svg"));
    for (const QString& n : Namen + QStringList{"x1", "x2", "x3"}) QVERIFY2(HatNamen(I.Texte, n), qPrintable(n));
    // Object 1, object 2 and the results in three colours besides the
    // axes' and the ground's.
    QSet<QString> Farben = I.Linien;
    for (const char* Grund : {"#000000", "#ffffff", "#333333", "none"}) Farben.remove(QString::fromLatin1(Grund));
    QVERIFY2(Farben.size() >= 3, qPrintable(QStringList(Farben.values()).join(' ')));
  }

  // The core's SVG of the plan the drawing lays out paints, in the same
  // order, the same strokes, fills and runs of text at the same places as
  // the export: QSvgGenerator writes three decimals, the core two, and Qt
  // sets a text's start at a 64th of a pixel.
  void SvgTextWieDerExport_data() {
    QTest::addColumn<QString>("o1");
    QTest::addColumn<QString>("o2");
    QTest::addColumn<bool>("Frei");
    QTest::addColumn<bool>("Massstab");
    QTest::newRow("Punkt-Ebene") << "(3,2,4)"
                                 << "(1,1,2)x-4" << false << false;
    QTest::newRow("windschief, frei") << "(1,1,0)+r(1,0,2)"
                                      << "(0,3,1)+s(1,-1,1)" << true << false;
    QTest::newRow("Kugel, 1 cm, Kästchen") << "Kugel um M(1|-2|3) mit r = 3"
                                           << "(0,0,0)+r(1,-1,2)" << false << true;
    QTest::newRow("Dreieck, frei, 1 cm") << "Dreieck ABC: A(4|0|0), B(0|4|0), C(0|0|4)"
                                         << "(1,1,1)" << true << true;
    QTest::newRow("Hinweis") << "(1,1,1)"
                             << "(3,2,2)" << false << false;
  }
  void SvgTextWieDerExport() {
    QFETCH(QString, o1);
    QFETCH(QString, o2);
    QFETCH(bool, Frei);
    QFETCH(bool, Massstab);
    const TSzene S = SzeneBauen(Analysieren(o1.toStdString(), o2.toStdString()));
    TAnsicht A;
    A.Schraeg = !Frei;
    const TBildwahl Wahl{Massstab, Massstab, 96};
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath(QStringLiteral("paar.svg"));
    QVERIFY(SzeneSpeichern(S, A, Datei, QSize(800, 600), Wahl));
    QFile f(Datei);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<TGemalt> Export = Gemalt(f.readAll());
    const TPlanwahl Planwahl{Massstab ? PixelProZentimeter : 0, Massstab};
    const QList<TGemalt> Kern =
        Gemalt(QByteArray::fromStdString(SvgText(Planen(S, A, Bildmass(S, A, Wahl, QSize(800, 600)), Planwahl))));
    QCOMPARE(Kern.size(), Export.size());
    for (qsizetype i = 0; i < Kern.size(); ++i) {
      QCOMPARE(Kern[i].Art, Export[i].Art);
      const double Toleranz = Kern[i].Art.startsWith(QStringLiteral("Text")) ? 0.0005 + 0.005 + 1.0 / 64 : 0.0055;
      QCOMPARE(Kern[i].Orte.size(), Export[i].Orte.size());
      for (qsizetype k = 0; k < Kern[i].Orte.size(); ++k)
        QVERIFY2(
            std::fabs(Kern[i].Orte[k] - Export[i].Orte[k]) <= Toleranz,
            qPrintable(
                QStringLiteral("%1 %2: %3 / %4").arg(i).arg(Kern[i].Art).arg(Kern[i].Orte[k]).arg(Export[i].Orte[k])));
    }
  }

  void PngHaeltDasBild() {
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath(QStringLiteral("paar.png"));
    const TSzene S = SzeneBauen(Analysieren("(3,2,4)", "(1,1,2)x-4"));
    QVERIFY(SzeneSpeichern(S, TAnsicht{}, Datei, QSize(640, 480)));
    QImage Bild(Datei);
    QCOMPARE(Bild.size(), QSize(640, 480));
    QSet<QRgb> Farben;
    for (int y = 0; y < Bild.height(); y += 3)
      for (int x = 0; x < Bild.width(); x += 3) Farben.insert(Bild.pixel(x, y));
    QVERIFY(Farben.size() > 3);
    // The picture in the file is the one drawn into memory.
    QCOMPARE(Bild.convertToFormat(QImage::Format_RGB32),
             SzenenBild(S, TAnsicht{}, QSize(640, 480)).convertToFormat(QImage::Format_RGB32));
  }

  void UnschreibbarIstFalsch() {
    const TSzene S = SzeneBauen(Analysieren("(1,2,3)", "(4,6,3)"));
    for (const char* Datei : {"/nonexistent/zentavo/bild.svg", "/nonexistent/zentavo/bild.png"})
      QVERIFY(!SzeneSpeichern(S, TAnsicht{}, QString::fromLatin1(Datei), QSize(200, 100)));
  }

  // Print puts the picture into a rectangle of the page: nothing outside.
  void BleibtImZielrechteck() {
    QImage Seite(500, 400, QImage::Format_RGB32);
    Seite.fill(Qt::black);
    {
      QPainter Maler(&Seite);
      SzeneZeichnen(Maler, SzeneBauen(Analysieren("(6,0,4)", "(1,0,2)+r(1,2,2)")), TAnsicht{},
                    QRectF(100, 50, 300, 200));
    }
    for (int y = 0; y < Seite.height(); ++y)
      for (int x = 0; x < Seite.width(); ++x)
        if (x < 100 || x >= 400 || y < 50 || y >= 250) QCOMPARE(Seite.pixel(x, y), QColor(Qt::black).rgb());
    QCOMPARE(Seite.pixel(101, 51), QColor(Qt::white).rgb());
  }

  // On a device with twice the dots per inch everything is drawn twice as
  // large, lines and labels too: about four times the ink, where drawing in
  // its pixels would give about twice (lines twice as long, as thin). The
  // antialiased rims of thin lines, dots and ticks grow less than fourfold,
  // so the measure stays somewhat below four.
  void DoppelteDichteDoppeltSoGross() {
    const TSzene S = SzeneBauen(Analysieren("(6,0,4)", "(1,0,2)+r(1,2,2)"));
    const auto Tinte = [&](int Faktor) {
      QImage Bild(400 * Faktor, 300 * Faktor, QImage::Format_RGB32);
      Bild.setDotsPerMeterX(3780 * Faktor);  // 96 dpi times Faktor
      Bild.setDotsPerMeterY(3780 * Faktor);
      {
        QPainter Maler(&Bild);
        SzeneZeichnen(Maler, S, TAnsicht{}, QRectF(0, 0, Bild.width(), Bild.height()));
      }
      int n = 0;
      for (int y = 0; y < Bild.height(); ++y)
        for (int x = 0; x < Bild.width(); ++x) n += Bild.pixel(x, y) != QColor(Qt::white).rgb();
      return n;
    };
    const double Verhaeltnis = double(Tinte(2)) / Tinte(1);
    QVERIFY2(Verhaeltnis > 3.0 && Verhaeltnis < 4.8, qPrintable(QString::number(Verhaeltnis)));
  }

  // Printed in greyscale, the roles stay apart: at the middle of each
  // role's longest line the darkest grey across it, compared pair by pair;
  // roles of nearly the same grey must differ in line width.
  void RollenImGraudruck() {
    const TSzene S = SzeneBauen(Analysieren("(1,1,0)+r(1,0,2)", "(0,3,1)+s(1,-1,1)"));
    const QImage Grau = SzenenBild(S, TAnsicht{}, QSize(800, 600)).convertToFormat(QImage::Format_Grayscale8);
    const TPlan P = Planen(S, TAnsicht{}, QSizeF(800, 600));
    std::map<TPlanrolle, TPlanlinie> Laengste;
    const auto Laenge = [](const TPlanlinie& L) { return std::hypot(L.B[0] - L.A[0], L.B[1] - L.A[1]); };
    for (const TPlanlinie& L : P.Linien)
      if (L.Stil.Strich == TStrich::Voll && (!Laengste.count(L.Rolle) || Laenge(L) > Laenge(Laengste[L.Rolle])))
        Laengste[L.Rolle] = L;
    QCOMPARE(Laengste.size(), 4u);
    std::map<TPlanrolle, int> Dunkelste;
    for (const auto& [Rolle, L] : Laengste) {
      const double mx = (L.A[0] + L.B[0]) / 2, my = (L.A[1] + L.B[1]) / 2;
      int d = 255;
      for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) d = std::min(d, qGray(Grau.pixel(int(mx) + dx, int(my) + dy)));
      Dunkelste[Rolle] = d;
    }
    for (const auto& [a, Ga] : Dunkelste)
      for (const auto& [b, Gb] : Dunkelste) {
        if (a >= b) continue;
        const bool Breiter = std::fabs(Laengste[a].Stil.Breite - Laengste[b].Stil.Breite) >= 0.4;
        QVERIFY2(std::abs(Ga - Gb) >= 30 || Breiter,
                 qPrintable(QStringLiteral("%1: %2, %3: %4").arg(int(a)).arg(Ga).arg(int(b)).arg(Gb)));
      }
    // The results and object 1 print darker than object 2's light orange.
    QVERIFY(Dunkelste[TPlanrolle::Ergebnis] + 30 < Dunkelste[TPlanrolle::Objekt2]);
  }

  void FeindlichePaareZeichnen_data() {
    QTest::addColumn<QString>("o1");
    QTest::addColumn<QString>("o2");
    QTest::newRow("Gerade ohne Richtung") << "(0,0,0)+r(0,0,0)"
                                          << "(1,2,3)";
    QTest::newRow("Ebene ohne Ebene") << "(1,2,3)+s(1,1,1)+t(2,2,2)"
                                      << "(0,0,0)+r(1,0,0)";
    QTest::newRow("Normale 0") << "(0,0,0)x-1"
                               << "(0,0,0)x-1";
    QTest::newRow("riesig") << "(1e300,1e300,0)"
                            << "(0,0,0)+r(1,1,1)";
    QTest::newRow("winzig") << "(1,2,3)+r(1e-300,0,0)"
                            << "(0,0,0)";
    QTest::newRow("leer") << ""
                          << "";
  }
  void FeindlichePaareZeichnen() {
    QFETCH(QString, o1);
    QFETCH(QString, o2);
    const TSzene S = SzeneBauen(Analysieren(o1.toStdString(), o2.toStdString()));
    TAnsicht Frei;
    Frei.Schraeg = false;
    for (const TAnsicht& A : {TAnsicht{}, Frei}) QVERIFY(!SzenenBild(S, A, QSize(400, 300)).isNull());
  }
};

QTEST_MAIN(TZeichnungTest)
#include "test_zeichnung.moc"
