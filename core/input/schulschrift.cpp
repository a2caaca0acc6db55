#include "input/schulschrift.h"

#include <cmath>

#include "base/arithmetik.h"
#include "base/zeichensatz.h"
#include "input/leser.h"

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
// where Komma allows, ","), and an exponent. Converted as the readers do.
bool DezimalLesen(TLeser& L, bool Komma, Erweitert& Wert) {
  const std::size_t Anfang = L.i;
  std::string Text;
  bool Ziffern = false, Trenner = false;
  for (;; ++L.i) {
    const char32_t c = L.Jetzt();
    if (IstZiffer(c)) {
      Text += static_cast<char>(c);
      Ziffern = true;
    } else if (!Trenner && (c == '.' || (Komma && c == ',')) && IstZiffer(L.Jetzt(1))) {
      Text += '.';
      Trenner = true;
    } else {
      break;
    }
  }
  const char32_t e = L.Jetzt();
  const bool Vorzeichen = L.Jetzt(1) == '+' || L.Jetzt(1) == '-';
  if (Ziffern && (e == 'e' || e == 'E') && IstZiffer(L.Jetzt(Vorzeichen ? 2 : 1))) {
    Text += 'e';
    ++L.i;
    if (Vorzeichen) Text += static_cast<char>(L.s[L.i++]);
    while (IstZiffer(L.Jetzt())) Text += static_cast<char>(L.s[L.i++]);
  }
  if (Ziffern && ZahlUmwandeln(Text, Wert)) return true;
  L.i = Anfang;
  return false;
}

// A root: "√2", "√(2)", "sqrt(2)" or, as in the existing notation, "w2".
bool WurzelLesen(TLeser& L, bool Komma, Erweitert& Wert) {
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
  Erweitert Radikand;
  if (DezimalLesen(L, Komma, Radikand) && (!Klammer || Zeichen(L, ')'))) {
    Wert = std::sqrt(Radikand);
    return true;
  }
  L.i = Anfang;
  return false;
}

// A decimal, a root, or a decimal times a root ("2√3", "2·√3").
bool FaktorLesen(TLeser& L, bool Komma, Erweitert& Wert) {
  if (WurzelLesen(L, Komma, Wert)) return true;
  if (!DezimalLesen(L, Komma, Wert)) return false;
  const std::size_t NachZahl = L.i;
  Erweitert Wurzel;
  if (MalLesen(L) && WurzelLesen(L, Komma, Wurzel))
    Wert *= Wurzel;
  else
    L.i = NachZahl;
  return true;
}

// A number without sign: a factor, or a fraction of two ("3/2", "√2/2").
bool BetragLesen(TLeser& L, bool Komma, Erweitert& Wert) {
  const std::size_t Anfang = L.i;
  if (!FaktorLesen(L, Komma, Wert)) return false;
  if (!Zeichen(L, '/')) return true;
  Erweitert Nenner;
  if (FaktorLesen(L, Komma, Nenner) && Nenner != 0) {
    Wert /= Nenner;
    return true;
  }
  L.i = Anfang;
  return false;
}

// A number with an optional sign.
bool SchulzahlLesen(TLeser& L, bool Komma, Erweitert& Wert) {
  const std::size_t Anfang = L.i;
  const bool Negativ = Zeichen(L, '-');
  if (!Negativ) Zeichen(L, '+');
  if (BetragLesen(L, Komma, Wert)) {
    if (Negativ) Wert = -Wert;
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
bool TupelLesen(TLeser& L, TTripel& T) {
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
bool RichtungLesen(TLeser& L, char32_t& Buchstabe, TTripel& T) {
  const std::size_t Anfang = L.i;
  const bool Negativ = Zeichen(L, '-');
  if ((Negativ || Zeichen(L, '+')) && ParameterLesen(L, Buchstabe) && MalLesen(L) && TupelLesen(L, T)) {
    if (Negativ)
      for (Erweitert& k : T) k = -k;
    return true;
  }
  L.i = Anfang;
  return false;
}

// "x = A + r·u" or "x = A + r·u + s·v", with "x =" optional; two
// directions need two parameter letters.
bool VektorgleichungLesen(TLeser& L, TSchulobjekt& O) {
  const std::size_t Anfang = L.i;
  if (!(OrtsvektorLesen(L) && Zeichen(L, '='))) L.i = Anfang;
  char32_t Buchstabe[2];
  if (!TupelLesen(L, O.T[0]) || !RichtungLesen(L, Buchstabe[0], O.T[1])) return false;
  if (!RichtungLesen(L, Buchstabe[1], O.T[2])) {
    O.Art = oaGerade;
    O.Form = sfGerade;
    return true;
  }
  O.Art = oaEbenePF;
  O.Form = sfParameterform;
  return Buchstabe[0] != Buchstabe[1];
}

// One to three points, each with an optional name, separated by ";":
// a point, the line through two, the plane through three.
bool PunktlisteLesen(TLeser& L, TSchulobjekt& O) {
  int n = 0;
  do {
    if (n == 3) return false;
    const std::size_t Anfang = L.i;
    if (NameLesen(L) && !Zeichen(L, '=')) Zeichen(L, ':');
    if (L.Jetzt() != '(') L.i = Anfang;
    if (!TupelLesen(L, O.T[n++])) return false;
  } while (Zeichen(L, ';'));
  const TSchulform Formen[] = {sfPunkt, sfZweiPunkte, sfDreiPunkte};
  const TObjektArt Arten[] = {oaPunkt, oaGerade, oaEbenePF};
  O.Form = Formen[n - 1];
  O.Art = Arten[n - 1];
  return true;
}

// "[x - A]·n = 0" or "(x - A)·n = 0".
bool PunktNormalformLesen(TLeser& L, TSchulobjekt& O) {
  const char32_t Zu = Zeichen(L, '[') ? ']' : Zeichen(L, '(') ? ')' : 0;
  Erweitert Null;
  if (Zu && OrtsvektorLesen(L) && Zeichen(L, '-') && TupelLesen(L, O.T[0]) && Zeichen(L, Zu) && MalLesen(L) &&
      TupelLesen(L, O.T[1]) && Zeichen(L, '=') && SchulzahlLesen(L, true, Null) && Null == 0) {
    O.Art = oaEbeneNF;
    O.Form = sfPunktNormalform;
    return true;
  }
  return false;
}

// "n·x = d".
bool NormalenformLesen(TLeser& L, TSchulobjekt& O) {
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
// any order. Seite is +1 on the left, -1 on the right: everything ends up
// as N·x = D.
bool SeiteLesen(TLeser& L, Erweitert Seite, TTripel& N, Erweitert& D, int& Familie, bool& Koordinate) {
  for (bool Erster = true;; Erster = false) {
    Erweitert Vorzeichen = Seite;
    if (Zeichen(L, '-'))
      Vorzeichen = -Seite;
    else if (!Zeichen(L, '+') && !Erster)
      return true;
    Erweitert Faktor = 1;
    const bool MitZahl = BetragLesen(L, true, Faktor);
    const std::size_t NachZahl = L.i;
    if (MitZahl) MalLesen(L);
    const int Nummer = KoordinateLesen(L, Familie);
    if (Nummer < 0) return false;
    if (Nummer > 0) {
      N[Nummer - 1] += Vorzeichen * Faktor;
      Koordinate = true;
    } else if (MitZahl) {
      L.i = NachZahl;
      D -= Vorzeichen * Faktor;
    } else {
      return false;
    }
  }
}

// "2x1 + 3x2 - x3 = 5", "x + y = 1 + z", "-5 + x3 = 0".
bool KoordinatenformLesen(TLeser& L, TSchulobjekt& O) {
  int Familie = 0;
  bool Koordinate = false;
  O.T[0] = {};
  O.Konstante = 0;
  if (SeiteLesen(L, 1, O.T[0], O.Konstante, Familie, Koordinate) && Zeichen(L, '=') &&
      SeiteLesen(L, -1, O.T[0], O.Konstante, Familie, Koordinate) && Koordinate) {
    O.Art = oaEbeneNF;
    O.Form = sfNormalenform;
    return true;
  }
  return false;
}

// The object after its name: the first form that reads all the rest.
bool RumpfLesen(TLeser& L, TSchulobjekt& O) {
  const std::size_t Anfang = L.i;
  for (auto Form :
       {PunktNormalformLesen, NormalenformLesen, VektorgleichungLesen, PunktlisteLesen, KoordinatenformLesen}) {
    L.i = Anfang;
    if (Form(L, O) && L.AmEnde()) return true;
  }
  return false;
}

TVektor TripelAblegen(const TTripel& T) {
  return {Ablegen(T[0]), Ablegen(T[1]), Ablegen(T[2])};
}

// The vector from a to b, each coordinate stored.
TVektor Verbindung(TVektor a, TVektor b) {
  TVektor v;
  for (int i = 1; i <= 3; ++i) v[i] = Ablegen(static_cast<Erweitert>(b[i]) - a[i]);
  return v;
}

}  // namespace

bool NurBisherigeZeichen(const std::string& Utf8) {
  for (char c : Utf8)
    if (!((c >= '0' && c <= '9') || std::string_view(" .,+-()eEwxrstuv").find(c) != std::string_view::npos))
      return false;
  return true;
}

bool SchulschriftLesen(const std::string& Utf8, TSchulobjekt& Objekt) {
  if (NurBisherigeZeichen(Utf8)) return false;
  const std::u32string s = Bereinigt(NachUnicode(Utf8));
  // With a name in front ("g:", "E:", "P ="), else without: "x = 5" is a plane.
  for (bool MitName : {true, false}) {
    TLeser L{s};
    if (MitName && !(NameLesen(L) && (Zeichen(L, ':') || Zeichen(L, '=')))) continue;
    if (RumpfLesen(L, Objekt)) return true;
  }
  return false;
}

TVektor SchulpunktAblegen(const TSchulobjekt& Objekt) {
  return TripelAblegen(Objekt.T[0]);
}

void SchulgeradeAblegen(const TSchulobjekt& Objekt, TVektor& A, TVektor& U) {
  A = TripelAblegen(Objekt.T[0]);
  U = Objekt.Form == sfZweiPunkte ? Verbindung(A, TripelAblegen(Objekt.T[1])) : TripelAblegen(Objekt.T[1]);
}

void SchulebenePFAblegen(const TSchulobjekt& Objekt, TVektor& A, TVektor& U, TVektor& V) {
  // As the reader of the existing notation: V is the first direction
  // written, U the second; the normal U x V follows from that order.
  A = TripelAblegen(Objekt.T[0]);
  if (Objekt.Form == sfDreiPunkte) {
    V = Verbindung(A, TripelAblegen(Objekt.T[1]));
    U = Verbindung(A, TripelAblegen(Objekt.T[2]));
  } else {
    V = TripelAblegen(Objekt.T[1]);
    U = TripelAblegen(Objekt.T[2]);
  }
}

void SchulebeneNFAblegen(const TSchulobjekt& Objekt, TVektor& N, double& D) {
  if (Objekt.Form == sfNormalenform) {
    N = TripelAblegen(Objekt.T[0]);
    D = Ablegen(Objekt.Konstante);
    return;
  }
  const TVektor A = TripelAblegen(Objekt.T[0]);
  N = TripelAblegen(Objekt.T[1]);
  Erweitert Summe = 0;
  for (int i = 1; i <= 3; ++i) Summe += static_cast<Erweitert>(N[i]) * A[i];
  D = Ablegen(Summe);
}
