/*
 * Multiplies the parts of a term as decimal digit strings, so no product is rounded before the
 * later conversion; TermMal applies ZahltextMal to each of the four parts, and dividing is TermMal
 * with a Kehrwert.
 */
#include "input/schulzahlen.h"

#include <string>
#include <vector>

#include "input/leser.h"

namespace zentavo::input {

bool ZahltextMal(const Text& a, const Text& b, Text& Produkt) {
  if (a.empty() || b.empty()) {
    // The other text passes through as written, without being parsed or range-checked.
    Produkt = a.empty() ? b : a;
    return true;
  }
  TZahlTeile x, y;
  if (!ZahlZerlegen(a, x) || !ZahlZerlegen(b, y)) return false;
  // Schoolbook multiplication of the significant digits; the powers of ten add.
  std::vector<int> Stellen(x.Ziffern.size() + y.Ziffern.size(), 0);
  for (std::size_t i = x.Ziffern.size(); i-- > 0;)
    for (std::size_t j = y.Ziffern.size(); j-- > 0;) {
      int& Stelle = Stellen[i + j + 1];
      Stelle += (x.Ziffern[i] - '0') * (y.Ziffern[j] - '0');
      // The carry may push this place above 9 until the next step reduces it.
      Stellen[i + j] += Stelle / 10;
      Stelle %= 10;
    }
  Text Ziffern;
  for (int d : Stellen)
    if (d != 0 || !Ziffern.empty()) Ziffern += static_cast<char>('0' + d);
  // "2" times "1.5" gives digits 30 and exponent -1, so "30e-1"; a zero factor has no digits and
  // leaves "0".
  Text Ergebnis = Ziffern.empty() ? Text("0") : Ziffern + "e" + std::to_string(x.Exponent + y.Exponent);
  Erweitert Wert;
  if (!ZahlUmwandeln(Ergebnis, Wert)) return false;
  Produkt = std::move(Ergebnis);
  return true;
}

bool TermMal(TZahlterm& a, const TZahlterm& b) {
  TZahlterm p;
  // Collected in p, so that a failing later part leaves a untouched.
  if (!ZahltextMal(a.Faktor, b.Faktor, p.Faktor) || !ZahltextMal(a.Wurzel, b.Wurzel, p.Wurzel) ||
      !ZahltextMal(a.Nenner, b.Nenner, p.Nenner) || !ZahltextMal(a.Nennerwurzel, b.Nennerwurzel, p.Nennerwurzel))
    return false;
  p.Negativ = a.Negativ != b.Negativ;
  a = std::move(p);
  return true;
}

TZahlterm Kehrwert(const TZahlterm& t) {
  // The caller must rule out a zero value first, since its numerator becomes the denominator.
  return {t.Nenner, t.Nennerwurzel, t.Faktor, t.Wurzel, t.Negativ};
}

}  // namespace zentavo::input
