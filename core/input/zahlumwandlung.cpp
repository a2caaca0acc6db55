// Converts a number text to the extended value nearest to it, independent
// of the locale.

#include <locale.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "input/leser.h"

namespace zentavo::input {

namespace {

bool IstZiffer(char c) {
  return c >= '0' && c <= '9';
}

void Leerzeichen(const Text& s, std::size_t& i) {
  while (i < s.size() && s[i] == ' ') ++i;
}

// The significant digits as a whole number, exact while there are at most
// 19: all the conversion's fast path needs, without building a string.
struct TGanzzahl {
  std::uint64_t Wert = 0;
  std::size_t Anzahl = 0;

  bool empty() const { return Anzahl == 0; }
  void append(const char* Ziffern, std::size_t n) {
    for (std::size_t k = 0; k < n && Anzahl + k < 19; ++k) Wert = Wert * 10 + (Ziffern[k] - '0');
    Anzahl += n;
  }
};

// Appends a run of digits from s[i] on, in one piece, without the zeros
// that lead the number; returns how many there were. Ziffern is a string
// or a TGanzzahl.
template <class TZiffern>
std::size_t ZiffernLesen(const Text& s, std::size_t& i, TZiffern& Ziffern) {
  const std::size_t Anfang = i;
  while (i < s.size() && IstZiffer(s[i])) ++i;
  std::size_t Erste = Anfang;
  if (Ziffern.empty())
    while (Erste < i && s[Erste] == '0') ++Erste;
  Ziffern.append(s.data() + Erste, i - Erste);
  return i - Anfang;
}

// The exponent's digits, saturated far beyond any value's range.
long long ExponentLesen(const Text& s, std::size_t& i) {
  const long long Grenze = 1000000000000LL;
  long long Wert = 0;
  for (; i < s.size() && IstZiffer(s[i]); ++i) Wert = std::min(Grenze, Wert * 10 + (s[i] - '0'));
  return Wert;
}

// The powers of ten up to 10^27, each exact in the extended type: 10^k =
// 5^k · 2^k, and 5^27 < 2^64.
constexpr std::array<Erweitert, 28> Zehnerpotenzen = [] {
  std::array<Erweitert, 28> Potenzen{};
  std::uint64_t Fuenferpotenz = 1;
  for (std::size_t k = 0; k < Potenzen.size(); ++k, Fuenferpotenz *= 5)
    Potenzen[k] = Festwert(Fuenferpotenz, static_cast<int>(k));
  return Potenzen;
}();

// Grammar: blanks, sign, digits with an optional "." (at least one of
// them), an optional exponent "e"/"E" with sign and digits (which may be
// missing), blanks. The significant digits go to Ziffern (see ZiffernLesen),
// the power of ten to Exponent.
template <class TZiffern>
bool Zerlegen(const Text& s, bool& Negativ, long long& Exponent, TZiffern& Ziffern) {
  std::size_t i = 0;
  Leerzeichen(s, i);
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) Negativ = s[i++] == '-';
  const std::size_t Ganz = ZiffernLesen(s, i, Ziffern);
  const bool Punkt = i < s.size() && s[i] == '.';
  if (!Punkt && Ganz == 0) return false;
  if (Punkt) Exponent -= ZiffernLesen(s, ++i, Ziffern);
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool Abwaerts = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) Abwaerts = s[i++] == '-';
    const long long Hochzahl = ExponentLesen(s, i);
    Exponent += Abwaerts ? -Hochzahl : Hochzahl;
  }
  Leerzeichen(s, i);
  return i == s.size();
}

}  // namespace

bool ZahlZerlegen(const Text& s, TZahlTeile& Teile) {
  Teile = {};
  return Zerlegen(s, Teile.Negativ, Teile.Exponent, Teile.Ziffern);
}

bool ZahlUmwandeln(const Text& s, Erweitert& Wert) {
  bool Negativ = false;
  long long Exponent = 0;
  TGanzzahl Ziffern;
  if (!Zerlegen(s, Negativ, Exponent, Ziffern)) return false;
  if (Ziffern.empty()) {
    Wert = 0;
  } else if (Ziffern.Anzahl <= 19 && Exponent >= -27 && Exponent <= 27) {
    // Up to 19 digits and a power of ten up to 10^27 are both exact in the
    // extended type, so one multiplication or division rounds correctly.
    const Erweitert Zehnerpotenz = Zehnerpotenzen[std::llabs(Exponent)];
    Wert = Exponent < 0 ? Ziffern.Wert / Zehnerpotenz : Ziffern.Wert * Zehnerpotenz;
  } else {
    TZahlTeile Teile;
    ZahlZerlegen(s, Teile);
    const std::string Norm = Teile.Ziffern + "e" + std::to_string(Teile.Exponent);
    Wert = erw::Dezimalwert(Norm.c_str());
  }
  if (Negativ) Wert = -Wert;
  return !erw::isinf(Wert);
}

}  // namespace zentavo::input
