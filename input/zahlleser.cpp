/*
 * Turns the numbers of an input text into doubles, whatever the current locale. Normalform first
 * rewrites a number into one fixed spelling, which ZahlUmwandeln hands to strtold_l; ZahlLesen
 * adds roots and error messages, and TripelLesen calls it three times for a vector. ZahlLesen cuts
 * what it has read out of the text, so the three calls must run in the order of the coordinates.
 */
#include <locale.h>

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "app/fenster.h"
#include "geometry/arithmetik.h"
#include "input/leser.h"

namespace {

bool IstZiffer(char c) {
  return c >= '0' && c <= '9';
}

// Reads a run of digits from s[i] on.
std::string Ziffernfolge(const Text& s, std::size_t& i) {
  const std::size_t Anfang = i;
  while (i < s.size() && IstZiffer(s[i])) ++i;
  return s.substr(Anfang, i - Anfang);
}

void Leerzeichen(const Text& s, std::size_t& i) {
  while (i < s.size() && s[i] == ' ') ++i;
}

// The number in the one form strtold reads the same in every locale:
// digits "." digits "e" sign digits; false when s is no number.
bool Normalform(const Text& s, std::string& Norm) {
  std::size_t i = 0;
  Leerzeichen(s, i);
  Norm.clear();
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) Norm += s[i++];
  const std::string Ganz = Ziffernfolge(s, i);
  const bool Punkt = i < s.size() && s[i] == '.';
  std::string Bruch;
  if (Punkt) Bruch = Ziffernfolge(s, ++i);
  if (Ganz.empty() && !Punkt) return false;
  // Missing parts become 0: "-.5" gives "-0.5", "3" gives "3.0" and "2e" ends as "2.0e0".
  Norm += (Ganz.empty() ? "0" : Ganz) + "." + (Bruch.empty() ? "0" : Bruch);
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    Norm += 'e';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) Norm += s[i++];
    const std::string Exponent = Ziffernfolge(s, i);
    Norm += Exponent.empty() ? "0" : Exponent;
  }
  Leerzeichen(s, i);
  return i == s.size();
}

locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  return c;
}

}  // namespace

bool ZahlUmwandeln(const Text& s, Erweitert& Wert) {
  std::string Norm;
  if (!Normalform(s, Norm)) return false;
  Wert = strtold_l(Norm.c_str(), nullptr, CLocale());
  // A number too large for the type comes back as infinity and counts as a failure; Wert is
  // overwritten by then.
  return !std::isinf(Wert);
}

void UmwandlungsFehlerMelden(bool ArtenVerbergen) {
  if (ArtenVerbergen) Fenster->ArtenSichtbar(false);
  Fenster->FehlerZeigen("Fehler beim Umwandeln!");
}

void ZahlLesen(Text& s, int p, int q, double& Zahl) {
  Text Zahltext = Kopie(s, p, q - p);
  const int w = Position('w', Zahltext);
  if (w > 0) Entfernen(Zahltext, w, 1);
  Erweitert Wert;
  if (ZahlUmwandeln(Zahltext, Wert)) {
    Zahl = Ablegen(Wert);
  } else {
    Zahl = 0;
    UmwandlungsFehlerMelden(true);
  }
  // A root loses the sign: "-w2" is the root of 2.
  if (w > 0) Zahl = Ablegen(Wurzel(std::fabs(static_cast<Erweitert>(Zahl))));
  // The delimiter at q goes too, so the next number starts at p again.
  Entfernen(s, p, q - p + 1);
}

void TripelLesen(Text s, TVektor& V) {
  const int k = Position('(', s);
  // Must be read before the bracket is cut off. The minus counts for the whole vector: "-(1,2,3)"
  // has k = 2 and becomes (-1, -2, -3).
  const bool Negiert = ZeichenIst(s, k - 1, '-');
  Entfernen(s, 1, k);
  ZahlLesen(s, 1, Position(',', s), V.x);
  ZahlLesen(s, 1, Position(',', s), V.y);
  ZahlLesen(s, 1, Position(')', s), V.z);
  if (Negiert) Negieren(V);
}

void Negieren(TVektor& V) {
  V.x = -V.x;
  V.y = -V.y;
  V.z = -V.z;
}
