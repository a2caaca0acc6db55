/*
 * Turns typed school notation into numbers, triples, names and points by recursive descent, and
 * builds the German message where that fails. Bereinigt comes first: it folds the raw text into
 * one spelling and records where each kept character came from. The routines then advance a TLeser
 * over the result, in layers from decimal and root through factor, amount and signed number up to
 * triple and point. An alternative that fails goes back to its starting position, but Befund is
 * shared and keeps the furthest miss with what was expected there. Ablehnungstext finally maps
 * that miss back to the typed text, unless a fault was recorded, which takes precedence.
 */
#include "input/schulgrammatik.h"

#include <string>
#include <string_view>
#include <utility>

#include "base/zeichensatz.h"
#include "input/leser.h"
#include "input/schulzahlen.h"

namespace zentavo::input {
using namespace zentavo::base;

std::string Utf8(std::u32string_view Text) {
  std::string u;
  for (char32_t c : Text) Utf8Anhaengen(u, c);
  return u;
}

std::string Zitat(std::u32string_view Text) {
  std::u32string Sichtbar(Text);
  for (char32_t& c : Sichtbar)
    if (c == '\t')
      c = ' ';
    else if (c < 0x20 || (c >= 0x7F && c < 0xA0))
      c = U'\uFFFD';
  return "„" + Utf8(Sichtbar) + "“";
}

bool Zeichen(TLeser& L, char32_t c) {
  // Bereinigt has folded the minus variants into the ASCII hyphen, so the message shows the
  // typographic minus in its place.
  if (L.Jetzt() != c) return L.Erwarte(Zitat(std::u32string(1, c == '-' ? U'−' : c)));
  ++L.i;
  return true;
}

bool Wahlweise(TLeser& L, char32_t c) {
  if (L.Jetzt() != c) return false;
  ++L.i;
  return true;
}

bool Wort(TLeser& L, std::u32string_view w) {
  // substr needs L.i to be at most the text's length. That holds because the position moves only
  // over characters that were matched, and Jetzt gives 0 past the end.
  if (std::u32string_view(L.s).substr(L.i, w.size()) != w) return false;
  L.i += w.size();
  return true;
}

bool VorzeichenLesen(TLeser& L, bool& Negativ, bool Noetig) {
  Negativ = false;
  const std::size_t Anfang = L.i;
  // Each minus flips the flag: "+−" gives true, "−−" gives false. A third sign stays unread, so
  // the number after it fails.
  for (int k = 0; k < 2 && (L.Jetzt() == '-' || L.Jetzt() == '+'); ++k) Negativ ^= L.s[L.i++] == '-';
  if (L.i > Anfang) return true;
  if (Noetig) {
    L.Erwarte("„+“");
    L.Erwarte("„−“");
  }
  return false;
}

bool IstWortbuchstabe(char32_t c) {
  // × and ÷ lie inside the accented Latin range but are operators, so they are taken out.
  return IstBuchstabe(c) || (c >= U'\u00C0' && c <= U'\u024F' && c != U'×' && c != U'÷') ||
         (c >= U'\u0370' && c <= U'\u03FF');
}

bool IstUnsichtbar(char32_t c) {
  return c == U'\u00AD' || (c >= U'\u200B' && c <= U'\u200D') || c == U'\u2060' || c == U'\uFEFF';
}

bool IstLeerzeichen(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\u00A0' || (c >= U'\u2000' && c <= U'\u200A') || c == U'\u202F';
}

namespace {

// The typographic variants of minus, times, "|", the prime and μ in the
// one form the grammar names.
char32_t Einheitlich(char32_t c) {
  switch (c) {
    case U'−':
    case U'–':
    case U'‐':
    case U'‑':
      return '-';
    case U'⋅':
    case U'*':
    case U'∙':
    case U'×':
    case U'∘':
      return Mal;
    case U'∣':
      return '|';
    case U'′':
      return '\'';
    case U'µ':
      return U'μ';
    default:
      return c;
  }
}

int Hochzahl(char32_t c) {
  return c == U'¹' ? 1 : c == U'²' ? 2 : c == U'³' ? 3 : 0;
}

}  // namespace

// Herkunft grows in step with s, so an index into s finds its typed character. "x_{1} = 2" becomes
// "x1=2" with the origins 0, 4, 6, 8 and the end 9; the index digit takes the position of its
// closing brace.
TSchultext Bereinigt(const std::u32string& Roh, TBefund& Befund, bool Quadrieren) {
  TSchultext t;
  t.s.reserve(Roh.size());
  bool Luecke = false;
  for (std::size_t k = 0; k < Roh.size(); ++k) {
    char32_t c = Einheitlich(Roh[k]);
    // Skipping here leaves Luecke as it is, so a blank followed by an invisible character still
    // counts as a blank between two digits.
    if (IstUnsichtbar(c)) continue;
    if (IstLeerzeichen(c)) {
      Luecke = true;
      continue;
    }
    if (c == '_' && k + 1 < Roh.size() && IstZiffer(Roh[k + 1])) continue;
    if (c == '_' && k + 3 < Roh.size() && Roh[k + 1] == '{' && IstZiffer(Roh[k + 2]) && Roh[k + 3] == '}') {
      c = Roh[k + 2];
      k += 3;
    }
    // The test looks at the last kept character, so "x ²" is treated like "x²". In "x1²" the
    // square stays, because it follows the digit. Quadrieren spares only "²"; "x³" becomes x3
    // either way.
    if (Hochzahl(c) != 0 && !t.s.empty() && t.s.back() == 'x' && !(Quadrieren && c == U'²')) c = U'0' + Hochzahl(c);
    // Only the first such fault is kept, and the cleaning runs on to the end. For "2 3" Vorher is
    // 0 and k is 2: the message names character 2, the blank, and quotes all three characters.
    if (Luecke && IstZiffer(c) && !t.s.empty() && IstZiffer(t.s.back()) && Befund.Fehler.empty()) {
      const std::size_t Vorher = t.Herkunft.back();
      Befund.Fehler = "Leerzeichen in einer Zahl bei Zeichen " + std::to_string(Vorher + 2) + ": " +
                      Zitat(std::u32string_view(Roh).substr(Vorher, k + 1 - Vorher)) +
                      " – eine Zahl wird ohne Leerzeichen geschrieben";
    }
    Luecke = false;
    t.s += c;
    t.Herkunft.push_back(k);
  }
  // The extra entry gives a miss at the very end of s a valid origin, which Ablehnungstext
  // recognises as the end of the typed text.
  t.Herkunft.push_back(Roh.size());
  return t;
}

namespace {

// An unsigned decimal: digits with at most one decimal separator ("." and,
// where Komma allows, ","), and an exponent. Its text as ZahlUmwandeln
// reads it ("," becomes "."); a value beyond the extended range is none.
bool DezimalLesen(TLeser& L, bool Komma, Text& Zahltext) {
  const std::size_t Anfang = L.i;
  Text Gelesen;
  bool Ziffern = false, Trenner = false;
  // A separator counts only with a digit behind it, so "2." is read as 2 and the point stays. ".5"
  // is accepted. Without Komma the reading of "1,5" ends before the comma, which can then separate
  // coordinates.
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
  // The exponent is taken only when a digit follows the "e", directly or after one sign; otherwise
  // the "e" is left for the caller. With Komma, "1,5e-3" yields the text "1.5e-3".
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
  return L.Erwarte("Zahl");
}

bool WurzelzeichenLesen(TLeser& L) {
  return Wahlweise(L, U'√') || Wahlweise(L, 'w') || Wort(L, U"sqrt");
}

// A root: "√2", "√(2)", "sqrt(2)", "sqrt2" or, as in the existing
// notation, "w2"; leaves the radicand's text.
bool WurzelLesen(TLeser& L, bool Komma, Text& Radikand) {
  // Without a root sign this fails silently and notes no expectation, so callers can try it before
  // a plain decimal.
  const std::size_t Anfang = L.i;
  if (!WurzelzeichenLesen(L)) return false;
  const bool Klammer = Wahlweise(L, '(');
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
  // The times sign belongs to the factor only if a root follows. In "3·x1" the position returns to
  // just before "·", so the caller can still read it.
  const std::size_t NachZahl = L.i;
  Wahlweise(L, Mal);
  if (!WurzelLesen(L, Komma, Radikand)) L.i = NachZahl;
  return true;
}

// "½", "⅓", "⅔", "¼" and "¾" as one character.
bool BruchzeichenLesen(TLeser& L, TZahlterm& Term) {
  static const struct {
    char32_t Zeichen;
    const char *Zaehler, *Nenner;
  } Brueche[] = {{U'½', "1", "2"}, {U'⅓', "1", "3"}, {U'⅔', "2", "3"}, {U'¼', "1", "4"}, {U'¾', "3", "4"}};
  for (const auto& Bruch : Brueche)
    if (Wahlweise(L, Bruch.Zeichen)) {
      Term.Faktor = Bruch.Zaehler;
      Term.Nenner = Bruch.Nenner;
      return true;
    }
  return false;
}

// The denominator after "/": a decimal, a root, or a factor in brackets
// "(2√3)"; not 0.
bool NennerLesen(TLeser& L, bool Komma, TZahlterm& Term) {
  // The denominator is first collected as a term of its own so that Schulwert can test its whole
  // value, as with "0" or "(2√0)". On failure the position is not restored here; BetragLesen does
  // that.
  TZahlterm Nenner;
  if (Wahlweise(L, '(')) {
    if (!(FaktorLesen(L, Komma, Nenner.Faktor, Nenner.Wurzel) && Zeichen(L, ')'))) return false;
  } else if (!WurzelLesen(L, Komma, Nenner.Wurzel) && !DezimalLesen(L, Komma, Nenner.Faktor)) {
    return false;
  }
  if (Schulwert(Nenner) == 0) return false;
  Term.Nenner = std::move(Nenner.Faktor);
  Term.Nennerwurzel = std::move(Nenner.Wurzel);
  return true;
}

// "1/2√3" may be ½·√3 or 1/(2√3): refused, with both spellings.
bool Mehrdeutig(TLeser& L, std::size_t Anfang, std::size_t Strich) {
  // On entry the position is at the root sign. The root is read again only to find where it ends.
  // For "1/2√3" the pieces are "1", "2" and "√3", and the message offers "1/2·√3" and "1/(2√3)".
  const std::size_t Wurzel = L.i;
  Text Radikand;
  WurzelLesen(L, true, Radikand);
  const std::u32string_view s = L.s;
  const std::u32string_view Zaehler = s.substr(Anfang, Strich - Anfang),
                            Nenner = s.substr(Strich + 1, Wurzel - Strich - 1),
                            Wurzeltext = s.substr(Wurzel, L.i - Wurzel);
  const std::string z = Utf8(Zaehler), n = Utf8(Nenner), w = Utf8(Wurzeltext);
  // The recorded fault makes Ablehnungstext report the ambiguity even if another grammar rule
  // fails further on. An earlier fault is not overwritten.
  if (L.Befund.Fehler.empty())
    L.Befund.Fehler = Zitat(s.substr(Anfang, L.i - Anfang)) + " bei Zeichen " +
                      std::to_string(L.Zeichennummer(Anfang)) + " ist mehrdeutig: für (" + z + "/" + n + ")·" + w +
                      " schreiben Sie „" + z + "/" + n + "·" + w + "“, für " + z + "/(" + n + "·" + w + ") „" + z +
                      "/(" + n + w + ")“";
  L.i = Anfang;
  return false;
}

}  // namespace

// Reads into a local term and assigns Term only on success, so a failed attempt leaves the
// caller's value untouched.
bool BetragLesen(TLeser& L, bool Komma, TZahlterm& Term) {
  const std::size_t Anfang = L.i;
  TZahlterm Gelesen;
  bool Bruch = BruchzeichenLesen(L, Gelesen);
  if (!Bruch) {
    if (!FaktorLesen(L, Komma, Gelesen.Faktor, Gelesen.Wurzel)) return false;
    const std::size_t Strich = L.i;
    if (Wahlweise(L, '/')) {
      const bool Klammer = L.Jetzt() == '(';
      if (!NennerLesen(L, Komma, Gelesen)) {
        L.i = Anfang;
        return false;
      }
      const std::size_t NachNenner = L.i;
      // A look ahead for a root directly after the denominator, undone at once. A bracketed
      // denominator, as in "1/(2)√3", or one with a root of its own leaves no doubt, so the root
      // then multiplies the fraction below.
      const bool Wurzelfolgt = WurzelzeichenLesen(L);
      L.i = NachNenner;
      // Only a plain decimal denominator could take the root as well.
      if (!Klammer && Gelesen.Nennerwurzel.empty() && Wurzelfolgt) return Mehrdeutig(L, Anfang, Strich);
      Bruch = true;
    }
  }
  // Only a fraction can still take a root here, since FaktorLesen has already tried one after a
  // plain decimal. A root already in the numerator is combined with the new one by ZahltextMal. If
  // no root follows or that fails, the position returns to the end of the fraction, which also
  // gives back a "·" as in "½·x1".
  const std::size_t NachBruch = L.i;
  Text Radikand;
  if (Bruch &&
      !(Wahlweise(L, Mal), WurzelLesen(L, Komma, Radikand) && ZahltextMal(Gelesen.Wurzel, Radikand, Gelesen.Wurzel)))
    L.i = NachBruch;
  Term = std::move(Gelesen);
  return true;
}

bool SchulzahlLesen(TLeser& L, bool Komma, TZahlbau& Zahl) {
  const std::size_t Anfang = L.i;
  bool Negativ;
  VorzeichenLesen(L, Negativ, false);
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

// Expects the position just after the opening bracket. Inner brackets raise the depth, so in
// "√(2)|1|3)" the first "|" is found at depth 0; a closing bracket met at depth 0 ends the triple
// and the search.
char32_t Koordinatentrenner(const TLeser& L) {
  int Tiefe = 0;
  for (std::size_t k = L.i; k < L.s.size(); ++k) {
    if (L.s[k] == '(') ++Tiefe;
    if (L.s[k] == ')' && Tiefe-- == 0) break;
    if ((L.s[k] == '|' || L.s[k] == ';') && Tiefe == 0) return L.s[k];
  }
  return ',';
}

// With "|" or ";" as separator a comma is decimal: "(1,5|2|3)" gives 1.5, 2 and 3. "(1,5,2,3)"
// reads 1, 5 and 2 and then fails for want of ")". After a failure T may already hold the
// coordinates read before it.
bool TupelLesen(TLeser& L, TZahlbauTripel& T) {
  const std::size_t Anfang = L.i;
  if (Zeichen(L, '(')) {
    const char32_t Trenner = Koordinatentrenner(L);
    const bool Komma = Trenner != ',';
    if (SchulzahlLesen(L, Komma, T[0]) && Zeichen(L, Trenner) && SchulzahlLesen(L, Komma, T[1]) &&
        Zeichen(L, Trenner) && SchulzahlLesen(L, Komma, T[2]) && Zeichen(L, ')'))
      return true;
  }
  L.i = Anfang;
  return false;
}

TZahlbauTripel Nullvektor() {
  TZahlbauTripel T;
  // The zero has to be spelled out, because an empty factor text counts as 1.
  for (TZahlbau& Zahl : T) Zahl.Terme.assign(1, TZahlterm{"0", "", "", "", false});
  return T;
}

bool NameLesen(TLeser& L, std::string* Name) {
  if (!IstBuchstabe(L.Jetzt())) return false;
  std::string Gelesen(1, static_cast<char>(L.s[L.i++]));
  Wahlweise(L, Pfeil);
  // Plain and subscript digits may be mixed. A subscript is turned into its digit by its distance
  // from "₀", so "k₁" gives "k1".
  for (;; ++L.i)
    if (IstZiffer(L.Jetzt()))
      Gelesen += static_cast<char>(L.Jetzt());
    else if (L.Jetzt() >= U'₀' && L.Jetzt() <= U'₉')
      Gelesen += static_cast<char>('0' + (L.Jetzt() - U'₀'));
    else
      break;
  while (Wahlweise(L, '\'')) Gelesen += '\'';
  if (Name) *Name = std::move(Gelesen);
  return true;
}

bool PunktLesen(TLeser& L, TZahlbauTripel& T, std::string* Name) {
  const std::size_t Anfang = L.i;
  std::string Gelesen;
  // "=" or ":" is tried only after a name, and at most one of them is taken.
  if (NameLesen(L, &Gelesen) && !Wahlweise(L, '=')) Wahlweise(L, ':');
  // Letters without a bracket behind them are no point's name. Going back first makes TupelLesen
  // note the missing "(" at the start of the point: for "P=3" at the "P", not at the "3".
  if (L.Jetzt() != '(') {
    L.i = Anfang;
    Gelesen.clear();
  }
  if (!TupelLesen(L, T)) {
    L.i = Anfang;
    return false;
  }
  if (Name) *Name = std::move(Gelesen);
  return true;
}

bool OrtsvektorLesen(TLeser& L) {
  const std::size_t Anfang = L.i;
  // Blanks are already gone, so "\vec x" arrives as "\vecx". The combining arrow is accepted only
  // without "\vec".
  const bool Vec = Wort(L, U"\\vec");
  const bool Klammer = Vec && Wahlweise(L, '{');
  if ((Wahlweise(L, 'x') || Wahlweise(L, 'X')) && (!Klammer || Zeichen(L, '}'))) {
    if (!Vec) Wahlweise(L, Pfeil);
    return true;
  }
  L.i = Anfang;
  return L.Erwarte("„x“");
}

bool DifferenzLesen(TLeser& L, TZahlbauTripel& A, bool Betrag) {
  const std::size_t Anfang = L.i;
  // Zu is the closing character that matches the opening one, or 0 where none was found; then the
  // routine fails without noting an expectation. The bars inside the triple are consumed by
  // TupelLesen, so the final "|" can only be the closing one.
  const char32_t Zu = Betrag ? (Wahlweise(L, '|') ? '|' : 0) : Wahlweise(L, '[') ? ']' : Wahlweise(L, '(') ? ')' : 0;
  if (Zu && OrtsvektorLesen(L) && Zeichen(L, '-') && TupelLesen(L, A) && Zeichen(L, Zu)) return true;
  L.i = Anfang;
  return false;
}

// Familie starts at 0 and must be kept by the caller through one equation: 1 stands for x1, x2, x3
// and 2 for x, y, z. After "x1" a "y" returns -1, with the position moved on and Familie still 1.
int KoordinateLesen(TLeser& L, int& Familie) {
  const char32_t c = L.Jetzt(), k = L.Jetzt(1);
  int Nummer = 0, Art = 1;
  if (c == 'x' && k >= '1' && k <= '3') Nummer = static_cast<int>(k - '0');
  if (c == 'x' && k >= U'₁' && k <= U'₃') Nummer = static_cast<int>(k - U'₀');
  // A further digit rules out an index: "x12" is read as the plain coordinate x, and "12" stays in
  // the text.
  if (Nummer != 0 && !IstZiffer(L.Jetzt(2))) {
    L.i += 2;
  } else if (c == 'x' || c == 'y' || c == 'z') {
    Nummer = c == 'x' ? 1 : c == 'y' ? 2 : 3;
    Art = 2;
    ++L.i;
  } else {
    L.Erwarte("Koordinate");
    return 0;
  }
  if (Familie != 0 && Familie != Art) return -1;
  Familie = Art;
  return Nummer;
}

std::string Aufzaehlung(const std::vector<std::string>& Teile, const std::string& Letztes) {
  std::string Text;
  for (std::size_t k = 0; k < Teile.size(); ++k)
    Text += (k == 0 ? "" : k + 1 == Teile.size() ? " " + Letztes + " " : ", ") + Teile[k];
  return Text;
}

std::string Ablehnungstext(const std::u32string& Roh, const TSchultext& t, const TBefund& Befund) {
  if (!Befund.Fehler.empty()) return Befund.Fehler;
  std::string Text = "Schulschreibweise nicht erkannt";
  // Befund and t must come from the same Roh, since Weitest counts cleaned characters and only
  // Herkunft turns it into a typed position.
  const std::size_t Stelle = t.Herkunft[Befund.Weitest];
  if (Stelle >= Roh.size()) {
    Text += ": der Text endet zu früh";
  } else {
    std::u32string Rest = Roh.substr(Stelle, 24);
    if (Roh.size() - Stelle > 24) Rest += U'…';
    Text += " ab Zeichen " + std::to_string(Stelle + 1) + ": " + Zitat(Rest);
  }
  if (!Befund.Erwartet.empty()) Text += " – erwartet: " + Aufzaehlung(Befund.Erwartet);
  return Text;
}

}  // namespace zentavo::input
