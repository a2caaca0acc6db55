// The window as the user sees it: layout, panels, labels and the results log.

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <clocale>
#include <string>

#include "app/form1.h"
#include "input/figurschrift.h"
#include "input/schulschrift.h"
#include "testdialoge.h"

using namespace zentavo::input;
using namespace zentavo::app;

namespace {

// The last line but one of a finished block, 73 underscores. It must stand above PunktGeradeBlock:
// both are built at program start, within one file from top to bottom, and that constant already
// reads this one.
const QString Trenner(73, u'_');

// The expected log lines of one finished calculation: heading, results, separator and a last line
// holding one blank, not an empty one. With two result lines a block has 1 + 2 + 2 = 5 lines,
// which is where the sizes 5, 10 and 11 in the tests below come from.
QStringList Block(const QString& Kopf, const QStringList& Zeilen) {
  return QStringList{Kopf} + Zeilen + QStringList{Trenner, QStringLiteral(" ")};
}

// The point is also the support point of the line, so r = 0 reaches it and the result is "liegt
// auf der Geraden". Several tests append this block after other content to see that a normal
// calculation still works.
const QStringList PunktGeradeBlock =
    Block(QStringLiteral("Punkt (1, 2, 3) *** Gerade (1, 2, 3) + r (3, 4, -5.3)"),
          {QStringLiteral("Erkannter Fall: Punkt-Gerade"), QStringLiteral("Der Punkt liegt auf der Geraden.")});

}  // namespace

// Each test builds its own TTestForm, so log, labels and recorded messages start afresh and the
// tests don't depend on their order. "F." reaches the helper's members such as Rechnen, Log and
// Dialoge, "F->" the form itself. The C locale is process-wide and is the exception: the test that
// changes it has to set it back.
class TFensterTest : public QObject {
  Q_OBJECT

private slots:
  // Qt Test calls Layout once for each row, matched by the suffix "_data". The rectangles are x,
  // y, width and height within the central widget. Memo2 ends at 0 + 537 and 192 + 185 = 377, one
  // pixel past the 536 x 376 area in both directions, so its size can't be derived from the
  // window's.
  void Layout_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QRect>("Rahmen");
    QTest::newRow("Button1") << "Button1" << QRect(188, 120, 161, 49);
    QTest::newRow("Edit1") << "Edit1" << QRect(72, 40, 161, 21);
    QTest::newRow("Edit2") << "Edit2" << QRect(328, 40, 177, 21);
    QTest::newRow("L_Fehler") << "L_Fehler" << QRect(130, 80, 277, 19);
    QTest::newRow("Memo1") << "Memo1" << QRect(142, 112, 253, 193);
    QTest::newRow("Memo2") << "Memo2" << QRect(0, 192, 537, 185);
  }
  void Layout() {
    QFETCH(QString, Name);
    QFETCH(QRect, Rahmen);
    TTestForm F;
    // A name without an entry here would look up as a null pointer, and the geometry call below
    // would crash instead of failing. A new row in Layout_data therefore needs its widget added
    // here too.
    const QHash<QString, QWidget*> Elemente = {{"Button1", F->Button1},   {"Edit1", F->Edit1}, {"Edit2", F->Edit2},
                                               {"L_Fehler", F->L_Fehler}, {"Memo1", F->Memo1}, {"Memo2", F->Memo2}};
    QCOMPARE(Elemente[Name]->geometry(), Rahmen);
  }

  void Startzustand() {
    TTestForm F;
    QCOMPARE(F->windowTitle(), QStringLiteral("Zentavo"));
    QCOMPARE(F->centralWidget()->size(), QSize(536, 376));
    // Equal minimum and maximum sizes keep the user from resizing the window, which the fixed
    // coordinates of the controls rely on.
    QCOMPARE(F->minimumSize(), F->maximumSize());
    QVERIFY(!(F->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(F->windowFlags() & Qt::WindowMinimizeButtonHint);

    QCOMPARE(F->Label1->text(), QStringLiteral("Objekt 1:"));
    QCOMPARE(F->Label1->pos(), QPoint(24, 48));
    QCOMPARE(F->Label2->text(), QStringLiteral("Objekt 2:"));
    QCOMPARE(F->Label2->pos(), QPoint(280, 48));
    QCOMPARE(F->Label3->text(), QStringLiteral("Standardaufgaben der Zentavo"));
    QCOMPARE(F->Label3->pos(), QPoint(112, 8));
    // pixelSize() gives -1 for a font set in points, so this also checks that the size is given in
    // pixels and doesn't vary with the screen's resolution.
    QCOMPARE(F->Label3->font().pixelSize(), 19);
    QCOMPARE(F->L_Fehler->font().pixelSize(), 16);
    QCOMPARE(F->L_Fehler->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(F->L_Objekt1->pos(), QPoint(72, 64));
    QCOMPARE(F->L_Objekt2->pos(), QPoint(328, 64));
    QCOMPARE(F->Button1->text(), QStringLiteral("Berechnen"));
    QCOMPARE(F->Button1->toolTip(), QStringLiteral("Trau' Dich!"));
    QCOMPARE(F->Edit1->toolTip(), QStringLiteral("Punkt, Gerade oder Ebene eingeben!"));
    QCOMPARE(F->Edit2->toolTip(), QStringLiteral("Punkt, Gerade oder Ebene eingeben!"));
    QVERIFY(!F->Button1->autoDefault() && !F->Button1->isDefault());

    // From here on the window has to be shown: isVisible() is false for each child of a hidden
    // window, and there is no focus widget before the window is active.
    F->show();
    QVERIFY(QTest::qWaitForWindowActive(F.Form.get()));
    QCOMPARE(QApplication::focusWidget(), F->Edit1);
    // At the start the message labels are empty but not hidden. The error tests below rely on this
    // difference, since a rejected input hides the two object labels.
    for (QLabel* Leer : {F->L_Fehler, F->L_Objekt1, F->L_Objekt2}) {
      QVERIFY(Leer->text().isEmpty());
      QVERIFY(Leer->isVisible());
    }
    QVERIFY(F->Edit1->text().isEmpty() && F->Edit2->text().isEmpty());
    QVERIFY(!F->Memo1->isVisible());
    QVERIFY(!F->Memo2->isVisible());
    QVERIFY(F.Log().isEmpty());
  }

  void AktivierungGibtEdit1DenFokus() {
    // As after the message box of a cancelled save: another window of the
    // program had the focus, and the window takes it back.
    TTestForm F;
    F->show();
    QVERIFY(QTest::qWaitForWindowActive(F.Form.get()));
    // Qt by itself gives the focus back to the widget that had it last. With Edit2 chosen first,
    // the final check passes only if the form moves the focus to Edit1 on activation.
    F->Edit2->setFocus();
    QWidget Anderes;
    Anderes.show();
    Anderes.activateWindow();
    // Activation arrives through the event loop. Without waiting here, the window might never lose
    // its active state, and taking it back would then trigger nothing.
    QVERIFY(QTest::qWaitForWindowActive(&Anderes));
    F->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(F.Form.get()));
    QCOMPARE(QApplication::focusWidget(), F->Edit1);
  }

  void Tabulatorfolge() {
    TTestForm F;
    F->show();
    QVERIFY(QTest::qWaitForWindowActive(F.Form.get()));
    QTest::keyClick(F->Edit1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), F->Edit2);
    QTest::keyClick(F->Edit2, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), F->Button1);
    // Tab skips hidden widgets, and both text areas are hidden at first. The order matters:
    // opening the info panel hides the output area, so Memo2 is shown after it.
    F->Info1Click();
    F->Memo2->show();
    QTest::keyClick(F->Button1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), F->Memo1);
    QTest::keyClick(F->Memo1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), F->Memo2);
  }

  void Stapelung() {
    // The info panel covers the button, the output area the panel.
    TTestForm F;
    // children() lists siblings from the bottom of the stack to the top, so a higher index means
    // drawn above. Creating the widgets in another order, or raising one, changes this list.
    const QObjectList Kinder = F->centralWidget()->children();
    QVERIFY(Kinder.indexOf(F->Button1) < Kinder.indexOf(F->Memo1));
    QVERIFY(Kinder.indexOf(F->Memo1) < Kinder.indexOf(F->Memo2));
    // Memo1 spans x 142 to 394 and y 112 to 304, the button x 188 to 348 and y 120 to 168, so an
    // open panel hides the button completely.
    QVERIFY(F->Memo1->geometry().contains(F->Button1->geometry()));
  }

  void Menue() {
    TTestForm F;
    QCOMPARE(F->Datei1->title(), QStringLiteral("Datei"));
    QStringList Punkte;
    for (QAction* Punkt : F->Datei1->actions()) {
      Punkte.append(Punkt->text());
      QVERIFY(Punkt->shortcut().isEmpty());
    }
    QCOMPARE(Punkte, (QStringList{"Öffnen", "Speichern", "Drucken", "Beenden"}));
    QCOMPARE(F->Info1->text(), QStringLiteral("Info"));
    // Info is a plain action in the menu bar, without a submenu, so one click triggers it
    // directly.
    QVERIFY(F->Info1->menu() == nullptr);
    // The entries above stay as they are; additions come after them.
    QCOMPARE(F->MainMenu1->actions().mid(0, 2), (QList<QAction*>{F->Datei1->menuAction(), F->Info1}));
  }

  void MenueExtras() {
    TTestForm F;
    QCOMPARE(F->MainMenu1->actions().mid(2), (QList<QAction*>{F->Extras1->menuAction()}));
    QCOMPARE(F->Extras1->title(), QStringLiteral("Extras"));
    const QList<QAction*> Eintraege = F->Extras1->actions();
    QCOMPARE(Eintraege.size(), 4);
    QCOMPARE(Eintraege[0], F->Schulschreibweise1);
    QVERIFY(Eintraege[1]->isSeparator());
    QCOMPARE(Eintraege[2], F->Loesungsweg1);
    QCOMPARE(Eintraege[3], F->LoesungswegProtokoll1);
    QCOMPARE(F->Schulschreibweise1->text(), QStringLiteral("Schulschreibweise…"));
    // The help text goes to the test's dialogue object, which records it in Nachrichten; no real
    // message box opens that would wait for a click.
    F->Schulschreibweise1->trigger();
    QCOMPARE(F.Dialoge->Nachrichten.size(), 1);
    // The help names every form, each with an example the calculator reads.
    for (const char* Beispiel :
         {"P(1 | 2 | 3)", "g: x = (1|2|3) + t·(4|0|−1)", "A(1|2|3); B(5|2|2)", "E: 2x1 + 3x2 − x3 = 5",
          "E: [x − (1|2|3)]·(2|1|0) = 0", "E: (2|1|0)·x = 4", "A(1|0|0); B(2|1|0); C(1|1|1)",
          "E: x = (1|0|0) + r·(1|1|0) + s·(0|1|1)", "P(1; 2; 3)", "g: x⃗ = (1|2|3) + t·(4|0|−1), t ∈ ℝ",
          "g: x⃗ = t·(1|2|0)", "x1 = 1 + t, x2 = 2, x3 = 3 − t", "E: x1/4 + x2/6 + x3/3 = 1",
          "E: (2x1 + x2 − 2x3 − 3)/3 = 0", "x⃗·(2|1|0) = 4"}) {
      QVERIFY2(F.Dialoge->Nachrichten[0].contains(QString::fromUtf8(Beispiel)), Beispiel);
      // A fresh object for each example, so that nothing read from the previous one can make this
      // one pass.
      TObjektbau Objekt;
      QVERIFY2(SchulschriftLesen(Beispiel, Objekt), Beispiel);
    }
    // And every figure, each with an example the figures' reader reads.
    for (const char* Beispiel :
         {"Dreieck ABC: A(4|0|0), B(0|4|0), C(0|0|4)", "Rechteck ABCD: A(0|0|0), B(2|0|0), C(2|1|0), D(0|1|0)",
          "Parallelogramm ABCD: A(0|0|0), B(2|0|0), D(1|1|0)", "Parallelogramm A(0|0|0), B(2|0|0), E(3|1|0)",
          "Pyramide ABCS: A(0|0|0), B(4|0|0), C(0|4|0), S(1|1|3)",
          "Tetraeder ABCD: A(0|0|0), B(1|0|0), C(0|1|0), D(0|0|1)", "Spat: a = (2|1|2), b = (−1|2|0), c = (4|2|−5)"}) {
      QVERIFY2(F.Dialoge->Nachrichten[0].contains(QString::fromUtf8(Beispiel)), Beispiel);
      TFigurbau Figur;
      std::string Ablehnung;
      QVERIFY2(FigurLesen(Beispiel, Figur, Ablehnung), Beispiel);
    }
  }

  void LoesungswegInsProtokollAusBeimStart() {
    TTestForm F;
    const QList<QAction*> Extras = F->Extras1->actions();
    QVERIFY(Extras.indexOf(F->LoesungswegProtokoll1) > Extras.indexOf(F->Schulschreibweise1));
    QCOMPARE(F->LoesungswegProtokoll1->text(), QStringLiteral("Lösungsweg ins Protokoll"));
    QVERIFY(F->LoesungswegProtokoll1->isCheckable());
    QVERIFY(!F->LoesungswegProtokoll1->isChecked());
  }

  // On, the path stands between the pair's results and the separator; off
  // again, the next block is the plain one.
  void LoesungswegInsProtokoll() {
    TTestForm F;
    // trigger() on a checkable action flips its check mark as a click does, so the second call
    // below switches the path off again.
    F->LoesungswegProtokoll1->trigger();
    QVERIFY(F->LoesungswegProtokoll1->isChecked());
    F.Rechnen("(1, 2, 3)", "(4, 6, 3)");
    // AB = (4 - 1 | 6 - 2 | 3 - 3) = (3 | 4 | 0), |AB| = w(9 + 16 + 0) = 5.
    const QStringList MitWeg =
        Block("Punkt (1, 2, 3) *** Punkt (4, 6, 3)",
              {"Erkannter Fall: Zwei Punkte", "Abstand: 5 LE", "Lösungsweg:", "Gegeben: A(1 | 2 | 3),   B(4 | 6 | 3)",
               "1. Verbindungsvektor", "   AB = b - a = (4 - 1 | 6 - 2 | 3 - 3) = (3 | 4 | 0)", "2. Abstand",
               "   |AB| = w(3² + 4² + 0²) = 5 LE", "Antwort: Die Punkte A und B haben den Abstand 5 LE."});
    QCOMPARE(F.Log(), MitWeg);
    F->LoesungswegProtokoll1->trigger();
    QVERIFY(!F->LoesungswegProtokoll1->isChecked());
    F.Rechnen("(1, 2, 3)", "(1, 2, 3) + r (3, 4, -5.3)");
    // The whole log is compared, so switching off affects new blocks only: the path already
    // written has to stay.
    QCOMPARE(F.Log(), MitWeg + PunktGeradeBlock);
  }

  void Infotext() {
    TTestForm F;
    const QString Striche(73, u'-');
    const QStringList Erwartet = {
        "Berechnungen zur Zentavo 1.2",
        Striche,
        "Mögliche Objekte sind:",
        "Punkte: (1, 2, 3)",
        "Geraden in Parameterform: (1, 2, 3) + r (3, 4, -5.3)",
        "     mögliche Parameter sind: r, s, t, u, v",
        "Ebenen: (1, 2, 3) + s (3, 4, -5.3) +t (4, -5, -7)",
        " oder auch in Normalenform: (2.1, 3.2, 5.4) x - 6.45 ",
        "",
        "Eine Eingabekontrolle erfolgt nicht!",
        Striche,
        "Wurzel aus \"zahl\" eingeben als: wzahl, z.B. w2",
        Striche,
    };
    // The comparison is exact to the blank: the normal form's line ends in one, and the text has
    // no line break after the last dashes, since split() would then add an empty entry.
    QCOMPARE(F->Memo1->toPlainText().split(u'\n'), Erwartet);
    QVERIFY(F->Memo1->isReadOnly());
    // The output area accepts typing, which GetippterTextBleibt depends on.
    QVERIFY(!F->Memo2->isReadOnly());
    QCOMPARE(F->Memo1->palette().color(QPalette::Base), QColor(0, 255, 255));
  }

  void InfotextGanzSichtbar() {
    // Every line of the panel must be readable without scrolling, with the
    // fonts this machine has: the first and the last display line of each
    // text line lie inside the visible area.
    TTestForm F;
    F->show();
    F->Info1Click();
    QVERIFY(QTest::qWaitForWindowExposed(F.Form.get()));
    QPlainTextEdit* Panel = F->Memo1;
    const QRect Sichtbar = Panel->viewport()->rect();
    for (QTextBlock Zeile = Panel->document()->begin(); Zeile.isValid(); Zeile = Zeile.next()) {
      // A text line too wide for the panel wraps onto several display lines. Its start and end
      // then have different heights, so both are checked.
      QTextCursor Anfang(Zeile), Ende(Zeile);
      Ende.movePosition(QTextCursor::EndOfBlock);
      for (const QTextCursor& Stelle : {Anfang, Ende}) {
        // cursorRect() is given in viewport coordinates, the same as Sichtbar, so a line scrolled
        // out of view falls outside that rectangle.
        const QRect Rahmen = Panel->cursorRect(Stelle);
        QVERIFY2(Sichtbar.contains(Rahmen),
                 qPrintable(QStringLiteral("Zeile %1: %2").arg(Zeile.blockNumber() + 1).arg(Zeile.text())));
      }
    }
  }

  // Walks through the states of the two areas: a calculation shows the output, Info replaces it by
  // the panel, a click on the panel closes it without bringing the output back, and a calculation
  // with the panel open swaps them again.
  void Sichtbarkeit() {
    TTestForm F;
    F->show();
    F.Rechnen("(1, 2, 3)", "(4, 6, 3)");
    QVERIFY(F->Memo2->isVisible());
    F->Info1->trigger();
    QVERIFY(F->Memo1->isVisible());
    QVERIFY(!F->Memo2->isVisible());
    // The click goes to the viewport, because that is the child widget that receives the mouse in
    // a scrolling text area.
    QTest::mouseClick(F->Memo1->viewport(), Qt::LeftButton);
    QVERIFY(!F->Memo1->isVisible());
    QVERIFY(!F->Memo2->isVisible());
    F->Info1->trigger();
    F.Rechnen("(1, 2, 3)", "(4, 6, 3)");
    QVERIFY(!F->Memo1->isVisible());
    QVERIFY(F->Memo2->isVisible());
    // Hiding the output area loses nothing: both blocks are there, 2 x 5 lines.
    QCOMPARE(F.Log().size(), 10);
  }

  void BloeckeSammelnSich() {
    TTestForm F;
    F.Rechnen("(1, 2, 3)", "(1, 2, 3) + r (3, 4, -5.3)");
    QCOMPARE(F.Log(), PunktGeradeBlock);
    QCOMPARE(F->L_Objekt1->text(), QStringLiteral("Punkt"));
    QCOMPARE(F->L_Objekt2->text(), QStringLiteral("Gerade"));
    QVERIFY(F->Memo2->font().bold());
    F.Rechnen("(1, 2, 3)", "(4, 6, 3)");
    // Comparing the complete log shows that the second block is appended and the first left
    // untouched.
    QCOMPARE(F.Log(), PunktGeradeBlock + Block("Punkt (1, 2, 3) *** Punkt (4, 6, 3)",
                                               {"Erkannter Fall: Zwei Punkte", "Abstand: 5 LE"}));
    QCOMPARE(F->L_Objekt2->text(), QStringLiteral("Punkt"));
    QCOMPARE(F->Edit1->text(), QStringLiteral("(1, 2, 3)"));
  }

  void EingabefehlerImLabel() {
    TTestForm F;
    F->show();
    F.Rechnen("(1,e,3)", "(2.5,0,0)");
    QCOMPARE(F->L_Fehler->text(), QStringLiteral("Fehler beim Umwandeln!"));
    QVERIFY(!F->L_Objekt1->isVisible() && !F->L_Objekt2->isVisible());
    // A text neither notation reads is not calculated: the log stays as it
    // was, and the label says where the reading stopped.
    const QStringList Vorher = F.Log();
    F.Rechnen("(2.5,0,0)", "(1,a,3)");
    // Positions count from 1: in "(1,a,3)" the "a" is character 4. The message quotes the rest
    // from there and names the field it came from, here the second.
    QCOMPARE(F->L_Fehler->text(),
             QStringLiteral("Objekt 2: Schulschreibweise nicht erkannt ab Zeichen 4: „a,3)“ – erwartet: Zahl"));
    QCOMPARE(F.Log(), Vorher);
    QVERIFY(!F->L_Objekt1->isVisible() && !F->L_Objekt2->isVisible());
    QVERIFY(F.Dialoge->Fehlermeldungen.isEmpty());
    // The long message is wrapped across the window's width, above the
    // button; the short texts keep their place.
    QVERIFY(F->L_Fehler->wordWrap());
    QVERIFY(F->L_Fehler->geometry().bottom() < F->Button1->geometry().top());
    // heightForWidth() is the height the wrapped text needs at the label's present width; if it
    // were larger than the label, the last lines would be cut off.
    QVERIFY(F->L_Fehler->heightForWidth(F->L_Fehler->width()) <= F->L_Fehler->height());
    // The second direction is twice the first, (2,4,6) = 2 · (1,2,3), so the two span no plane.
    // Unlike a text that can't be read, this one is still recognised as a plane, and the object
    // labels stay visible.
    F.Rechnen("(0,0,0)+s(1,2,3)+t(2,4,6)", "(1,1,1)");
    QCOMPARE(F->L_Fehler->text(), QStringLiteral("Eingabefehler"));
    QCOMPARE(F->L_Fehler->geometry(), QRect(130, 80, 277, 19));
    QVERIFY(!F->L_Fehler->wordWrap());
    QVERIFY(F->L_Objekt1->isVisible());
    QCOMPARE(F->L_Objekt1->text(), QStringLiteral("Ebene (PF)"));
    // A pair without errors clears the message left by the one before.
    F.Rechnen("(1,2,3)", "(1,2,3)");
    QVERIFY(F->L_Fehler->text().isEmpty());
    QVERIFY(F.Dialoge->Fehlermeldungen.isEmpty());
  }

  // A figure alone: its block, its kind beside the field, nothing beside
  // the empty one; corners that make no figure leave the log as it was
  // and say why. The 3-4-5 triangle: right at A, area 6.
  void Figuren() {
    TTestForm F;
    F->show();
    F.Rechnen("Dreieck ABC: A(0|0|0), B(3|0|0), C(0|4|0)", "");
    const QStringList Log = F.Log();
    // The sides follow from the corners: AB = 3, CA = 4 and BC = w(3² + 4²) = 5. The area below is
    // 3 · 4 / 2 = 6.
    QCOMPARE(Log.mid(0, 4),
             (QStringList{"Dreieck ABC: A(0|0|0), B(3|0|0), C(0|4|0)", "Erkannter Fall: Dreieck",
                          "Ecken: A(0, 0, 0), B(3, 0, 0), C(0, 4, 0)", "Seiten: AB = 3 LE, BC = 5 LE, CA = 4 LE"}));
    QVERIFY(Log.contains("Das Dreieck ist rechtwinklig (rechter Winkel bei A)."));
    QVERIFY(Log.contains("Flächeninhalt: 6 FE"));
    QCOMPARE(Log.mid(Log.size() - 2), (QStringList{Trenner, " "}));
    QVERIFY(F->L_Fehler->text().isEmpty());
    QVERIFY(F->L_Objekt1->isVisible());
    QCOMPARE(F->L_Objekt1->text(), QStringLiteral("Dreieck"));
    QCOMPARE(F->L_Objekt2->text(), QString());
    // The slanted face lies in x1 + x2 + x3 = 4. The point has the sum 3 and only positive
    // coordinates, so it is strictly inside and not on a face.
    F.Rechnen("P(1|1|1)", "Tetraeder ABCD: A(0|0|0), B(4|0|0), C(0|4|0), D(0|0|4)");
    QCOMPARE(F->L_Objekt1->text(), QStringLiteral("Punkt"));
    QCOMPARE(F->L_Objekt2->text(), QStringLiteral("Tetraeder"));
    QVERIFY(F.Log().contains("Der Punkt liegt im Innern des Tetraeders."));
    const QStringList Vorher = F.Log();
    // All three corners are multiples of (1|1|1) and thus on one line. The figure is readable but
    // rejected, and like an unreadable text it leaves the log alone and hides the object labels.
    F.Rechnen("Dreieck ABC: A(0|0|0), B(1|1|1), C(2|2|2)", "");
    QCOMPARE(F->L_Fehler->text(),
             QStringLiteral("Dreieck ABC: A, B und C liegen auf einer Geraden – das ist kein Dreieck"));
    QCOMPARE(F.Log(), Vorher);
    QVERIFY(!F->L_Objekt1->isVisible() && !F->L_Objekt2->isVisible());
    QVERIFY(F.Dialoge->Fehlermeldungen.isEmpty());
  }

  // A sphere alone and with a plane in either field, and an equation that
  // makes no sphere: r² = 1 - 5 after completing the square.
  void Kugeln() {
    TTestForm F;
    F->show();
    F.Rechnen("K: (x1 − 1)² + x2² + x3² = 4", "");
    const QStringList Log = F.Log();
    QCOMPARE(Log.mid(0, 4), (QStringList{"Kugel K: (x1 − 1)² + x2² + x3² = 4", "Erkannter Fall: Kugel",
                                         "Mittelpunkt: M(1, 0, 0)", "Radius: r = 2 LE"}));
    // Expanding (x1 - 1)² gives x1² - 2x1 + 1, and 1 - 4 leaves -3. The log writes a plain hyphen
    // as minus, while the heading keeps the sign as typed.
    QVERIFY(Log.contains("Allgemeine Form: x1² + x2² + x3² - 2x1 - 3 = 0"));
    QCOMPARE(Log.mid(Log.size() - 2), (QStringList{Trenner, " "}));
    QVERIFY(F->L_Fehler->text().isEmpty());
    QCOMPARE(F->L_Objekt1->text(), QStringLiteral("Kugel"));
    QCOMPARE(F->L_Objekt2->text(), QString());
    // M has the distance 2 from the plane x3 = 2, exactly the radius, so the two touch in one
    // point, straight above M at (1, 0, 2). The plane stands in the first field here, which the
    // object labels must reflect.
    F.Rechnen("E: x3 = 2", "Kugel um M(1|0|0) mit r = 2");
    QCOMPARE(F->L_Objekt1->text(), QStringLiteral("Ebene (NF)"));
    QCOMPARE(F->L_Objekt2->text(), QStringLiteral("Kugel"));
    QVERIFY(F.Log().contains("Berührpunkt: B(1, 0, 2)"));
    const QStringList Vorher = F.Log();
    F.Rechnen("x1² + x2² + x3² − 2x1 + 5 = 0", "");
    QCOMPARE(F->L_Fehler->text(), QStringLiteral("Objekt 1: keine Kugel: r² = −4"));
    QCOMPARE(F.Log(), Vorher);
    QVERIFY(!F->L_Objekt1->isVisible() && !F->L_Objekt2->isVisible());
    QVERIFY(F.Dialoge->Fehlermeldungen.isEmpty());
  }

  void RechenfehlerImMeldungsfenster() {
    TTestForm F;
    // A normal of (0,0,0) has length 0, and the distance to such a plane divides by that length.
    F.Rechnen("(0,0,0)x-5", "(1,2,3)");
    QCOMPARE(F.Dialoge->Fehlermeldungen, QStringList{"Gleitkommadivision durch Null."});
    // The heading is written before the calculation, so a fault leaves it alone in the log, with
    // no results and no separator.
    QCOMPARE(F.Log(), QStringList{"Ebene (NF) (0,0,0)x-5 *** Punkt (1,2,3)"});
    // The window goes on working.
    F.Rechnen("(1, 2, 3)", "(1, 2, 3) + r (3, 4, -5.3)");
    // Skips that leftover heading; the next block follows on its own line and is complete.
    QCOMPARE(F.Log().mid(1), PunktGeradeBlock);
  }

  // With the path in the log, a pair whose calculation faults still gets
  // its path, after the lines the block got to and without the separator:
  // the plane has no normal.
  void RechenfehlerMitLoesungsweg() {
    TTestForm F;
    F->LoesungswegProtokoll1->trigger();
    F.Rechnen("(0,0,0)x-5", "(1,2,3)");
    QCOMPARE(F.Dialoge->Fehlermeldungen, QStringList{"Gleitkommadivision durch Null."});
    const QStringList Log = F.Log();
    // With all three coefficients zero the left side is just 0, and the constant -5 moves to the
    // right as 5, hence "E: 0 = 5".
    QCOMPARE(Log.mid(0, 4), (QStringList{"Ebene (NF) (0,0,0)x-5 *** Punkt (1,2,3)",
                                         "Lösungsweg:", "Gegeben: E: 0 = 5,   P(1 | 2 | 3)", "1. Die Objekte prüfen"}));
    QCOMPARE(Log.last(), QStringLiteral("Antwort: Die Lage lässt sich nicht bestimmen, weil E keine Ebene ist."));
  }

  void KopfzeileWieGetippt() {
    TTestForm F;
    // The heading repeats the input with its inner blanks, trailing words and umlaut; only the
    // recognised kind is put in front. The extra words don't keep the text from being read as a
    // point.
    F.Rechnen("( 1, 2, 3 )  Äpfel", "(1,2,3)");
    QCOMPARE(F.Log().first(), QStringLiteral("Punkt ( 1, 2, 3 )  Äpfel *** Punkt (1,2,3)"));
  }

  // A text with characters the existing notation never uses, which the
  // school notation cannot read either, is not calculated: the label says
  // so, with control characters shown as "�" and a tab as a blank.
  void FeindlicheEingaben_data() {
    // An empty Ablehnung means the input is accepted and calculated; otherwise it is the exact
    // text expected in the error label.
    QTest::addColumn<QString>("Eingabe");
    QTest::addColumn<QString>("Ablehnung");
    QTest::newRow("ein Megabyte") << "(1, 2, 3" + QString(1 << 20, u'9') + ")" << QString();
    // The length 13 is passed because the text contains a NUL, at which a plain C string would
    // end. The NUL is character 4, where the message says the reading stopped.
    QTest::newRow("NUL und Steuerzeichen")
        << QString::fromUtf8("(1,\0,3)\x01\x1b[2J\t", 13)
        << QStringLiteral("Objekt 1: Schulschreibweise nicht erkannt ab Zeichen 4: „�,3)��[2J “ – erwartet: Zahl");
    QTest::newRow("andere Schriften")
        << QStringLiteral("(一, 二, 三) + r (😀, ж, ع)")
        << QStringLiteral(
               "Objekt 1: Schulschreibweise nicht erkannt ab Zeichen 2: „一, 二, 三) + r (😀, ж, ع)“ – "
               "erwartet: Zahl, „x“ oder Koordinate");
  }
  void FeindlicheEingaben() {
    QFETCH(QString, Eingabe);
    QFETCH(QString, Ablehnung);
    TTestForm F;
    F.Rechnen(Eingabe, "(1, 2, 3)");
    if (!Ablehnung.isEmpty()) {
      QCOMPARE(F->L_Fehler->text(), Ablehnung);
      QVERIFY(F.Log().isEmpty());
    } else {
      // Only the end of the heading is compared, which leaves the kind in front of it open. It
      // must contain the whole megabyte, uncut.
      QVERIFY(F.Log().first().endsWith(" " + Eingabe + " *** Punkt (1, 2, 3)"));
      // Two outcomes are accepted for the huge number: a finished block of 5 lines, or a
      // calculation fault that was reported.
      QVERIFY(F.Log().size() == 5 || !F.Dialoge->Fehlermeldungen.isEmpty());
    }
    F.Rechnen("(1, 2, 3)", "(4, 6, 3)");
    // Whatever came before, the next pair must calculate. Its result is third from the end, ahead
    // of the separator and the blank line.
    QCOMPARE(F.Log().mid(F.Log().size() - 3, 1), QStringList{"Abstand: 5 LE"});
  }

  void GetippterTextBleibt() {
    TTestForm F;
    F.Rechnen("(1, 2, 3)", "(4, 6, 3)");
    // insertPlainText() writes at the cursor, so the cursor goes to the end first; otherwise the
    // note could land inside the first block.
    F->Memo2->moveCursor(QTextCursor::End);
    F->Memo2->insertPlainText(QStringLiteral("Notiz: Aufgabe 3b\n"));
    F.Rechnen("(1, 2, 3)", "(1, 2, 3) + r (3, 4, -5.3)");
    const QStringList Log = F.Log();
    // 5 lines of the first block, 1 note and 5 lines of the second. The note brings its own line
    // break and keeps index 5.
    QCOMPARE(Log.size(), 11);
    QCOMPARE(Log[5], QStringLiteral("Notiz: Aufgabe 3b"));
    QCOMPARE(Log.mid(6), PunktGeradeBlock);
  }

  void DeutscheRegionsEinstellung() {
    // Qt takes the C library's locale from the environment; numbers must
    // still be read and written with a full stop.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) QSKIP("locale de_DE.UTF-8 is not installed");
    // The form is created after the locale has changed, so its code runs in a process whose
    // decimal sign was a comma.
    TTestForm F;
    F.Rechnen("(2.5, 0, 0)", "(0, 0, 0)");
    // Under a decimal comma, reading "2.5" could stop at the full stop and writing could give
    // "2,5"; this line covers both directions.
    QCOMPARE(F.Log().at(2), QStringLiteral("Abstand: 2.5 LE"));
    F->show();
    QVERIFY(QTest::qWaitForWindowActive(F.Form.get()));
    QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral("."));
    // The locale belongs to the whole process, so it is set back for the tests that run after this
    // one.
    std::setlocale(LC_ALL, "C");
  }

  void BeendenSchliesstOhneFrage() {
    TTestForm F;
    F->show();
    F.Rechnen("(1, 2, 3)", "(4, 6, 3)");
    F->Beenden1->trigger();
    QVERIFY(!F->isVisible());
    // The log holds a block that was never saved, and still neither a message nor a dialogue may
    // appear.
    QVERIFY(F.Dialoge->Nachrichten.isEmpty() && F.Dialoge->Dialogzahl == 0);
  }
};

// Creates the QApplication the widgets need and runs the private slots in the order they are
// declared. The include after it brings in the meta-object code that Q_OBJECT requires for a class
// defined in a .cpp file.
QTEST_MAIN(TFensterTest)
#include "test_fenster.moc"
