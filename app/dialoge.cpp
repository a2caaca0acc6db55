#include "app/dialoge.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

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
  const QString Name = Dialog.Art == TDateiDialog::dSpeichern
                           ? QFileDialog::getSaveFileName(Eltern, {}, Dialog.FileName, Filter)
                           : QFileDialog::getOpenFileName(Eltern, {}, Dialog.FileName, Filter);
  if (Name.isEmpty()) return false;
  Dialog.FileName = Name;
  return true;
}

void TQtDialoge::Nachricht(QWidget* Eltern, const QString& Text) {
  Meldung(Eltern, QMessageBox::NoIcon, Text);
}

void TQtDialoge::Fehler(QWidget* Eltern, const QString& Text) {
  Meldung(Eltern, QMessageBox::Critical, Text);
}
