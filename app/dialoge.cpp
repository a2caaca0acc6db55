#include "app/dialoge.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <exception>

#include "base/fehler.h"

namespace zentavo::app {
using namespace zentavo::base;

namespace {

// Log files carry the extension in capitals; on a case-sensitive file
// system the filter takes the small letters too.
const QString Filter = QStringLiteral("Zentavo (*.ZTV *.ztv)");

void Meldung(QWidget* Eltern, QMessageBox::Icon Symbol, const QString& Text) {
  QMessageBox Box(Symbol, QApplication::applicationDisplayName(), Text, QMessageBox::Ok, Eltern);
  Box.exec();
}

}  // namespace

bool TQtDialoge::Ausfuehren(QWidget* Eltern, TDateiDialog& Dialog) {
  const bool Speichern = Dialog.Art == TDateiDialog::dSpeichern;
  QFileDialog Auswahl(Eltern, {}, {}, Dialog.Filter.isEmpty() ? Filter : Dialog.Filter);
  Auswahl.setAcceptMode(Speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // A typed name of a file that does not exist is taken; loading it then
  // reports that it cannot be opened.
  Auswahl.setFileMode(QFileDialog::AnyFile);
  // The dialog appends the extension a log gets when the file's name has
  // none, so that it asks about replacing the file actually written.
  if (Speichern) Auswahl.setDefaultSuffix(Dialog.Endung.isEmpty() ? QStringLiteral("ZTV") : Dialog.Endung);
  if (!Dialog.FileName.isEmpty()) Auswahl.selectFile(Dialog.FileName);
  if (Auswahl.exec() != QDialog::Accepted || Auswahl.selectedFiles().isEmpty()) return false;
  Dialog.FileName = Auswahl.selectedFiles().first();
  return true;
}

void TQtDialoge::Nachricht(QWidget* Eltern, const QString& Text) {
  Meldung(Eltern, QMessageBox::NoIcon, Text);
}

void TQtDialoge::Fehler(QWidget* Eltern, const QString& Text) {
  Meldung(Eltern, QMessageBox::Critical, Text);
}

void Ausfuehren(QWidget* Eltern, TDialoge& Dialoge, const std::function<void()>& Handler) {
  try {
    Handler();
  } catch (const std::exception& Fehler) {
    Dialoge.Fehler(Eltern, QString::fromStdString(FehlerMeldung(Fehler)));
  }
}

}  // namespace zentavo::app
