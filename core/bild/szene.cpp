#include "bild/szene.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "bild/figurszene.h"
#include "bild/szenenteile.h"

namespace zentavo::bild {

namespace {

bool IstEbene(const TObjektanalyse& O) {
  return O.Art == oaEbenePF || O.Art == oaEbeneNF;
}

// Of two identical objects the picture shows the first, under both names.
bool Gezeigt(const TAnalyse& A, int Objekt) {
  return Objekt == 0 || A.Lage != TLage::identisch;
}

// The names in the picture, as a textbook gives them: points P and Q, lines
// g and h, planes E (E1 and E2 for two), support points A and B. Digits at
// the end of a name are its index, which the drawing sets lowered. Two
// identical objects share one name, "P = Q".
struct TNamen {
  std::array<std::string, 2> Objekt, Stuetzpunkt;
};

TNamen NamenVergeben(const TAnalyse& A) {
  TNamen N;
  int Punkte = 0, Geraden = 0, Ebenen = 0, Stuetz = 0;
  const bool ZweiEbenen = IstEbene(A.Objekte[0]) && IstEbene(A.Objekte[1]);
  for (int i = 0; i < 2; ++i) {
    const TObjektanalyse& O = A.Objekte[i];
    if (O.Art == oaPunkt)
      N.Objekt[i] = Punkte++ == 0 ? "P" : "Q";
    else if (O.Art == oaGerade)
      N.Objekt[i] = Geraden++ == 0 ? "g" : "h";
    else
      N.Objekt[i] = ZweiEbenen ? (Ebenen++ == 0 ? "E1" : "E2") : "E";
    if (O.Art == oaGerade || O.Art == oaEbenePF) N.Stuetzpunkt[i] = Stuetz++ == 0 ? "A" : "B";
  }
  if (!Gezeigt(A, 1)) N.Objekt[0] += " = " + N.Objekt[1];
  return N;
}

// The plane n·x = d of an object, where it has one.
struct TEbene {
  TOrt n{};
  double d = 0;
};

std::optional<TEbene> EbeneVon(const TObjektanalyse& O) {
  if (!IstEbene(O) || O.Entartet) return std::nullopt;
  const auto& k = O.Koordinatenform;
  const TEbene E{{k[0], k[1], k[2]}, k[3]};
  if (!Richtung(E.n) || !(std::fabs(E.d) <= 1e12)) return std::nullopt;
  return E;
}

TOrt Lotfuss(const TEbene& E, const TOrt& p) {
  return Minus(p, Mal((Skalar(E.n, p) - E.d) / Skalar(E.n, E.n), E.n));
}

bool InEbene(const TEbene& E, const TOrt& p) {
  const double Massstab = std::fabs(E.n[0] * p[0]) + std::fabs(E.n[1] * p[1]) + std::fabs(E.n[2] * p[2]);
  return std::fabs(Skalar(E.n, p) - E.d) <= 1e-9 * (Massstab + std::fabs(E.d));
}

// A direction in the plane: along an axis the plane is parallel to (or
// nearly, by its least coefficient), else level (in a plane x3 = const), so
// that a patch stands upright as the textbook draws it.
TOrt Ebenenrichtung(const TEbene& E) {
  int Achse = 0;
  for (int i = 1; i < 3; ++i)
    if (std::fabs(E.n[i]) < std::fabs(E.n[Achse])) Achse = i;
  TOrt u{0, 0, 0};
  if (std::fabs(E.n[Achse]) > 1e-12 * Betragsmax(E.n)) return Einheit({E.n[1], -E.n[0], 0});
  u[Achse] = 1;
  return u;
}

// A rectangle of the plane around the point of it nearest to Mitte, one
// side along u (a unit vector in the plane).
std::vector<TOrt> Rechteck(const TEbene& E, const TOrt& u, const TOrt& Mitte, double Halbe) {
  const TOrt v = Einheit(Kreuz(E.n, u));
  const TOrt C = Lotfuss(E, Mitte), hu = Mal(Halbe, u), hv = Mal(Halbe, v);
  return {Minus(Minus(C, hu), hv), Minus(Plus(C, hu), hv), Plus(Plus(C, hu), hv), Plus(Minus(C, hu), hv)};
}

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

// The parameters t at which a + t·u, a line in the plane of the convex
// patch, lies in it; infinite ends for u = 0, whether a lies in it.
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

// The patch grown to hold the points of its plane that lie outside it: the
// convex hull of its corners and a small square (half side Spiel) about each
// such point.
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

// The points of the picture in the plane.
std::vector<TOrt> PunkteIn(const TEbene& E, const TSzene& S) {
  std::vector<TOrt> Darauf;
  for (const TSzenenpunkt& p : S.Punkte)
    if (InEbene(E, p.Ort)) Darauf.push_back(p.Ort);
  return Darauf;
}

// Where the plane meets the axes.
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

// The patch of a plane: its base patch, grown to hold the points of the
// picture in the plane and the plane's trace points in the region.
std::vector<TOrt> Flaeche(const TObjektanalyse& O, const TEbene& E, const TSzene& S, const TKasten& Kern,
                          const TMasse& M) {
  const std::vector<TOrt> Darauf = PunkteIn(E, S);
  std::vector<TOrt> Halten = ImKasten(Kern.Erweitert(M.Rand), Spurpunkte(O));
  Halten.insert(Halten.end(), Darauf.begin(), Darauf.end());
  return Gewachsen(Grundflaeche(O, E, Darauf, Kern, M), E, Halten, M.Rand / 2);
}

// Grown patches widen the region; a trace point that then lies in it, the
// patch of its plane holds as well. Each round that grows a patch holds one
// more of the at most six trace points.
void SpurpunkteHalten(const TAnalyse& A, const std::array<std::optional<TEbene>, 2>& Ebenen,
                      std::array<std::vector<TOrt>, 2>& Ecken, const TMasse& M, TKasten& K) {
  for (bool Weiter = true; Weiter;) {
    Weiter = false;
    for (int i = 0; i < 2; ++i) {
      if (!Ebenen[i]) continue;
      const std::vector<TOrt> Spur = ImKasten(K.Erweitert(M.Rand), Spurpunkte(A.Objekte[i]));
      std::vector<TOrt> Neu = Gewachsen(Ecken[i], *Ebenen[i], Spur, M.Rand / 2);
      if (Neu == Ecken[i]) continue;
      Ecken[i] = Neu;
      for (const TOrt& e : Neu) K.Dazu(e);
      Weiter = true;
    }
  }
}

// The parameters of a + t·u in both patches.
std::optional<std::array<double, 2>> InBeiden(const std::array<std::vector<TOrt>, 2>& Ecken, const TOrt& a,
                                              const TOrt& u) {
  const auto I = Intervall(Ecken[0], a, u), J = Intervall(Ecken[1], a, u);
  if (!I || !J) return std::nullopt;
  const std::array<double, 2> t{std::max((*I)[0], (*J)[0]), std::min((*I)[1], (*J)[1])};
  if (!(t[0] <= t[1]) || !std::isfinite(t[0]) || !std::isfinite(t[1])) return std::nullopt;
  return t;
}

// The line of intersection a + t·u where both patches hold it. Where they
// share less than a margin of it, both first grow to hold its piece in the
// region about the analysis's points.
std::optional<TStrecke> Schnittstrecke(const TOrt& a, const TOrt& u, const std::array<TEbene, 2>& E,
                                       std::array<std::vector<TOrt>, 2>& Ecken, const TKasten& Kern, const TMasse& M) {
  auto t = InBeiden(Ecken, a, u);
  if (!t || ((*t)[1] - (*t)[0]) * std::sqrt(Skalar(u, u)) < M.Rand) {
    const auto Stueck = Zugeschnitten(a, u, Kern.Erweitert(M.Rand));
    if (!Stueck) return std::nullopt;
    for (int i = 0; i < 2; ++i) Ecken[i] = Gewachsen(Ecken[i], E[i], {Stueck->A, Stueck->B}, M.Rand / 2);
    t = InBeiden(Ecken, a, u);
  }
  if (!t) return std::nullopt;
  TStrecke s;
  s.A = Plus(a, Mal((*t)[0], u));
  s.B = Plus(a, Mal((*t)[1], u));
  s.Name = "s";
  return s;
}

// The point Q of E1 from which the solution path measures the distance of
// parallel planes: where E1 meets the first axis it meets.
void EbenenpunktSetzen(const TObjektanalyse& E1, TSzene& S) {
  for (int i = 0; i < 3; ++i)
    if (const auto& a = E1.Achsenabschnitte[i]) {
      TOrt Q{0, 0, 0};
      Q[i] = a->Wert;
      if (Endlich(Q)) S.Punkte.push_back({Q, "Q", TRolle::Objekt1});
      return;
    }
}

// The labelled points: the objects' own, then the results. Where the point
// lies on the other object, its foot and mirror point are the point itself
// and stay out of the picture.
void PunkteSetzen(const TAnalyse& A, const TNamen& N, TSzene& S) {
  for (int i = 0; i < 2; ++i) {
    const TObjektanalyse& O = A.Objekte[i];
    const TRolle Rolle = i == 0 ? TRolle::Objekt1 : TRolle::Objekt2;
    if (O.Art == oaPunkt && Gezeigt(A, i)) PunktDazu(S, O.Punkt, N.Objekt[i], Rolle);
    if (!N.Stuetzpunkt[i].empty()) PunktDazu(S, O.Stuetzpunkt, N.Stuetzpunkt[i], Rolle);
  }
  const bool ZweiGeraden = A.Objekte[0].Art == oaGerade && A.Objekte[1].Art == oaGerade;
  if (A.Schnittpunkt) PunktDazu(S, *A.Schnittpunkt, ZweiGeraden ? "S" : "D", TRolle::Ergebnis);
  if (A.Lage == TLage::auf || A.Lage == TLage::in) return;
  if (A.Lotfusspunkte.size() == 1) PunktDazu(S, A.Lotfusspunkte[0], "F", TRolle::Ergebnis);
  if (A.Lotfusspunkte.size() == 2) {
    PunktDazu(S, A.Lotfusspunkte[0], "F1", TRolle::Ergebnis);
    PunktDazu(S, A.Lotfusspunkte[1], "F2", TRolle::Ergebnis);
  }
  if (A.Spiegelpunkt) PunktDazu(S, *A.Spiegelpunkt, "P'", TRolle::Ergebnis);
  if (A.Lage == TLage::parallel && IstEbene(A.Objekte[0]) && IstEbene(A.Objekte[1])) EbenenpunktSetzen(A.Objekte[0], S);
}

// A perpendicular from Von to its foot on object Objekt (0 or 1).
struct TLot {
  TOrt Von{}, Fuss{};
  int Objekt = 0;
};

const TSzenenpunkt* Punkt(const TSzene& S, const std::string& Name) {
  for (const TSzenenpunkt& p : S.Punkte)
    if (p.Name == Name) return &p;
  return nullptr;
}

void StreckeDazu(TSzene& S, const TSzenenpunkt* a, const TSzenenpunkt* b, bool Hilfslinie) {
  if (a && b) S.Strecken.push_back({a->Ort, b->Ort, "", TRolle::Ergebnis, Hilfslinie});
}

// The perpendiculars: from P to its foot F and on, as an auxiliary line, to
// the mirror point; between F1 and F2 (a foot on each line); for a parallel
// line or a line parallel to a plane from the support point whose foot F is.
// Two different points are joined by their distance.
std::vector<TLot> LoteSetzen(const TAnalyse& A, TSzene& S) {
  std::vector<TLot> Lote;
  if (A.Lage == TLage::verschieden) StreckeDazu(S, Punkt(S, "P"), Punkt(S, "Q"), false);
  const TSzenenpunkt *F1 = Punkt(S, "F1"), *F2 = Punkt(S, "F2"), *F = Punkt(S, "F");
  if (F1 && F2) {
    StreckeDazu(S, F1, F2, false);
    Lote = {{F2->Ort, F1->Ort, 0}, {F1->Ort, F2->Ort, 1}};
  }
  if (!F) return Lote;
  const int Punktobjekt = A.Objekte[0].Art == oaPunkt ? 0 : A.Objekte[1].Art == oaPunkt ? 1 : -1;
  const bool ZweiGeraden = A.Objekte[0].Art == oaGerade && A.Objekte[1].Art == oaGerade;
  const TSzenenpunkt* Von = Punktobjekt >= 0 ? Punkt(S, "P") : Punkt(S, ZweiGeraden ? "B" : "A");
  if (!Von) return Lote;
  StreckeDazu(S, Von, F, false);
  if (Punktobjekt >= 0) StreckeDazu(S, F, Punkt(S, "P'"), true);
  // The foot lies on the object that is no point; of two lines on g; of a
  // line and a plane on the plane.
  const int Objekt = Punktobjekt >= 0 ? 1 - Punktobjekt : ZweiGeraden ? 0 : IstEbene(A.Objekte[0]) ? 0 : 1;
  Lote.push_back({Von->Ort, F->Ort, Objekt});
  return Lote;
}

// The distance of parallel planes as the solution path measures it: from
// its point Q of E1 to Q's foot F on the second plane, which the second
// patch then holds.
std::optional<TLot> LotZwischenEbenen(const std::array<TEbene, 2>& E, std::array<std::vector<TOrt>, 2>& Ecken,
                                      const TMasse& M, TSzene& S) {
  const TSzenenpunkt* Q = Punkt(S, "Q");
  if (!Q) return std::nullopt;
  const TLot L{Q->Ort, Lotfuss(E[1], Q->Ort), 1};
  S.Punkte.push_back({L.Fuss, "F", TRolle::Ergebnis});
  S.Strecken.push_back({L.Von, L.Fuss, "", TRolle::Ergebnis, false});
  Ecken[1] = Gewachsen(Ecken[1], E[1], {L.Fuss}, M.Rand / 2);
  return L;
}

// The right-angle mark at each foot: between the perpendicular and the
// line it stands on, or a direction of the plane.
void WinkelSetzen(const TAnalyse& A, const std::vector<TLot>& Lote, const std::array<std::optional<TEbene>, 2>& Ebenen,
                  double Groesse, TSzene& S) {
  for (const TLot& L : Lote) {
    const TObjektanalyse& O = A.Objekte[L.Objekt];
    TOrt w{0, 0, 0};
    if (O.Art == oaGerade && !O.Richtungen.empty())
      w = Ort(O.Richtungen[0]);
    else if (Ebenen[L.Objekt])
      w = Ebenenrichtung(*Ebenen[L.Objekt]);
    WinkelDazu(S, L.Von, L.Fuss, w, Groesse);
  }
}

}  // namespace

TSzene Achsenkreuz() {
  TSzene S;
  TKasten K;
  K.Max = {4, 4, 4};
  AchsenSetzen(S, K, 1);
  S.Max = {5, 5, 5};
  return S;
}

TSzene SzeneBauen(const TAnalyse& A, const TSzenenwahl& Wahl) {
  if (A.Figur) return FigurszeneBauen(*A.Figur, Wahl);
  TSzene S;
  const TNamen N = NamenVergeben(A);
  PunkteSetzen(A, N, S);
  std::vector<TLot> Lote = LoteSetzen(A, S);

  // The region: around every labelled point and the origin, and around
  // each plane's point nearest to the origin when it has no point of its own.
  TKasten K;
  for (const TSzenenpunkt& p : S.Punkte) K.Dazu(p.Ort);
  std::array<std::optional<TEbene>, 2> Ebenen;
  for (int i = 0; i < 2; ++i) {
    if (Gezeigt(A, i)) Ebenen[i] = EbeneVon(A.Objekte[i]);
    if (Ebenen[i] && A.Objekte[i].Art == oaEbeneNF) K.Dazu(Lotfuss(*Ebenen[i], {0, 0, 0}));
  }
  // The line of intersection passes through the region.
  std::optional<TOrt> sA, su;
  if (A.Schnittgerade && Endlich(Ort(A.Schnittgerade->Stuetzpunkt)) && Richtung(Ort(A.Schnittgerade->Richtung))) {
    su = Ort(A.Schnittgerade->Richtung);
    sA = NaechsterPunkt(Ort(A.Schnittgerade->Stuetzpunkt), *su, K.Mitte());
    K.Dazu(*sA);
  }
  const TKasten Kern = K;
  const TMasse M = MasseVon(Kern);

  // The planes' patches; of two planes the distance or the line of
  // intersection across both. They widen the region.
  std::array<std::vector<TOrt>, 2> Ecken;
  for (int i = 0; i < 2; ++i)
    if (Ebenen[i]) Ecken[i] = Flaeche(A.Objekte[i], *Ebenen[i], S, Kern, M);
  std::optional<TStrecke> s;
  if (Ebenen[0] && Ebenen[1]) {
    const std::array<TEbene, 2> E{*Ebenen[0], *Ebenen[1]};
    if (A.Lage == TLage::parallel)
      if (const auto L = LotZwischenEbenen(E, Ecken, M, S)) Lote.push_back(*L);
    if (sA) s = Schnittstrecke(*sA, *su, E, Ecken, Kern, M);
  }
  for (int i = 0; i < 2; ++i)
    for (const TOrt& e : Ecken[i]) K.Dazu(e);
  SpurpunkteHalten(A, Ebenen, Ecken, M, K);
  for (int i = 0; i < 2; ++i)
    if (Ebenen[i]) S.Flaechen.push_back({Ecken[i], N.Objekt[i], i == 0 ? TRolle::Objekt1 : TRolle::Objekt2});
  WinkelSetzen(A, Lote, Ebenen, 0.04 * K.Weite(), S);

  // The axes reach one unit beyond everything; the region adds a margin.
  AchsenSetzen(S, K, M.Einheit);
  const TKasten Region = K.Erweitert(M.Rand);
  S.Min = Region.Min;
  S.Max = Region.Max;

  // The lines, cut to the region.
  for (int i = 0; i < 2; ++i) {
    const TObjektanalyse& O = A.Objekte[i];
    if (O.Art != oaGerade || O.Entartet || O.Richtungen.empty() || !Gezeigt(A, i)) continue;
    const TOrt a = Ort(O.Stuetzpunkt), u = Ort(O.Richtungen[0]);
    if (!Endlich(a) || !Richtung(u)) continue;
    if (auto g = Zugeschnitten(a, u, Region)) {
      g->Name = N.Objekt[i];
      g->Rolle = i == 0 ? TRolle::Objekt1 : TRolle::Objekt2;
      S.Strecken.insert(S.Strecken.begin(), *g);
    }
  }
  if (s) S.Strecken.push_back(*s);
  if (Wahl.Koordinatenwege) KoordinatenwegeSetzen(S);
  return S;
}

}  // namespace zentavo::bild
