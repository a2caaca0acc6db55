// The number text on arbitrary values. Eight bytes are a double, the type
// every stored result has; ten bytes (or more) build an extended value from
// a significand and an exponent, for the intermediate results written
// unstored. The text must read back (C library, C locale) within half a
// unit of its seventh significant digit, carry the sign of the value, never
// be "-0", and take the fixed form exactly for decimal exponents -4 to 6,
// with at most seven significant digits and no trailing zeros.

#include <locale.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzzhilfe.h"
#include "geometry/zahltext.h"

using namespace zentavo::geometry;

namespace {

std::string Beschreibung(Erweitert x) {
  char Puffer[64];
  std::snprintf(Puffer, sizeof Puffer, "%.21Lg", x);
  return Puffer;
}

bool Wert(const std::uint8_t* Daten, std::size_t Groesse, Erweitert& x) {
  if (Groesse == sizeof(double)) {
    double d;
    std::memcpy(&d, Daten, sizeof d);
    x = d;
    return true;
  }
  if (Groesse < 10) return false;
  std::uint64_t Signifikand;
  std::int16_t Exponent;
  std::memcpy(&Signifikand, Daten, sizeof Signifikand);
  std::memcpy(&Exponent, Daten + 8, sizeof Exponent);
  // A significand in [1/2, 1) and every exponent of the extended range,
  // subnormals included.
  const Erweitert Bruch = std::ldexp(static_cast<Erweitert>(Signifikand | (1ULL << 63)), -64);
  x = std::ldexp(Bruch, Exponent % 16446);
  if (Groesse > 10 && (Daten[10] & 1)) x = -x;
  return true;
}

// Hand-made matchers of the two forms (std::regex trips GCC's
// uninitialised-use warning under the sanitizers).
bool Ziffer(char c) {
  return c >= '0' && c <= '9';
}

// "[1-9][0-9]*" (or a lone "0" when NullErlaubt) from s[i] on.
bool Ganzzahl(const std::string& s, std::size_t& i, bool NullErlaubt) {
  if (i < s.size() && s[i] == '0' && NullErlaubt) return ++i, true;
  if (i >= s.size() || !Ziffer(s[i]) || s[i] == '0') return false;
  while (i < s.size() && Ziffer(s[i])) ++i;
  return true;
}

// An optional "." with digits whose last is not 0.
bool Nachkomma(const std::string& s, std::size_t& i) {
  if (i >= s.size() || s[i] != '.') return true;
  const std::size_t Anfang = ++i;
  while (i < s.size() && Ziffer(s[i])) ++i;
  return i > Anfang && s[i - 1] != '0';
}

// -?(0|[1-9][0-9]*)(\.[0-9]*[1-9])?
bool FesteForm(const std::string& s) {
  std::size_t i = s.rfind('-', 0) == 0 ? 1 : 0;
  return Ganzzahl(s, i, true) && Nachkomma(s, i) && i == s.size();
}

// -?[1-9](\.[0-9]*[1-9])?E-?[1-9][0-9]*
bool WissenschaftlicheForm(const std::string& s) {
  std::size_t i = s.rfind('-', 0) == 0 ? 1 : 0;
  if (i >= s.size() || !Ziffer(s[i]) || s[i] == '0') return false;
  ++i;
  if (!Nachkomma(s, i) || i >= s.size() || s[i] != 'E') return false;
  ++i;
  if (i < s.size() && s[i] == '-') ++i;
  return Ganzzahl(s, i, false) && i == s.size();
}

// The decimal exponent E of the text's value v = d.ddd * 10^E, read from
// its digits; the rounding to seven digits may have raised it.
int Dezimalexponent(const std::string& Ziffern, int Punkt, int Exponent) {
  const std::size_t Erste = Ziffern.find_first_not_of('0');
  return Punkt - static_cast<int>(Erste) - 1 + Exponent;
}

void Pruefen(Erweitert x) {
  const std::string t = Zahltext(x);
  const std::string Fall = Beschreibung(x) + " -> " + t;
  if (std::isnan(x)) {
    if (t != "NAN") Befund("NaN falsch geschrieben", Fall);
    return;
  }
  if (std::isinf(x)) {
    if (t != (x > 0 ? "INF" : "-INF")) Befund("Unendlich falsch geschrieben", Fall);
    return;
  }
  if (x == 0) {
    if (t != "0") Befund("Null nicht als 0", Fall);
    return;
  }
  const bool IstFest = FesteForm(t);
  if (!IstFest && !WissenschaftlicheForm(t)) Befund("Form weder fest noch wissenschaftlich", Fall);
  if ((t[0] == '-') != std::signbit(x)) Befund("Vorzeichen verloren", Fall);

  // Digits, position of the point among them, and the written exponent.
  const std::size_t e = t.find('E');
  const std::string Mantisse = t.substr(t[0] == '-', e == std::string::npos ? std::string::npos : e - (t[0] == '-'));
  const int Exponent = e == std::string::npos ? 0 : std::atoi(t.c_str() + e + 1);
  std::string Ziffern;
  int Punkt = -1;
  for (char c : Mantisse) {
    if (c == '.')
      Punkt = static_cast<int>(Ziffern.size());
    else
      Ziffern += c;
  }
  if (Punkt < 0) Punkt = static_cast<int>(Ziffern.size());
  const std::size_t Erste = Ziffern.find_first_not_of('0');
  if (Erste == std::string::npos) Befund("Text ohne gueltige Ziffer", Fall);
  const std::string Gueltig = Ziffern.substr(Erste, Ziffern.find_last_not_of('0') + 1 - Erste);
  if (Gueltig.size() > 7) Befund("mehr als sieben gueltige Stellen", Fall);
  const int E = Dezimalexponent(Ziffern, Punkt, Exponent);
  if (IstFest != (E >= -4 && E <= 6)) Befund("feste Form nicht genau fuer Exponenten -4 bis 6", Fall);

  static const locale_t C = newlocale(LC_ALL_MASK, "C", nullptr);
  const Erweitert Gelesen = strtold_l(t.c_str(), nullptr, C);
  // Half a unit of the seventh digit, measured at the value itself (its
  // leading digit is at least 1), plus the rounding to 18 digits that comes
  // first and the reading's own. Below the normal range the reading rounds
  // to a coarser grid and may move up to the same distance again.
  Erweitert Grenze = (5e-7L + 2e-17L) * std::fabs(x);
  if (std::fabs(x) < LDBL_MIN) Grenze *= 2;
  if (!(std::fabs(Gelesen - x) <= Grenze)) Befund("Text liest sich nicht auf sieben Stellen zurueck", Fall);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  Erweitert x;
  if (Wert(Daten, Groesse, x)) Pruefen(x);
  return 0;
}
