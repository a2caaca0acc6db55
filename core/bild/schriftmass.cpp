/*
 * Measures a text by summing advances and kerning as whole font units and scaling once at the end,
 * so no rounding builds up along the text. Both lookups are binary searches and rely on the order
 * of their tables.
 */
#include "bild/schriftmass.h"

#include <algorithm>
#include <utility>

#include "base/zeichensatz.h"
#include "bild/schriftdaten.h"

namespace zentavo::bild {

namespace {

int Vorschub(char32_t c, int Schnitt) {
  const TSchriftzeichen* Ende = Schriftzeichen + Schriftzeichenzahl;
  const TSchriftzeichen* z =
      std::lower_bound(Schriftzeichen, Ende, c, [](const TSchriftzeichen& a, char32_t b) { return a.Zeichen < b; });
  // The search yields the first entry not below c, which may be another character or the end,
  // hence both checks.
  return z != Ende && z->Zeichen == c ? z->Breite[Schnitt] : Schriftdaten.Fehlt[Schnitt];
}

int Unterschneidung(char32_t Links, char32_t Rechts, int Schnitt) {
  const TSchriftpaar* Ende = Schriftpaare + Schriftpaarzahl;
  const TSchriftpaar* p =
      std::lower_bound(Schriftpaare, Ende, std::pair{Links, Rechts}, [](const TSchriftpaar& a, const auto& b) {
        return std::pair{a.Links, a.Rechts} < b;
      });
  return p != Ende && p->Links == Links && p->Rechts == Rechts ? p->Abstand[Schnitt] : 0;
}

}  // namespace

TTextmass Schriftmass(const std::string& Utf8, int Pixel, bool Fett) {
  const int Schnitt = Fett ? 1 : 0;
  const std::u32string Text = base::NachUnicode(Utf8);
  long Einheiten = 0;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    Einheiten += Vorschub(Text[i], Schnitt);
    // Kerning needs a right neighbour, so the last character adds none. An empty text gets width 0
    // but keeps the font's ascent and descent.
    if (i + 1 < Text.size()) Einheiten += Unterschneidung(Text[i], Text[i + 1], Schnitt);
  }
  const double Skala = static_cast<double>(Pixel) / Schriftdaten.Em;
  return {Einheiten * Skala, Schriftdaten.Oben[Schnitt] * Skala, Schriftdaten.Unten[Schnitt] * Skala};
}

}  // namespace zentavo::bild
