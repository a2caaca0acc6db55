#pragma once
// Texts measured as a simple font would set them: 0.6 of the size per
// character, 0.8 above the baseline and 0.2 below; and a label's text.

#include <string>

#include "bild/plan.h"

inline zentavo::bild::TTextmass Einfach(const std::string& Text, int Pixel, bool) {
  std::size_t Zeichen = 0;
  for (unsigned char c : Text) Zeichen += (c & 0xc0) != 0x80;  // UTF-8: count the characters
  return {0.6 * Pixel * Zeichen, 0.8 * Pixel, 0.2 * Pixel};
}

inline std::string Inhalt(const zentavo::bild::TBeschriftung& T) {
  std::string s;
  for (const zentavo::bild::TTextteil& t : T.Teile) s += t.Text;
  return s;
}
