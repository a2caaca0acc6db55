// Converts a number text to the extended value nearest to it, independent
// of the locale.

#include <locale.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "input/leser.h"

namespace {

bool IstZiffer(char c) {
  return c >= '0' && c <= '9';
}

void Leerzeichen(const Text& s, std::size_t& i) {
  while (i < s.size() && s[i] == ' ') ++i;
}

// Appends a run of digits from s[i] on, in one piece, without the zeros
// that lead the number; returns how many there were.
std::size_t ZiffernLesen(const Text& s, std::size_t& i, std::string& Ziffern) {
  const std::size_t Anfang = i;
  while (i < s.size() && IstZiffer(s[i])) ++i;
  std::size_t Erste = Anfang;
  if (Ziffern.empty())
    while (Erste < i && s[Erste] == '0') ++Erste;
  Ziffern.append(s, Erste, i - Erste);
  return i - Anfang;
}

// The exponent's digits, saturated far beyond any value's range.
long long ExponentLesen(const Text& s, std::size_t& i) {
  const long long Grenze = 1000000000000LL;
  long long Wert = 0;
  for (; i < s.size() && IstZiffer(s[i]); ++i) Wert = std::min(Grenze, Wert * 10 + (s[i] - '0'));
  return Wert;
}

// The powers of ten up to 10^27, each exact in the extended type.
constexpr std::array<Erweitert, 28> Zehnerpotenzen = [] {
  std::array<Erweitert, 28> Potenzen{};
  Potenzen[0] = 1;
  for (std::size_t k = 1; k < Potenzen.size(); ++k) Potenzen[k] = Potenzen[k - 1] * 10;
  return Potenzen;
}();

// Up to 19 digits and a power of ten up to 10^27 are both exact in the
// extended type, so one multiplication or division rounds correctly.
bool SchnellUmwandeln(const TZahlTeile& Teile, Erweitert& Wert) {
  if (Teile.Ziffern.size() > 19 || Teile.Exponent < -27 || Teile.Exponent > 27) return false;
  std::uint64_t Ganz = 0;
  for (char c : Teile.Ziffern) Ganz = Ganz * 10 + (c - '0');
  const Erweitert Zehnerpotenz = Zehnerpotenzen[std::llabs(Teile.Exponent)];
  Wert = Teile.Exponent < 0 ? Ganz / Zehnerpotenz : Ganz * Zehnerpotenz;
  return true;
}

locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  return c;
}

}  // namespace

// Grammar: blanks, sign, digits with an optional "." (at least one of
// them), an optional exponent "e"/"E" with sign and digits (which may be
// missing), blanks.
bool ZahlZerlegen(const Text& s, TZahlTeile& Teile) {
  Teile = {};
  std::size_t i = 0;
  Leerzeichen(s, i);
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) Teile.Negativ = s[i++] == '-';
  const std::size_t Ganz = ZiffernLesen(s, i, Teile.Ziffern);
  const bool Punkt = i < s.size() && s[i] == '.';
  if (!Punkt && Ganz == 0) return false;
  if (Punkt) Teile.Exponent -= ZiffernLesen(s, ++i, Teile.Ziffern);
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool Negativ = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) Negativ = s[i++] == '-';
    const long long Exponent = ExponentLesen(s, i);
    Teile.Exponent += Negativ ? -Exponent : Exponent;
  }
  Leerzeichen(s, i);
  return i == s.size();
}

bool ZahlUmwandeln(const Text& s, Erweitert& Wert) {
  TZahlTeile Teile;
  if (!ZahlZerlegen(s, Teile)) return false;
  if (Teile.Ziffern.empty()) {
    Wert = 0;
  } else if (!SchnellUmwandeln(Teile, Wert)) {
    const std::string Norm = Teile.Ziffern + "e" + std::to_string(Teile.Exponent);
    Wert = strtold_l(Norm.c_str(), nullptr, CLocale());
  }
  if (Teile.Negativ) Wert = -Wert;
  return !std::isinf(Wert);
}
