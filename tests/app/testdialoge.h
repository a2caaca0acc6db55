#pragma once
// Dialogs answered by the test instead of a person.

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <memory>

#include "app/dialoge.h"
#include "app/form1.h"

using namespace zentavo::app;

class TTestDialoge : public TDialoge {
public:
  // Answers of the next file dialogs in order; an empty name cancels.
  QStringList Antworten;
  // What the dialogs showed.
  QStringList Nachrichten, Fehlermeldungen;
  int Dialogzahl = 0;

  bool Ausfuehren(QWidget*, TDateiDialog& Dialog) override {
    ++Dialogzahl;
    const QString Name = Antworten.isEmpty() ? QString() : Antworten.takeFirst();
    if (Name.isEmpty()) return false;
    Dialog.FileName = Name;
    return true;
  }
  void Nachricht(QWidget*, const QString& Text) override { Nachrichten.append(Text); }
  void Fehler(QWidget*, const QString& Text) override { Fehlermeldungen.append(Text); }
};

// A window whose dialogs the test answers; Dialoge stays valid while the
// window lives.
struct TTestForm {
  TTestDialoge* Dialoge;
  std::unique_ptr<TForm1> Form;

  TTestForm() {
    auto Eigene = std::make_unique<TTestDialoge>();
    Dialoge = Eigene.get();
    Form = std::make_unique<TForm1>(std::move(Eigene));
  }
  TForm1* operator->() const { return Form.get(); }

  // Types both objects and presses "Berechnen".
  void Rechnen(const QString& Objekt1, const QString& Objekt2) const {
    Form->Edit1->setText(Objekt1);
    Form->Edit2->setText(Objekt2);
    Form->Button1->click();
  }
  QStringList Log() const { return Form->LogText().Zeilen; }
};
