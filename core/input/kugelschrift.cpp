#include "input/kugelschrift.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/zeichensatz.h"
#include "input/leser.h"
#include "input/schulgrammatik.h"
#include "input/schulzahlen.h"

namespace zentavo::input {
using namespace zentavo::base;

namespace {

// The reading of one sphere text: the position, the typed text for the
// messages, and the family of the coordinates its equation uses.
struct TKugelleser {
  TLeser& L;
  const std::u32string& Roh;
  int Familie = 0;
};

// A fault of the cleaned stretch [Von, Bis), quoted as typed and followed
// by Was: "„(x1 + x2)²“ bei Zeichen 1" + ": …". The first fault stands;
// false, for a routine that fails to return.
bool Fehler(TKugelleser& K, std::size_t Von, std::size_t Bis, const std::string& Was) {
  std::string& Befund = K.L.Befund.Fehler;
  if (Befund.empty()) {
    const std::vector<std::size_t>& Herkunft = K.L.t.Herkunft;
    const std::u32string Getippt = K.Roh.substr(Herkunft[Von], Herkunft[Bis - 1] + 1 - Herkunft[Von]);
    Befund = Zitat(Getippt) + " bei Zeichen " + std::to_string(K.L.Zeichennummer(Von)) + Was;
  }
  return false;
}

// A keyword the grammar needs here.
bool Schluesselwort(TLeser& L, std::u32string_view w) {
  return Wort(L, w) || L.Erwarte(Zitat(w));
}

// Whether the typed text starts with the word "Kugel" (after blanks).
bool MitKugelwort(const std::u32string& Roh) {
  std::size_t k = 0;
  while (k < Roh.size() && (IstLeerzeichen(Roh[k]) || IstUnsichtbar(Roh[k]))) ++k;
  const std::u32string_view Wort = U"Kugel";
  return std::u32string_view(Roh).substr(k, Wort.size()) == Wort &&
         (k + Wort.size() == Roh.size() || !IstWortbuchstabe(Roh[k + Wort.size()]));
}

// Whether a square ("²", "^2") stands at k of the cleaned text; its length.
std::size_t Quadratzeichen(const std::u32string& s, std::size_t k) {
  if (k < s.size() && s[k] == U'²') return 1;
  const bool Hoch = k + 1 < s.size() && s[k] == '^' && s[k + 1] == '2';
  return Hoch && (k + 2 == s.size() || !IstZiffer(s[k + 2])) ? 2 : 0;
}

// "²" or "^2"; where Noetig, noted as expected where there is none.
bool QuadratLesen(TLeser& L, bool Noetig) {
  if (const std::size_t n = Quadratzeichen(L.s, L.i)) {
    L.i += n;
    return true;
  }
  return Noetig && L.Erwarte("„²“");
}

// Whether the square at k squares what a sphere's equation squares: a
// bracket, x⃗ or a coordinate.
bool QuadriertKugelteil(const std::u32string& s, std::size_t k) {
  if (k == 0) return false;
  const char32_t c = s[k - 1];
  if (c == ')' || c == ']' || c == '|' || c == Pfeil || c == 'x' || c == 'y' || c == 'z') return true;
  const bool Index = (c >= '1' && c <= '3') || (c >= U'₁' && c <= U'₃');
  return Index && k >= 2 && s[k - 2] == 'x';
}

// The length |x⃗ − …| at the start of an equation side.
bool Laengenanfang(const std::u32string& s, std::size_t k) {
  const bool Anfang = k == 0 || s[k - 1] == ':' || s[k - 1] == '=';
  const char32_t c = k + 1 < s.size() ? s[k + 1] : 0;
  return s[k] == '|' && Anfang && (c == 'x' || c == 'X' || c == '\\');
}

// A summand of a sphere's equation as written, with its sign.
enum class TTeil : std::uint8_t {
  Zahl,     // Term, or its square where Quadriert: "9", "3²", "(3/2)²"
  Linear,   // Term·x_k
  Quadrat,  // Term·x_k²
  Klammer,  // (x_k − Mitte[k])², a factor written before it in Term
  Vektor,   // (x⃗ − Mitte)², "[x⃗ − …]²", "|x⃗ − …|²"
};

struct TKugelsummand {
  TTeil Teil = TTeil::Zahl;
  int Koordinate = 0;  // 1 to 3 (Linear, Quadrat, Klammer)
  TZahlterm Term;      // the factor or the number, with the summand's sign
  bool MitFaktor = false, Quadriert = false;
  TZahlbauTripel Mitte;
  // Its stretch of the cleaned text, from its sign (Vorzeichen) or after
  // it (Von).
  std::size_t Vorzeichen = 0, Von = 0, Bis = 0;
};
using TKugelsumme = std::vector<TKugelsummand>;

bool IstQuadrat(const TKugelsummand& s) {
  return s.Teil == TTeil::Quadrat || s.Teil == TTeil::Klammer || s.Teil == TTeil::Vektor;
}

// Whether the square s holds the coordinate k (1 to 3).
bool Enthaelt(const TKugelsummand& s, int k) {
  return s.Teil == TTeil::Vektor || (IstQuadrat(s) && s.Koordinate == k);
}

// A number of one term, as the school notation reads a single number.
TZahlbau Einzahl(TZahlterm Term) {
  TZahlbau Zahl;
  Zahl.Terme.assign(1, std::move(Term));
  return Zahl;
}

// The centre's coordinate of a square without a number: "x2²", "(x2)²".
const TZahlterm Null{"0", "", "", "", false};

// A coordinate; one of the other family is a fault.
int KoordinateLesen(TKugelleser& K) {
  const std::size_t Anfang = K.L.i;
  const int Nummer = KoordinateLesen(K.L, K.Familie);
  if (Nummer < 0)
    Fehler(K, Anfang, K.L.i, ": die Koordinaten heißen x1, x2, x3 oder x, y, z – eine Gleichung nimmt nur eine Art");
  return Nummer;
}

// "(x1 − 1)²", "(y + 1/2)^2", "(x3)²": the centre's coordinate is the
// number subtracted.
bool KoordinatenklammerLesen(TKugelleser& K, TKugelsummand& s) {
  TLeser& L = K.L;
  const std::size_t Anfang = L.i;
  const int Familie = K.Familie;
  if (Wahlweise(L, '(')) {
    const int Nummer = KoordinateLesen(K);
    bool Minus;
    TZahlterm m = Null;
    const bool MitZahl = Nummer > 0 && VorzeichenLesen(L, Minus, true);
    if (Nummer > 0 && (!MitZahl || BetragLesen(L, true, m)) && Zeichen(L, ')') && QuadratLesen(L, true)) {
      m.Negativ = MitZahl && !Minus;
      s.Teil = TTeil::Klammer;
      s.Koordinate = Nummer;
      s.Mitte[Nummer - 1] = Einzahl(std::move(m));
      return true;
    }
  }
  L.i = Anfang;
  K.Familie = Familie;
  return false;
}

// "(x⃗ − (1|−2|3))²", "[x⃗ − …]²", "|x⃗ − …|²".
bool VektorquadratLesen(TLeser& L, TKugelsummand& s) {
  const std::size_t Anfang = L.i;
  for (bool Betrag : {false, true}) {
    L.i = Anfang;
    if (DifferenzLesen(L, s.Mitte, Betrag) && QuadratLesen(L, true)) {
      s.Teil = TTeil::Vektor;
      return true;
    }
  }
  L.i = Anfang;
  return false;
}

// A number squared in brackets: "(3/2)²", "(2√3)²".
bool ZahlquadratLesen(TLeser& L, TKugelsummand& s) {
  const std::size_t Anfang = L.i;
  const bool Negativ = s.Term.Negativ;
  if (Wahlweise(L, '(') && BetragLesen(L, true, s.Term) && Zeichen(L, ')') && QuadratLesen(L, true)) {
    s.Term.Negativ = Negativ;
    s.Quadriert = true;
    return true;
  }
  L.i = Anfang;
  return false;
}

// "x1", "3x2²", "x3²/4": a coordinate after its factor, squared or not.
bool KoordinatentermLesen(TKugelleser& K, TKugelsummand& s) {
  TLeser& L = K.L;
  const int Nummer = KoordinateLesen(K);
  if (Nummer <= 0) return false;
  s.Koordinate = Nummer;
  s.Teil = QuadratLesen(L, false) ? TTeil::Quadrat : TTeil::Linear;
  if (!Wahlweise(L, '/')) return true;
  s.MitFaktor = true;
  TZahlterm Nenner;
  return BetragLesen(L, true, Nenner) && Schulwert(Nenner) != 0 && TermMal(s.Term, Kehrwert(Nenner));
}

// Where a bracket opens at the position and a square follows its end: the
// end of the square; else 0.
std::size_t QuadrierteKlammer(const TLeser& L) {
  const char32_t Auf = L.Jetzt(), Zu = Auf == '(' ? ')' : Auf == '[' ? ']' : 0;
  int Tiefe = 0;
  for (std::size_t k = L.i; Zu != 0 && k < L.s.size(); ++k) {
    Tiefe += L.s[k] == Auf ? 1 : L.s[k] == Zu ? -1 : 0;
    if (Tiefe == 0) return Quadratzeichen(L.s, k + 1) > 0 ? k + 1 + Quadratzeichen(L.s, k + 1) : 0;
  }
  return 0;
}

// A number squared without brackets is plain only where it is a decimal or
// a root alone: "3²", "√5²"; "3/2²" and "2√3²" might square a part.
bool EindeutigQuadriert(const TZahlterm& t) {
  return t.Nenner.empty() && t.Nennerwurzel.empty() && (t.Wurzel.empty() || t.Faktor.empty());
}

// One summand after its sign (Negativ), starting at Von with the sign.
bool SummandLesen(TKugelleser& K, bool Negativ, std::size_t Von, TKugelsumme& Summe) {
  TLeser& L = K.L;
  TKugelsummand s;
  s.Vorzeichen = Von;
  s.Von = L.i;
  s.MitFaktor = BetragLesen(L, true, s.Term);
  s.Term.Negativ = Negativ;
  const std::size_t NachZahl = L.i;
  if (s.MitFaktor) Wahlweise(L, Mal);
  const std::size_t Klammer = L.i;
  if (!(VektorquadratLesen(L, s) || KoordinatenklammerLesen(K, s) || (!s.MitFaktor && ZahlquadratLesen(L, s)) ||
        KoordinatentermLesen(K, s))) {
    if (!L.Befund.Fehler.empty()) return false;
    L.i = Klammer;
    if (const std::size_t Ende = QuadrierteKlammer(L))
      return Fehler(K, Klammer, Ende,
                    ": quadriert wird eine Koordinate minus eine Zahl wie (x1 − 1)² oder x⃗ minus einen Punkt wie "
                    "(x⃗ − (1|2|3))²");
    if (!s.MitFaktor) return false;
    L.i = NachZahl;
    s.Quadriert = QuadratLesen(L, false);
    if (s.Quadriert && !EindeutigQuadriert(s.Term)) {
      const std::string Zahl = Utf8(std::u32string_view(L.s).substr(s.Von, NachZahl - s.Von));
      return Fehler(K, s.Von, L.i, " ist mehrdeutig: für das Quadrat von " + Zahl + " schreiben Sie „(" + Zahl + ")²“");
    }
  }
  s.Bis = L.i;
  Summe.push_back(std::move(s));
  return true;
}

// One side of the equation: summands, each after its sign, the first
// one's sign optional.
bool SeiteLesen(TKugelleser& K, TKugelsumme& Summe) {
  for (bool Erster = true;; Erster = false) {
    const std::size_t Von = K.L.i;
    bool Negativ;
    if (!VorzeichenLesen(K.L, Negativ, !Erster) && !Erster) return true;
    if (!SummandLesen(K, Negativ, Von, Summe)) return false;
  }
}

// The end of the text, with a full stop before it.
bool SchlussLesen(TLeser& L) {
  Wahlweise(L, '.');
  return L.AmEnde() || L.Erwarte("Textende");
}

// "x1" or "y": the coordinate k (1 to 3) as the equation writes it.
std::string Koordinatenname(int k, int Familie) {
  return Familie == 2 ? std::string(1, static_cast<char>('x' + k - 1)) : "x" + std::to_string(k);
}

// A constant as a sum takes it: "3²" is 9, its sign kept; changing sides,
// it changes its sign.
bool Konstantenterm(TKugelleser& K, const TKugelsummand& s, bool Gegenseite, TZahlterm& Term) {
  Term = s.Term;
  TZahlterm Betrag = s.Term;
  Betrag.Negativ = false;
  if (s.Quadriert && !TermMal(Term, Betrag))
    return Fehler(K, s.Von, s.Bis, ": das Quadrat dieser Zahl liegt außerhalb des Zahlbereichs");
  Term.Negativ ^= Gegenseite;
  return true;
}

// "in der Kugelgleichung fehlt x3²": the fault of a square missing; false.
bool Fehlend(TKugelleser& K, const std::vector<std::string>& Fehlt) {
  if (K.L.Befund.Fehler.empty())
    K.L.Befund.Fehler =
        "in der Kugelgleichung " + std::string(Fehlt.size() == 1 ? "fehlt " : "fehlen ") + Aufzaehlung(Fehlt, "und");
  return false;
}

// Whether each coordinate stands in exactly one square with neither a
// factor nor "−", all on one side, and nowhere else: the centre–radius
// form. Where Melden, the first thing that breaks it is the fault.
bool Mittelpunktsform(TKugelleser& K, const TKugelsumme (&Seiten)[2], bool Melden) {
  int Quadratseite = -1;
  bool Gesehen[3] = {};
  for (int Seite = 0; Seite < 2; ++Seite)
    for (const TKugelsummand& s : Seiten[Seite]) {
      std::string Bruch;
      if (s.Teil == TTeil::Linear)
        Bruch = "in der Mittelpunktsform steht eine Koordinate nur in ihrem Quadrat";
      else if (IstQuadrat(s) && (s.MitFaktor || s.Term.Negativ))
        Bruch = "vor einem Quadrat der Mittelpunktsform steht weder ein Faktor noch „−“";
      else if (IstQuadrat(s) && Quadratseite >= 0 && Quadratseite != Seite)
        Bruch = "die Quadrate stehen alle auf einer Seite der Gleichung";
      for (int k = 1; k <= 3 && Bruch.empty(); ++k)
        if (Enthaelt(s, k) && Gesehen[k - 1])
          Bruch =
              Koordinatenname(k, K.Familie) + " steht schon in einem Quadrat – jede Koordinate steht in genau einem";
      const bool MitVorzeichen = IstQuadrat(s) && s.Term.Negativ;
      if (!Bruch.empty()) return Melden && Fehler(K, MitVorzeichen ? s.Vorzeichen : s.Von, s.Bis, ": " + Bruch);
      for (int k = 1; k <= 3; ++k) Gesehen[k - 1] |= Enthaelt(s, k);
      if (IstQuadrat(s)) Quadratseite = Seite;
    }
  std::vector<std::string> Fehlt;
  for (int k = 1; k <= 3; ++k)
    if (!Gesehen[k - 1]) Fehlt.push_back("(" + Koordinatenname(k, K.Familie) + " − …)²");
  return Fehlt.empty() || (Melden && Fehlend(K, Fehlt));
}

// The centre and the radius (or r²) of the centre–radius form: a plain
// square x2² is (x2 − 0)²; the constants, moved to the side opposite the
// squares, make r², a single "3²" there the radius.
bool MittelpunktsformBilden(TKugelleser& K, TKugelsumme (&Seiten)[2], TKugelbau& Kugel) {
  Kugel.Form = TKugelform::Mittelpunktsform;
  int Quadratseite = 0;
  std::vector<const TKugelsummand*> Konstanten;
  for (int Seite = 0; Seite < 2; ++Seite)
    for (TKugelsummand& s : Seiten[Seite])
      if (s.Teil == TTeil::Zahl) {
        Konstanten.push_back(&s);
      } else {
        Quadratseite = Seite;
        for (int k = 1; k <= 3; ++k)
          if (Enthaelt(s, k))
            Kugel.Mittelpunkt[k - 1] = s.Teil == TTeil::Quadrat ? Einzahl(Null) : std::move(s.Mitte[k - 1]);
      }
  // The one constant, alone on the side opposite the squares.
  const bool Allein = Konstanten.size() == 1 && Seiten[1 - Quadratseite].size() == 1;
  if (Allein && Konstanten[0]->Quadriert && !Konstanten[0]->Term.Negativ) {
    Kugel.RadiusGegeben = true;
    Kugel.Radius = Einzahl(Konstanten[0]->Term);
    return true;
  }
  if (Allein && !Konstanten[0]->Quadriert) {
    Kugel.RadiusQuadrat = Einzahl(Konstanten[0]->Term);
    return true;
  }
  Kugel.RadiusQuadrat.Regel = lrSchulsumme;
  for (int Seite = 0; Seite < 2; ++Seite)
    for (const TKugelsummand& s : Seiten[Seite]) {
      TZahlterm Term;
      if (s.Teil != TTeil::Zahl) continue;
      if (!Konstantenterm(K, s, Seite == Quadratseite, Term)) return false;
      Kugel.RadiusQuadrat.Terme.push_back(std::move(Term));
    }
  return true;
}

// The expanded form: each coordinate squared somewhere; every term moved to
// the left side, each factor the sum of its terms in the order written.
bool AllgemeinBilden(TKugelleser& K, const TKugelsumme (&Seiten)[2], TKugelbau& Kugel) {
  Kugel.Form = TKugelform::Allgemein;
  for (int k = 0; k < 3; ++k) Kugel.Quadrate[k].Regel = Kugel.Linear[k].Regel = lrSchulsumme;
  Kugel.Konstante.Regel = lrSchulsumme;
  std::vector<std::string> Fehlt;
  for (int k = 1; k <= 3; ++k) {
    bool Gesehen = false;
    for (const TKugelsumme& Seite : Seiten)
      for (const TKugelsummand& s : Seite) Gesehen |= Enthaelt(s, k);
    if (!Gesehen) Fehlt.push_back(Koordinatenname(k, K.Familie) + "²");
  }
  if (!Fehlt.empty()) return Fehlend(K, Fehlt);
  for (int Seite = 0; Seite < 2; ++Seite)
    for (const TKugelsummand& s : Seiten[Seite]) {
      TZahlterm Term;
      if (!Konstantenterm(K, s, Seite == 1, Term)) return false;
      if (s.Teil == TTeil::Zahl) Kugel.Konstante.Terme.push_back(std::move(Term));
      if (s.Teil == TTeil::Linear) Kugel.Linear[s.Koordinate - 1].Terme.push_back(std::move(Term));
      if (s.Teil == TTeil::Quadrat) Kugel.Quadrate[s.Koordinate - 1].Terme.push_back(std::move(Term));
    }
  return true;
}

// The record of an equation from its two sides: the centre–radius form
// where a bracket is squared or the squares alone make it, else the
// expanded form.
bool GleichungBilden(TKugelleser& K, TKugelsumme (&Seiten)[2], TKugelbau& Kugel) {
  bool Klammer = false;
  for (const TKugelsumme& Seite : Seiten)
    for (const TKugelsummand& s : Seite) Klammer |= s.Teil == TTeil::Klammer || s.Teil == TTeil::Vektor;
  if (Mittelpunktsform(K, Seiten, Klammer)) return MittelpunktsformBilden(K, Seiten, Kugel);
  return !Klammer && AllgemeinBilden(K, Seiten, Kugel);
}

// "|x⃗ − (1|−2|3)| = 3" or "3 = |x⃗ − …|": the radius given.
bool LaengeLesen(TLeser& L, TKugelbau& Kugel) {
  const std::size_t Anfang = L.i;
  TZahlbau r;
  TZahlbauTripel M;
  const bool Links = SchulzahlLesen(L, true, r) && Zeichen(L, '=');
  if (!Links) L.i = Anfang;
  if (DifferenzLesen(L, M, true) && (Links || (Zeichen(L, '=') && SchulzahlLesen(L, true, r))) && SchlussLesen(L)) {
    Kugel.Form = TKugelform::Mittelpunktsform;
    Kugel.Mittelpunkt = std::move(M);
    Kugel.Radius = std::move(r);
    Kugel.RadiusGegeben = true;
    return true;
  }
  L.i = Anfang;
  return false;
}

// An equation, all the rest of the text.
bool GleichungLesen(TKugelleser& K, TKugelbau& Kugel) {
  TLeser& L = K.L;
  const std::size_t Anfang = L.i;
  if (LaengeLesen(L, Kugel)) return true;
  L.i = Anfang;
  TKugelsumme Seiten[2];
  return SeiteLesen(K, Seiten[0]) && Zeichen(L, '=') && SeiteLesen(K, Seiten[1]) && SchlussLesen(L) &&
         GleichungBilden(K, Seiten, Kugel);
}

// "mit r = 3", "mit Radius 3", "und dem Radius r = √5", ", r = 3".
bool RadiusLesen(TLeser& L, TKugelbau& Kugel) {
  const std::size_t Anfang = L.i;
  if (!Wort(L, U"mit")) Wort(L, U"und");
  Wort(L, U"dem");
  bool Gelesen;
  if (Wort(L, U"Radius"))
    Gelesen = Wahlweise(L, 'r') ? Zeichen(L, '=') : (Wahlweise(L, '='), true);
  else
    Gelesen = (Wahlweise(L, 'r') || L.Erwarte("„r“") || L.Erwarte("„Radius“")) && Zeichen(L, '=');
  if (Gelesen && SchulzahlLesen(L, true, Kugel.Radius)) {
    Kugel.RadiusGegeben = true;
    return true;
  }
  L.i = Anfang;
  return false;
}

// "durch P(3|−1|5)", "durch den Punkt P(…)".
bool DurchLesen(TLeser& L, TKugelbau& Kugel) {
  const std::size_t Anfang = L.i;
  Wort(L, U"und");
  if (Schluesselwort(L, U"durch") && (Wort(L, U"denPunkt"), PunktLesen(L, Kugel.Punkte[0], &Kugel.Punktnamen[0]))) {
    Kugel.Form = TKugelform::DurchPunkt;
    return true;
  }
  L.i = Anfang;
  return false;
}

// "um M(1|−2|3) mit r = 3", "mit Mittelpunkt M(…) durch P(…)".
bool UmLesen(TLeser& L, TKugelbau& Kugel) {
  const std::size_t Anfang = L.i;
  const bool Um =
      Schluesselwort(L, U"um") || (Schluesselwort(L, U"mit") && (Wort(L, U"dem"), Schluesselwort(L, U"Mittelpunkt")));
  if (Um && PunktLesen(L, Kugel.Mittelpunkt, &Kugel.Mittelpunktname) && (Wahlweise(L, ','), true) &&
      (RadiusLesen(L, Kugel) || DurchLesen(L, Kugel)) && SchlussLesen(L))
    return true;
  L.i = Anfang;
  return false;
}

// The names of the diameter's ends: "[PQ]" or "PQ:", then perhaps ":".
void DurchmesserkopfLesen(TLeser& L, std::vector<std::string>& Kopf) {
  const std::size_t Anfang = L.i;
  const bool Eckig = Wahlweise(L, '[');
  std::string Name;
  while (Kopf.size() < 2 && NameLesen(L, &Name)) Kopf.push_back(Name);
  if (Kopf.size() == 2 && (Eckig ? Zeichen(L, ']') && (Wahlweise(L, ':'), true) : Zeichen(L, ':'))) return;
  L.i = Anfang;
  Kopf.clear();
}

// The ends' names: those of a header name the ends in its order, an
// unnamed point taking the header's name that the other does not carry;
// without a header, the names as typed. What is wrong, or empty.
std::string EndenBenennen(const std::vector<std::string>& Kopf, TKugelbau& Kugel) {
  std::array<std::string, 2>& Namen = Kugel.Punktnamen;
  const std::string Durchmesser = Kopf.empty() ? "" : "[" + Kopf[0] + Kopf[1] + "]";
  if (!Kopf.empty() && Kopf[0] == Kopf[1]) return "der Durchmesser " + Durchmesser + " nennt " + Kopf[0] + " zweimal";
  if (!Namen[0].empty() && Namen[0] == Namen[1]) return "der Punkt " + Namen[0] + " ist zweimal angegeben";
  if (Kopf.empty()) return "";
  for (const std::string& Name : Namen)
    if (!Name.empty() && Name != Kopf[0] && Name != Kopf[1])
      return "der Punkt " + Name + " gehört nicht zum Durchmesser " + Durchmesser;
  const bool Getauscht = Namen[0] == Kopf[1] || Namen[1] == Kopf[0];
  if (Getauscht) std::swap(Kugel.Punkte[0], Kugel.Punkte[1]);
  Namen = {Kopf[0], Kopf[1]};
  return "";
}

// "mit Durchmesser [PQ]: P(…), Q(…)", the points in either order and
// separated by ",", ";", "und" or nothing.
bool DurchmesserLesen(TLeser& L, TKugelbau& Kugel) {
  const std::size_t Anfang = L.i;
  std::vector<std::string> Kopf;
  if (Wort(L, U"mit") && (Wort(L, U"dem"), Schluesselwort(L, U"Durchmesser"))) {
    DurchmesserkopfLesen(L, Kopf);
    if (PunktLesen(L, Kugel.Punkte[0], &Kugel.Punktnamen[0]) &&
        (Wahlweise(L, ',') || Wahlweise(L, ';') || Wort(L, U"und"), true) &&
        PunktLesen(L, Kugel.Punkte[1], &Kugel.Punktnamen[1]) && SchlussLesen(L)) {
      Kugel.Form = TKugelform::Durchmesser;
      const std::string Fehlerhaft = EndenBenennen(Kopf, Kugel);
      if (Fehlerhaft.empty()) return true;
      if (L.Befund.Fehler.empty()) L.Befund.Fehler = "Kugel: " + Fehlerhaft;
      return false;
    }
  }
  L.i = Anfang;
  return false;
}

// The whole text: an equation with an optional name "K:" in front; or
// "Kugel", an optional name, and a description or an equation after ":".
bool TextLesen(TKugelleser& K, bool Kugelwort, TKugelbau& Kugel) {
  TLeser& L = K.L;
  const std::size_t Anfang = Kugelwort ? std::u32string_view(U"Kugel").size() : 0;
  for (bool MitName : {false, true}) {
    L.i = Anfang;
    std::string Name;
    if (MitName && !NameLesen(L, &Name)) continue;
    const std::size_t NachName = L.i;
    const bool Doppelpunkt = (MitName || Kugelwort) && Wahlweise(L, ':');
    // Each form on a record of its own, so that none keeps what another
    // read before it failed.
    const auto Form = [&](auto Lesen) {
      TKugelbau Gelesen;
      Gelesen.Name = Name;
      K.Familie = 0;
      if (!Lesen(Gelesen)) return false;
      Kugel = std::move(Gelesen);
      return true;
    };
    if ((Doppelpunkt || !MitName) && Form([&K](TKugelbau& Gelesen) { return GleichungLesen(K, Gelesen); })) return true;
    if (!L.Befund.Fehler.empty()) return false;
    L.i = NachName;
    if (Kugelwort && (Form([&L](TKugelbau& Gelesen) { return UmLesen(L, Gelesen); }) ||
                      Form([&L](TKugelbau& Gelesen) { return DurchmesserLesen(L, Gelesen); })))
      return true;
    if (!L.Befund.Fehler.empty()) return false;
  }
  return false;
}

}  // namespace

bool IstKugeltext(const std::string& Utf8) {
  // The cleaning turns no plain ASCII character into "²", "^" or "|", and
  // the word begins with "K": a text without these is no sphere, as most
  // texts of a pair are not, and needs no conversion to find that out.
  const auto Verdaechtig = [](unsigned char c) { return c >= 0x80 || c == '^' || c == '|' || c == 'K'; };
  if (std::none_of(Utf8.begin(), Utf8.end(), Verdaechtig)) return false;
  const std::u32string Roh = NachUnicode(Utf8);
  if (MitKugelwort(Roh)) return true;
  TBefund Befund;
  const std::u32string s = Bereinigt(Roh, Befund, true).s;
  for (std::size_t k = 0; k < s.size(); ++k)
    if ((Quadratzeichen(s, k) > 0 && QuadriertKugelteil(s, k)) || Laengenanfang(s, k)) return true;
  return false;
}

bool MitKugelwort(const std::string& Utf8) {
  return MitKugelwort(NachUnicode(Utf8));
}

bool KugelLesen(const std::string& Utf8, TKugelbau& Kugel, std::string& Ablehnung) {
  Ablehnung.clear();
  const std::u32string Roh = NachUnicode(Utf8);
  TBefund Befund;
  const TSchultext t = Bereinigt(Roh, Befund, true);
  TLeser L{t, Befund};
  TKugelleser K{L, Roh};
  TKugelbau Gelesen;
  if (Befund.Fehler.empty() && TextLesen(K, MitKugelwort(Roh), Gelesen)) {
    Kugel = std::move(Gelesen);
    return true;
  }
  Ablehnung = Ablehnungstext(Roh, t, Befund);
  return false;
}

}  // namespace zentavo::input
