#pragma once
// The parts every scene is built from, a pair's and a figure's: the region
// about the analysis's points, the measures and axes that follow from it,
// lines cut to it, right-angle marks and the points' paths along the axes.

#include <algorithm>
#include <optional>

#include "bild/szene.h"

namespace zentavo::bild {

double Betragsmax(const TOrt& a);
// The unit vector along a.
TOrt Einheit(const TOrt& a);
// Coordinates beyond 10^12 LE are left out with the infinite ones: no
// picture shows them beside the origin, and sums of them stay finite.
bool Endlich(const TOrt& a);
// A direction that can be drawn: finite and not the zero vector.
bool Richtung(const TOrt& a);
TOrt Ort(const TPunktwert& p);

// A labelled point, where it is finite.
void PunktDazu(TSzene& S, const TPunktwert& p, const std::string& Name, TRolle Rolle);

// The box that grows around every point it is shown.
struct TKasten {
  TOrt Min{0, 0, 0}, Max{0, 0, 0};  // the origin is always in view
  void Dazu(const TOrt& p) {
    if (!Endlich(p)) return;
    for (int i = 0; i < 3; ++i) {
      Min[i] = std::min(Min[i], p[i]);
      Max[i] = std::max(Max[i], p[i]);
    }
  }
  TOrt Mitte() const { return Mal(0.5, Plus(Min, Max)); }
  double Weite() const { return std::max({Max[0] - Min[0], Max[1] - Min[1], Max[2] - Min[2]}); }
  bool Enthaelt(const TOrt& p) const {
    return Min[0] <= p[0] && p[0] <= Max[0] && Min[1] <= p[1] && p[1] <= Max[1] && Min[2] <= p[2] && p[2] <= Max[2];
  }
  TKasten Erweitert(double Rand) const { return {Minus(Min, {Rand, Rand, Rand}), Plus(Max, {Rand, Rand, Rand})}; }
};

// The lengths the scene is measured in, from the region of the analysis's
// points: the unit of the axes, the margin about the region, and how far
// from O a trace point may lie for a patch to stand on it.
struct TMasse {
  double Einheit = 1, Rand = 1, Reichweite = 8;
};

TMasse MasseVon(const TKasten& K);

// The axes in the unit e, reaching one unit beyond the box.
void AchsenSetzen(TSzene& S, const TKasten& K, double e);

// The point of the line a + t·u nearest to p.
TOrt NaechsterPunkt(const TOrt& a, const TOrt& u, const TOrt& p);

// The part of the line a + t·u inside the box (which holds a point of it).
std::optional<TStrecke> Zugeschnitten(const TOrt& a, const TOrt& u, const TKasten& K);

// The right-angle mark at the foot of the perpendicular from Von, its other
// leg along w: legs of Groesse, shorter on a short perpendicular; none
// where a direction is missing.
void WinkelDazu(TSzene& S, const TOrt& Von, const TOrt& Fuss, const TOrt& w, double Groesse);

// The point of the circle at angle t from a first direction across its
// normal.
TOrt Kreispunkt(const TKreis& k, double t);

// Each labelled point's path from O along x1, then x2, then x3; a leg of
// length 0 is left out.
void KoordinatenwegeSetzen(TSzene& S);

}  // namespace zentavo::bild
