#pragma once
// The metrics of the drawing's font, Liberation Sans, in units of its em:
// a table made from the font files by scripts/schriftmass.py. Index 0 of
// each pair is the regular face, 1 the bold one.

#include <array>
#include <cstddef>
#include <cstdint>

namespace zentavo::bild {

struct TSchriftdaten {
  int Em;
  std::array<int, 2> Oben, Unten;  // ascent and descent (hhea), both positive
  std::array<int, 2> Fehlt;        // the advance of a character the font lacks
};

// Sorted by code point.
struct TSchriftzeichen {
  char32_t Zeichen;
  std::array<std::uint16_t, 2> Breite;
};

// Sorted by the left character, then the right one: what the kerning adds
// to the left one's advance where the right one follows.
struct TSchriftpaar {
  char32_t Links, Rechts;
  std::array<std::int16_t, 2> Abstand;
};

extern const TSchriftdaten Schriftdaten;
extern const TSchriftzeichen Schriftzeichen[];
extern const std::size_t Schriftzeichenzahl;
extern const TSchriftpaar Schriftpaare[];
extern const std::size_t Schriftpaarzahl;

}  // namespace zentavo::bild
