#pragma once
// The one window: two input fields, the command "Berechnen", the info panel,
// the results log and the menu.

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/dialoge.h"
#include "app/logdatei.h"
#include "app/seitenfenster.h"
#include "base/fenster.h"
#include "command/berechnen.h"
#include "klick/klick.h"
#include "weg/weg.h"

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zentavo::app {
using namespace zentavo::base;
using namespace zentavo::command;
using namespace zentavo::weg;

class TForm1 : public QMainWindow, public TFensterSicht {
  Q_OBJECT

public:
  explicit TForm1(std::unique_ptr<TDialoge> Dialoge = std::make_unique<TQtDialoge>());
  ~TForm1() override;

  QPushButton* Button1;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* L_Fehler;
  QMenuBar* MainMenu1;
  QMenu* Datei1;
  QAction* Info1;
  QAction* Beenden1;
  QLabel* Label3;
  QPlainTextEdit* Memo1;
  QPlainTextEdit* Memo2;
  QLabel* L_Objekt1;
  QLabel* L_Objekt2;
  QAction* Drucken1;
  QAction* Speichern1;
  QAction* Oeffnen1;
  // Additions behind "Extras", after the menu entries above.
  QMenu* Extras1;
  QAction* Schulschreibweise1;
  QAction* Loesungsweg1;
  QAction* LoesungswegProtokoll1;  // checkable, off at every start
  // The side window with the solution path; hidden until asked for.
  TSeitenfenster* Seitenfenster;
  // The last click: its reading, its lines, its analysis and its path,
  // built once where the log or the side window asks for them and shared
  // by both.
  klick::TLetzteRechnung Letzte;
  TDateiDialog OpenDialog1{TDateiDialog::dOeffnen, {}};
  TDateiDialog SaveDialog1{TDateiDialog::dSpeichern, {}};

  void Button1Click();
  void FormActivate();
  void Beenden1Click();
  void Info1Click();
  void Memo1Click();
  void Drucken1Click();
  void Speichern1Click();
  void Oeffnen1Click();
  void Schulschreibweise1Click();
  void Loesungsweg1Click();

  // The results log as its file holds it, and replacing it with a loaded one.
  TLogText LogText() const;
  void LogErsetzen(const TLogText& Log);

  // TFensterSicht: the window as the calculation command uses it.
  std::string EingabeText1() const override;
  std::string EingabeText2() const override;
  void ZeileAnhaengen(const std::string& Zeile) override;
  void FehlerZeigen(const std::string& Text) override;
  void ArtenSichtbar(bool Sichtbar) override;
  void ArtenZeigen(const std::string& Art1, const std::string& Art2) override;
  void InfoSichtbar(bool Sichtbar) override;
  void AusgabeSichtbar(bool Sichtbar) override;
  void AusgabeFett() override;

protected:
  bool event(QEvent* Ereignis) override;
  bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;

private:
  std::unique_ptr<TDialoge> Dialoge;

  void KomponentenAnlegen();
  // The last calculation's path, built with its analysis on first use.
  const TWeg& LetzterWeg();
  // Shows it in the side window, with the picture of its analysis.
  void LetzteZeigen();
  void MenueAnlegen();
  // Runs a handler; an error that ends it is shown in the error message box.
  void Ausfuehren(const std::function<void()>& Handler);
};

}  // namespace zentavo::app
