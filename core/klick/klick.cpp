#include "klick/klick.h"

#include <algorithm>
#include <exception>

#include "figur/analyseblock.h"
#include "input/zerlegung.h"
#include "weg/darstellung.h"

namespace zentavo::klick {
using namespace zentavo::analyse;
using namespace zentavo::base;
using namespace zentavo::command;
using namespace zentavo::figur;
using namespace zentavo::input;
using namespace zentavo::weg;

namespace {

// The window as the click sees it: everything goes to the window, and the
// lines are kept besides, for the path.
class TMitschrift : public TFensterSicht {
public:
  TMitschrift(TFensterSicht& Fenster, std::vector<std::string>& Zeilen) : Fenster(Fenster), Zeilen(Zeilen) {}

  std::string EingabeText1() const override { return Fenster.EingabeText1(); }
  std::string EingabeText2() const override { return Fenster.EingabeText2(); }
  void ZeileAnhaengen(const std::string& Zeile) override {
    Zeilen.push_back(Zeile);
    Fenster.ZeileAnhaengen(Zeile);
  }
  void FehlerZeigen(const std::string& Text) override { Fenster.FehlerZeigen(Text); }
  void ArtenSichtbar(bool Sichtbar) override { Fenster.ArtenSichtbar(Sichtbar); }
  void ArtenZeigen(const std::string& Art1, const std::string& Art2) override { Fenster.ArtenZeigen(Art1, Art2); }
  void InfoSichtbar(bool Sichtbar) override { Fenster.InfoSichtbar(Sichtbar); }
  void AusgabeSichtbar(bool Sichtbar) override { Fenster.AusgabeSichtbar(Sichtbar); }
  void AusgabeFett() override { Fenster.AusgabeFett(); }

private:
  TFensterSicht& Fenster;
  std::vector<std::string>& Zeilen;
};

}  // namespace

void Klicken(TFensterSicht& Fenster, TLetzteRechnung& Letzte, bool WegInsProtokoll) {
  Letzte.Zeilen.clear();
  Letzte.Block = std::string::npos;  // all lines, where a fault ends the command
  Letzte.Analyse.reset();
  Letzte.Weg.reset();
  Letzte.Gerechnet = false;
  TMitschrift Form(Fenster, Letzte.Zeilen);
  const auto WegAnhaengen = [&] {
    if (WegInsProtokoll)
      for (const std::string& Zeile : WegZeilen(LetzterWeg(Letzte))) Form.ZeileAnhaengen(Zeile);
  };
  try {
    // A text not understood writes nothing: no block to close, no path.
    if (!Berechnen(Form, Letzte.Rechnung)) return;
    // Nor does a pair with a figure or a sphere that is not calculated.
    if (MitFigurOderKugel(Letzte.Rechnung.Lesung)) {
      Letzte.Analyse = Analysieren(Letzte.Rechnung.Lesung, true);
      if (!AnalyseblockBerechnen(Form, Letzte.Rechnung.Lesung, *Letzte.Analyse)) {
        Letzte.Analyse.reset();
        return;
      }
    }
    Letzte.Gerechnet = true;
  } catch (const std::exception&) {
    Letzte.Gerechnet = true;
    // A fault ends the block without its separator; the path still says
    // what the pair is, a degenerate object included.
    WegAnhaengen();
    throw;
  }
  Letzte.Block = Letzte.Zeilen.size();
  WegAnhaengen();
  BlockAbschliessen(Form);
}

const TWeg& LetzterWeg(TLetzteRechnung& Letzte) {
  if (!Letzte.Weg) {
    const TRechnung& R = Letzte.Rechnung;
    const std::vector<std::string> Block(Letzte.Zeilen.begin(),
                                         Letzte.Zeilen.begin() + std::min(Letzte.Block, Letzte.Zeilen.size()));
    if (!Letzte.Analyse) Letzte.Analyse = Analysieren(R.Lesung, true);
    Letzte.Weg = WegBauen(*Letzte.Analyse, {Ergebniszeilen(Block, R.Fall), R.Urteil, R.Werte});
  }
  return *Letzte.Weg;
}

}  // namespace zentavo::klick
