#include "input/schulschrift.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/zeichensatz.h"
#include "input/leser.h"
#include "input/schulgrammatik.h"
#include "input/schulzahlen.h"
#include "input/zerlegung.h"

namespace zentavo::input {
using namespace zentavo::base;

namespace {

// A parameter: one small Latin letter other than x, or a small Greek one.
// A letter already taken (Vergeben) is none.
bool ParameterLesen(TLeser& L, char32_t& Buchstabe, char32_t Vergeben = 0) {
  const char32_t c = L.Jetzt();
  if (!((c >= 'a' && c <= 'z' && c != 'x') || (c >= U'α' && c <= U'ω'))) return L.Erwarte("Parameter");
  if (c == Vergeben) return L.Erwarte("ein anderer Parameter als " + Zitat(std::u32string(1, c)));
  Buchstabe = c;
  ++L.i;
  return true;
}

using TBuchstaben = std::array<char32_t, 2>;

// The range of the parameters after an equation: ", t ∈ ℝ", "; r, s ∈ IR",
// "mit t aus R", "(λ, μ ∈ ℝ)". It names the letters the equation uses, each
// once, and no other.
bool BereichLesen(TLeser& L, const TBuchstaben& Buchstaben) {
  const std::size_t Anfang = L.i;
  if (!Wahlweise(L, ',')) Wahlweise(L, ';');
  const bool Klammer = Wahlweise(L, '(');
  Wort(L, U"mit");
  const std::size_t Namen = L.i;
  std::u32string Genannt;
  char32_t c = 0;
  bool Gelesen;
  do {
    Gelesen = ParameterLesen(L, c);
    Genannt += c;
  } while (Gelesen && Wahlweise(L, ','));
  Gelesen = Gelesen && (Wahlweise(L, U'∈') || Wort(L, U"aus") || L.Erwarte("„∈“")) &&
            (Wahlweise(L, U'ℝ') || Wort(L, U"IR") || Wahlweise(L, 'R') || L.Erwarte("„ℝ“")) &&
            (!Klammer || Zeichen(L, ')'));
  std::u32string Benutzt;
  for (char32_t b : Buchstaben)
    if (b != 0) Benutzt += b;
  std::sort(Genannt.begin(), Genannt.end());
  std::sort(Benutzt.begin(), Benutzt.end());
  if (Gelesen && Genannt == Benutzt) return true;
  if (Gelesen) {
    L.i = Namen;
    std::u32string Liste;
    for (char32_t b : Buchstaben)
      if (b != 0) Liste += (Liste.empty() ? U"" : U", ") + std::u32string(1, b);
    L.Erwarte(Zitat(Liste));
  }
  L.i = Anfang;
  return false;
}

// "x = A + r·u" or "x = A + r·u + s·v", with "x =" optional and the terms
// in any order; without A the line or plane runs through the origin. Two
// directions need two parameter letters. The range may follow.
bool VektorgleichungLesen(TLeser& L, TObjektbau& O) {
  const std::size_t Anfang = L.i;
  if (!(OrtsvektorLesen(L) && Zeichen(L, '='))) L.i = Anfang;
  bool Stuetzvektor = false;
  int n = 0;
  TBuchstaben Buchstabe{};
  TZahlbauTripel Richtung[2];
  for (bool Erster = true;; Erster = false) {
    const std::size_t Term = L.i;
    bool Negativ;
    if (!VorzeichenLesen(L, Negativ, true) && !Erster) break;
    TZahlbauTripel* Ziel = nullptr;
    if (!Stuetzvektor && TupelLesen(L, O.T[0])) {
      Stuetzvektor = true;
      Ziel = &O.T[0];
    } else if (n < 2 && ParameterLesen(L, Buchstabe[n], n == 1 ? Buchstabe[0] : 0) &&
               (Wahlweise(L, Mal), TupelLesen(L, Richtung[n]))) {
      Ziel = &Richtung[n++];
    } else {
      L.i = Term;
      break;
    }
    if (Negativ) Negieren(*Ziel);
  }
  if (n == 0) return false;
  if (!Stuetzvektor) O.T[0] = Nullvektor();
  // As the existing reader takes them: V is the direction written first,
  // U the second.
  O.T[1] = std::move(Richtung[n - 1]);
  if (n == 2) O.T[2] = std::move(Richtung[0]);
  O.Parameter = Buchstabe;
  O.Art = n == 1 ? oaGerade : oaEbenePF;
  O.Form = n == 1 ? sfGerade : sfParameterform;
  BereichLesen(L, Buchstabe);
  return true;
}

// One to three points, each with an optional name, separated by ";" or
// ",", a ";" after the last allowed: a point, the line through two, the
// plane through three.
bool PunktlisteLesen(TLeser& L, TObjektbau& O) {
  int n = 0;
  do {
    if (n == 3) return L.Erwarte("Textende (höchstens drei Punkte)");
    if (!PunktLesen(L, O.T[n++])) return false;
  } while ((Wahlweise(L, ';') && !L.AmEnde()) || Wahlweise(L, ','));
  const TSchreibform Formen[] = {sfPunkt, sfZweiPunkte, sfDreiPunkte};
  const TObjektArt Arten[] = {oaPunkt, oaGerade, oaEbenePF};
  O.Form = Formen[n - 1];
  O.Art = Arten[n - 1];
  return true;
}

// A scalar product of a vector the routine Vektor reads and a triple, in
// either order: "n·x", "x·n".
template <class TVektorLesen>
bool SkalarproduktLesen(TLeser& L, TVektorLesen Vektor, TZahlbauTripel& T) {
  const std::size_t Anfang = L.i;
  if (TupelLesen(L, T) && (Wahlweise(L, Mal), Vektor(L))) return true;
  L.i = Anfang;
  if (Vektor(L) && (Wahlweise(L, Mal), TupelLesen(L, T))) return true;
  L.i = Anfang;
  return false;
}

// "[x − A]·n = 0" or "n·[x − A] = 0".
bool PunktNormalformLesen(TLeser& L, TObjektbau& O) {
  TZahlbau Null;
  if (SkalarproduktLesen(
          L, [&O](TLeser& M) { return DifferenzLesen(M, O.T[0]); }, O.T[1]) &&
      Zeichen(L, '=') && SchulzahlLesen(L, true, Null) && Schulwert(Null) == 0) {
    O.Art = oaEbeneNF;
    O.Form = sfPunktNormalform;
    return true;
  }
  return false;
}

// The position vector as its coordinates: "(x1 | x2 | x3)", "(x, y, z)".
bool KoordinatenvektorLesen(TLeser& L) {
  const std::size_t Anfang = L.i;
  int Familie = 0;
  if (Wahlweise(L, '(')) {
    const char32_t Trenner = Koordinatentrenner(L);
    if (KoordinateLesen(L, Familie) == 1 && Zeichen(L, Trenner) && KoordinateLesen(L, Familie) == 2 &&
        Zeichen(L, Trenner) && KoordinateLesen(L, Familie) == 3 && Zeichen(L, ')'))
      return true;
  }
  L.i = Anfang;
  return false;
}

// One summand of a coordinate equation as written: a coordinate (1 to 3)
// with its coefficient, or a constant (0).
struct TSummand {
  int Koordinate = 0;
  TZahlterm Term;
};
using TSumme = std::vector<TSummand>;

bool SummeLesen(TLeser& L, TSumme& Summe, int& Familie, bool Fortsetzung);

// A summand with its sign: "3x2", "1/2·√3·x1", "x1/4", "5", or a bracket
// "2(x1 − 1)" whose terms all take the factor.
bool SummandLesen(TLeser& L, bool Negativ, TSumme& Summe, int& Familie) {
  TZahlterm Faktor;
  const bool MitZahl = BetragLesen(L, true, Faktor);
  const std::size_t NachZahl = L.i;
  Faktor.Negativ = Negativ;
  if (MitZahl) Wahlweise(L, Mal);
  // A few levels are all a textbook nests; more would only deepen the stack.
  if (L.Klammertiefe < 4 && Wahlweise(L, '(')) {
    TSumme Klammer;
    ++L.Klammertiefe;
    const bool Gelesen = SummeLesen(L, Klammer, Familie, false) && Zeichen(L, ')');
    --L.Klammertiefe;
    if (!Gelesen) return false;
    for (TSummand& s : Klammer)
      if (!TermMal(s.Term, Faktor)) return false;
    Summe.insert(Summe.end(), Klammer.begin(), Klammer.end());
    return true;
  }
  const int Nummer = KoordinateLesen(L, Familie);
  if (Nummer < 0) return false;
  if (Nummer == 0) {
    L.i = NachZahl;
    if (MitZahl) Summe.push_back({0, std::move(Faktor)});
    return MitZahl;
  }
  TZahlterm Nenner;
  if (Wahlweise(L, '/') &&
      !(BetragLesen(L, true, Nenner) && Schulwert(Nenner) != 0 && TermMal(Faktor, Kehrwert(Nenner))))
    return false;
  Summe.push_back({Nummer, std::move(Faktor)});
  return true;
}

// One side of a coordinate equation: summands, each after its sign, the
// first one's sign optional. A side that continues a product ("n·x − 4")
// may be empty, and each of its summands needs its sign.
bool SummeLesen(TLeser& L, TSumme& Summe, int& Familie, bool Fortsetzung) {
  for (bool Erster = !Fortsetzung;; Erster = false) {
    bool Negativ;
    if (!VorzeichenLesen(L, Negativ, !Erster) && !Erster) return true;
    if (!SummandLesen(L, Negativ, Summe, Familie)) return false;
  }
}

bool MitKoordinate(const TSumme& Summe) {
  return std::any_of(Summe.begin(), Summe.end(), [](const TSummand& s) { return s.Koordinate != 0; });
}

// N·x = D from the two sides, each coefficient and the constant the sum of
// their terms in the order written: a term changes its sign when it
// changes sides.
void GleichungBilden(TSumme& Links, TSumme& Rechts, TZahlbauTripel& N, TZahlbau& D) {
  for (TZahlbau& Zahl : N) Zahl.Regel = lrSchulsumme;
  D.Regel = lrSchulsumme;
  for (TSumme* Seite : {&Links, &Rechts})
    for (TSummand& s : *Seite) {
      if ((s.Koordinate == 0) == (Seite == &Links)) s.Term.Negativ = !s.Term.Negativ;
      (s.Koordinate == 0 ? D : N[s.Koordinate - 1]).Terme.push_back(std::move(s.Term));
    }
}

// The record of a plane N·x = D.
void AlsNormalenform(TObjektbau& O) {
  O.Art = oaEbeneNF;
  O.Form = sfNormalenform;
}

// "2x1 + 3x2 - x3 = 5", "x + y = 1 + z", "-5 + x3 = 0", "2(x1 − 1) + x2 = 0",
// "x1/4 + x2/6 + x3/3 = 1".
bool KoordinatenformLesen(TLeser& L, TObjektbau& O) {
  int Familie = 0;
  TSumme Links, Rechts;
  if (!(SummeLesen(L, Links, Familie, false) && Zeichen(L, '=') && SummeLesen(L, Rechts, Familie, false)) ||
      !(MitKoordinate(Links) || MitKoordinate(Rechts)))
    return false;
  GleichungBilden(Links, Rechts, O.T[0], O.Konstante);
  AlsNormalenform(O);
  return true;
}

// The Hesse form as a fraction, "(2x1 + x2 − 2x3 − 3)/3 = 0": the plane of
// its numerator, which is the same plane without the root the divisor may
// bring.
bool HesseformLesen(TLeser& L, TObjektbau& O) {
  int Familie = 0;
  TSumme Zaehler, Keine;
  TZahlterm Betrag;
  TZahlbau Null;
  if (!(Zeichen(L, '(') && SummeLesen(L, Zaehler, Familie, false) && Zeichen(L, ')') && Zeichen(L, '/') &&
        BetragLesen(L, true, Betrag) && Schulwert(Betrag) != 0 && Zeichen(L, '=') && SchulzahlLesen(L, true, Null) &&
        Schulwert(Null) == 0 && MitKoordinate(Zaehler)))
    return false;
  GleichungBilden(Zaehler, Keine, O.T[0], O.Konstante);
  AlsNormalenform(O);
  return true;
}

// "n·x = d", "x·n = d", "(2|1|0)·(x1|x2|x3) = 4", "n·x − d = 0": the
// constants on either side.
bool NormalenformLesen(TLeser& L, TObjektbau& O) {
  int Familie = 0;
  TSumme Links, Rechts;
  if (!(SkalarproduktLesen(
            L, [](TLeser& M) { return OrtsvektorLesen(M) || KoordinatenvektorLesen(M); }, O.T[0]) &&
        SummeLesen(L, Links, Familie, true) && Zeichen(L, '=') && SummeLesen(L, Rechts, Familie, false)) ||
      MitKoordinate(Links) || MitKoordinate(Rechts))
    return false;
  // Both sides hold constants only: their coefficients stay empty.
  TZahlbauTripel Keine;
  GleichungBilden(Links, Rechts, Keine, O.Konstante);
  AlsNormalenform(O);
  // One number on the right is read as the one number it is, "−0" included.
  if (Links.empty() && Rechts.size() == 1) O.Konstante.Regel = lrSchulzahl;
  return true;
}

// One component "x1 = 1 + 2t − s": its constants go to the support
// vector, each parameter's coefficients to that parameter's direction
// (T[1] for the first letter, T[2] for the second).
bool KomponenteLesen(TLeser& L, int k, TBuchstaben& Buchstaben, TObjektbau& O) {
  for (bool Erster = true;; Erster = false) {
    bool Negativ;
    if (!VorzeichenLesen(L, Negativ, !Erster) && !Erster) return true;
    TZahlterm Term;
    const bool MitZahl = BetragLesen(L, true, Term);
    const std::size_t NachZahl = L.i;
    Term.Negativ = Negativ;
    if (MitZahl) Wahlweise(L, Mal);
    char32_t c;
    int Ziel = 0;
    if (ParameterLesen(L, c)) {
      for (Ziel = 1; Ziel <= 2 && Buchstaben[Ziel - 1] != 0 && Buchstaben[Ziel - 1] != c; ++Ziel) continue;
      if (Ziel > 2) return false;
      Buchstaben[Ziel - 1] = c;
    } else if (MitZahl) {
      L.i = NachZahl;
    } else {
      return false;
    }
    O.T[Ziel][k].Terme.push_back(std::move(Term));
  }
}

// "x1 = 1 + t, x2 = 2, x3 = 3 − t": each coordinate once, separated by ","
// or ";" or nothing; with one parameter a line, with two a plane, with none
// a point. The range may follow.
bool KomponentenformLesen(TLeser& L, TObjektbau& O) {
  int Familie = 0;
  bool Gelesen[3] = {};
  TBuchstaben Buchstaben{};
  for (TZahlbauTripel& T : O.T)
    for (TZahlbau& Zahl : T) Zahl.Regel = lrSchulsumme;
  for (int k = 0; k < 3; ++k) {
    if (k > 0 && !Wahlweise(L, ',')) Wahlweise(L, ';');
    const int Nummer = KoordinateLesen(L, Familie);
    if (Nummer <= 0 || Gelesen[Nummer - 1] || !Zeichen(L, '=') || !KomponenteLesen(L, Nummer - 1, Buchstaben, O))
      return false;
    Gelesen[Nummer - 1] = true;
  }
  const int n = (Buchstaben[0] != 0) + (Buchstaben[1] != 0);
  const TObjektArt Arten[] = {oaPunkt, oaGerade, oaEbenePF};
  const TSchreibform Formen[] = {sfPunkt, sfGerade, sfParameterform};
  O.Art = Arten[n];
  O.Form = Formen[n];
  O.Parameter = Buchstaben;
  // V is the direction of the letter written first, U the other's.
  if (n == 2) std::swap(O.T[1], O.T[2]);
  if (n > 0) BereichLesen(L, Buchstaben);
  return true;
}

// The object after its name: the first form that reads all the rest (a
// full stop may end it), each tried on an empty record.
bool RumpfLesen(TLeser& L, TObjektbau& O) {
  const std::size_t Anfang = L.i;
  for (auto Form : {PunktNormalformLesen, NormalenformLesen, VektorgleichungLesen, PunktlisteLesen, HesseformLesen,
                    KomponentenformLesen, KoordinatenformLesen}) {
    L.i = Anfang;
    O = TObjektbau();
    if (Form(L, O)) {
      Wahlweise(L, '.');
      if (L.AmEnde()) return true;
      L.Erwarte("Textende");
    }
    if (!L.Befund.Fehler.empty()) return false;
  }
  return false;
}

}  // namespace

bool NurBisherigeZeichen(const std::string& Utf8) {
  // A table, since every typed text is asked this before anything else.
  static constexpr std::array<bool, 256> Bisherig = [] {
    std::array<bool, 256> Tabelle{};
    for (char c = '0'; c <= '9'; ++c) Tabelle[static_cast<unsigned char>(c)] = true;
    for (char c : std::string_view(" .,+-()eEwxrstuv")) Tabelle[static_cast<unsigned char>(c)] = true;
    return Tabelle;
  }();
  for (unsigned char c : Utf8)
    if (!Bisherig[c]) return false;
  return true;
}

bool SchulschriftLesen(const std::string& Utf8, TObjektbau& Objekt, std::string* Ablehnung) {
  if (Ablehnung) Ablehnung->clear();
  if (NurBisherigeZeichen(Utf8)) return false;
  const std::u32string Roh = NachUnicode(Utf8);
  TBefund Befund;
  const TSchultext t = Bereinigt(Roh, Befund);
  // With a name in front ("g:", "E:", "P ="), else without: "x = 5" is a plane.
  TObjektbau Gelesen;
  for (bool MitName : {true, false}) {
    if (!Befund.Fehler.empty()) break;
    TLeser L{t, Befund};
    if (MitName && !(NameLesen(L) && (Wahlweise(L, ':') || Wahlweise(L, '=')))) continue;
    if (RumpfLesen(L, Gelesen)) {
      Objekt = std::move(Gelesen);
      return true;
    }
  }
  if (Ablehnung) *Ablehnung = Ablehnungstext(Roh, t, Befund);
  return false;
}

}  // namespace zentavo::input
