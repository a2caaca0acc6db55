// Saving, loading and printing the results log.

#include <QDate>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "app/drucken.h"
#include "app/form1.h"
#include "base/fenstertexte.h"
#include "base/rechenstand.h"

namespace zentavo::app {
using namespace zentavo::base;

namespace {

const QString Einzug(20, u' ');

}  // namespace

TLogText TForm1::LogText() const {
  // Block by block: the document's plain text would turn no-break spaces
  // the user typed into blanks. A line separator (Shift+Return, or pasted)
  // stays inside its block but shows as a line break, so it ends a line of
  // the log; a paragraph separator already ends its block.
  TLogText Log;
  for (QTextBlock Block = Memo2->document()->begin(); Block.isValid(); Block = Block.next())
    Log.Zeilen.append(Block.text().split(QChar::LineSeparator));
  // The text ends with a line break exactly when its last block is empty.
  if (Log.Zeilen.last().isEmpty())
    Log.Zeilen.removeLast();
  else
    Log.OhneSchlussumbruch = true;
  return Log;
}

void TForm1::LogErsetzen(const TLogText& Log) {
  QString Text = Log.Zeilen.join(u'\n');
  if (!Log.Zeilen.isEmpty() && !Log.OhneSchlussumbruch) Text += u'\n';
  Memo2->setPlainText(Text);
}

void TForm1::Speichern1Click() {
  Ausfuehren([this] {
    if (!Dialoge->Ausfuehren(this, SaveDialog1)) {
      Dialoge->Nachricht(this, QString::fromUtf8(SpeichernNichtMoeglich));
      return;
    }
    LogdateiSpeichern(MitZtvEndung(SaveDialog1.FileName), LogText());
  });
}

void TForm1::Oeffnen1Click() {
  Ausfuehren([this] {
    if (!Dialoge->Ausfuehren(this, OpenDialog1)) return;
    LogErsetzen(LogdateiLaden(OpenDialog1.FileName));
    AusgabeSichtbar(true);
    AusgabeFett();
  });
}

void TForm1::Drucken1Click() {
  Ausfuehren([this] {
    const TLogText Log = LogText();
    TDruckKanal Kanal;
    DruckerOeffnen(Kanal);
    const QString Datum = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    DruckerSchreiben(Kanal, Einzug + QStringLiteral("Zentavo: Eingaben und Ausgaben vom ") + Datum);
    DruckerZeileSchreiben(Kanal);
    DruckerZeileSchreiben(Kanal);
    for (Rechenstand.Zaehler = 0; Rechenstand.Zaehler < Log.Zeilen.size(); ++Rechenstand.Zaehler)
      DruckerZeileSchreiben(Kanal, Einzug + Log.Zeilen[Rechenstand.Zaehler]);
    DruckerSchliessen(Kanal);
  });
}

}  // namespace zentavo::app
