#pragma once
// A plane's patch in a scene, as a textbook draws it: its trace triangle,
// a strip or rectangle on its trace points, or a square at its points,
// grown to hold the points of the picture in it; a pair's planes and the
// plane beside a sphere are drawn alike.

#include <array>
#include <optional>
#include <vector>

#include "bild/szenenteile.h"

namespace zentavo::bild {

// A plane n·x = d.
struct TEbene {
  TOrt n{};
  double d = 0;
};

// The foot of p on the plane.
TOrt Lotfuss(const TEbene& E, const TOrt& p);

// A direction in the plane: along an axis the plane is parallel to (or
// nearly, by its least coefficient), else level (in a plane x3 = const), so
// that a patch stands upright as the textbook draws it.
TOrt Ebenenrichtung(const TEbene& E);

// A rectangle of the plane around the point of it nearest to Mitte, one
// side along u (a unit vector in the plane).
std::vector<TOrt> Rechteck(const TEbene& E, const TOrt& u, const TOrt& Mitte, double Halbe);

// The parameters t at which a + t·u, a line in the plane of the convex
// patch, lies in it; infinite ends for u = 0, whether a lies in it.
std::optional<std::array<double, 2>> Intervall(const std::vector<TOrt>& Ecken, const TOrt& a, const TOrt& u);

// The patch grown to hold the points of its plane that lie outside it: the
// convex hull of its corners and a small square (half side Spiel) about each
// such point.
std::vector<TOrt> Gewachsen(const std::vector<TOrt>& Ecken, const TEbene& E, const std::vector<TOrt>& Halten,
                            double Spiel);

// Where the plane meets the axes.
std::vector<TOrt> Spurpunkte(const TObjektanalyse& O);

// The points inside the box.
std::vector<TOrt> ImKasten(const TKasten& K, const std::vector<TOrt>& Punkte);

// The patch of a plane: its base patch, grown to hold the points of the
// picture in the plane and the plane's trace points in the region.
std::vector<TOrt> Flaeche(const TObjektanalyse& O, const TEbene& E, const TSzene& S, const TKasten& Kern,
                          const TMasse& M);

}  // namespace zentavo::bild
