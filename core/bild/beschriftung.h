#pragma once
// Where the texts of a picture go: each text has places to try, the
// preferred first; it takes the one that covers no other text and no cross,
// stays inside the picture and crosses the fewest pixels of line. Texts that
// may be left out (tick numbers) are, where every place collides.

#include <string>
#include <vector>

#include "bild/plan.h"

namespace zentavo::bild {

struct TTextwunsch {
  TBeschriftung Text;               // the runs and colour; Kasten about the baseline start (0, 0)
  std::vector<TBildort> Mitten;     // where the box's centre may go, the preferred first
  std::vector<TBildort> Innerhalb;  // a polygon the box should stay in (a plane's name), or none
  bool Weglassbar = false;
};

// A name of the scene as runs: letters bold, the digits after a letter as a
// lowered, smaller index (F1, E1 = E2), ' as the prime.
TBeschriftung Namenssatz(const std::string& Name, std::uint32_t Farbe, const TMessen& Messen);
// A plain text in one run (numbers, hints).
TBeschriftung Textsatz(const std::string& Text, int Pixel, std::uint32_t Farbe, const TMessen& Messen);

// Places beside a point's cross, in rings growing outwards.
std::vector<TBildort> Punktmitten(const TBildort& Punkt, const TKasten2& Kasten);
// Places beside a segment, near its end B first, on either side.
std::vector<TBildort> Streckenmitten(const TBildort& A, const TBildort& B, const TKasten2& Kasten);
// Places outside a closed curve about its centre Mitte, by the curve's
// upper right first, then round it.
std::vector<TBildort> Kurvenmitten(const std::vector<TBildort>& Kurve, const TBildort& Mitte, const TKasten2& Kasten);
// Places inside a convex polygon, towards its corners first.
std::vector<TBildort> Flaechenmitten(const std::vector<TBildort>& Ecken);

// Whether the box lies inside the convex polygon.
bool KastenInVieleck(const TKasten2& K, const std::vector<TBildort>& Ecken);

// Places the texts in order; the plan's lines, crosses and tips must be in
// it already.
void TexteSetzen(TPlan& Plan, const std::vector<TTextwunsch>& Wuensche);

// Whether two boxes overlap.
bool Ueberlappen(const TKasten2& a, const TKasten2& b);
// The box of a cross.
TKasten2 Kreuzkasten(const TKreuz& Kreuz);

}  // namespace zentavo::bild
