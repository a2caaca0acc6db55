// The page's module: the browser's window over the core. The page only
// shows what these routines return; every reading, every number, the path,
// the picture and the log file's bytes are worked out here, by the same
// code as on the desktop.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "analyse/analyse.h"
#include "base/fehler.h"
#include "base/fenster.h"
#include "base/fenstertexte.h"
#include "base/logdatei.h"
#include "bild/plan.h"
#include "bild/svg.h"
#include "bild/szene.h"
#include "figur/analyseblock.h"
#include "json_ausgabe.h"
#include "klick/klick.h"
#include "weg/darstellung.h"

using namespace emscripten;
using namespace zentavo::analyse;
using namespace zentavo::base;
using namespace zentavo::bild;
using namespace zentavo::figur;
using namespace zentavo::klick;
using namespace zentavo::rechner;
using namespace zentavo::weg;

namespace {

// The window of one click: what the calculation sets is recorded; what it
// leaves alone stays null, for the page to leave as it is.
class TSeite : public TFensterSicht {
public:
  TSeite(std::string Text1, std::string Text2) : Text1(std::move(Text1)), Text2(std::move(Text2)) {}

  std::string Text1, Text2;
  std::vector<std::string> Zeilen;
  std::optional<std::string> Fehler, Art1, Art2;
  std::optional<bool> Arten, Info, Ausgabe;
  bool Fett = false;

  std::string EingabeText1() const override { return Text1; }
  std::string EingabeText2() const override { return Text2; }
  void ZeileAnhaengen(const std::string& Zeile) override { Zeilen.push_back(Zeile); }
  void FehlerZeigen(const std::string& Text) override { Fehler = Text; }
  void ArtenSichtbar(bool Sichtbar) override { Arten = Sichtbar; }
  void ArtenZeigen(const std::string& Text1, const std::string& Text2) override {
    Art1 = Text1;
    Art2 = Text2;
  }
  void InfoSichtbar(bool Sichtbar) override { Info = Sichtbar; }
  void AusgabeSichtbar(bool Sichtbar) override { Ausgabe = Sichtbar; }
  void AusgabeFett() override { Fett = true; }
};

// The page's last click, as the desktop window keeps it.
TLetzteRechnung Letzte;
long long Klickzahl = 0;

template <class T>
val Wert(const std::optional<T>& x) {
  return x ? val(*x) : val::null();
}

val Liste(const std::vector<std::string>& Zeilen) {
  val Feld = val::array();
  for (const std::string& Zeile : Zeilen) Feld.call<void>("push", Zeile);
  return Feld;
}

// The last click's exact analysis, made once, when first asked for.
const TAnalyse& LetzteAnalyse() {
  if (!Letzte.Analyse) Letzte.Analyse = Analysieren(Letzte.Rechnung.Lesung, true);
  return *Letzte.Analyse;
}

// The pair as the calculator's JSON line writes it.
std::string JsonZeile(const TSeite& Seite, const std::vector<std::string>& Texte) {
  const TAnalyse& Analyse = LetzteAnalyse();
  const bool Eigener = Analyse.Figur || Analyse.Kugel;
  const std::string Figurfall = Eigener ? AnalyseblockFall(Analyse) : "";
  const TPaarAusgabe Ausgabe{Klickzahl,
                             Seite.Text1,
                             Seite.Text2,
                             Seite.Zeilen,
                             Texte,
                             Eigener ? Figurfall.c_str() : Letzte.Rechnung.Fall,
                             Letzte.Rechnung.Urteil};
  std::string Zeile;
  PaarJson(Ausgabe, Letzte.Gerechnet ? &Analyse : nullptr, Zeile);
  return Zeile;
}

TAnsicht Ansicht(const val& Optionen) {
  TAnsicht A;
  const val Gewaehlt = Optionen["ansicht"];
  if (Gewaehlt.isString() || Gewaehlt.isUndefined() || Gewaehlt.isNull()) {
    A.Schraeg = true;
  } else {
    A.Schraeg = false;
    A.Drehung = Gewaehlt["drehung"].as<double>();
    A.Neigung = Gewaehlt["neigung"].as<double>();
  }
  if (Optionen["zoom"].isNumber()) A.Zoom = Optionen["zoom"].as<double>();
  return A;
}

bool Schalter(const val& Optionen, const char* Name) {
  const val x = Optionen[Name];
  return x.isTrue();
}

// The path of the last click, for a view shown after it: the pair is not
// calculated again, which would change the state the next click starts
// from.
val weg() {
  if (!Letzte.Gerechnet) return val::null();
  const TWeg& Weg = LetzterWeg(Letzte);
  val W = val::object();
  W.set("zeilen", Liste(WegZeilen(Weg)));
  W.set("html", WegHtml(Weg));
  return W;
}

// The last click's scene, with the points' coordinate paths where asked.
std::optional<TSzene> LetzteSzene(const val& Optionen) {
  if (!Letzte.Gerechnet) return std::nullopt;
  return SzeneBauen(LetzteAnalyse(), TSzenenwahl{Schalter(Optionen, "koordinatenwege")});
}

// The picture of the last click again, in another view or size; as the
// path, without calculating the pair again.
val bild(val Optionen) {
  const std::optional<TSzene> Szene = LetzteSzene(Optionen);
  if (!Szene) return val::null();
  const std::string Svg = SzenenSvg(*Szene, Ansicht(Optionen), Optionen["breite"].as<double>(),
                                    Optionen["hoehe"].as<double>(), {0, Schalter(Optionen, "kaestchen")});
  return Svg.empty() ? val::null() : val(Svg);
}

// The picture as a file: as shown, or at 1 LE = 1 cm (massstab); with the
// window's message where it cannot be made at that size or at the PNG's
// resolution (dpi), which the page then draws from this SVG.
val bildDatei(val Optionen) {
  val R = val::object();
  const std::optional<TSzene> Szene = LetzteSzene(Optionen);
  if (!Szene) return val::null();
  const TAnsicht A = Ansicht(Optionen);
  const bool Massstab = Schalter(Optionen, "massstab");
  const TPlanwahl Wahl{Massstab ? PixelProZentimeter : 0, Schalter(Optionen, "kaestchen")};
  const std::array<double, 2> Mass =
      Bildgroesse(*Szene, A, Optionen["breite"].as<double>(), Optionen["hoehe"].as<double>(), Wahl);
  const int Dpi = Optionen["dpi"].isNumber() ? Optionen["dpi"].as<int>() : 96;
  const std::string Problem = Groessenproblem(Mass[0], Mass[1], Massstab, Dpi);
  const std::string Svg = Problem.empty() ? SzenenSvg(*Szene, A, Mass[0], Mass[1], Wahl) : std::string();
  R.set("fehler", Problem);
  R.set("svg", Svg.empty() ? val::null() : val(Svg));
  R.set("breite", Mass[0]);
  R.set("hoehe", Mass[1]);
  return R;
}

// A click on "Berechnen" with the page's two texts.
val berechnen(std::string Text1, std::string Text2, val Optionen) {
  TSeite Seite(std::move(Text1), std::move(Text2));
  ++Klickzahl;
  std::string Meldung;
  try {
    Klicken(Seite, Letzte, Schalter(Optionen, "wegProtokoll"));
  } catch (const std::exception& Fehler) {
    Meldung = FehlerMeldung(Fehler);
  }
  val R = val::object();
  R.set("zeilen", Liste(Seite.Zeilen));
  R.set("fehler", Wert(Seite.Fehler));
  R.set("artenSichtbar", Wert(Seite.Arten));
  R.set("art1", Wert(Seite.Art1));
  R.set("art2", Wert(Seite.Art2));
  R.set("infoSichtbar", Wert(Seite.Info));
  R.set("ausgabeSichtbar", Wert(Seite.Ausgabe));
  R.set("fett", Seite.Fett);
  R.set("meldung", Meldung.empty() ? val::null() : val(Meldung));
  R.set("json", val::null());
  if (Schalter(Optionen, "json") && !(Seite.Zeilen.empty() && Meldung.empty())) {
    std::vector<std::string> Texte;
    if (Seite.Fehler && !Seite.Fehler->empty()) Texte.push_back(*Seite.Fehler);
    if (!Meldung.empty()) Texte.push_back(Meldung);
    R.set("json", JsonZeile(Seite, Texte));
  }
  R.set("weg", val::null());
  R.set("wegProtokoll", val::array());
  R.set("svg", val::null());
  if (!Letzte.Gerechnet) return R;
  if (Schalter(Optionen, "wegProtokoll")) R.set("wegProtokoll", Liste(WegZeilen(LetzterWeg(Letzte))));
  if (Schalter(Optionen, "weg")) R.set("weg", weg());
  if (Schalter(Optionen, "bild")) R.set("svg", bild(Optionen));
  return R;
}

// The bytes of a JavaScript Uint8Array, and back.
std::string Bytes(const val& Feld) {
  std::string b(Feld["length"].as<std::size_t>(), '\0');
  val(typed_memory_view(b.size(), reinterpret_cast<unsigned char*>(b.data()))).call<void>("set", Feld);
  return b;
}

val logdateiBytes(val Zeilen, bool OhneSchlussumbruch) {
  TLogInhalt Log{vecFromJSArray<std::string>(Zeilen), OhneSchlussumbruch};
  const std::string b = LogdateiBytes(Log);
  return val::global("Uint8Array")
      .new_(typed_memory_view(b.size(), reinterpret_cast<const unsigned char*>(b.data())))
      .call<val>("slice");
}

val logdateiLesen(val Feld) {
  val R = val::object();
  try {
    const TLogInhalt Log = LogdateiLesen(Bytes(Feld));
    R.set("fehler", std::string());
    R.set("zeilen", Liste(Log.Zeilen));
    R.set("ohneSchlussumbruch", Log.OhneSchlussumbruch);
  } catch (const std::exception& Fehler) {
    R.set("fehler", FehlerMeldung(Fehler));
    R.set("zeilen", val::array());
    R.set("ohneSchlussumbruch", false);
  }
  return R;
}

val texte() {
  val R = val::object();
  R.set("info", Infotext());
  R.set("schulschreibweise", std::string(HilfeSchulschreibweise));
  R.set("speichernNichtMoeglich", std::string(SpeichernNichtMoeglich));
  R.set("groessteLogdatei", static_cast<double>(GroessteLogdatei));
  R.set("zuVieleBildpunkte", std::string(ZuVieleBildpunkte));
  return R;
}

val dateiNichtGeoeffnet(std::string Name) {
  return val(DateiNichtGeoeffnet(Name));
}

}  // namespace

EMSCRIPTEN_BINDINGS(zentavo) {
  function("berechnen", &berechnen);
  function("weg", &weg);
  function("bild", &bild);
  function("bildDatei", &bildDatei);
  function("logdateiBytes", &logdateiBytes);
  function("logdateiLesen", &logdateiLesen);
  function("texte", &texte);
  function("dateiNichtGeoeffnet", &dateiNichtGeoeffnet);
}
