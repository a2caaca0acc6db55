#include "bild/szene.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "bild/ebenenflaeche.h"
#include "bild/figurszene.h"
#include "bild/kugelszene.h"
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
std::optional<TEbene> EbeneVon(const TObjektanalyse& O) {
  if (!IstEbene(O) || O.Entartet) return std::nullopt;
  const auto& k = O.Koordinatenform;
  const TEbene E{{k[0], k[1], k[2]}, k[3]};
  if (!Richtung(E.n) || !(std::fabs(E.d) <= 1e12)) return std::nullopt;
  return E;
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
  if (A.Kugel) return KugelszeneBauen(*A.Kugel, Wahl);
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
