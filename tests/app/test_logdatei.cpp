// Saving and loading the results log through the menu.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <thread>

#include "app/form1.h"
#include "testdialoge.h"

using namespace zentavo::app;

namespace {

// Returns the marker text "<fehlt>" when the file cannot be opened, so a missing file never
// compares equal to an empty one; LeererLog relies on that difference.
QByteArray Lesen(const QString& Name) {
  QFile Datei(Name);
  return Datei.open(QIODevice::ReadOnly) ? Datei.readAll() : QByteArray("<fehlt>");
}

// A failed check here only leaves this helper: the test is marked as failed, but the caller runs
// on. The file is closed on return, so the bytes are on hand for the next load.
void Schreiben(const QString& Name, const QByteArray& Bytes) {
  QFile Datei(Name);
  QVERIFY(Datei.open(QIODevice::WriteOnly));
  QCOMPARE(Datei.write(Bytes), Bytes.size());
}

// One calculation adds five log lines: three of text, the 73 underscores and a line with a single
// space. The distance is √(3² + 4² + 0²) = 5. With CR LF after each line the block is 159 bytes
// long.
const QByteArray ZweiPunkte =
    "Punkt (1, 2, 3) *** Punkt (4, 6, 3)\r\n"
    "Erkannter Fall: Zwei Punkte\r\n"
    "Abstand: 5 LE\r\n" +
    QByteArray(73, '_') + "\r\n \r\n";

// An unprivileged user id, "nobody" on Debian.
constexpr uid_t Niemand = 65534;

// Should loading wait on a named pipe for a writer, one comes every two
// seconds and leaves at once: the load then reads an empty file and the
// test fails instead of hanging.
class TNotschreiber {
public:
  // The path is encoded and copied into the lambda, so the thread does not depend on the caller's
  // string.
  explicit TNotschreiber(const QString& Name)
      : Faden([this, Pfad = QFile::encodeName(Name)] {
          // The semaphore is both clock and stop signal: a timeout after 2000 ms gives false and
          // makes another round, a release gives true and ends the loop. Because of O_NONBLOCK,
          // opening a pipe nobody reads fails at once, so the thread cannot get stuck itself.
          while (!Fertig.tryAcquire(1, 2000))
            if (const int Ende = ::open(Pfad.constData(), O_WRONLY | O_NONBLOCK); Ende >= 0) ::close(Ende);
        }) {}
  // The release must come before the join, or the join would wait for a loop that never ends.
  // Without the join, destroying the running thread would terminate the program.
  ~TNotschreiber() {
    Fertig.release();
    Faden.join();
  }

private:
  // Declared before the thread, so it exists when the thread starts to use it and is destroyed
  // only after the thread.
  QSemaphore Fertig;
  std::thread Faden;
};

}  // namespace

// The tests share one temporary folder that lives as long as this object. Each test therefore uses
// file names of its own and needs no result of another.
class TLogdateiTest : public QObject {
  Q_OBJECT

  QTemporaryDir Ordner;
  QString Pfad(const QString& Name) const { return Ordner.filePath(Name); }

private slots:
  void SpeichernUndLaden() {
    TTestForm F;
    F.Rechnen("(1, 2, 3)", "(4, 6, 3)");
    // The normals (1, 1, 0) and (0, 2, 2) give cos = 2 / (√2 · √8) = 1/2, hence the 60 degrees
    // looked for below; 0xB0 is the degree sign in Windows-1252.
    F.Rechnen("(1,1,0)x-2", "(0,2,2)x-4");
    const QStringList Vorher = F.Log();
    F.Dialoge->Antworten = {Pfad("zwei.ZTV")};
    F->Speichern1->trigger();
    QVERIFY(Lesen(Pfad("zwei.ZTV")).startsWith(ZweiPunkte));
    QVERIFY(Lesen(Pfad("zwei.ZTV")).contains("Schnittwinkel: 60\xB0\r\n"));

    TTestForm G;
    // Switches the second form away from the log first, so the checks below show that loading
    // brings Memo2 back into view.
    G->Info1Click();
    G.Dialoge->Antworten = {Pfad("zwei.ZTV")};
    G->Oeffnen1->trigger();
    QCOMPARE(G.Log(), Vorher);
    QVERIFY(G->Memo2->isVisibleTo(G.Form.get()));
    QVERIFY(G->Memo1->isVisibleTo(G.Form.get()));
    QVERIFY(G->Memo2->font().bold());
    // A loaded log must stay usable: the next calculation appends its five lines and leaves the
    // loaded ones untouched.
    G.Rechnen("(1, 2, 3)", "(4, 6, 3)");
    QCOMPARE(G.Log().size(), Vorher.size() + 5);
    QCOMPARE(G.Log().mid(0, Vorher.size()), Vorher);
    QVERIFY(G.Dialoge->Fehlermeldungen.isEmpty());
  }

  void GenauDieBytes() {
    TTestForm F;
    F.Rechnen("(1, 2, 3)", "(4, 6, 3)");
    F.Dialoge->Antworten = {Pfad("bytes.ZTV")};
    F->Speichern1->trigger();
    // Compares the whole file, so a byte too many at either end, such as a byte order mark, fails
    // here.
    QCOMPARE(Lesen(Pfad("bytes.ZTV")), ZweiPunkte);
  }

  void ZtvEndung_data() {
    QTest::addColumn<QString>("Gewaehlt");
    QTest::addColumn<QString>("Datei");
    QTest::newRow("ohne Punkt") << "Ergebnis"
                                << "Ergebnis.ZTV";
    QTest::newRow("mit Endung") << "Ergebnis.txt"
                                << "Ergebnis.txt";
    // The dot in the folder name must not pass for an extension, so .ZTV is still added.
    QTest::newRow("Punkt nur im Ordner") << "j.doe/Ergebnis"
                                         << "j.doe/Ergebnis.ZTV";
  }
  void ZtvEndung() {
    QFETCH(QString, Gewaehlt);
    QFETCH(QString, Datei);
    // Saving needs the folder to exist. mkpath also succeeds when it is already there, so it may
    // run for every row.
    QDir(Ordner.path()).mkpath("j.doe");
    TTestForm F;
    F.Rechnen("(1, 2, 3)", "(4, 6, 3)");
    F.Dialoge->Antworten = {Pfad(Gewaehlt)};
    F->Speichern1->trigger();
    QCOMPARE(Lesen(Pfad(Datei)), ZweiPunkte);
  }

  void Abbrechen() {
    TTestForm F;
    F.Rechnen("(1, 2, 3)", "(4, 6, 3)");
    // An empty answer stands for a cancelled dialog. Cancelling a save gives a message, while
    // cancelling a load further down adds none, so the count stays at 1.
    F.Dialoge->Antworten = {QString()};
    F->Speichern1->trigger();
    QCOMPARE(F.Dialoge->Nachrichten, QStringList{"Speichern nicht möglich!"});

    const QStringList Vorher = F.Log();
    F->Info1Click();
    F.Dialoge->Antworten = {QString()};
    F->Oeffnen1->trigger();
    QCOMPARE(F.Log(), Vorher);
    QVERIFY(!F->Memo2->isVisibleTo(F.Form.get()));
    QCOMPARE(F.Dialoge->Nachrichten.size(), 1);
    QVERIFY(F.Dialoge->Fehlermeldungen.isEmpty());
  }

  void LeererLog() {
    TTestForm F;
    F.Dialoge->Antworten = {Pfad("leer.ZTV")};
    F->Speichern1->trigger();
    // An empty log still creates a file, of zero bytes. Loading it is a valid load and replaces
    // the five lines of the second form by nothing.
    QCOMPARE(Lesen(Pfad("leer.ZTV")), QByteArray());

    TTestForm G;
    G.Rechnen("(1, 2, 3)", "(4, 6, 3)");
    G.Dialoge->Antworten = {Pfad("leer.ZTV")};
    G->Oeffnen1->trigger();
    QVERIFY(G.Log().isEmpty());
  }

  void OhneSchlussumbruch() {
    // Every kind of line break loads; the missing last one stays missing.
    Schreiben(Pfad("offen.txt"), "eins\r\nzwei\rdrei\nvier");
    TTestForm F;
    // The answers are used up in order: the first serves the load, the second the save.
    F.Dialoge->Antworten = {Pfad("offen.txt"), Pfad("wieder.txt")};
    F->Oeffnen1->trigger();
    QCOMPARE(F.Log(), (QStringList{"eins", "zwei", "drei", "vier"}));
    // The loaded text ends without a line break, yet the calculation must start on a line of its
    // own, not behind "vier".
    F.Rechnen("(1, 2, 3)", "(4, 6, 3)");
    F->Speichern1->trigger();
    QByteArray Erwartet = "eins\r\nzwei\r\ndrei\r\nvier\r\n" + ZweiPunkte;
    // Cuts the last CR LF, two bytes, because the log goes on ending without a final line break
    // after the calculation.
    Erwartet.chop(2);
    QCOMPARE(Lesen(Pfad("wieder.txt")), Erwartet);
  }

  void Utf8Datei() {
    // The file starts with the UTF-8 byte order mark, which must not show up in the log and is not
    // written back. The literal is split because a hex escape would otherwise swallow the
    // following "e" or "2" as a further digit.
    Schreiben(Pfad("utf8.txt"),
              "\xEF\xBB\xBFGr\xC3\xB6\xC3\x9F"
              "e: 30\xC2\xB0\r\n\xE2\x88\x9A"
              "2\r\n");
    TTestForm F;
    F.Dialoge->Antworten = {Pfad("utf8.txt"), Pfad("utf8-wieder.txt")};
    F->Oeffnen1->trigger();
    QCOMPARE(F.Log(), (QStringList{"Größe: 30°", "√2"}));
    // A log Windows-1252 cannot hold is saved as UTF-8 rather than lose text.
    F->Speichern1->trigger();
    QCOMPARE(Lesen(Pfad("utf8-wieder.txt")), QByteArray("Gr\xC3\xB6\xC3\x9F"
                                                        "e: 30\xC2\xB0\r\n\xE2\x88\x9A"
                                                        "2\r\n"));
  }

  void Windows1252Datei() {
    // 0xF6 cannot occur in UTF-8, so the file has to be read as Windows-1252, where 0x80 is the
    // euro sign. All its characters fit that code page, so saving gives the same bytes.
    Schreiben(Pfad("ansi.ZTV"),
              "Gr\xF6\xDF"
              "e \x80 30\xB0\r\n");
    TTestForm F;
    F.Dialoge->Antworten = {Pfad("ansi.ZTV"), Pfad("ansi-wieder.ZTV")};
    F->Oeffnen1->trigger();
    QCOMPARE(F.Log(), QStringList{"Größe € 30°"});
    F->Speichern1->trigger();
    QCOMPARE(Lesen(Pfad("ansi-wieder.ZTV")), QByteArray("Gr\xF6\xDF"
                                                        "e \x80 30\xB0\r\n"));
  }

  void TrennerImLogSindUmbrueche_data() {
    QTest::addColumn<QString>("Eingefuegt");
    // Empty: typed as Shift+Return.
    QTest::newRow("Umschalt+Eingabe") << QString();
    // U+2028 and U+2029 have no code in Windows-1252; kept as characters, they could not be stored
    // in the bytes expected below.
    QTest::newRow("Zeilentrenner eingefügt") << QString(QChar::LineSeparator);
    QTest::newRow("Absatztrenner eingefügt") << QString(QChar::ParagraphSeparator);
  }
  void TrennerImLogSindUmbrueche() {
    // The window shows two lines; the file holds two lines, still in
    // Windows-1252.
    QFETCH(QString, Eingefuegt);
    TTestForm F;
    F->Memo2->insertPlainText(QStringLiteral("Größe"));
    if (Eingefuegt.isEmpty())
      QTest::keyClick(F->Memo2, Qt::Key_Return, Qt::ShiftModifier);
    else
      F->Memo2->insertPlainText(Eingefuegt);
    F->Memo2->insertPlainText(QStringLiteral("30°"));
    F.Dialoge->Antworten = {Pfad("trenner.ZTV")};
    F->Speichern1->trigger();
    QCOMPARE(Lesen(Pfad("trenner.ZTV")), QByteArray("Gr\xF6\xDF"
                                                    "e\r\n30\xB0"));
  }

  void FehlgeschlagenesSpeichernVerliertNichts() {
    // A disk that fills up half-way: the earlier file stays as it was.
    Schreiben(Pfad("alt.ZTV"), ZweiPunkte);
    TTestForm F;
    // 200 calculations of 159 bytes make 31800 bytes, well beyond the limit of 4096 set below.
    for (int i = 0; i < 200; ++i) F.Rechnen("(1, 2, 3)", "(4, 6, 3)");
    F.Dialoge->Antworten = {Pfad("alt.ZTV")};
    // Crossing the file size limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit Alt;
    getrlimit(RLIMIT_FSIZE, &Alt);
    rlimit Klein = Alt;
    // Only the soft limit is lowered; the hard limit stays, so the old value can be restored
    // without privileges.
    Klein.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &Klein);
    F->Speichern1->trigger();
    // Restored before the first check, since a failing check leaves the function and later tests
    // would inherit the limit.
    setrlimit(RLIMIT_FSIZE, &Alt);
    QCOMPARE(F.Dialoge->Fehlermeldungen,
             QStringList{"Datei " + QDir::toNativeSeparators(Pfad("alt.ZTV")) + " kann nicht erstellt werden."});
    QCOMPARE(Lesen(Pfad("alt.ZTV")), ZweiPunkte);
    QCOMPARE(F.Log().size(), 1000);
  }

  void SchreibgeschuetzterOrdner() {
    // A writable file in a folder where no new file may be made: there is
    // no room for a temporary file beside it, so it is written in place.
    QTemporaryDir Eigener;
    const QString Nurlesen = Eigener.filePath("nurlesen"), Name = Nurlesen + "/alt.ZTV";
    const QByteArray Oben = QFile::encodeName(Eigener.path()), Mitte = QFile::encodeName(Nurlesen),
                     Datei = QFile::encodeName(Name);
    QVERIFY(QDir().mkdir(Nurlesen));
    Schreiben(Name, "alt\r\n");
    // Root may create files in any folder, so as root the save runs under
    // an unprivileged user id that owns folder and file.
    const bool AlsRoot = geteuid() == 0;
    if (AlsRoot) {
      // A temporary folder is open to its owner alone. 0711 lets the other user pass through to
      // the folder inside.
      QCOMPARE(chmod(Oben.constData(), 0711), 0);
      QCOMPARE(chown(Mitte.constData(), Niemand, Niemand), 0);
      QCOMPARE(chown(Datei.constData(), Niemand, Niemand), 0);
    }
    // 0555 takes away the right to create entries, not the right to write the existing file. It
    // has to come after the file was made.
    QCOMPARE(chmod(Mitte.constData(), 0555), 0);
    // Declared after the temporary folder, so it runs before that folder is removed and makes the
    // inner one deletable again.
    const auto Aufraeumen = qScopeGuard([&] { chmod(Mitte.constData(), 0755); });
    TTestForm F;
    F.Rechnen("(1, 2, 3)", "(4, 6, 3)");
    F.Dialoge->Antworten = {Name};
    // Changes only the effective user id; the real one stays root, which is what allows the way
    // back after the save.
    if (AlsRoot && seteuid(Niemand) != 0) QSKIP("running as root without the right to change the user id");
    F->Speichern1->trigger();
    if (AlsRoot) QCOMPARE(seteuid(0), 0);
    QCOMPARE(F.Dialoge->Fehlermeldungen, QStringList());
    QCOMPARE(Lesen(Name), ZweiPunkte);
  }

  void NichtLesbar() {
    TTestForm F;
    F.Rechnen("(1, 2, 3)", "(4, 6, 3)");
    const QStringList Vorher = F.Log();
    F->Info1Click();
    // Two failing loads in a row, a missing file and a folder. Neither may touch the log or switch
    // the view back to it.
    F.Dialoge->Antworten = {Pfad("gibt-es-nicht.ZTV"), Ordner.path()};
    F->Oeffnen1->trigger();
    F->Oeffnen1->trigger();
    const QString Nicht = " kann nicht geöffnet werden.";
    QCOMPARE(F.Dialoge->Fehlermeldungen,
             (QStringList{"Datei " + Pfad("gibt-es-nicht.ZTV") + Nicht, "Datei " + Ordner.path() + Nicht}));
    QCOMPARE(F.Log(), Vorher);
    QVERIFY(F->Memo1->isVisibleTo(F.Form.get()));
    QVERIFY(!F->Memo2->isVisibleTo(F.Form.get()));
  }

  void NurGewoehnlicheDateien_data() {
    QTest::addColumn<QString>("Name");
    // The pipe is made here because this function runs once, while the test runs once per row and
    // a second mkfifo on the same name would fail.
    QCOMPARE(mkfifo(QFile::encodeName(Pfad("pipe.ZTV")).constData(), 0600), 0);
    QTest::newRow("benannte Pipe") << Pfad("pipe.ZTV");
    QTest::newRow("/dev/null") << "/dev/null";
    // Reading this device never reaches an end, whereas /dev/null would read as an empty file and
    // clear the log.
    QTest::newRow("/dev/zero") << "/dev/zero";
  }
  void NurGewoehnlicheDateien() {
    QFETCH(QString, Name);
    TTestForm F;
    F.Rechnen("(1, 2, 3)", "(4, 6, 3)");
    const QStringList Vorher = F.Log();
    F.Dialoge->Antworten = {Name};
    {
      // The inner block limits the helper to the load; its thread has ended before the results are
      // checked.
      TNotschreiber Notfalls(Name);
      F->Oeffnen1->trigger();
    }
    QCOMPARE(F.Dialoge->Fehlermeldungen, QStringList{"Datei " + Name + " kann nicht geöffnet werden."});
    QCOMPARE(F.Log(), Vorher);
  }

  void LinkAufDateiLaedt() {
    Schreiben(Pfad("ziel.txt"), "eins\r\nzwei\r\n");
    // A link is judged by its target: here that is an ordinary file, so it loads.
    QVERIFY(QFile::link(Pfad("ziel.txt"), Pfad("link.ZTV")));
    TTestForm F;
    F.Dialoge->Antworten = {Pfad("link.ZTV")};
    F->Oeffnen1->trigger();
    QCOMPARE(F.Log(), (QStringList{"eins", "zwei"}));
  }

  void ZuGross() {
    QFile Gross(Pfad("gross.txt"));
    QVERIFY(Gross.open(QIODevice::WriteOnly));
    // One byte above the limit. Growing the file by resize sets its size without writing that much
    // data.
    QVERIFY(Gross.resize(GroessteLogdatei + 1));
    Gross.close();
    TTestForm F;
    F.Rechnen("(1, 2, 3)", "(4, 6, 3)");
    F.Dialoge->Antworten = {Pfad("gross.txt")};
    F->Oeffnen1->trigger();
    QCOMPARE(F.Dialoge->Fehlermeldungen, QStringList{"Text überschreitet Memo-Kapazität."});
    QCOMPARE(F.Log().size(), 5);
  }

  void BinaerdateiKommtUnveraendertZurueck() {
    QByteArray Binaer;
    // Every byte value occurs twice, including zero and those without a character in Windows-1252.
    for (int i = 0; i < 256; ++i) Binaer.append(char(i));
    Binaer += Binaer;
    Schreiben(Pfad("binaer.dat"), Binaer);
    TTestForm F;
    F.Dialoge->Antworten = {Pfad("binaer.dat"), Pfad("binaer-wieder.dat")};
    F->Oeffnen1->trigger();
    F->Speichern1->trigger();
    QVERIFY(F.Dialoge->Fehlermeldungen.isEmpty());
    // The pair CR LF is folded to LF first, or it would count as two breaks. Here the bytes 10 and
    // 13 stand apart, so each of the four breaks grows by one byte and 512 bytes become 516.
    QByteArray Erwartet = Binaer;
    // Line breaks come back as CR LF.
    Erwartet.replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\r\n");
    QCOMPARE(Lesen(Pfad("binaer-wieder.dat")), Erwartet);
  }

  void SpeichernUeberVerwaistenLink() {
    // A link whose file is gone: the log is written where it points.
    QVERIFY(QFile::link(Pfad("weg/ziel.ZTV"), Pfad("verwaist.ZTV")));
    TTestForm F;
    F.Rechnen("(1, 2, 3)", "(4, 6, 3)");
    F.Dialoge->Antworten = {Pfad("verwaist.ZTV")};
    F->Speichern1->trigger();
    QCOMPARE(F.Dialoge->Fehlermeldungen, QStringList{"Datei " + Pfad("verwaist.ZTV") + " kann nicht erstellt werden."});
    QVERIFY(QFileInfo(Pfad("verwaist.ZTV")).isSymLink());
    QCOMPARE(F.Log().size(), 5);
  }

  void DialogMerktSichDenNamen() {
    TTestForm F;
    F.Dialoge->Antworten = {Pfad("Name")};
    F->Speichern1->trigger();
    // The dialog keeps the name as it was chosen, without the .ZTV that the saved file gets.
    QCOMPARE(F->SaveDialog1.FileName, Pfad("Name"));
  }
};

QTEST_MAIN(TLogdateiTest)
#include "test_logdatei.moc"
