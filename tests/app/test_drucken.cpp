// Printing the results log. With ZENTAVO_DRUCK_SPOOL naming the spool
// folder of a CUPS server whose default printer writes PDF, the printed
// documents are read back with pdftotext; without it, no print server is
// reachable and the command must fail at once with its message.

#include <QDate>
#include <QDir>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>

#include "app/form1.h"
#include "testdialoge.h"

using namespace zentavo::app;

namespace {

const QString Spool = qEnvironmentVariable("ZENTAVO_DRUCK_SPOOL");

const QString Kopf = QStringLiteral("Zentavo: Eingaben und Ausgaben vom ") +
                     QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);

// The newest document in the spool.
QString LetzterAuftrag() {
  const QFileInfoList Dateien = QDir(Spool).entryInfoList({QStringLiteral("d*-001")}, QDir::Files, QDir::Time);
  return Dateien.isEmpty() ? QString() : Dateien.first().filePath();
}

struct TGedruckteZeile {
  QString Text;
  double Links, Oben;
};

// The printed lines with the left edge of their first word, in points.
QList<TGedruckteZeile> GedruckteZeilen(const QString& Dokument) {
  QProcess Lesen;
  Lesen.start(QStringLiteral("pdftotext"), {"-bbox-layout", Dokument, "-"});
  if (!Lesen.waitForFinished(60000)) return {};
  const QString Html = QString::fromUtf8(Lesen.readAllStandardOutput());
  QList<TGedruckteZeile> Zeilen;
  static const QRegularExpression Zeile(QStringLiteral("<line xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>(.*?)</line>"),
                                        QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression Wort(QStringLiteral("<word[^>]*>([^<]*)</word>"));
  for (auto Z = Zeile.globalMatch(Html); Z.hasNext();) {
    const auto Treffer = Z.next();
    QStringList Woerter;
    for (auto W = Wort.globalMatch(Treffer.captured(3)); W.hasNext();) Woerter.append(W.next().captured(1));
    Zeilen.append({Woerter.join(u' ').replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">"),
                   Treffer.captured(1).toDouble(), Treffer.captured(2).toDouble()});
  }
  return Zeilen;
}

}  // namespace

class TDruckenTest : public QObject {
  Q_OBJECT

private slots:
  void OhneStandardDrucker() {
    if (!Spool.isEmpty()) QSKIP("a default printer is set up");
    TTestForm F;
    F->show();
    F.Rechnen("(1, 2, 3)", "(4, 6, 3)");
    F->Drucken1->trigger();
    QCOMPARE(F.Dialoge->Fehlermeldungen, QStringList{"Zur Zeit ist kein Standard-Drucker gewählt."});
    F.Rechnen("(1, 2, 3)", "(4, 6, 3)");
    QCOMPARE(F.Log().size(), 10);
  }

  void BlockDrucken() {
    if (Spool.isEmpty()) QSKIP("ZENTAVO_DRUCK_SPOOL is not set");
    TTestForm F;
    F.Rechnen("(1, 2, 3)", "(1, 2, 3) + r (3, 4, -5.3)");
    F.Rechnen("(1, 2, 3)", "(4, 6, 3)");
    const QString Vorher = LetzterAuftrag();
    F->Drucken1->trigger();
    QVERIFY2(F.Dialoge->Fehlermeldungen.isEmpty(), qPrintable(F.Dialoge->Fehlermeldungen.join('\n')));
    const QString Auftrag = LetzterAuftrag();
    QVERIFY(!Auftrag.isEmpty() && Auftrag != Vorher);

    const QList<TGedruckteZeile> Zeilen = GedruckteZeilen(Auftrag);
    QStringList Texte;
    for (const TGedruckteZeile& Z : Zeilen) Texte.append(Z.Text);
    // pdftotext shows no line that holds only blanks.
    QStringList Erwartet{Kopf};
    for (const QString& Zeile : F.Log())
      if (!Zeile.trimmed().isEmpty()) Erwartet.append(Zeile.simplified());
    QCOMPARE(Texte, Erwartet);
    // Header and log lines share the indent of 20 blanks.
    for (const TGedruckteZeile& Z : Zeilen) QCOMPARE(Z.Links, Zeilen.first().Links);
    // An empty line between header and log: twice the line spacing.
    const double Abstand = Zeilen[2].Oben - Zeilen[1].Oben;
    QVERIFY(qAbs(Zeilen[1].Oben - Zeilen[0].Oben - 2 * Abstand) < 0.5);
  }

  void LangeZeileWirdUmbrochen() {
    if (Spool.isEmpty()) QSKIP("ZENTAVO_DRUCK_SPOOL is not set");
    TTestForm F;
    F->LogErsetzen({{QString(300, u'x')}, false});
    F->Drucken1->trigger();
    QVERIFY(F.Dialoge->Fehlermeldungen.isEmpty());
    const QList<TGedruckteZeile> Zeilen = GedruckteZeilen(LetzterAuftrag());
    QVERIFY(Zeilen.size() >= 3);
    QString Gedruckt;
    for (const TGedruckteZeile& Z : Zeilen.mid(1)) Gedruckt += Z.Text;
    QCOMPARE(Gedruckt, QString(300, u'x'));
  }

  void ZeilentrennerDrucktZweiZeilen() {
    // Shift+Return shows a line break inside a line of the output area; the
    // printout breaks there too.
    if (Spool.isEmpty()) QSKIP("ZENTAVO_DRUCK_SPOOL is not set");
    TTestForm F;
    F->Memo2->insertPlainText(QStringLiteral("Notiz"));
    QTest::keyClick(F->Memo2, Qt::Key_Return, Qt::ShiftModifier);
    F->Memo2->insertPlainText(QStringLiteral("Aufgabe 3b"));
    F->Drucken1->trigger();
    QVERIFY(F.Dialoge->Fehlermeldungen.isEmpty());
    QStringList Texte;
    for (const TGedruckteZeile& Z : GedruckteZeilen(LetzterAuftrag())) Texte.append(Z.Text);
    QCOMPARE(Texte, (QStringList{Kopf, "Notiz", "Aufgabe 3b"}));
  }

  void LoesungswegMitBildDrucken() {
    if (Spool.isEmpty()) QSKIP("ZENTAVO_DRUCK_SPOOL is not set");
    TTestForm F;
    F->Loesungsweg1->trigger();
    // The point (3, 2, 4) lies outside the plane x1 + x2 + 2x3 = 4: the
    // path ends with its answer.
    F.Rechnen("(3,2,4)", "(1,1,2)x-4");
    const QString Vorher = LetzterAuftrag();
    F->Seitenfenster->Drucken1->click();
    QVERIFY2(F.Dialoge->Fehlermeldungen.isEmpty(), qPrintable(F.Dialoge->Fehlermeldungen.join('\n')));
    const QString Auftrag = LetzterAuftrag();
    QVERIFY(!Auftrag.isEmpty() && Auftrag != Vorher);
    QStringList Texte;
    for (const TGedruckteZeile& Z : GedruckteZeilen(Auftrag)) Texte.append(Z.Text);
    const QString Gedruckt = Texte.join(u'\n');
    QVERIFY2(Gedruckt.contains(QStringLiteral("Lösungsweg")), qPrintable(Gedruckt));
    QVERIFY2(Gedruckt.contains(QStringLiteral("Antwort")), qPrintable(Gedruckt));
    // The picture's axis labels come first, above the path.
    QVERIFY2(Texte.indexOf(QStringLiteral("Lösungsweg")) > 0, qPrintable(Gedruckt));
  }

  void LeererLog() {
    if (Spool.isEmpty()) QSKIP("ZENTAVO_DRUCK_SPOOL is not set");
    TTestForm F;
    F->Drucken1->trigger();
    QVERIFY(F.Dialoge->Fehlermeldungen.isEmpty());
    const QList<TGedruckteZeile> Zeilen = GedruckteZeilen(LetzterAuftrag());
    QCOMPARE(Zeilen.size(), 1);
    QCOMPARE(Zeilen.first().Text, Kopf);
  }
};

QTEST_MAIN(TDruckenTest)
#include "test_drucken.moc"
