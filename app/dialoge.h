#pragma once
// The dialogs and message boxes of the window, behind one small interface
// so that tests can answer them without a person.

#include <QString>

class QWidget;

// A file dialog's settings that outlive one use: the last confirmed name.
struct TDateiDialog {
  enum TArt { dOeffnen, dSpeichern };
  TArt Art;
  QString FileName;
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
