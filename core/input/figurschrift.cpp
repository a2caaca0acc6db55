#include "input/figurschrift.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/zeichensatz.h"
#include "input/schulgrammatik.h"

namespace zentavo::input {
using namespace zentavo::base;

namespace {

// A keyword: the figure it names, the class it claims, and its noun for a
// message with its gender ("zum Dreieck", "zur Raute").
struct TSchluesselwort {
  std::u32string_view Wort;
  TFigurart Art;
  TFigurklasse Behauptung;
  const char* Name;
  bool Weiblich;
};

const TSchluesselwort Schluesselwoerter[] = {
    {U"Dreieck", TFigurart::Dreieck, TFigurklasse::keine, "Dreieck", false},
    {U"Δ", TFigurart::Dreieck, TFigurklasse::keine, "Dreieck", false},
    {U"∆", TFigurart::Dreieck, TFigurklasse::keine, "Dreieck", false},
    {U"Viereck", TFigurart::Viereck, TFigurklasse::keine, "Viereck", false},
    {U"Parallelogramm", TFigurart::Viereck, TFigurklasse::Parallelogramm, "Parallelogramm", false},
    {U"Rechteck", TFigurart::Viereck, TFigurklasse::Rechteck, "Rechteck", false},
    {U"Raute", TFigurart::Viereck, TFigurklasse::Raute, "Raute", true},
    {U"Quadrat", TFigurart::Viereck, TFigurklasse::Quadrat, "Quadrat", false},
    {U"Trapez", TFigurart::Viereck, TFigurklasse::Trapez, "Trapez", false},
    {U"Drachenviereck", TFigurart::Viereck, TFigurklasse::Drachenviereck, "Drachenviereck", false},
    {U"Pyramide", TFigurart::Pyramide, TFigurklasse::keine, "Pyramide", true},
    {U"Tetraeder", TFigurart::Tetraeder, TFigurklasse::keine, "Tetraeder", false},
    {U"Spat", TFigurart::Spat, TFigurklasse::keine, "Spat", false},
    {U"Quader", TFigurart::Spat, TFigurklasse::Quader, "Quader", false},
    {U"Würfel", TFigurart::Spat, TFigurklasse::Wuerfel, "Würfel", false},
    {U"Wuerfel", TFigurart::Spat, TFigurklasse::Wuerfel, "Würfel", false},
};

// The keyword the typed text starts with after blanks, as a whole word
// ("Dreiecke" is none); a sign such as "Δ" may be followed by anything.
const TSchluesselwort* Figurwort(const std::u32string& Roh) {
  std::size_t k = 0;
  while (k < Roh.size() && (IstLeerzeichen(Roh[k]) || IstUnsichtbar(Roh[k]))) ++k;
  const std::u32string_view Text = std::u32string_view(Roh).substr(k);
  for (const TSchluesselwort& S : Schluesselwoerter) {
    const std::size_t n = S.Wort.size();
    if (Text.substr(0, n) == S.Wort &&
        (!IstBuchstabe(S.Wort.front()) || Text.size() == n || !IstWortbuchstabe(Text[n])))
      return &S;
  }
  return nullptr;
}

// A point or an edge as the text writes it: its name (empty where it has
// none) and its numbers.
struct TBenannt {
  std::string Name;
  TZahlbauTripel T;
};

// What a figure's text writes, before its names are checked.
struct TFigurtext {
  std::vector<std::string> Kopf;  // the corners' names before ":", "ABC"
  std::vector<TBenannt> Teile;    // the corners, or a Spat's edges
  bool MitEcke = false;           // a Spat's corner "mit Ecke A(…)"
  TBenannt Ecke;
};

// Points, each with an optional name, separated by ",", ";" or nothing.
void PunkteLesen(TLeser& L, std::vector<TBenannt>& Punkte) {
  for (;;) {
    const std::size_t Vorher = L.i;
    if (!Punkte.empty() && !Wahlweise(L, ',')) Wahlweise(L, ';');
    TBenannt P;
    if (!PunktLesen(L, P.T, &P.Name)) {
      L.i = Vorher;
      return;
    }
    Punkte.push_back(std::move(P));
  }
}

// The corners' names before ":": "ABC:", "P1P2P3:", "A'B'C':". At least
// two, since one name before ":" is a point's: "A: (1|2|3)".
bool KopfLesen(TLeser& L, std::vector<std::string>& Kopf) {
  const std::size_t Anfang = L.i;
  std::string Name;
  while (NameLesen(L, &Name)) Kopf.push_back(Name);
  if (Kopf.size() >= 2 && Zeichen(L, ':')) return true;
  L.i = Anfang;
  Kopf.clear();
  return false;
}

// "ABC: A(4|0|0), B(0|4|0), C(0|0|4)" or "A(…) B(…) C(…)" after the keyword.
void EckenLesen(TLeser& L, TFigurtext& F) {
  if (!KopfLesen(L, F.Kopf)) Wahlweise(L, ':');
  PunkteLesen(L, F.Teile);
}

// ": a = (2|1|2), b = (−1|2|0), c = (4|2|−5)" after the keyword, then
// perhaps "mit Ecke A(…)".
bool SpatLesen(TLeser& L, TFigurtext& F) {
  Wahlweise(L, ':');
  PunkteLesen(L, F.Teile);
  const std::size_t NachKanten = L.i;
  if (!F.Teile.empty() && !Wahlweise(L, ',')) Wahlweise(L, ';');
  // The blank between the words is gone.
  if (!Wort(L, U"mitEcke")) {
    L.Erwarte("„mit Ecke“");
    L.i = NachKanten;
    return true;
  }
  F.MitEcke = true;
  return PunktLesen(L, F.Ecke.T, &F.Ecke.Name);
}

// The end of the text, with a full stop or ";" before it.
bool SchlussLesen(TLeser& L) {
  if (!Wahlweise(L, '.')) Wahlweise(L, ';');
  return L.AmEnde() || L.Erwarte("Textende");
}

// The text after the keyword, all of it.
bool RumpfLesen(TLeser& L, TFigurart Art, TFigurtext& F) {
  if (Art != TFigurart::Spat)
    EckenLesen(L, F);
  else if (!SpatLesen(L, F))
    return false;
  return SchlussLesen(L);
}

// How many corners the figure has, at least and at most.
std::pair<std::size_t, std::size_t> Eckenzahl(TFigurart Art) {
  switch (Art) {
    case TFigurart::Dreieck:
      return {3, 3};
    case TFigurart::Pyramide:
      return {4, 5};
    default:
      return {4, 4};
  }
}

// A parallelogram may be given by three of its corners: the fourth is
// sought.
bool DreiGenuegen(const TSchluesselwort& S) {
  return S.Behauptung == TFigurklasse::Parallelogramm;
}

// A count as a German word standing for a noun: "einer" (for a feminine
// noun "eine"), "keiner", "drei".
std::string Zahlwort(std::size_t n, bool Weiblich = false) {
  static const char* const Woerter[] = {"kein",   "ein",  "zwei", "drei", "vier", "fünf", "sechs",
                                        "sieben", "acht", "neun", "zehn", "elf",  "zwölf"};
  if (n >= std::size(Woerter)) return std::to_string(n);
  return Woerter[n] + std::string(n > 1 ? "" : Weiblich ? "e" : "er");
}

// "drei", "vier oder fünf".
std::string Zahlwoerter(std::size_t Min, std::size_t Max) {
  return Zahlwort(Min) + (Max > Min ? " oder " + Zahlwort(Max) : "");
}

// "drei Punkte erwartet, zwei gefunden".
std::string Anzahlfehler(std::size_t Min, std::size_t Max, std::size_t n, const std::string& Was, bool Weiblich) {
  return Zahlwoerter(Min, Max) + " " + Was + " erwartet, " + Zahlwort(n, Weiblich) + " gefunden";
}

std::vector<std::string> NamenVon(const std::vector<TBenannt>& Teile) {
  std::vector<std::string> Namen;
  for (const TBenannt& P : Teile) Namen.push_back(P.Name);
  return Namen;
}

bool Enthalten(const std::vector<std::string>& Namen, const std::string& Name) {
  return std::find(Namen.begin(), Namen.end(), Name) != Namen.end();
}

// The first name that an earlier one repeats, empty names left out; empty
// where none does.
std::string Doppelt(const std::vector<std::string>& Namen) {
  std::set<std::string> Gesehen;
  for (const std::string& Name : Namen)
    if (!Name.empty() && !Gesehen.insert(Name).second) return Name;
  return "";
}

std::string Verkettet(const std::vector<std::string>& Namen) {
  std::string Text;
  for (const std::string& Name : Namen) Text += Name;
  return Text;
}

// Five letters from Erster on: names enough for the unnamed corners of a
// figure of at most five, whichever the text gives.
std::vector<std::string> Buchstaben(char Erster) {
  std::vector<std::string> Namen;
  for (char c = Erster; c < Erster + 5; ++c) Namen.emplace_back(1, c);
  return Namen;
}

// Each part in [Von, Bis) that carries no name gets the first of Kandidaten
// that no part carries.
void Benennen(std::vector<TBenannt>& Teile, std::size_t Von, std::size_t Bis,
              const std::vector<std::string>& Kandidaten) {
  for (std::size_t k = Von; k < Bis; ++k) {
    if (!Teile[k].Name.empty()) continue;
    for (const std::string& Name : Kandidaten)
      if (!Enthalten(NamenVon(Teile), Name)) {
        Teile[k].Name = Name;
        break;
      }
  }
}

// "Punkt C fehlt", "Punkte C und D fehlen": the header's names that no
// point carries.
std::string Fehlend(const std::vector<std::string>& Kopf, const std::vector<TBenannt>& Teile) {
  std::vector<std::string> Fehlt;
  for (const std::string& Name : Kopf)
    if (!Enthalten(NamenVon(Teile), Name)) Fehlt.push_back(Name);
  return Fehlt.size() == 1 ? "Punkt " + Fehlt[0] + " fehlt" : "Punkte " + Aufzaehlung(Fehlt, "und") + " fehlen";
}

// The corners of a figure whose header names them: each point carries one
// of the header's names or takes a free one; stored in the header's order.
// What is wrong, or empty.
std::string MitKopfBilden(const TSchluesselwort& S, TFigurtext& F, TFigurbau& Figur) {
  const std::vector<std::string>& Kopf = F.Kopf;
  const auto [Min, Max] = Eckenzahl(S.Art);
  if (Kopf.size() < Min || Kopf.size() > Max)
    return (S.Weiblich ? "eine " : "ein ") + std::string(S.Name) + " hat " + Zahlwoerter(Min, Max) +
           " Ecken, der Name nennt " + Zahlwort(Kopf.size());
  if (const std::string Name = Doppelt(Kopf); !Name.empty()) return "der Name nennt die Ecke " + Name + " zweimal";
  for (const TBenannt& P : F.Teile)
    if (!P.Name.empty() && !Enthalten(Kopf, P.Name))
      return "der Punkt " + P.Name + " gehört nicht " + (S.Weiblich ? "zur " : "zum ") + S.Name + " " + Verkettet(Kopf);
  if (const std::string Name = Doppelt(NamenVon(F.Teile)); !Name.empty())
    return "der Punkt " + Name + " ist zweimal angegeben";
  const std::size_t n = F.Teile.size(), Mindest = Kopf.size() - (DreiGenuegen(S) ? 1 : 0);
  const bool AlleBenannt =
      std::none_of(F.Teile.begin(), F.Teile.end(), [](const TBenannt& P) { return P.Name.empty(); });
  // Which corner is missing is known only where every point is named.
  if (n > 0 && n < Mindest && AlleBenannt && !DreiGenuegen(S)) return Fehlend(Kopf, F.Teile);
  if (n < Mindest || n > Kopf.size()) return Anzahlfehler(Mindest, Kopf.size(), n, "Punkte", false);
  Benennen(F.Teile, 0, n, Kopf);
  Figur.Namen = Kopf;
  Figur.Ecken.assign(Kopf.size(), TZahlbauTripel());
  std::vector<bool> Gegeben(Kopf.size(), false);
  for (TBenannt& P : F.Teile) {
    const std::size_t k = std::find(Kopf.begin(), Kopf.end(), P.Name) - Kopf.begin();
    Figur.Ecken[k] = std::move(P.T);
    Gegeben[k] = true;
  }
  if (n < Kopf.size()) {
    Figur.VierteEcke = true;
    Figur.Gesucht = static_cast<int>(std::find(Gegeben.begin(), Gegeben.end(), false) - Gegeben.begin());
  }
  return "";
}

// The corners of a figure without a header, in the order written; an
// unnamed one takes the first of A, B, C, … (a pyramid's apex: of S, T, …)
// that no point carries. What is wrong, or empty.
std::string OhneKopfBilden(const TSchluesselwort& S, TFigurtext& F, TFigurbau& Figur) {
  const auto [Min, Max] = Eckenzahl(S.Art);
  const std::size_t n = F.Teile.size(), Mindest = Min - (DreiGenuegen(S) ? 1 : 0);
  if (const std::string Name = Doppelt(NamenVon(F.Teile)); !Name.empty())
    return "der Punkt " + Name + " ist zweimal angegeben";
  if (n < Mindest || n > Max) return Anzahlfehler(Mindest, Max, n, "Punkte", false);
  const std::size_t Grundflaeche = S.Art == TFigurart::Pyramide ? n - 1 : n;
  Benennen(F.Teile, 0, Grundflaeche, Buchstaben('A'));
  Benennen(F.Teile, Grundflaeche, n, Buchstaben('S'));
  for (TBenannt& P : F.Teile) {
    Figur.Namen.push_back(P.Name);
    Figur.Ecken.push_back(std::move(P.T));
  }
  Figur.VierteEcke = DreiGenuegen(S) && n == 3;
  return "";
}

// A Spat's three edges, unnamed ones taking a, b, c; its corner the one
// the text gives, else the origin O. What is wrong, or empty.
std::string SpatBilden(TFigurtext& F, TFigurbau& Figur) {
  if (const std::string Name = Doppelt(NamenVon(F.Teile)); !Name.empty())
    return "die Kante " + Name + " ist zweimal angegeben";
  if (F.Teile.size() != 3) return Anzahlfehler(3, 3, F.Teile.size(), "Kanten", true);
  Benennen(F.Teile, 0, 3, Buchstaben('a'));
  for (TBenannt& P : F.Teile) {
    Figur.Kantennamen.push_back(P.Name);
    Figur.Kanten.push_back(std::move(P.T));
  }
  Figur.MitEcke = F.MitEcke;
  Figur.Namen = {!F.MitEcke ? "O" : F.Ecke.Name.empty() ? "A" : F.Ecke.Name};
  Figur.Ecken = {F.MitEcke ? std::move(F.Ecke.T) : Nullvektor()};
  return "";
}

}  // namespace

bool IstFigurtext(const std::string& Utf8) {
  return Figurwort(NachUnicode(Utf8)) != nullptr;
}

bool FigurLesen(const std::string& Utf8, TFigurbau& Figur, std::string& Ablehnung) {
  Ablehnung.clear();
  const std::u32string Roh = NachUnicode(Utf8);
  const TSchluesselwort* S = Figurwort(Roh);
  if (S == nullptr) return false;
  TBefund Befund;
  const TSchultext t = Bereinigt(Roh, Befund);
  TLeser L{t, Befund};
  TFigurtext F;
  // The keyword stands at the start of the cleaned text, as it does after
  // the blanks of the typed one.
  Wort(L, S->Wort);
  if (!RumpfLesen(L, S->Art, F) || !Befund.Fehler.empty()) {
    Ablehnung = Ablehnungstext(Roh, t, Befund);
    return false;
  }
  TFigurbau Gelesen;
  Gelesen.Art = S->Art;
  Gelesen.Behauptung = S->Behauptung;
  const std::string Fehler = S->Art == TFigurart::Spat ? SpatBilden(F, Gelesen)
                             : F.Kopf.empty()          ? OhneKopfBilden(*S, F, Gelesen)
                                                       : MitKopfBilden(*S, F, Gelesen);
  if (!Fehler.empty()) {
    Ablehnung = S->Name + (F.Kopf.empty() ? "" : " " + Verkettet(F.Kopf)) + ": " + Fehler;
    return false;
  }
  Figur = std::move(Gelesen);
  return true;
}

}  // namespace zentavo::input
