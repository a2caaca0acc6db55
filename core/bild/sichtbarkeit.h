#pragma once
// Sichtbarkeit: which parts of a segment a plane patch or a sphere hides,
// as the textbook dashes them: a part lies behind a patch when it is on the
// far side of the patch's plane, seen along the view, and its picture falls
// inside the patch's picture; a sphere hides what lies inside it and what
// the ray from it towards the viewer meets the sphere on (a point of its
// surface where the surface faces away from the viewer).

#include <functional>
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

// Whether the scene's patches or spheres hide a point, for the points of a
// curve: the test is made once for the scene and asked for each point. The
// spheres of Gemeinsam (places in the scene's list) hide it only together.
std::function<bool(const TOrt&)> Verdeckung(const TSzene& Szene, const TAnsicht& Ansicht,
                                            const std::vector<std::size_t>& Gemeinsam = {});

}  // namespace zentavo::bild
