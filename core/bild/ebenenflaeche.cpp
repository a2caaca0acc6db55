#include "bild/ebenenflaeche.h"

#include <algorithm>
#include <cmath>

namespace zentavo::bild {

TOrt Lotfuss(const TEbene& E, const TOrt& p) {
  return Minus(p, Mal((Skalar(E.n, p) - E.d) / Skalar(E.n, E.n), E.n));
}

namespace {

bool InEbene(const TEbene& E, const TOrt& p) {
  const double Massstab = std::fabs(E.n[0] * p[0]) + std::fabs(E.n[1] * p[1]) + std::fabs(E.n[2] * p[2]);
  return std::fabs(Skalar(E.n, p) - E.d) <= 1e-9 * (Massstab + std::fabs(E.d));
}

}  // namespace

std::vector<TOrt> Rechteck(const TEbene& E, const TOrt& u, const TOrt& Mitte, double Halbe) {
  const TOrt v = Einheit(Kreuz(E.n, u));
  const TOrt C = Lotfuss(E, Mitte), hu = Mal(Halbe, u), hv = Mal(Halbe, v);
  return {Minus(Minus(C, hu), hv), Minus(Plus(C, hu), hv), Plus(Plus(C, hu), hv), Plus(Minus(C, hu), hv)};
}

TOrt Ebenenrichtung(const TEbene& E) {
  int Achse = 0;
  for (int i = 1; i < 3; ++i)
    if (std::fabs(E.n[i]) < std::fabs(E.n[Achse])) Achse = i;
  TOrt u{0, 0, 0};
  if (std::fabs(E.n[Achse]) > 1e-12 * Betragsmax(E.n)) return Einheit({E.n[1], -E.n[0], 0});
  u[Achse] = 1;
  return u;
}

namespace {

// A square of the plane at the points of it in the picture (at the region's
// centre if there are none), wide enough to hold them all.
std::vector<TOrt> Quadrat(const TEbene& E, const std::vector<TOrt>& Darauf, const TKasten& Kern, const TMasse& M) {
  TKasten Punkte;
  if (!Darauf.empty()) Punkte.Min = Punkte.Max = Darauf[0];
  for (const TOrt& p : Darauf) Punkte.Dazu(p);
  const TOrt Mitte = Darauf.empty() ? Kern.Mitte() : Punkte.Mitte();
  double Halbe = 0.5 * Kern.Weite() + M.Rand;
  for (const TOrt& p : Darauf) Halbe = std::max(Halbe, std::sqrt(Skalar(Minus(p, Mitte), Minus(p, Mitte))) + M.Rand);
  return Rechteck(E, Ebenenrichtung(E), Mitte, Halbe);
}

// How far a patch reaches along an axis its plane is parallel to: from 0
// (below negative data, from a margin below them) to a margin beyond the
// data, and at least three units.
std::array<double, 2> Spanne(const TKasten& Kern, int Achse, const TMasse& M) {
  return {Kern.Min[Achse] < 0 ? Kern.Min[Achse] - M.Rand : 0, std::max(Kern.Max[Achse] + M.Rand, 3 * M.Einheit)};
}

// The edge a–b (both with coordinate Achse 0) moved along that axis over
// the span: a rectangle whose sides along the axis pass through a and b.
std::vector<TOrt> Aufgestellt(const TOrt& a, const TOrt& b, int Achse, const std::array<double, 2>& Spanne) {
  std::vector<TOrt> Ecken{a, b, b, a};
  Ecken[0][Achse] = Ecken[1][Achse] = Spanne[0];
  Ecken[2][Achse] = Ecken[3][Achse] = Spanne[1];
  return Ecken;
}

// The base patch of a plane, as a textbook draws it: the trace triangle; a
// plane parallel to one axis a strip standing on its two trace points,
// along that axis; a plane parallel to a coordinate plane a rectangle
// through its trace point. A plane through O, or one that meets an axis far
// beyond the region, a square at the points of it in the picture; a trace
// point within a hundredth of a unit counts as O.
std::vector<TOrt> Grundflaeche(const TObjektanalyse& O, const TEbene& E, const std::vector<TOrt>& Darauf,
                               const TKasten& Kern, const TMasse& M) {
  std::vector<TOrt> Spur;
  std::vector<int> Parallel;
  for (int i = 0; i < 3; ++i) {
    const auto& a = O.Achsenabschnitte[i];
    if (!a) {
      Parallel.push_back(i);
      continue;
    }
    if (!(std::fabs(a->Wert) >= 0.01 * M.Einheit && std::fabs(a->Wert) <= M.Reichweite))
      return Quadrat(E, Darauf, Kern, M);
    TOrt p{0, 0, 0};
    p[i] = a->Wert;
    Spur.push_back(p);
  }
  if (Parallel.empty()) return Spur;
  if (Parallel.size() == 1) return Aufgestellt(Spur[0], Spur[1], Parallel[0], Spanne(Kern, Parallel[0], M));
  if (Parallel.size() == 3) return Quadrat(E, Darauf, Kern, M);
  const int i = Parallel[0];
  TOrt a = Spur[0], b = Spur[0];
  a[i] = Spanne(Kern, i, M)[0];
  b[i] = Spanne(Kern, i, M)[1];
  return Aufgestellt(a, b, Parallel[1], Spanne(Kern, Parallel[1], M));
}

}  // namespace

std::optional<std::array<double, 2>> Intervall(const std::vector<TOrt>& Ecken, const TOrt& a, const TOrt& u) {
  const TOrt N = Kreuz(Minus(Ecken[1], Ecken[0]), Minus(Ecken[2], Ecken[0]));
  double Massstab = Betragsmax(a);
  for (const TOrt& p : Ecken) Massstab = std::max(Massstab, Betragsmax(p));
  std::array<double, 2> t{-INFINITY, INFINITY};
  for (std::size_t k = 0; k < Ecken.size(); ++k) {
    const TOrt e = Minus(Ecken[(k + 1) % Ecken.size()], Ecken[k]);
    // Inside this side where c0 + t·c1 >= 0; c0 / |e × N| is the distance
    // of a from it. A line along the side is in or out as a whole, up to
    // rounding, which may put a point on it a little outside.
    const double Laenge = std::sqrt(Skalar(e, e) * Skalar(N, N));
    const double c0 = Skalar(Kreuz(e, Minus(a, Ecken[k])), N), c1 = Skalar(Kreuz(e, u), N);
    if (std::fabs(c1) <= 1e-12 * Laenge * std::sqrt(Skalar(u, u))) {
      if (c0 < -1e-11 * Massstab * Laenge) return std::nullopt;
    } else if (c1 > 0) {
      t[0] = std::max(t[0], -c0 / c1);
    } else {
      t[1] = std::min(t[1], -c0 / c1);
    }
  }
  if (!(t[0] <= t[1])) return std::nullopt;
  return t;
}

namespace {

bool Enthaelt(const std::vector<TOrt>& Ecken, const TOrt& p) {
  return Intervall(Ecken, p, {0, 0, 0}).has_value();
}

// The convex hull of points of a plane, its corners in order about the
// plane's normal u × v (u, v orthonormal in it). Corners on a side of it,
// or nearly, are left out, so that any three in a row span the plane.
std::vector<TOrt> Huelle(const std::vector<TOrt>& Punkte, const TOrt& u, const TOrt& v) {
  struct TEintrag {
    double x, y;
    TOrt p;
  };
  std::vector<TEintrag> P;
  for (const TOrt& p : Punkte) P.push_back({Skalar(p, u), Skalar(p, v), p});
  std::sort(P.begin(), P.end(),
            [](const TEintrag& a, const TEintrag& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  const auto Links = [](const TEintrag& o, const TEintrag& a, const TEintrag& b) {
    const double ax = a.x - o.x, ay = a.y - o.y, bx = b.x - o.x, by = b.y - o.y;
    return ax * by - ay * bx > 1e-13 * std::hypot(ax, ay) * std::hypot(bx, by);
  };
  // The lower chain from left to right, then the upper one back.
  std::vector<TEintrag> H;
  for (const TEintrag& q : P) {
    while (H.size() >= 2 && !Links(H[H.size() - 2], H.back(), q)) H.pop_back();
    H.push_back(q);
  }
  const std::size_t Unten = H.size() + 1;
  for (auto q = P.rbegin() + 1; q != P.rend(); ++q) {
    while (H.size() >= Unten && !Links(H[H.size() - 2], H.back(), *q)) H.pop_back();
    H.push_back(*q);
  }
  H.pop_back();
  // The chains meet at the leftmost and the rightmost point untested; with
  // rounding, a point on a side may sort there.
  for (std::size_t k = 0; H.size() > 3 && k < H.size();)
    if (Links(H[(k + H.size() - 1) % H.size()], H[k], H[(k + 1) % H.size()]))
      ++k;
    else
      H.erase(H.begin() + static_cast<std::ptrdiff_t>(k));
  std::vector<TOrt> Ecken;
  for (const TEintrag& e : H) Ecken.push_back(e.p);
  return Ecken;
}

}  // namespace

std::vector<TOrt> Gewachsen(const std::vector<TOrt>& Ecken, const TEbene& E, const std::vector<TOrt>& Halten,
                            double Spiel) {
  const TOrt u = Ebenenrichtung(E), v = Einheit(Kreuz(E.n, u));
  std::vector<TOrt> Alle = Ecken;
  for (const TOrt& p : Halten)
    if (!Enthaelt(Ecken, p))
      for (double a : {-Spiel, Spiel})
        for (double b : {-Spiel, Spiel}) Alle.push_back(Plus(p, Plus(Mal(a, u), Mal(b, v))));
  return Alle.size() == Ecken.size() ? Ecken : Huelle(Alle, u, v);
}

namespace {

// The points of the picture in the plane.
std::vector<TOrt> PunkteIn(const TEbene& E, const TSzene& S) {
  std::vector<TOrt> Darauf;
  for (const TSzenenpunkt& p : S.Punkte)
    if (InEbene(E, p.Ort)) Darauf.push_back(p.Ort);
  return Darauf;
}

}  // namespace

std::vector<TOrt> Spurpunkte(const TObjektanalyse& O) {
  std::vector<TOrt> Spur;
  for (int i = 0; i < 3; ++i) {
    if (!O.Achsenabschnitte[i]) continue;
    TOrt p{0, 0, 0};
    p[i] = O.Achsenabschnitte[i]->Wert;
    if (Endlich(p)) Spur.push_back(p);
  }
  return Spur;
}

std::vector<TOrt> ImKasten(const TKasten& K, const std::vector<TOrt>& Punkte) {
  std::vector<TOrt> Drin;
  for (const TOrt& p : Punkte)
    if (K.Enthaelt(p)) Drin.push_back(p);
  return Drin;
}

std::vector<TOrt> Flaeche(const TObjektanalyse& O, const TEbene& E, const TSzene& S, const TKasten& Kern,
                          const TMasse& M) {
  const std::vector<TOrt> Darauf = PunkteIn(E, S);
  std::vector<TOrt> Halten = ImKasten(Kern.Erweitert(M.Rand), Spurpunkte(O));
  Halten.insert(Halten.end(), Darauf.begin(), Darauf.end());
  return Gewachsen(Grundflaeche(O, E, Darauf, Kern, M), E, Halten, M.Rand / 2);
}

}  // namespace zentavo::bild
