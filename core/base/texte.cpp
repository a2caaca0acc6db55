/*
 * Translates positions counted from 1 into the zero-based ones of the standard library. Kopie and
 * Position rest on Ausschnitt and ZeichenSuchen, which do the range checks.
 */
#include "base/texte.h"

namespace zentavo::base {

Stelle Position(char c, std::string_view s) {
  return ZeichenSuchen(1, c, s);
}

Text Kopie(std::string_view s, Stelle i, Stelle n) {
  return Text(Ausschnitt(s, i, n));
}

std::string_view Ausschnitt(std::string_view s, Stelle i, Stelle n) {
  const Stelle Laenge = static_cast<Stelle>(s.size());
  if (s.empty() || n < 0 || i > Laenge) return {};
  if (i < 1) i = 1;
  // Comparing with the remaining length avoids the sum i + n, which could overflow. With length 5,
  // i = 4 and n = 9, n becomes 2.
  if (n > Laenge - i + 1) n = Laenge - i + 1;
  return s.substr(i - 1, n);
}

void Entfernen(Text& s, Stelle i, Stelle n) {
  const Stelle Laenge = static_cast<Stelle>(s.size());
  if (s.empty() || i < 1 || i > Laenge || n <= 0) return;
  if (n > Laenge - i + 1) n = Laenge - i + 1;
  s.erase(i - 1, n);
}

bool ZeichenIst(std::string_view s, Stelle i, char c) {
  return i >= 1 && i <= static_cast<Stelle>(s.size()) && s[i - 1] == c;
}

Stelle ZeichenSuchen(Stelle Start, char c, std::string_view s) {
  if (Start < 1) Start = 1;
  if (Start > static_cast<Stelle>(s.size())) return 0;
  const auto Fund = s.find(c, Start - 1);
  return Fund == std::string_view::npos ? 0 : static_cast<Stelle>(Fund) + 1;
}

}  // namespace zentavo::base
