#pragma once
// The picture of a pair as a scene in space: the axes, both objects and the
// results of the analysis, as points, segments and plane patches in
// coordinates (LE). Pure functions without Qt; the projections are in
// bild/projektion.h, the drawing in zeichnung/.

#include <array>
#include <string>
#include <vector>

#include "analyse/analyse.h"
#include "base/vektoren.h"

namespace zentavo::bild {
using namespace zentavo::base;
using namespace zentavo::analyse;

using TOrt = TVek<double>;

// Whom a part of the picture belongs to: it picks the colour.
enum class TRolle { Objekt1, Objekt2, Ergebnis };

// A labelled point: the typed point P (Q), a support point A (B), or a
// result S, D, F, F1, F2, P'. Names are ASCII; digits after a letter are an
// index (F1 is F with index 1), for the drawing to set lowered, and ' is the
// prime. Identical objects share one name: "P = Q", "g = h", "E1 = E2".
struct TSzenenpunkt {
  TOrt Ort{};
  std::string Name;
  TRolle Rolle = TRolle::Ergebnis;
};

// A segment: a line cut to the region, the perpendicular, the line of
// intersection, a distance. Its name stands near the end B. An auxiliary
// line (the continuation from F to P', a point's path along the axes) is
// drawn dotted and thin: dashes mean a hidden part.
struct TStrecke {
  TOrt A{}, B{};
  std::string Name;
  TRolle Rolle = TRolle::Ergebnis;
  bool Hilfslinie = false;
};

// A plane patch, a convex polygon with its corners in order, the first three
// not in a line: the trace triangle, a strip or rectangle standing on the
// trace points, or a square at the plane's points, grown to hold the
// plane's points in the picture; a plane figure. Its name, where it has one,
// at the centre of its corners. A patch is painted with its edges and hides
// what lies behind it. A solid's face only hides (the solid's edges are
// segments); a figure with a reflex corner is painted whole, not convex,
// and hides through the convex pieces it is cut into.
struct TFlaeche {
  std::vector<TOrt> Ecken;
  std::string Name;
  TRolle Rolle = TRolle::Objekt1;
  bool Gemalt = true, Deckend = true;
};

// A sphere: the plan draws its outline as the view shows it, the picture
// of the great circle perpendicular to the direction of view (an ellipse in
// the oblique view, a circle in the free one), with its name beside it. It
// hides what lies inside it or behind it.
struct TKugelbild {
  TOrt Mitte{};
  double Radius = 0;
  std::string Name;
  TRolle Rolle = TRolle::Objekt1;
};

// A circle in space: its centre, radius and the unit normal of its plane; a
// sphere's equator (drawn thin) or where a plane or a second sphere cuts a
// sphere. Its picture is an ellipse; a sphere hides the part of it that
// faces away from the viewer.
struct TKreis {
  TOrt Mitte{}, Normale{};
  double Radius = 0;
  TRolle Rolle = TRolle::Ergebnis;
  bool Duenn = false;
  // Where two spheres cut each other, the circle is the rim of the body
  // they share: those two (their places in Kugeln) hide it only together.
  std::vector<std::size_t> Rand;
};

// An axis from Von to Bis (Von <= 0 < Bis), ticks at every multiple of
// Strichschritt (one unit while the axis is short: 1, or for coordinates
// within less than 1 a step of 1, 2 or 5 times a power of ten), numbers at
// every multiple of Zahlschritt.
struct TAchse {
  double Von = 0, Bis = 1;
  double Strichschritt = 1, Zahlschritt = 1;
  std::string Name;
};

struct TSzene {
  std::array<TAchse, 3> Achsen;
  std::vector<TFlaeche> Flaechen;
  std::vector<TStrecke> Strecken;
  std::vector<TSzenenpunkt> Punkte;
  std::vector<TKugelbild> Kugeln;
  std::vector<TKreis> Kreise;
  // Right-angle marks at the feet of perpendiculars: the corner's three
  // points, the middle one diagonal to the foot.
  std::vector<std::array<TOrt, 3>> Winkel;
  // The region of interest: every point of the analysis lies in it.
  TOrt Min{}, Max{};
};

// The axes alone, from 0 to 5: the picture before the first pair.
TSzene Achsenkreuz();

// What the picture shows besides the objects and results.
struct TSzenenwahl {
  // Each labelled point's path from O along x1, then x2, then x3, as
  // auxiliary lines in the point's role.
  bool Koordinatenwege = false;
};

// The scene of a pair. Degenerate objects add what they still have (a
// support point); values that are not finite are left out. A pair with a
// figure shows the figure and its partner (bild/figurszene.h), one with a
// sphere the sphere and its partner (bild/kugelszene.h).
TSzene SzeneBauen(const TAnalyse& Analyse, const TSzenenwahl& Wahl = {});

}  // namespace zentavo::bild
