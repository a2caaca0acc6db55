#include "bild/figurszene.h"

#include <optional>
#include <set>

#include "bild/szenenteile.h"

namespace zentavo::bild {

namespace {

using TVieleck = std::vector<std::size_t>;  // corners by their place in the figure's list

bool IstKoerper(TFigurart Art) {
  return Art == TFigurart::Pyramide || Art == TFigurart::Tetraeder || Art == TFigurart::Spat;
}

// The figure's corners in space, where all of them are finite: a Spat's
// eight as the analysis gives them.
std::optional<std::vector<TOrt>> Eckpunkte(const TFigurergebnis& F) {
  std::vector<TOrt> E;
  if (F.Art == TFigurart::Spat) {
    if (F.Spatecken.size() != 8) return std::nullopt;
    for (const TPunktwert& p : F.Spatecken) E.push_back(Ort(p));
  } else {
    for (const TBenannterPunkt& e : F.Ecken) E.push_back(Ort(e.Punkt));
  }
  for (const TOrt& p : E)
    if (!Endlich(p)) return std::nullopt;
  return E;
}

// A pyramid's faces: the base, then a triangle on each base edge with the
// apex, the last corner. A Spat's: for each edge vector the face without it
// and the one moved along it.
std::vector<TVieleck> Seitenflaechen(TFigurart Art, std::size_t Ecken) {
  std::vector<TVieleck> Seiten;
  if (Art == TFigurart::Spat) {
    for (std::size_t d = 0; d < 3; ++d) {
      const std::size_t e = std::size_t{1} << ((d + 1) % 3), f = std::size_t{1} << ((d + 2) % 3);
      for (std::size_t b : {std::size_t{0}, std::size_t{1} << d}) Seiten.push_back({b, b | e, b | e | f, b | f});
    }
    return Seiten;
  }
  const std::size_t k = Ecken - 1;
  Seiten.emplace_back();
  for (std::size_t i = 0; i < k; ++i) {
    Seiten[0].push_back(i);
    Seiten.push_back({i, (i + 1) % k, k});
  }
  return Seiten;
}

// The convex pieces of a polygon: itself, or, where the analysis names a
// reflex corner r (of a quadrilateral, of a pyramid's base), the two
// triangles the diagonal from r cuts.
std::vector<TVieleck> Konvexteile(const TVieleck& V, std::optional<std::size_t> r) {
  if (V.size() != 4 || !r) return {V};
  const std::size_t i = *r;
  return {{V[i], V[(i + 1) % 4], V[(i + 2) % 4]}, {V[i], V[(i + 2) % 4], V[(i + 3) % 4]}};
}

std::vector<TOrt> Orte(const std::vector<TOrt>& E, const TVieleck& V) {
  std::vector<TOrt> o;
  for (std::size_t i : V) o.push_back(E[i]);
  return o;
}

// A plane polygon, painted with its edges: one patch where it is convex,
// else the whole painted and its convex pieces hiding.
void VieleckSetzen(const std::vector<TOrt>& E, std::optional<std::size_t> Einspringend, TSzene& S) {
  TVieleck V;
  for (std::size_t i = 0; i < E.size(); ++i) V.push_back(i);
  const std::vector<TVieleck> Teile = Konvexteile(V, Einspringend);
  S.Flaechen.push_back({E, "", TRolle::Objekt1, true, Teile.size() == 1});
  if (Teile.size() == 1) return;
  for (const TVieleck& T : Teile) S.Flaechen.push_back({Orte(E, T), "", TRolle::Objekt1, false, true});
}

// The sides of a polygon as segments.
void RandSetzen(const std::vector<TOrt>& E, TSzene& S) {
  for (std::size_t i = 0; i < E.size(); ++i)
    S.Strecken.push_back({E[i], E[(i + 1) % E.size()], "", TRolle::Objekt1, false});
}

// A solid: its faces hide, unpainted, what lies behind them (a pyramid's
// base, the first face, in its convex pieces); its edges, each the side of
// two faces, are segments.
void KoerperSetzen(const TFigurergebnis& F, const std::vector<TOrt>& E, TSzene& S) {
  std::set<std::array<std::size_t, 2>> Kanten;
  const std::vector<TVieleck> Seiten = Seitenflaechen(F.Art, E.size());
  for (const TVieleck& Seite : Seiten) {
    const bool Basis = F.Art == TFigurart::Pyramide && &Seite == &Seiten.front();
    for (const TVieleck& T : Konvexteile(Seite, Basis ? F.EinspringendeEcke : std::nullopt))
      S.Flaechen.push_back({Orte(E, T), "", TRolle::Objekt1, false, true});
    for (std::size_t i = 0; i < Seite.size(); ++i) {
      const std::size_t a = Seite[i], b = Seite[(i + 1) % Seite.size()];
      Kanten.insert({std::min(a, b), std::max(a, b)});
    }
  }
  for (const auto& [a, b] : Kanten) S.Strecken.push_back({E[a], E[b], "", TRolle::Objekt1, false});
}

// The corners with their names (a Spat's given one only); a corner the
// analysis sought is a result.
void EckenBenennen(const TFigurergebnis& F, TSzene& S) {
  for (const TBenannterPunkt& e : F.Ecken) {
    const bool Gesucht = F.VierteEcken.size() == 1 && F.VierteEcken[0].Name == e.Name;
    PunktDazu(S, e.Punkt, e.Name, Gesucht ? TRolle::Ergebnis : TRolle::Objekt1);
  }
}

// The three parallelograms on three corners: the i-th fourth corner lies
// opposite the i-th corner, the two edges from it to the others are missing.
void VierteEckenSetzen(const TFigurergebnis& F, const std::vector<TOrt>& E, TSzene& S) {
  for (std::size_t i = 0; i < F.VierteEcken.size(); ++i) {
    const TOrt D = Ort(F.VierteEcken[i].Punkt);
    if (!Endlich(D)) continue;
    PunktDazu(S, F.VierteEcken[i].Punkt, F.VierteEcken[i].Name, TRolle::Ergebnis);
    for (std::size_t j : {(i + 1) % 3, (i + 2) % 3}) S.Strecken.push_back({E[j], D, "", TRolle::Ergebnis, true});
  }
}

// The figure: a solid's edges and faces; a polygon as a patch where it is
// plane and its sides do not cross, else its sides alone, as the triangle
// of three corners of a parallelogram; the corners named.
void FigurSetzen(const TFigurergebnis& F, const std::vector<TOrt>& E, TSzene& S) {
  const bool Flach =
      F.Art == TFigurart::Dreieck || (Hat(F, TEigenschaft::eben) && !Hat(F, TEigenschaft::ueberschlagen));
  if (IstKoerper(F.Art))
    KoerperSetzen(F, E, S);
  else if (Flach && F.VierteEcken.size() != 3)
    VieleckSetzen(E, F.EinspringendeEcke, S);
  else
    RandSetzen(E, S);
  EckenBenennen(F, S);
  if (F.VierteEcken.size() == 3) VierteEckenSetzen(F, E, S);
}

// A perpendicular from Von to its foot, drawn dotted; its right-angle
// mark's other leg along w.
struct TLot {
  TOrt Von{}, Fuss{}, w{};
};

struct TGerade {
  TOrt a{}, u{};
};

// The partner: a point with its foot on a plane figure (its perpendicular
// standing on the side AB's direction), or a line with the point D where it
// meets the figure's plane; the line, to be cut to the region.
std::optional<TGerade> PartnerSetzen(const TFigurpartner& T, const std::vector<TOrt>& E, TSzene& S,
                                     std::vector<TLot>& Lote) {
  const TOrt p = Ort(T.Punkt);
  if (T.Art == oaPunkt) {
    PunktDazu(S, T.Punkt, "P", TRolle::Objekt2);
    if (T.Lotfusspunkt && !T.InEbene && Endlich(p) && Endlich(Ort(*T.Lotfusspunkt))) {
      PunktDazu(S, *T.Lotfusspunkt, "F", TRolle::Ergebnis);
      Lote.push_back({p, Ort(*T.Lotfusspunkt), Minus(E[1], E[0])});
    }
    return std::nullopt;
  }
  if (!Endlich(p) || !Richtung(Ort(T.Richtung))) return std::nullopt;
  if (T.Schnittpunkt) PunktDazu(S, *T.Schnittpunkt, "D", TRolle::Ergebnis);
  return TGerade{p, Ort(T.Richtung)};
}

}  // namespace

TSzene FigurszeneBauen(const TFigurergebnis& F, const TSzenenwahl& Wahl) {
  const auto Ecken = F.Fehler.empty() && F.NichtBerechnet.empty() ? Eckpunkte(F) : std::nullopt;
  if (!Ecken) return Achsenkreuz();
  const std::vector<TOrt>& E = *Ecken;
  TSzene S;
  FigurSetzen(F, E, S);
  // The height from the apex, the last corner, to its foot in the base.
  std::vector<TLot> Lote;
  if (F.Hoehenfusspunkt && Endlich(Ort(*F.Hoehenfusspunkt))) {
    PunktDazu(S, *F.Hoehenfusspunkt, "F", TRolle::Ergebnis);
    Lote.push_back({E.back(), Ort(*F.Hoehenfusspunkt), Minus(E[1], E[0])});
  }
  const std::optional<TGerade> g = F.Partner ? PartnerSetzen(*F.Partner, E, S, Lote) : std::nullopt;
  for (const TLot& L : Lote) S.Strecken.push_back({L.Von, L.Fuss, "", TRolle::Ergebnis, true});

  // The region: about the origin, every corner (a Spat's unnamed ones too)
  // and labelled point, and the line's point nearest to them.
  TKasten K;
  for (const TOrt& e : E) K.Dazu(e);
  for (const TSzenenpunkt& p : S.Punkte) K.Dazu(p.Ort);
  if (g) K.Dazu(NaechsterPunkt(g->a, g->u, K.Mitte()));
  const TMasse M = MasseVon(K);
  for (const TLot& L : Lote) WinkelDazu(S, L.Von, L.Fuss, L.w, 0.04 * K.Weite());

  // The axes reach one unit beyond everything; the region adds a margin.
  AchsenSetzen(S, K, M.Einheit);
  const TKasten Region = K.Erweitert(M.Rand);
  S.Min = Region.Min;
  S.Max = Region.Max;
  if (g)
    if (const auto Stueck = Zugeschnitten(g->a, g->u, Region))
      S.Strecken.insert(S.Strecken.begin(), {Stueck->A, Stueck->B, "g", TRolle::Objekt2, false});
  if (Wahl.Koordinatenwege) KoordinatenwegeSetzen(S);
  return S;
}

}  // namespace zentavo::bild
