#include "bild/szene.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zentavo::bild {

namespace {

TOrt Einheit(const TOrt& a) {
  return Mal(1 / std::sqrt(Skalar(a, a)), a);
}
// Coordinates beyond 10^12 LE are left out with the infinite ones: no
// picture shows them beside the origin, and sums of them stay finite.
bool Endlich(const TOrt& a) {
  return std::fabs(a[0]) <= 1e12 && std::fabs(a[1]) <= 1e12 && std::fabs(a[2]) <= 1e12;
}
// A direction that can be drawn: finite and not the zero vector.
bool Richtung(const TOrt& a) {
  return Endlich(a) && Skalar(a, a) > 0;
}

bool IstEbene(const TObjektanalyse& O) {
  return O.Art == oaEbenePF || O.Art == oaEbeneNF;
}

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
};

// The names in the picture, as a textbook gives them: points P and Q, lines
// g and h, planes E (E1 and E2 for two), support points A and B. Digits at
// the end of a name are its index, which the drawing sets lowered.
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

// The point of the line a + t·u nearest to p.
TOrt NaechsterPunkt(const TOrt& a, const TOrt& u, const TOrt& p) {
  return Plus(a, Mal(Skalar(Minus(p, a), u) / Skalar(u, u), u));
}

// The part of the line a + t·u inside the box (which holds a point of it).
std::optional<TStrecke> Zugeschnitten(const TOrt& a, const TOrt& u, const TKasten& K) {
  double tVon = -INFINITY, tBis = INFINITY;
  for (int i = 0; i < 3; ++i) {
    if (u[i] == 0) continue;
    const double t1 = (K.Min[i] - a[i]) / u[i], t2 = (K.Max[i] - a[i]) / u[i];
    tVon = std::max(tVon, std::min(t1, t2));
    tBis = std::min(tBis, std::max(t1, t2));
  }
  if (!(tVon < tBis) || !std::isfinite(tVon) || !std::isfinite(tBis)) return std::nullopt;
  TStrecke S;
  S.A = Plus(a, Mal(tVon, u));
  S.B = Plus(a, Mal(tBis, u));
  return S;
}

// The trace triangle through the three axis intercepts, where all three
// exist, are apart from the origin and not far beyond the region.
std::optional<std::vector<TOrt>> Spurdreieck(const TObjektanalyse& O, double Reichweite) {
  std::vector<TOrt> Ecken;
  for (int i = 0; i < 3; ++i) {
    const auto& a = O.Achsenabschnitte[i];
    if (!a || a->Wert == 0 || !(std::fabs(a->Wert) <= Reichweite)) return std::nullopt;
    TOrt Ecke{0, 0, 0};
    Ecke[i] = a->Wert;
    Ecken.push_back(Ecke);
  }
  return Ecken;
}

// Whether p, a point of the triangle's plane, lies in the triangle (with
// a little slack, for a point on a side).
bool ImDreieck(const std::vector<TOrt>& D, const TOrt& p) {
  const TOrt n = Kreuz(Minus(D[1], D[0]), Minus(D[2], D[0]));
  for (int k = 0; k < 3; ++k)
    if (Skalar(Kreuz(Minus(D[(k + 1) % 3], D[k]), Minus(p, D[k])), n) < -0.02 * Skalar(n, n)) return false;
  return true;
}

bool InEbene(const TEbene& E, const TOrt& p) {
  const double Massstab = std::fabs(E.n[0] * p[0]) + std::fabs(E.n[1] * p[1]) + std::fabs(E.n[2] * p[2]);
  return std::fabs(Skalar(E.n, p) - E.d) <= 1e-9 * (Massstab + std::fabs(E.d));
}

// A direction in the plane: along an axis the plane is parallel to, else
// level (in a plane x3 = const), so that a strip stands upright as the
// textbook draws it.
TOrt Ebenenrichtung(const TEbene& E) {
  TOrt u{0, 0, 0};
  const int Achse = E.n[0] == 0 ? 0 : E.n[1] == 0 ? 1 : E.n[2] == 0 ? 2 : -1;
  if (Achse < 0) return Einheit(Kreuz(E.n, {0, 0, 1}));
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

// The patch of a plane: its trace triangle where that holds every point of
// the picture lying in the plane, else a rectangle around those points
// (around the region's centre if there are none). With a line of
// intersection the rectangle has a side along it, so that both patches
// cross along it.
std::vector<TOrt> Flaeche(const TObjektanalyse& O, const TEbene& E, const std::vector<TOrt>& Darauf,
                          const std::optional<TOrt>& Schnittrichtung, const TKasten& K, double Rand) {
  const double Reichweite = 2 * std::max({-K.Min[0], -K.Min[1], -K.Min[2], K.Max[0], K.Max[1], K.Max[2], 4.0});
  const auto Dreieck = Spurdreieck(O, Reichweite);
  if (Dreieck && std::all_of(Darauf.begin(), Darauf.end(), [&](const TOrt& p) { return ImDreieck(*Dreieck, p); }))
    return *Dreieck;
  TKasten Punkte;
  if (!Darauf.empty()) Punkte.Min = Punkte.Max = Darauf[0];
  for (const TOrt& p : Darauf) Punkte.Dazu(p);
  const TOrt Mitte = Darauf.empty() ? K.Mitte() : Punkte.Mitte();
  double Halbe = 0.5 * K.Weite() + Rand;
  for (const TOrt& p : Darauf) Halbe = std::max(Halbe, std::sqrt(Skalar(Minus(p, Mitte), Minus(p, Mitte))) + Rand);
  return Rechteck(E, Schnittrichtung ? Einheit(*Schnittrichtung) : Ebenenrichtung(E), Mitte, Halbe);
}

// Steps of 1, 2, 5, 10, 20, ... so that at most Anzahl of them fill Laenge.
double Schritt(double Laenge, double Anzahl) {
  double s = 1;
  for (int Stufe = 0; Laenge / s > Anzahl && Stufe < 700; ++Stufe) s *= Stufe % 3 == 1 ? 2.5 : 2;
  return s;
}

TAchse AchseBauen(double Min, double Max, const char* Name) {
  TAchse A;
  A.Name = Name;
  A.Bis = std::ceil(std::max(Max, 1.0)) + 1;
  A.Von = Min < 0 ? std::floor(Min) - 1 : 0;
  const double Laenge = A.Bis - A.Von;
  A.Zahlschritt = Schritt(Laenge, 10);
  A.Strichschritt = Laenge <= 30 ? 1 : A.Zahlschritt;
  return A;
}

void PunktDazu(TSzene& S, const TPunktwert& p, const std::string& Name, TRolle Rolle) {
  const TOrt o{p.Wert[0], p.Wert[1], p.Wert[2]};
  if (Endlich(o)) S.Punkte.push_back({o, Name, Rolle});
}

TOrt Ort(const TPunktwert& p) {
  return {p.Wert[0], p.Wert[1], p.Wert[2]};
}

// The labelled points: the objects' own, then the results. Where the point
// lies on the other object, its foot and mirror point are the point itself
// and stay out of the picture.
void PunkteSetzen(const TAnalyse& A, const TNamen& N, TSzene& S) {
  for (int i = 0; i < 2; ++i) {
    const TObjektanalyse& O = A.Objekte[i];
    const TRolle Rolle = i == 0 ? TRolle::Objekt1 : TRolle::Objekt2;
    if (O.Art == oaPunkt) PunktDazu(S, O.Punkt, N.Objekt[i], Rolle);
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
std::vector<TLot> LoteSetzen(const TAnalyse& A, TSzene& S) {
  std::vector<TLot> Lote;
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
    const TOrt e = Minus(L.Von, L.Fuss);
    if (!Richtung(w) || !Richtung(e)) continue;
    const double g = std::min(Groesse, 0.3 * std::sqrt(Skalar(e, e)));
    const TOrt a = Mal(g, Einheit(e)), b = Mal(g, Einheit(w));
    S.Winkel.push_back({Plus(L.Fuss, a), Plus(Plus(L.Fuss, a), b), Plus(L.Fuss, b)});
  }
}

const char* const Achsnamen[] = {"x1", "x2", "x3"};

}  // namespace

TSzene Achsenkreuz() {
  TSzene S;
  for (int i = 0; i < 3; ++i) S.Achsen[i] = AchseBauen(0, 4, Achsnamen[i]);
  S.Max = {5, 5, 5};
  return S;
}

TSzene SzeneBauen(const TAnalyse& A, const TSzenenwahl&) {
  TSzene S;
  const TNamen N = NamenVergeben(A);
  PunkteSetzen(A, N, S);
  const std::vector<TLot> Lote = LoteSetzen(A, S);

  // The region: around every labelled point and the origin, and around
  // each plane's point nearest to the origin when it has no point of its own.
  TKasten K;
  for (const TSzenenpunkt& p : S.Punkte) K.Dazu(p.Ort);
  std::array<std::optional<TEbene>, 2> Ebenen;
  for (int i = 0; i < 2; ++i) {
    Ebenen[i] = EbeneVon(A.Objekte[i]);
    if (Ebenen[i] && A.Objekte[i].Art == oaEbeneNF) K.Dazu(Lotfuss(*Ebenen[i], {0, 0, 0}));
  }
  // The line of intersection passes through the region.
  std::optional<TOrt> sA, su;
  if (A.Schnittgerade && Endlich(Ort(A.Schnittgerade->Stuetzpunkt)) && Richtung(Ort(A.Schnittgerade->Richtung))) {
    su = Ort(A.Schnittgerade->Richtung);
    sA = NaechsterPunkt(Ort(A.Schnittgerade->Stuetzpunkt), *su, K.Mitte());
    K.Dazu(*sA);
  }
  const double Rand = std::max(1.0, 0.15 * K.Weite());

  // The planes' patches, around the points of the picture in them; they
  // widen the region.
  const TKasten Kern = K;
  for (int i = 0; i < 2; ++i) {
    if (!Ebenen[i]) continue;
    std::vector<TOrt> Darauf;
    for (const TSzenenpunkt& p : S.Punkte)
      if (InEbene(*Ebenen[i], p.Ort)) Darauf.push_back(p.Ort);
    if (sA) Darauf.push_back(*sA);
    TFlaeche F;
    F.Name = N.Objekt[i];
    F.Rolle = i == 0 ? TRolle::Objekt1 : TRolle::Objekt2;
    F.Ecken = Flaeche(A.Objekte[i], *Ebenen[i], Darauf, su, Kern, Rand);
    for (const TOrt& e : F.Ecken) K.Dazu(e);
    S.Flaechen.push_back(F);
  }
  WinkelSetzen(A, Lote, Ebenen, 0.04 * K.Weite(), S);

  // The axes reach one unit beyond everything; the region adds a margin.
  for (int i = 0; i < 3; ++i) S.Achsen[i] = AchseBauen(K.Min[i], K.Max[i], Achsnamen[i]);
  for (int i = 0; i < 3; ++i) {
    S.Min[i] = K.Min[i] - Rand;
    S.Max[i] = K.Max[i] + Rand;
  }
  TKasten Region;
  Region.Min = S.Min;
  Region.Max = S.Max;

  // The lines, cut to the region.
  for (int i = 0; i < 2; ++i) {
    const TObjektanalyse& O = A.Objekte[i];
    if (O.Art != oaGerade || O.Entartet || O.Richtungen.empty()) continue;
    const TOrt a = Ort(O.Stuetzpunkt), u = Ort(O.Richtungen[0]);
    if (!Endlich(a) || !Richtung(u)) continue;
    if (auto g = Zugeschnitten(a, u, Region)) {
      g->Name = N.Objekt[i];
      g->Rolle = i == 0 ? TRolle::Objekt1 : TRolle::Objekt2;
      S.Strecken.insert(S.Strecken.begin(), *g);
    }
  }
  if (sA)
    if (auto s = Zugeschnitten(*sA, *su, Region)) {
      s->Name = "s";
      S.Strecken.push_back(*s);
    }
  return S;
}

}  // namespace zentavo::bild
