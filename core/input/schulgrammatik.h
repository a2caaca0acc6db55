#pragma once
// The building blocks of the school notation's grammars: the cleaned text,
// the reading position with what it expected where it stopped, numbers,
// triples, names and points, and the message of a text that does not
// read. The objects' grammar (schulschrift.cpp) and the figures' grammar
// (figurschrift.cpp) are made of these; internal to core/input.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "input/zahlbau.h"

namespace zentavo::input {

// What the reading found besides the object: the furthest position it
// reached and what it expected there, for the message when no form reads
// the text; and a fault that refuses the text whatever else would read it
// (an ambiguous number, a blank inside a number).
struct TBefund {
  std::size_t Weitest = 0;
  std::vector<std::string> Erwartet;
  std::string Fehler;
};

// The text as the grammar reads it, and for each of its characters the
// position in the typed text (one more: the typed text's end).
struct TSchultext {
  std::u32string s;
  std::vector<std::size_t> Herkunft;
};

// The reading position in a text; every reading routine of the grammars
// either reads its part and moves on, or returns false and leaves the
// position.
struct TLeser {
  const TSchultext& t;
  TBefund& Befund;
  const std::u32string& s = t.s;
  std::size_t i = 0;
  int Klammertiefe = 0;  // of the brackets of a coordinate equation

  char32_t Jetzt(std::size_t Vor = 0) const { return i + Vor < s.size() ? s[i + Vor] : 0; }
  bool AmEnde() const { return i >= s.size(); }
  // Notes that the grammar could have read Was here; false, for a routine
  // that fails to return.
  bool Erwarte(const std::string& Was) {
    if (i > Befund.Weitest) {
      Befund.Weitest = i;
      Befund.Erwartet.clear();
    }
    std::vector<std::string>& E = Befund.Erwartet;
    if (i == Befund.Weitest && std::find(E.begin(), E.end(), Was) == E.end()) E.push_back(Was);
    return false;
  }
  // The typed text's character number (from 1) of the character at k.
  std::size_t Zeichennummer(std::size_t k) const { return t.Herkunft[k] + 1; }
};

inline constexpr char32_t Mal = U'·';
inline constexpr char32_t Pfeil = U'\u20D7';

inline bool IstZiffer(char32_t c) {
  return c >= '0' && c <= '9';
}

inline bool IstBuchstabe(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Characters that stand for nothing: zero-width ones and the soft hyphen.
bool IstUnsichtbar(char32_t c);
// A letter that would make a keyword part of a longer word: Latin letters
// with their accented forms, and Greek ones.
bool IstWortbuchstabe(char32_t c);
bool IstLeerzeichen(char32_t c);

std::string Utf8(std::u32string_view Text);

// A stretch of the text in quotes, for a message: a control character
// would act on a terminal or a label, so it shows as "�" (a tab as a blank).
std::string Zitat(std::u32string_view Text);

// The text without blanks and invisible characters, in one form per
// character; indices as written: x¹, x_1 and x_{1} are x1. A blank between
// two digits is a fault: "2 3" is no number, and reading it as 23 would
// silently misread the text. Where Quadrieren, a "²" after "x" stays the
// square that a sphere's x² + y² + z² needs; otherwise "x²" is x2, as the
// objects' and figures' grammars have always read it.
TSchultext Bereinigt(const std::u32string& Roh, TBefund& Befund, bool Quadrieren = false);

// A character the grammar needs here.
bool Zeichen(TLeser& L, char32_t c);
// A character that may stand here.
bool Wahlweise(TLeser& L, char32_t c);
// A word that may stand here: "sqrt", "mit", "IR".
bool Wort(TLeser& L, std::u32string_view w);

// One sign, or two as in "+ −3x2", which multiply; false where there is
// none, and then, where Noetig, noted as expected.
bool VorzeichenLesen(TLeser& L, bool& Negativ, bool Noetig);

// A number without sign: a decimal (with "," as the decimal comma where
// Komma allows), a root, a factor times a root, "½", or a fraction "3/2",
// "√2/2", "1/(2√3)". A root after a fraction multiplies all of it, as in
// every textbook: "1/2·√3" and "½√3" are ½·√3; "1/2√3" is refused as
// ambiguous.
bool BetragLesen(TLeser& L, bool Komma, TZahlterm& Term);

// A number with an optional sign, as a number of one term.
bool SchulzahlLesen(TLeser& L, bool Komma, TZahlbau& Zahl);

// The separator of the coordinates in the bracket opened before the
// position: "|" or ";" where one stands outside inner brackets (then ","
// is a decimal comma), else ",".
char32_t Koordinatentrenner(const TLeser& L);

// "(a | b | c)", "(a; b; c)" or "(a, b, c)".
bool TupelLesen(TLeser& L, TZahlbauTripel& T);

// The origin, where a text gives no point.
TZahlbauTripel Nullvektor();

// A name: one letter with an optional arrow, then digits (also as
// subscripts) and primes: P, E1, P', p⃗. Name (where given) gets it
// without the arrow and with its digits as plain digits: "P₁" is "P1".
bool NameLesen(TLeser& L, std::string* Name = nullptr);

// A point with an optional name in front: "P(1|2|3)", "P = (…)", "P: (…)",
// "(…)". Name (where given) gets the name, empty where there is none.
bool PunktLesen(TLeser& L, TZahlbauTripel& T, std::string* Name = nullptr);

// The position vector: x or X, with an arrow x⃗, or as "\vec x", "\vec{x}".
bool OrtsvektorLesen(TLeser& L);

// "[x − A]" or "(x − A)"; where Betrag, "|x − A|" instead.
bool DifferenzLesen(TLeser& L, TZahlbauTripel& A, bool Betrag = false);

// A coordinate: x1, x2, x3 (also with subscripts) or x, y, z; one family
// in one equation. Returns 1 to 3, 0 where there is none, -1 for one of
// the other family (read all the same).
int KoordinateLesen(TLeser& L, int& Familie);

// "a, b oder c"; with another word in place of "oder" where given.
std::string Aufzaehlung(const std::vector<std::string>& Teile, const std::string& Letztes = "oder");

// Where the reading stopped, the typed text from there (cut after 24
// characters), and what would have been read there; the fault instead,
// where there is one.
std::string Ablehnungstext(const std::u32string& Roh, const TSchultext& t, const TBefund& Befund);

}  // namespace zentavo::input
