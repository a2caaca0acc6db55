#pragma once
// The dialogs and message boxes of the window, behind one small interface
// so that tests can answer them without a person.

#include <QString>
#include <functional>

class QWidget;

namespace zentavo::app {

// A file dialog's settings that outlive one use: the last confirmed name.
// Without a filter of its own it offers the log files.
struct TDateiDialog {
  enum TArt { dOeffnen, dSpeichern };
  TArt Art;
  QString FileName;
  // Filters as QFileDialog takes them ("PDF-Dokument (*.pdf)"), and the
  // extension a saved name without one gets.
  QString Filter = {};
  QString Endung = {};
};

class TDialoge {
public:
  virtual ~TDialoge() = default;
  // Shows the dialog; true when the user confirmed a name, which is then
  // in Dialog.FileName as a full path.
  virtual bool Ausfuehren(QWidget* Eltern, TDateiDialog& Dialog) = 0;
  // A message box with the application title, the text and an OK button.
  virtual void Nachricht(QWidget* Eltern, const QString& Text) = 0;
  // The same with the error icon: an error that ended a command.
  virtual void Fehler(QWidget* Eltern, const QString& Text) = 0;
};

// The dialogs of the desktop.
class TQtDialoge : public TDialoge {
public:
  bool Ausfuehren(QWidget* Eltern, TDateiDialog& Dialog) override;
  void Nachricht(QWidget* Eltern, const QString& Text) override;
  void Fehler(QWidget* Eltern, const QString& Text) override;
};

// Runs a handler of a window; an error that ends it is shown in the error
// message box, and what it had done stays done. No exception may reach
// Qt's event loop.
void Ausfuehren(QWidget* Eltern, TDialoge& Dialoge, const std::function<void()>& Handler);

}  // namespace zentavo::app
