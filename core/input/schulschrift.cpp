#include "input/schulschrift.h"

#include <array>
#include <string_view>
#include <utility>

#include "base/zeichensatz.h"
#include "input/leser.h"
#include "input/zerlegung.h"

namespace zentavo::input {
using namespace zentavo::base;

namespace {

// The normalised text and the reading position; every routine below either
// reads its part and moves on, or returns false and leaves the position.
struct TLeser {
  const std::u32string& s;
  std::size_t i = 0;

  char32_t Jetzt(std::size_t Vor = 0) const { return i + Vor < s.size() ? s[i + Vor] : 0; }
  bool AmEnde() const { return i >= s.size(); }
};

const char32_t Mal = U'·';

bool Zeichen(TLeser& L, char32_t c) {
  if (L.Jetzt() != c) return false;
  ++L.i;
  return true;
}

// An optional multiplication sign: always true.
bool MalLesen(TLeser& L) {
  Zeichen(L, Mal);
  return true;
}

bool IstZiffer(char32_t c) {
  return c >= '0' && c <= '9';
}

// Blanks go; the minus sign, the dot operator, "*" and the prime take one
// form each, so that the grammar below names each once.
std::u32string Bereinigt(const std::u32string& Roh) {
  std::u32string s;
  s.reserve(Roh.size());
  for (char32_t c : Roh) {
    switch (c) {
      case U' ':
      case U'\t':
      case U'\u00A0':
      case U'\u2009':
      case U'\u202F':
        continue;
      case U'−':
        c = U'-';
        break;
      case U'⋅':
      case U'*':
        c = Mal;
        break;
      case U'′':
        c = U'\'';
        break;
      default:
        break;
    }
    s += c;
  }
  return s;
}

// An unsigned decimal: digits with at most one decimal separator ("." and,
// where Komma allows, ","), and an exponent. Its text as ZahlUmwandeln
// reads it ("," becomes "."); a value beyond the extended range is none.
bool DezimalLesen(TLeser& L, bool Komma, Text& Zahltext) {
  const std::size_t Anfang = L.i;
  Text Gelesen;
  bool Ziffern = false, Trenner = false;
  for (;; ++L.i) {
    const char32_t c = L.Jetzt();
    if (IstZiffer(c)) {
      Gelesen += static_cast<char>(c);
      Ziffern = true;
    } else if (!Trenner && (c == '.' || (Komma && c == ',')) && IstZiffer(L.Jetzt(1))) {
      Gelesen += '.';
      Trenner = true;
    } else {
      break;
    }
  }
  const char32_t e = L.Jetzt();
  const bool Vorzeichen = L.Jetzt(1) == '+' || L.Jetzt(1) == '-';
  if (Ziffern && (e == 'e' || e == 'E') && IstZiffer(L.Jetzt(Vorzeichen ? 2 : 1))) {
    Gelesen += 'e';
    ++L.i;
    if (Vorzeichen) Gelesen += static_cast<char>(L.s[L.i++]);
    while (IstZiffer(L.Jetzt())) Gelesen += static_cast<char>(L.s[L.i++]);
  }
  Erweitert Wert;
  if (Ziffern && ZahlUmwandeln(Gelesen, Wert)) {
    Zahltext = std::move(Gelesen);
    return true;
  }
  L.i = Anfang;
  return false;
}

// A root: "√2", "√(2)", "sqrt(2)" or, as in the existing notation, "w2";
// leaves the radicand's text.
bool WurzelLesen(TLeser& L, bool Komma, Text& Radikand) {
  const std::size_t Anfang = L.i;
  bool Klammer;
  if (Zeichen(L, U'√') || Zeichen(L, 'w')) {
    Klammer = Zeichen(L, '(');
  } else if (L.s.compare(L.i, 5, U"sqrt(") == 0) {
    L.i += 5;
    Klammer = true;
  } else {
    return false;
  }
  Text Gelesen;
  if (DezimalLesen(L, Komma, Gelesen) && (!Klammer || Zeichen(L, ')'))) {
    Radikand = std::move(Gelesen);
    return true;
  }
  L.i = Anfang;
  return false;
}

// A decimal, a root, or a decimal times a root ("2√3", "2·√3"): the
// decimal's text goes to Zahl, the radicand's to Radikand; an absent one
// leaves its text as it was (empty, which is 1).
bool FaktorLesen(TLeser& L, bool Komma, Text& Zahl, Text& Radikand) {
  if (WurzelLesen(L, Komma, Radikand)) return true;
  if (!DezimalLesen(L, Komma, Zahl)) return false;
  const std::size_t NachZahl = L.i;
  if (!(MalLesen(L) && WurzelLesen(L, Komma, Radikand))) L.i = NachZahl;
  return true;
}

// A number without sign: a factor, or a fraction of two ("3/2", "√2/2")
// whose denominator is not 0.
bool BetragLesen(TLeser& L, bool Komma, TZahlterm& Term) {
  const std::size_t Anfang = L.i;
  TZahlterm Gelesen;
  if (!FaktorLesen(L, Komma, Gelesen.Faktor, Gelesen.Wurzel)) return false;
  if (Zeichen(L, '/')) {
    TZahlterm Nenner;
    if (!FaktorLesen(L, Komma, Nenner.Faktor, Nenner.Wurzel) || Schulwert(Nenner) == 0) {
      L.i = Anfang;
      return false;
    }
    Gelesen.Nenner = std::move(Nenner.Faktor);
    Gelesen.Nennerwurzel = std::move(Nenner.Wurzel);
  }
  Term = std::move(Gelesen);
  return true;
}

// A number with an optional sign, as a number of one term.
bool SchulzahlLesen(TLeser& L, bool Komma, TZahlbau& Zahl) {
  const std::size_t Anfang = L.i;
  const bool Negativ = Zeichen(L, '-');
  if (!Negativ) Zeichen(L, '+');
  TZahlterm Term;
  if (BetragLesen(L, Komma, Term)) {
    Term.Negativ = Negativ;
    Zahl.Terme.assign(1, std::move(Term));
    Zahl.Regel = lrSchulzahl;
    return true;
  }
  L.i = Anfang;
  return false;
}

// Whether the bracket opened before the position holds "|" outside inner
// brackets: then "|" separates the coordinates and "," is a decimal comma.
bool MitBalken(const TLeser& L) {
  int Tiefe = 0;
  for (std::size_t k = L.i; k < L.s.size(); ++k) {
    if (L.s[k] == '(') ++Tiefe;
    if (L.s[k] == ')' && Tiefe-- == 0) return false;
    if (L.s[k] == '|' && Tiefe == 0) return true;
  }
  return false;
}

// "(a | b | c)" or "(a, b, c)".
bool TupelLesen(TLeser& L, TZahlbauTripel& T) {
  const std::size_t Anfang = L.i;
  if (Zeichen(L, '(')) {
    const bool Balken = MitBalken(L);
    const char32_t Trenner = Balken ? '|' : ',';
    if (SchulzahlLesen(L, Balken, T[0]) && Zeichen(L, Trenner) && SchulzahlLesen(L, Balken, T[1]) &&
        Zeichen(L, Trenner) && SchulzahlLesen(L, Balken, T[2]) && Zeichen(L, ')'))
      return true;
  }
  L.i = Anfang;
  return false;
}

bool IstBuchstabe(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A name: one letter, then digits (also as subscripts) and primes: P, E1, P'.
bool NameLesen(TLeser& L) {
  if (!IstBuchstabe(L.Jetzt())) return false;
  ++L.i;
  while (IstZiffer(L.Jetzt()) || (L.Jetzt() >= U'₀' && L.Jetzt() <= U'₉')) ++L.i;
  while (Zeichen(L, '\'')) continue;
  return true;
}

// The position vector x, also X and x with an arrow.
bool OrtsvektorLesen(TLeser& L) {
  if (!Zeichen(L, 'x') && !Zeichen(L, 'X')) return false;
  Zeichen(L, U'\u20D7');
  return true;
}

// A parameter: one small Latin letter other than x, or a small Greek one.
bool ParameterLesen(TLeser& L, char32_t& Buchstabe) {
  const char32_t c = L.Jetzt();
  if (!((c >= 'a' && c <= 'z' && c != 'x') || (c >= U'α' && c <= U'ω'))) return false;
  Buchstabe = c;
  ++L.i;
  return true;
}

// "+ t·(4 | 0 | -1)" or "- t(4, 0, -1)": a direction with its sign.
bool RichtungLesen(TLeser& L, char32_t& Buchstabe, TZahlbauTripel& T) {
  const std::size_t Anfang = L.i;
  const bool Negativ = Zeichen(L, '-');
  if ((Negativ || Zeichen(L, '+')) && ParameterLesen(L, Buchstabe) && MalLesen(L) && TupelLesen(L, T)) {
    if (Negativ) Negieren(T);
    return true;
  }
  L.i = Anfang;
  return false;
}

// "x = A + r·u" or "x = A + r·u + s·v", with "x =" optional; two
// directions need two parameter letters.
bool VektorgleichungLesen(TLeser& L, TObjektbau& O) {
  const std::size_t Anfang = L.i;
  if (!(OrtsvektorLesen(L) && Zeichen(L, '='))) L.i = Anfang;
  char32_t Buchstabe[2];
  if (!TupelLesen(L, O.T[0]) || !RichtungLesen(L, Buchstabe[0], O.T[1])) return false;
  if (!RichtungLesen(L, Buchstabe[1], O.T[2])) {
    O.T[2] = {};
    O.Parameter = {Buchstabe[0], 0};
    O.Art = oaGerade;
    O.Form = sfGerade;
    return true;
  }
  // As the existing reader takes them: V is the direction written first,
  // U the second.
  std::swap(O.T[1], O.T[2]);
  O.Parameter = {Buchstabe[0], Buchstabe[1]};
  O.Art = oaEbenePF;
  O.Form = sfParameterform;
  return Buchstabe[0] != Buchstabe[1];
}

// One to three points, each with an optional name, separated by ";":
// a point, the line through two, the plane through three.
bool PunktlisteLesen(TLeser& L, TObjektbau& O) {
  int n = 0;
  do {
    if (n == 3) return false;
    const std::size_t Anfang = L.i;
    if (NameLesen(L) && !Zeichen(L, '=')) Zeichen(L, ':');
    if (L.Jetzt() != '(') L.i = Anfang;
    if (!TupelLesen(L, O.T[n++])) return false;
  } while (Zeichen(L, ';'));
  const TSchreibform Formen[] = {sfPunkt, sfZweiPunkte, sfDreiPunkte};
  const TObjektArt Arten[] = {oaPunkt, oaGerade, oaEbenePF};
  O.Form = Formen[n - 1];
  O.Art = Arten[n - 1];
  return true;
}

// "[x - A]·n = 0" or "(x - A)·n = 0".
bool PunktNormalformLesen(TLeser& L, TObjektbau& O) {
  const char32_t Zu = Zeichen(L, '[') ? ']' : Zeichen(L, '(') ? ')' : 0;
  TZahlbau Null;
  if (Zu && OrtsvektorLesen(L) && Zeichen(L, '-') && TupelLesen(L, O.T[0]) && Zeichen(L, Zu) && MalLesen(L) &&
      TupelLesen(L, O.T[1]) && Zeichen(L, '=') && SchulzahlLesen(L, true, Null) && Schulwert(Null) == 0) {
    O.Art = oaEbeneNF;
    O.Form = sfPunktNormalform;
    return true;
  }
  return false;
}

// "n·x = d".
bool NormalenformLesen(TLeser& L, TObjektbau& O) {
  if (TupelLesen(L, O.T[0]) && MalLesen(L) && OrtsvektorLesen(L) && Zeichen(L, '=') &&
      SchulzahlLesen(L, true, O.Konstante)) {
    O.Art = oaEbeneNF;
    O.Form = sfNormalenform;
    return true;
  }
  return false;
}

// A coordinate: x1, x2, x3 (also with subscripts) or x, y, z; one family
// in one equation. Returns 1 to 3, or 0 where there is none.
int KoordinateLesen(TLeser& L, int& Familie) {
  const char32_t c = L.Jetzt(), k = L.Jetzt(1);
  int Nummer = 0, Art = 1;
  if (c == 'x' && k >= '1' && k <= '3') Nummer = static_cast<int>(k - '0');
  if (c == 'x' && k >= U'₁' && k <= U'₃') Nummer = static_cast<int>(k - U'₀');
  if (Nummer != 0 && !IstZiffer(L.Jetzt(2))) {
    L.i += 2;
  } else if (c == 'x' || c == 'y' || c == 'z') {
    Nummer = c == 'x' ? 1 : c == 'y' ? 2 : 3;
    Art = 2;
    ++L.i;
  } else {
    return 0;
  }
  if (Familie != 0 && Familie != Art) return -1;
  Familie = Art;
  return Nummer;
}

// One side of a coordinate equation: signed terms "a·x1" or constants, in
// any order, each a term of its coefficient or of the constant. Everything
// ends up as N·x = D: a term changes its sign when it changes sides.
bool SeiteLesen(TLeser& L, bool Rechts, TZahlbauTripel& N, TZahlbau& D, int& Familie, bool& Koordinate) {
  for (bool Erster = true;; Erster = false) {
    bool Negativ = Rechts;
    if (Zeichen(L, '-'))
      Negativ = !Rechts;
    else if (!Zeichen(L, '+') && !Erster)
      return true;
    TZahlterm Term;
    const bool MitZahl = BetragLesen(L, true, Term);
    const std::size_t NachZahl = L.i;
    if (MitZahl) MalLesen(L);
    const int Nummer = KoordinateLesen(L, Familie);
    if (Nummer < 0) return false;
    if (Nummer > 0) {
      Term.Negativ = Negativ;
      N[Nummer - 1].Terme.push_back(std::move(Term));
      Koordinate = true;
    } else if (MitZahl) {
      L.i = NachZahl;
      Term.Negativ = !Negativ;
      D.Terme.push_back(std::move(Term));
    } else {
      return false;
    }
  }
}

// "2x1 + 3x2 - x3 = 5", "x + y = 1 + z", "-5 + x3 = 0".
bool KoordinatenformLesen(TLeser& L, TObjektbau& O) {
  int Familie = 0;
  bool Koordinate = false;
  for (TZahlbau& Zahl : O.T[0]) Zahl.Regel = lrSchulsumme;
  O.Konstante.Regel = lrSchulsumme;
  if (SeiteLesen(L, false, O.T[0], O.Konstante, Familie, Koordinate) && Zeichen(L, '=') &&
      SeiteLesen(L, true, O.T[0], O.Konstante, Familie, Koordinate) && Koordinate) {
    O.Art = oaEbeneNF;
    O.Form = sfNormalenform;
    return true;
  }
  return false;
}

// The object after its name: the first form that reads all the rest, each
// tried on an empty record.
bool RumpfLesen(TLeser& L, TObjektbau& O) {
  const std::size_t Anfang = L.i;
  for (auto Form :
       {PunktNormalformLesen, NormalenformLesen, VektorgleichungLesen, PunktlisteLesen, KoordinatenformLesen}) {
    L.i = Anfang;
    O = TObjektbau();
    if (Form(L, O) && L.AmEnde()) return true;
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

bool SchulschriftLesen(const std::string& Utf8, TObjektbau& Objekt) {
  if (NurBisherigeZeichen(Utf8)) return false;
  const std::u32string s = Bereinigt(NachUnicode(Utf8));
  // With a name in front ("g:", "E:", "P ="), else without: "x = 5" is a plane.
  TObjektbau Gelesen;
  for (bool MitName : {true, false}) {
    TLeser L{s};
    Gelesen.Parameter = {};
    if (MitName && !(NameLesen(L) && (Zeichen(L, ':') || Zeichen(L, '=')))) continue;
    if (RumpfLesen(L, Gelesen)) {
      Objekt = std::move(Gelesen);
      return true;
    }
  }
  return false;
}

}  // namespace zentavo::input
