// The side window with the solution path: opened from "Extras", hidden at
// every start, and its copy, print and PDF output.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <cmath>

#include "app/bildfeld.h"
#include "app/form1.h"
#include "app/seitenfenster.h"
#include "base/zaehler.h"
#include "testdialoge.h"
#include "wegklick.h"

using namespace zentavo::base;
using namespace zentavo::app;

namespace {

// What a program that reads PDF finds in the file: its text, and its pages.
QString PdfText(const QString& Datei) {
  QProcess Lesen;
  // The "-" sends the text to standard output. If the tool cannot be started or takes over 60
  // seconds, the result is empty, and the callers' searches for text fail.
  Lesen.start(QStringLiteral("pdftotext"), {Datei, QStringLiteral("-")});
  return Lesen.waitForFinished(60000) ? QString::fromUtf8(Lesen.readAllStandardOutput()) : QString();
}

// Returns -1 when the tool fails or prints no page count, a value that satisfies neither the check
// for one page nor the one for several.
int PdfSeiten(const QString& Datei) {
  QProcess Lesen;
  Lesen.start(QStringLiteral("pdfinfo"), {Datei});
  if (!Lesen.waitForFinished(60000)) return -1;
  // "Pages:" has six characters, so for "Pages:   3" the rest from index 6 is trimmed to "3".
  for (const QString& Zeile : QString::fromUtf8(Lesen.readAllStandardOutput()).split(u'\n'))
    if (Zeile.startsWith(QStringLiteral("Pages:"))) return Zeile.mid(6).trimmed().toInt();
  return -1;
}

// Gives empty bytes for a missing file as well as for an empty one; the callers look for a certain
// content, so both cases fail there.
QByteArray Inhalt(const QString& Datei) {
  QFile f(Datei);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Pixels of strong colour, as the picture's objects have them and black
// text has not, in the upper and lower half of the first page.
std::pair<int, int> FarbigeBildpunkte(const QString& Pdf) {
  // The picture files go into a folder that is removed on return, so nothing is left between
  // calls.
  QTemporaryDir Ordner;
  QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-f"),
                                                 QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                                 QStringLiteral("-png"), Pdf, Ordner.filePath(QStringLiteral("s"))});
  // pdftoppm adds the page number to the prefix "s", with a width that can vary, hence the pattern
  // instead of a fixed name.
  const QFileInfoList Seiten = QDir(Ordner.path()).entryInfoList({QStringLiteral("s*.png")});
  // No page was drawn: -1 fails the caller's lower bound for the upper half, so a missing tool
  // cannot pass as a page without colour.
  if (Seiten.isEmpty()) return {-1, -1};
  const QImage Seite(Seiten.first().filePath());
  std::pair<int, int> Zahl{0, 0};
  // Saturation runs from 0 to 255 and is 0 for black, white and grey, so smoothed text edges do
  // not count. With an odd height the middle row belongs to the lower half.
  for (int y = 0; y < Seite.height(); ++y)
    for (int x = 0; x < Seite.width(); ++x)
      if (Seite.pixelColor(x, y).hsvSaturation() > 120) ++(y < Seite.height() / 2 ? Zahl.first : Zahl.second);
  return Zahl;
}

// The minus here is the typographic U+2212, unlike the hyphen in the plain text of the copy test,
// so the two forms can be told apart.
const QString Beispiel = QStringLiteral("<h3>1. Verbindungsvektor</h3><p>AB = (3 | 2 | −3)</p>");

}  // namespace

// Tests of the link to the calculation go through TTestForm; tests of the output build the side
// window alone, without a parent. There the dialogs are declared first, because the window holds
// on to them and must be destroyed before them.
class TSeitenfensterTest : public QObject {
  Q_OBJECT

private slots:
  void MenuepunktOeffnetNichtmodal() {
    TTestForm F;
    F->show();
    // The main window is already shown here, so this proves that the side window does not open
    // along with it.
    QVERIFY(!F->Seitenfenster->isVisible());
    QCOMPARE(F->Loesungsweg1->text(), QStringLiteral("Lösungsweg…"));
    F->Loesungsweg1->trigger();
    QVERIFY(F->Seitenfenster->isVisible());
    QVERIFY(F->Seitenfenster->isWindow());
    // Being a window of its own and not modal is what lets the calculation below run while it is
    // open.
    QCOMPARE(F->Seitenfenster->windowModality(), Qt::NonModal);
    QCOMPARE(F->Seitenfenster->windowTitle(), QStringLiteral("Lösungsweg"));
    // The main window still takes input while the side window is open.
    F.Rechnen(QStringLiteral("(1,2,3)"), QStringLiteral("(1,2,3)"));
    QVERIFY(!F.Log().isEmpty());
  }

  void FolgtJedemBerechnen() {
    TTestForm F;
    F->show();
    F->Loesungsweg1->trigger();
    // Before the first calculation the window shows a hint instead of staying blank.
    QVERIFY(F->Seitenfenster->Weg->toPlainText().contains(QStringLiteral("Noch keine Berechnung")));
    // |AB| = |(3, 2, −3)| = √22, worked by hand.
    F.Rechnen(QStringLiteral("(1,0,2)"), QStringLiteral("(4,2,-1)"));
    // The text is a copy, so it has to be fetched again after the next calculation. √22 is 4.690…,
    // shown with a decimal comma.
    QString Weg = F->Seitenfenster->Weg->toPlainText();
    QVERIFY2(Weg.contains(QStringLiteral("Verbindungsvektor")), qPrintable(Weg));
    QVERIFY2(Weg.contains(QStringLiteral("≈ 4,69")), qPrintable(Weg));
    // The next pair replaces the path: the point (3, 3, 3) lies on the
    // line through the origin with direction (1, 1, 1), at r = 3.
    F.Rechnen(QStringLiteral("(3,3,3)"), QStringLiteral("(0,0,0)+r(1,1,1)"));
    Weg = F->Seitenfenster->Weg->toPlainText();
    QVERIFY2(!Weg.contains(QStringLiteral("Verbindungsvektor")), qPrintable(Weg));
    QVERIFY2(Weg.contains(QStringLiteral("liegt auf")), qPrintable(Weg));
  }

  void BildFolgtJedemBerechnen() {
    TTestForm F;
    F->show();
    F->Loesungsweg1->trigger();
    // Reads the scene afresh at each call, so the same lambda sees the new points after the second
    // calculation.
    const auto Namen = [&] {
      QStringList Liste;
      for (const TSzenenpunkt& p : F->Seitenfenster->Bild->Szene().Punkte) Liste.append(QString::fromStdString(p.Name));
      return Liste;
    };
    F.Rechnen(QStringLiteral("(1,0,2)"), QStringLiteral("(4,2,-1)"));
    QVERIFY2(Namen().contains(QStringLiteral("P")) && Namen().contains(QStringLiteral("Q")),
             qPrintable(Namen().join(u' ')));
    // The line through the origin along (0, 0, 1) pierces the plane
    // x3 = 2 in D(0 | 0 | 2).
    F.Rechnen(QStringLiteral("(0,0,0)+r(0,0,1)"), QStringLiteral("(0,0,1)x-2"));
    QVERIFY2(Namen().contains(QStringLiteral("D")), qPrintable(Namen().join(u' ')));
    // Q belonged to the first pair only. Its absence shows that the scene is rebuilt, not added
    // to.
    QVERIFY(!Namen().contains(QStringLiteral("Q")));
  }

  // With the path in the log and the side window open, one click reads
  // each text once and analyses the pair once: the log's path, the side
  // window's path and its picture come from the same reading and analysis.
  void EinKlickLiestUndAnalysiertEinmal() {
    TTestForm F;
    F->show();
    // Switches on the path in the log, so that both consumers, log and side window, want the same
    // analysis.
    F->LoesungswegProtokoll1->trigger();
    F->Loesungsweg1->trigger();
    // The counters are global and keep running, so only differences count. They are taken after
    // the window was opened, which keeps that step out of the count.
    const std::uint64_t Lesungen = Zaehler.Lesungen, Analysen = Zaehler.Analysen;
    // P(3|2|4) and x1 + x2 + 2x3 = 4: the foot is F(3/2 | 1/2 | 1).
    F.Rechnen(QStringLiteral("(3,2,4)"), QStringLiteral("(1,1,2)x-4"));
    // Two texts, each read once. For the foot: (3 + 2 + 8 − 4) / 6 = 3/2, and (3, 2, 4) − 3/2 ·
    // (1, 1, 2) = (3/2, 1/2, 1).
    QCOMPARE(Zaehler.Lesungen - Lesungen, std::uint64_t(2));
    QCOMPARE(Zaehler.Analysen - Analysen, std::uint64_t(1));
    const QString Log = F.Log().join(u'\n');
    QVERIFY2(Log.contains(QStringLiteral("=>  F(3/2 | 1/2 | 1)")), qPrintable(Log));
    QVERIFY(F->Seitenfenster->Weg->toPlainText().contains(QStringLiteral("Lotfußpunkt")));
    QVERIFY(!F->Seitenfenster->Bild->Szene().Punkte.empty());
    // Opening the side window again shows the same calculation without
    // analysing it again.
    F->Loesungsweg1->trigger();
    QCOMPARE(Zaehler.Analysen - Analysen, std::uint64_t(1));
  }

  void OeffnenZeigtDieLetzteRechnung() {
    TTestForm F;
    F->show();
    // The calculation runs while the side window is still closed, so the pair must be kept until
    // the window is opened.
    F.Rechnen(QStringLiteral("(1,0,2)"), QStringLiteral("(4,2,-1)"));
    F->Loesungsweg1->trigger();
    QVERIFY(F->Seitenfenster->Weg->toPlainText().contains(QStringLiteral("Verbindungsvektor")));
  }

  void KopierenLegtHtmlUndTextAb() {
    TTestDialoge Dialoge;
    TSeitenfenster S(Dialoge, nullptr);
    // The second argument is the plain text for the clipboard. It is handed over separately and
    // not derived from the HTML, as the different notations in the checks show.
    S.WegZeigen(Beispiel, QStringLiteral("1. Verbindungsvektor: AB = (3, 2, -3)"));
    S.Kopieren1->click();
    const QMimeData* Daten = QApplication::clipboard()->mimeData();
    QVERIFY(Daten);
    QCOMPARE(Daten->text(), QStringLiteral("1. Verbindungsvektor: AB = (3, 2, -3)"));
    QVERIFY(Daten->html().contains(QStringLiteral("(3 | 2 | −3)")));
  }

  void PdfHaeltDenWeg() {
    QTemporaryDir Ordner;
    TTestDialoge Dialoge;
    TSeitenfenster S(Dialoge, nullptr);
    S.WegZeigen(Beispiel, {});
    Dialoge.Antworten = {Ordner.filePath(QStringLiteral("weg.pdf"))};
    S.Pdf1->click();
    QVERIFY2(Dialoge.Fehlermeldungen.isEmpty(), qPrintable(Dialoge.Fehlermeldungen.join(u'\n')));
    // The first bytes show that a PDF was written, not just a file with that name; the two tools
    // then check its text and its single page.
    QVERIFY(Inhalt(Ordner.filePath(QStringLiteral("weg.pdf"))).startsWith("%PDF"));
    const QString Text = PdfText(Ordner.filePath(QStringLiteral("weg.pdf")));
    QVERIFY2(Text.contains(QStringLiteral("1. Verbindungsvektor")), qPrintable(Text));
    QCOMPARE(PdfSeiten(Ordner.filePath(QStringLiteral("weg.pdf"))), 1);
  }

  void LangerWegFuelltMehrereSeiten() {
    QTemporaryDir Ordner;
    TTestDialoge Dialoge;
    TSeitenfenster S(Dialoge, nullptr);
    QString Lang;
    // 150 paragraphs are more than a page holds, and their numbers make each one findable in the
    // printed text.
    for (int i = 1; i <= 150; ++i) Lang += QStringLiteral("<p>Schritt %1</p>").arg(i);
    S.WegZeigen(Lang, {});
    Dialoge.Antworten = {Ordner.filePath(QStringLiteral("lang.pdf"))};
    S.Pdf1->click();
    QVERIFY(PdfSeiten(Ordner.filePath(QStringLiteral("lang.pdf"))) > 1);
    // Every step is printed once: none is lost or doubled at a page break.
    const QString Text = PdfText(Ordner.filePath(QStringLiteral("lang.pdf")));
    // The line break after the number matters: without it "Schritt 1" would also be found in
    // "Schritt 10" and "Schritt 100".
    for (int i = 1; i <= 150; ++i) QCOMPARE(Text.count(QStringLiteral("Schritt %1\n").arg(i)), 1);
  }

  void PdfHaeltDasBildUeberDemWeg() {
    QTemporaryDir Ordner;
    TTestForm F;
    // Opened before the calculation, so that path and picture follow it while the window is up.
    F->Loesungsweg1->trigger();
    F.Rechnen(QStringLiteral("(0,0,0)+r(0,0,1)"), QStringLiteral("(0,0,1)x-2"));
    F.Dialoge->Antworten = {Ordner.filePath(QStringLiteral("bild.pdf"))};
    F->Seitenfenster->Pdf1->click();
    QVERIFY(F.Dialoge->Fehlermeldungen.isEmpty());
    const auto [Oben, Unten] = FarbigeBildpunkte(Ordner.filePath(QStringLiteral("bild.pdf")));
    // Strong colour only in the upper half means that the picture stands above the text and does
    // not reach into it. At 40 dpi more than 50 such pixels are a drawing, not a stray dot.
    QVERIFY2(Oben > 50 && Unten == 0, qPrintable(QStringLiteral("%1 %2").arg(Oben).arg(Unten)));
    QVERIFY(PdfText(Ordner.filePath(QStringLiteral("bild.pdf"))).contains(QStringLiteral("Antwort")));
  }

  void BildSpeichernAlsPngUndSvg() {
    QTemporaryDir Ordner;
    TTestDialoge Dialoge;
    TSeitenfenster S(Dialoge, nullptr);
    // Size and show come before the output, so the picture field has its final size when it is
    // saved and compared.
    S.resize(640, 760);
    S.show();
    S.Zeigen(Analysieren("(1,0,2)", "(4,2,-1)"), WegDesPaares("(1,0,2)", "(4,2,-1)"));
    // One answer per click; the same button writes PNG or SVG according to the extension of the
    // chosen name.
    Dialoge.Antworten = {Ordner.filePath(QStringLiteral("paar.png")), Ordner.filePath(QStringLiteral("paar.svg"))};
    S.BildSpeichern1->click();
    S.BildSpeichern1->click();
    QVERIFY(Dialoge.Fehlermeldungen.isEmpty());
    const QImage Png(Ordner.filePath(QStringLiteral("paar.png")));
    QCOMPARE(Png.size(), S.Bild->size());
    const QByteArray Svg = Inhalt(Ordner.filePath(QStringLiteral("paar.svg")));
    QVERIFY(Svg.contains("<svg"));
    // The point names must be in the SVG as text between tags, not as drawn outlines.
    QVERIFY(Svg.contains(">P<") && Svg.contains(">Q<"));
  }

  // The worksheet's options: off at every start; at 1 LE = 1 cm the SVG
  // measures ten millimetres for 96 / 2.54 units of its view box; a PNG at
  // 300 dpi has 300/96 the pixels of the same picture at 96 dpi.
  void BildSpeichernFuersArbeitsblatt() {
    QTemporaryDir Ordner;
    TTestDialoge Dialoge;
    TSeitenfenster S(Dialoge, nullptr);
    // The boxes are checked right after construction, before anything is set, so this covers the
    // defaults.
    for (QCheckBox* Wahl : {S.Koordinatenwege1, S.Kaestchen1, S.Massstab1}) QVERIFY(!Wahl->isChecked());
    QCOMPARE(S.Dpi1->currentData().toInt(), 96);
    S.resize(640, 760);
    S.show();
    S.Zeigen(Analysieren("(6,0,4)", "(1,0,2)+r(1,2,2)"), WegDesPaares("(6,0,4)", "(1,0,2)+r(1,2,2)"));
    S.Massstab1->setChecked(true);
    S.Kaestchen1->setChecked(true);
    // Three answers for three clicks: the SVG and the first PNG at 96 dpi, then the second PNG
    // after the change of resolution.
    Dialoge.Antworten = {Ordner.filePath(QStringLiteral("cm.svg")), Ordner.filePath(QStringLiteral("96.png")),
                         Ordner.filePath(QStringLiteral("300.png"))};
    S.BildSpeichern1->click();
    S.BildSpeichern1->click();
    // Chosen by its stored value, so the test does not depend on the order of the entries.
    S.Dpi1->setCurrentIndex(S.Dpi1->findData(300));
    S.BildSpeichern1->click();
    QVERIFY(Dialoge.Fehlermeldungen.isEmpty());
    const QString Svg = QString::fromUtf8(Inhalt(Ordner.filePath(QStringLiteral("cm.svg"))));
    const QRegularExpressionMatch mm = QRegularExpression(QStringLiteral("width=\"([0-9.]+)mm\"")).match(Svg);
    const QRegularExpressionMatch Box = QRegularExpression(QStringLiteral("viewBox=\"0 0 ([0-9]+) ")).match(Svg);
    QVERIFY(mm.hasMatch() && Box.hasMatch());
    // View box units per millimetre times ten are units per centimetre. A box 640 units wide, for
    // instance, would be 169.33 mm wide: 640 / 169.33 · 10 ≈ 37.795 = 96 / 2.54.
    QVERIFY(std::fabs(Box.captured(1).toDouble() / mm.captured(1).toDouble() * 10 - 96 / 2.54) < 0.01);
    const QImage Png96(Ordner.filePath(QStringLiteral("96.png"))), Png300(Ordner.filePath(QStringLiteral("300.png")));
    // The ratio is 3.125. The tolerance is needed because both widths are whole pixels.
    QVERIFY(std::fabs(double(Png300.width()) / Png96.width() - 300.0 / 96) < 0.02);
    // 300 dots per 0.0254 m are 11811.02 per metre, stored as a whole number. A program that
    // honours it prints the picture at its true size.
    QCOMPARE(Png300.dotsPerMeterX(), 11811);
  }

  // A picture too large for paper at 1 LE = 1 cm is refused with the reason.
  void ZuGrossFuerDasPapier() {
    QTemporaryDir Ordner;
    TTestDialoge Dialoge;
    TSeitenfenster S(Dialoge, nullptr);
    // The foot of the point on the line is about 943 LE away from it, which would be more than
    // nine metres on paper.
    S.Zeigen(Analysieren("(0,0,0)+r(1,2,2)", "(1000,0,0)"), WegDesPaares("(0,0,0)+r(1,2,2)", "(1000,0,0)"));
    S.Massstab1->setChecked(true);
    Dialoge.Antworten = {Ordner.filePath(QStringLiteral("gross.svg"))};
    S.BildSpeichern1->click();
    QCOMPARE(Dialoge.Fehlermeldungen.size(), 1);
    QVERIFY(Dialoge.Fehlermeldungen[0].startsWith(QStringLiteral("Bei 1 LE = 1 cm wäre das Bild")));
    // The refusal comes before any output: no file, not even an empty one, may be left behind.
    QVERIFY(!QFile::exists(Ordner.filePath(QStringLiteral("gross.svg"))));
  }

  void BildSpeichernInUnbeschreibbarenOrdnerMeldetFehler() {
    TTestDialoge Dialoge;
    TSeitenfenster S(Dialoge, nullptr);
    // The folder does not exist, so the file cannot be created. The message must name the path
    // exactly as it was chosen.
    Dialoge.Antworten = {QStringLiteral("/nonexistent/ordner/paar.png")};
    S.BildSpeichern1->click();
    QCOMPARE(Dialoge.Fehlermeldungen,
             QStringList{QStringLiteral("Datei /nonexistent/ordner/paar.png kann nicht erstellt werden.")});
  }

  void BildKopieren() {
    TTestDialoge Dialoge;
    TSeitenfenster S(Dialoge, nullptr);
    S.resize(640, 760);
    S.show();
    S.Zeigen(Analysieren("(1,0,2)", "(4,2,-1)"), WegDesPaares("(1,0,2)", "(4,2,-1)"));
    S.BildKopieren1->click();
    const QImage Kopie = QApplication::clipboard()->image();
    QCOMPARE(Kopie.size(), S.Bild->size());
    // The clipboard may hand the image back in another pixel format, and images of different
    // formats do not compare equal. Both sides are therefore brought to RGB32, which leaves only
    // the colours to compare.
    QCOMPARE(Kopie.convertToFormat(QImage::Format_RGB32),
             S.Bild->Bild(S.Bild->size()).convertToFormat(QImage::Format_RGB32));
  }

  void PdfAbbrechenSchreibtNichts() {
    QTemporaryDir Ordner;
    TTestDialoge Dialoge;
    TSeitenfenster S(Dialoge, nullptr);
    // No answer has been prepared, which acts as a cancelled dialog. The count of 1 shows that the
    // dialog was asked and the click did not end earlier.
    S.Pdf1->click();
    QCOMPARE(Dialoge.Dialogzahl, 1);
    QVERIFY(Dialoge.Fehlermeldungen.isEmpty());
    QVERIFY(QDir(Ordner.path()).isEmpty());
  }

  void PdfInUnbeschreibbarenOrdnerMeldetFehler() {
    TTestDialoge Dialoge;
    TSeitenfenster S(Dialoge, nullptr);
    Dialoge.Antworten = {QStringLiteral("/nonexistent/ordner/weg.pdf")};
    S.Pdf1->click();
    // Compares the whole list, so a second message for the same failure would be noticed too.
    QCOMPARE(Dialoge.Fehlermeldungen,
             QStringList{QStringLiteral("Datei /nonexistent/ordner/weg.pdf kann nicht erstellt werden.")});
  }

  void DruckenOhneDruckerMeldetFehler() {
    TTestDialoge Dialoge;
    TSeitenfenster S(Dialoge, nullptr);
    // Without a printer the click has to end in this one message.
    S.Drucken1->click();
    QCOMPARE(Dialoge.Fehlermeldungen, QStringList{QStringLiteral("Zur Zeit ist kein Standard-Drucker gewählt.")});
  }
};

// Creates the QApplication that widgets and clipboard need before any test runs. The moc file is
// included after it because the class with Q_OBJECT is defined in this source file, not in a
// header.
QTEST_MAIN(TSeitenfensterTest)
#include "test_seitenfenster.moc"
