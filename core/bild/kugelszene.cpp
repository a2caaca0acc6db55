#include "bild/kugelszene.h"

#include <cmath>
#include <optional>

#include "bild/ebenenflaeche.h"
#include "bild/szenenteile.h"

namespace zentavo::bild {

namespace {

TRolle Feldrolle(int Feld) {
  return Feld == 0 ? TRolle::Objekt1 : TRolle::Objekt2;
}

bool Gleich(const TOrt& a, const TOrt& b) {
  return Betragsmax(Minus(a, b)) <= 1e-12 * (1 + Betragsmax(a));
}

// The spheres that can be drawn: a finite centre, a positive radius.
bool Zeichenbar(const TKugel& k) {
  return Endlich(Ort(k.Mittelpunkt)) && k.Radius.Wert > 0 && k.Radius.Wert <= 1e12;
}

// The names as a textbook gives them: K and M for one sphere, K1, K2 and
// M1, M2 for two (a name typed for a sphere is kept); a sphere given twice,
// or two with one centre, share the name.
struct TKugelnamen {
  std::array<std::string, 2> Kugel, Mitte;
};

TKugelnamen KugelnVergeben(const TKugelergebnis& K) {
  TKugelnamen N;
  const bool Zwei = K.Kugeln.size() == 2;
  for (std::size_t i = 0; i < K.Kugeln.size(); ++i) {
    const std::string Index = Zwei ? std::to_string(i + 1) : "";
    N.Kugel[i] = K.Kugeln[i].Name.empty() ? "K" + Index : K.Kugeln[i].Name;
    N.Mitte[i] = "M" + Index;
  }
  if (K.Lage == TKugellage::identisch) N.Kugel[0] += " = " + N.Kugel[1];
  if (K.Lage == TKugellage::identisch || K.Lage == TKugellage::konzentrisch) N.Mitte[0] += " = " + N.Mitte[1];
  return N;
}

// A sphere with its equator, in the plane x3 = m3, and its centre where
// it is named.
void KugelSetzen(const TKugel& k, const std::string& Name, const std::string& Mitte, TRolle Rolle, TSzene& S) {
  const TOrt m = Ort(k.Mittelpunkt);
  S.Kugeln.push_back({m, k.Radius.Wert, Name, Rolle});
  S.Kreise.push_back({m, {0, 0, 1}, k.Radius.Wert, Rolle, true, {}});
  if (!Mitte.empty()) PunktDazu(S, k.Mittelpunkt, Mitte, Rolle);
}

// The plane n·x = d where it can be drawn.
std::optional<TEbene> EbeneVon(const TEbenengleichung& G) {
  const TEbene E{Ort(G.Normale), G.Konstante.Wert};
  if (!Richtung(E.n) || !(std::fabs(E.d) <= 1e12)) return std::nullopt;
  return E;
}

// The plane as the pair's analysis gives a plane in normal form: its
// coordinate form and where it meets the axes, which its patch stands on.
TObjektanalyse Ebenenobjekt(const TEbene& E) {
  TObjektanalyse O;
  O.Art = oaEbeneNF;
  O.Koordinatenform = {E.n[0], E.n[1], E.n[2], E.d};
  for (int i = 0; i < 3; ++i)
    if (E.n[i] != 0) O.Achsenabschnitte[i] = TZahlwert{std::nullopt, E.d / E.n[i]};
  return O;
}

// A perpendicular from Von to its foot, its right-angle mark's other leg
// along w.
struct TLot {
  TOrt Von{}, Fuss{}, w{};
};

struct TGerade {
  TOrt a{}, u{};
};

// What the partner adds beyond the labelled points: a line to cut to the
// region, a plane to draw as a pair draws it, perpendiculars.
struct TBeiwerk {
  std::optional<TGerade> g;
  std::optional<TEbene> Ebene;
  std::vector<TLot> Lote;
};

// The tangent plane at a point P of the sphere as a square about P, its
// half side the radius, seen through: it touches the sphere and would hide
// half of it.
void TangentialebeneSetzen(const TKugelergebnis& K, const TOrt& p, TSzene& S) {
  const std::optional<TEbene> E = K.Tangentialebene ? EbeneVon(*K.Tangentialebene) : std::nullopt;
  if (!E || !Endlich(p)) return;
  S.Flaechen.push_back(
      {Rechteck(*E, Ebenenrichtung(*E), p, K.Kugeln[0].Radius.Wert), "T", TRolle::Ergebnis, true, false});
}

// The foot of the centre on a line or a plane: named F, unless it is the
// point of touching B or the centre M' of the circle, which are named
// already; none where it is the centre itself.
void FussSetzen(const TKugelergebnis& K, const TOrt& m, const TOrt& w, TSzene& S, TBeiwerk& W) {
  if (!K.Lotfusspunkt) return;
  const TOrt f = Ort(*K.Lotfusspunkt);
  if (!Endlich(f)) return;
  if (Gleich(f, m)) return;
  if (!K.Beruehrpunkt && !K.Schnittkreis) PunktDazu(S, *K.Lotfusspunkt, "F", TRolle::Ergebnis);
  W.Lote.push_back({m, f, w});
}

// The circle where a plane or a second sphere cuts the sphere, with its
// centre M'; of two spheres the rim of the body they share.
void SchnittkreisSetzen(const TKugelergebnis& K, TSzene& S) {
  if (!K.Schnittkreis) return;
  const TSchnittkreis& c = *K.Schnittkreis;
  const TOrt m = Ort(c.Mittelpunkt), n = Ort(c.Ebene.Normale);
  if (!Endlich(m) || !Richtung(n) || !(c.Radius.Wert > 0 && c.Radius.Wert <= 1e12)) return;
  S.Kreise.push_back({m, Einheit(n), c.Radius.Wert, TRolle::Ergebnis, false, {}});
  if (S.Kugeln.size() == 2) S.Kreise.back().Rand = {0, 1};
  PunktDazu(S, c.Mittelpunkt, "M'", TRolle::Ergebnis);
}

// The corners of an octagon about each circle of intersection, for the
// plane's patch to hold the circle whole.
std::vector<TOrt> Umschrieben(const std::vector<TKreis>& Kreise) {
  std::vector<TOrt> Ecken;
  for (TKreis k : Kreise) {
    if (k.Duenn) continue;  // an equator
    k.Radius /= std::cos(M_PI / 8);
    for (int j = 0; j < 8; ++j) Ecken.push_back(Kreispunkt(k, j * M_PI / 4));
  }
  return Ecken;
}

// The partner of the one sphere, in its field's role, with what the
// analysis found about the pair.
TBeiwerk PartnerSetzen(const TKugelergebnis& K, const TOrt& m, TSzene& S) {
  TBeiwerk W;
  const TRolle Rolle = Feldrolle(1 - K.Feld);
  for (std::size_t i = 0; i < K.Schnittpunkte.size() && K.Schnittpunkte.size() == 2; ++i)
    PunktDazu(S, K.Schnittpunkte[i], "S" + std::to_string(i + 1), TRolle::Ergebnis);
  if (K.Beruehrpunkt) PunktDazu(S, *K.Beruehrpunkt, "B", TRolle::Ergebnis);
  if (K.Partner == TKugelpartner::Punkt) {
    const TOrt p = Ort(K.Punkt);
    PunktDazu(S, K.Punkt, "P", Rolle);
    if (Endlich(p) && !Gleich(p, m)) S.Strecken.push_back({m, p, "", TRolle::Ergebnis, true});
    TangentialebeneSetzen(K, p, S);
  } else if (K.Partner == TKugelpartner::Gerade) {
    const TOrt a = Ort(K.Punkt), u = Ort(K.Richtung);
    if (!Endlich(a) || !Richtung(u)) return W;
    PunktDazu(S, K.Punkt, "A", Rolle);
    W.g = TGerade{a, u};
    FussSetzen(K, m, u, S, W);
  } else if (K.Partner == TKugelpartner::Ebene) {
    W.Ebene = EbeneVon(K.Ebene);
    SchnittkreisSetzen(K, S);
    if (W.Ebene) FussSetzen(K, m, Ebenenrichtung(*W.Ebene), S, W);
  }
  return W;
}

// The second sphere: the distance of the centres, where they differ, and
// the circle where the spheres cut each other.
void ZweiteKugelSetzen(const TKugelergebnis& K, TSzene& S) {
  const TOrt m1 = Ort(K.Kugeln[0].Mittelpunkt), m2 = Ort(K.Kugeln[1].Mittelpunkt);
  if (K.Beruehrpunkt) PunktDazu(S, *K.Beruehrpunkt, "B", TRolle::Ergebnis);
  if (!Gleich(m1, m2)) S.Strecken.push_back({m1, m2, "", TRolle::Ergebnis, false});
  SchnittkreisSetzen(K, S);
}

}  // namespace

TSzene KugelszeneBauen(const TKugelergebnis& K, const TSzenenwahl& Wahl) {
  bool Gut = K.Fehler.empty() && K.NichtBerechnet.empty() && !K.Kugeln.empty() && K.Kugeln.size() <= 2;
  for (const TKugel& k : K.Kugeln) Gut = Gut && Zeichenbar(k);
  if (!Gut) return Achsenkreuz();
  TSzene S;
  const TKugelnamen N = KugelnVergeben(K);
  const bool Zwei = K.Kugeln.size() == 2;
  const TOrt m = Ort(K.Kugeln[0].Mittelpunkt);
  // A sphere given twice is drawn once; two with one centre show it once.
  for (std::size_t i = 0; i < K.Kugeln.size() && !(i == 1 && K.Lage == TKugellage::identisch); ++i)
    KugelSetzen(K.Kugeln[i], N.Kugel[i], i == 1 && K.Lage == TKugellage::konzentrisch ? "" : N.Mitte[i],
                Feldrolle((K.Feld + static_cast<int>(i)) % 2), S);
  TBeiwerk W;
  if (Zwei)
    ZweiteKugelSetzen(K, S);
  else
    W = PartnerSetzen(K, m, S);

  // The region: about the origin, every sphere whole, every labelled point,
  // and the line's point nearest to the centre; then the patches.
  TKasten Kern;
  for (const TKugelbild& k : S.Kugeln) {
    Kern.Dazu(Minus(k.Mitte, {k.Radius, k.Radius, k.Radius}));
    Kern.Dazu(Plus(k.Mitte, {k.Radius, k.Radius, k.Radius}));
  }
  for (const TSzenenpunkt& p : S.Punkte) Kern.Dazu(p.Ort);
  if (W.g) Kern.Dazu(NaechsterPunkt(W.g->a, W.g->u, m));
  const TMasse M = MasseVon(Kern);
  TKasten K2 = Kern;
  if (W.Ebene) {
    const std::vector<TOrt> Ecken = Flaeche(Ebenenobjekt(*W.Ebene), *W.Ebene, S, Kern, M);
    S.Flaechen.push_back({Gewachsen(Ecken, *W.Ebene, Umschrieben(S.Kreise), M.Rand / 2), "E", Feldrolle(1 - K.Feld)});
  }
  for (const TFlaeche& F : S.Flaechen)
    for (const TOrt& e : F.Ecken) K2.Dazu(e);
  for (const TLot& L : W.Lote) {
    S.Strecken.push_back({L.Von, L.Fuss, "", TRolle::Ergebnis, false});
    WinkelDazu(S, L.Von, L.Fuss, L.w, 0.04 * K2.Weite());
  }

  // The axes reach one unit beyond everything; the region adds a margin.
  AchsenSetzen(S, K2, M.Einheit);
  const TKasten Region = K2.Erweitert(M.Rand);
  S.Min = Region.Min;
  S.Max = Region.Max;
  if (W.g)
    if (const auto Stueck = Zugeschnitten(W.g->a, W.g->u, Region))
      S.Strecken.insert(S.Strecken.begin(), {Stueck->A, Stueck->B, "g", Feldrolle(1 - K.Feld), false});
  if (Wahl.Koordinatenwege) KoordinatenwegeSetzen(S);
  return S;
}

}  // namespace zentavo::bild
