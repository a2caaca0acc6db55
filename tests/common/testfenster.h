/*
 * Lets tests run the calculation without a real window: it reads two preset texts, and what it
 * shows lands in public fields for a test to check. Log grows from click to click, while the other
 * fields hold the last value set.
 */
#pragma once
// A window that records what the calculation does to it.

#include <string>
#include <utility>
#include <vector>

#include "base/fenster.h"

using namespace zentavo::base;

class TTestFenster : public TFensterSicht {
public:
  std::string Objekt1, Objekt2;
  std::vector<std::string> Log;
  std::string Fehler;
  bool ArtenSind = true, InfoIst = false, AusgabeIst = false, Fett = false;
  std::string Art1, Art2;

  // Registers the window in Fenster, as the other constructor does.
  TTestFenster() { Fenster = this; }
  TTestFenster(std::string Text1, std::string Text2) : Objekt1(std::move(Text1)), Objekt2(std::move(Text2)) {
    Fenster = this;
  }

  std::string EingabeText1() const override { return Objekt1; }
  std::string EingabeText2() const override { return Objekt2; }
  void ZeileAnhaengen(const std::string& Zeile) override { Log.push_back(Zeile); }
  void FehlerZeigen(const std::string& Text) override { Fehler = Text; }
  void ArtenSichtbar(bool Sichtbar) override { ArtenSind = Sichtbar; }
  void ArtenZeigen(const std::string& a1, const std::string& a2) override {
    Art1 = a1;
    Art2 = a2;
  }
  void InfoSichtbar(bool Sichtbar) override { InfoIst = Sichtbar; }
  void AusgabeSichtbar(bool Sichtbar) override { AusgabeIst = Sichtbar; }
  // Nothing here sets Fett back, so it stays true through later clicks.
  void AusgabeFett() override { Fett = true; }
};
