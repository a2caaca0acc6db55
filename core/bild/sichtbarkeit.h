#pragma once
// Sichtbarkeit: which parts of a segment a plane patch hides, as the
// textbook dashes them: a part lies behind a patch when it is on the far
// side of the patch's plane, seen along the view, and its picture falls
// inside the patch's picture.

#include <vector>

#include "bild/projektion.h"

namespace zentavo::bild {

struct TTeilstrecke {
  TOrt A{}, B{};
  bool Verdeckt = false;
};

// The segment A–B in consecutive pieces, each hidden or not; neighbours
// differ. A segment no patch hides is one visible piece.
std::vector<TTeilstrecke> Teilstrecken(const TOrt& A, const TOrt& B, const TSzene& Szene, const TAnsicht& Ansicht);

}  // namespace zentavo::bild
