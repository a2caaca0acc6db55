/*
 * Computes the lengths, angles, area, volume, plane, class and partner's position for a triangle,
 * quadrilateral, pyramid, tetrahedron or parallelepiped. FigurRechnen checks the record, reads its
 * numbers as exact fractions, and where that fails reads them again as Erweitert; the same
 * templated Rechnen serves both. Rechnen completes a sought corner, lets Fehler turn away
 * degenerate input, and then calls the figure's function, which divides by squared lengths and
 * normals without testing them again. The partner follows because it reads the figure's
 * properties, and the path comes last because it reads the partner's result.
 */
#include "analyse/figur.h"

#include <algorithm>
#include <cmath>

#include "analyse/objektwerte.h"
#include "analyse/vektoren.h"

namespace zentavo::analyse {
using namespace zentavo::base;

namespace {

// Corners in the order in which the edges join them, the last back to the first. A pyramid or
// tetrahedron keeps its apex as the last entry, and the three edge vectors of a Spat use the same
// type.
template <class Z>
using TEcken = std::vector<TVek<Z>>;

// Works on the squared distance, so no root is taken and fractions stay exact. The size of the two
// points goes along as a lambda, computed only if IstNull calls it. Viereckstest uses this for
// vectors as well.
template <class Z>
bool GleichePunkte(const TVek<Z>& a, const TVek<Z>& b) {
  return IstNull(Quadrat(Minus(a, b)), [&] { return Z(Quadrat(a) + Quadrat(b)); });
}

// The cross product is zero exactly for dependent vectors, so opposite directions count as
// parallel, and a zero vector is parallel to everything. For (1,2,3) and (-2,-4,-6) it is (0,0,0).
// The squared cross product is at most the product of the squared lengths, which is therefore its
// natural size.
template <class Z>
bool Parallel(const TVek<Z>& u, const TVek<Z>& v) {
  return IstNull(Quadrat(Kreuz(u, v)), [&] { return Z(Quadrat(u) * Quadrat(v)); });
}

// The scalar product is squared so that it has the same dimension as the product of the squared
// lengths beside it. A zero vector would count as perpendicular to everything, so callers rule it
// out first.
template <class Z>
bool Senkrecht(const TVek<Z>& u, const TVek<Z>& v) {
  const Z s = Skalar(u, v);
  return IstNull(Z(s * s), [&] { return Z(Quadrat(u) * Quadrat(v)); });
}

// Equal squares mean equal lengths, so the comparison needs no root and stays exact for fractions.
template <class Z>
bool GleichLang(const TVek<Z>& u, const TVek<Z>& v) {
  return Gleich(Quadrat(u), Quadrat(v));
}

// The side of P from the edge X -> Y, looking against the normal n: 1 to
// the left, -1 to the right, 0 on the edge's line.
template <class Z>
int Seite(const TVek<Z>& n, const TVek<Z>& X, const TVek<Z>& Y, const TVek<Z>& P) {
  // The sign of n·(e×p) decides. With n = (0,0,1), X = (0,0,0), Y = (1,0,0) and P = (0,1,0) the
  // cross product is (0,0,1) and the result 1. A part of P along n does not change the value, so a
  // point off the plane is judged by its foot.
  const TVek<Z> e = Minus(Y, X), p = Minus(P, X);
  return Vorzeichen(Skalar(n, Kreuz(e, p)), Z(Summe(n) * Summe(e) * Summe(p)));
}

// True for points of the closed edge, end points included. Once P is known to be on the line, p·e
// has to lie between 0 and e·e: for X = (0,0,0) and Y = (4,0,0), P = (3,0,0) gives 12 of 16 and
// passes, (5,0,0) gives 20 and fails. Without the parallel test, points beside the edge would pass
// too.
template <class Z>
bool AufStrecke(const TVek<Z>& X, const TVek<Z>& Y, const TVek<Z>& P) {
  const TVek<Z> e = Minus(Y, X), p = Minus(P, X);
  if (!Parallel(e, p)) return false;
  const Z s = Skalar(p, e), Massstab = Z(Summe(p) * Summe(e));
  return Vorzeichen(s, Massstab) >= 0 && Vorzeichen(Z(Quadrat(e) - s), Massstab) >= 0;
}

// ---- exact values -------------------------------------------------------

// The angle between u and v, 0 to 180 degrees, with its cosine.
template <class Z>
TFigurwinkel Winkel(const std::string& Name, const TVek<Z>& u, const TVek<Z>& v, bool& Exakt) {
  // Squaring the cosine keeps it a fraction but loses its sign, so Stumpf remembers it. For u =
  // (1,0,0) and v = (-1,1,0), s is -1, the square 1/2 and the angle 135 degrees. Neither vector
  // may be zero, as the division has no test.
  const Z s = Skalar(u, v);
  const bool Stumpf = Vorzeichen(s, Z(Summe(u) * Summe(v))) < 0;
  const Z Kosinusquadrat = s * s / (Quadrat(u) * Quadrat(v));
  TFigurwinkel W{Name, ExakterGrad(Kosinusquadrat, Stumpf), Wurzelwert(Kosinusquadrat, Exakt)};
  if (Stumpf) {
    // The root is taken of the square and so comes out without the sign; the exact form and the
    // decimal value must both be turned, or they would contradict each other.
    if (W.Kosinus.Exakt) W.Kosinus.Exakt->Faktor = -W.Kosinus.Exakt->Faktor;
    W.Kosinus.Wert = -W.Kosinus.Wert;
  }
  // atan2 keeps every digit near 0 and 180 degrees, where acos loses them.
  if (!W.Grad.Exakt) {
    // |u×v| is |u||v| times the sine and u·v is |u||v| times the cosine. atan2 needs only their
    // ratio, so the common factor |u||v| is never divided out.
    const Erweitert Sinus = erw::sqrt(Naeherung(Quadrat(Kreuz(u, v))));
    const Erweitert Kosinus = Naeherung(Betrag(s)) * (Stumpf ? -1 : 1);
    W.Grad.Wert = static_cast<double>(erw::atan2(Sinus, Kosinus) * 180 / Pi);
  }
  return W;
}

template <class Z>
TLaenge Strecke(const std::string& Name, const TVek<Z>& v, bool& Exakt) {
  return {Name, Wurzelwert(Quadrat(v), Exakt)};
}

// The sum of lengths, each radicand once, as a textbook adds them up.
TWurzelsumme Laengensumme(const std::vector<TLaenge>& Strecken) {
  // Terms with the same radicand are merged by adding their factors: 2√5, 3√2 and √5 become 3√2 +
  // 3√5, about 10.95. If one length has no exact form, the collected terms are dropped and only
  // the sum of the decimal values is returned.
  TWurzelsumme S;
  Erweitert Wert = 0;
  std::vector<TWurzelzahl> Glieder;
  for (const TLaenge& s : Strecken) {
    Wert += s.Laenge.Wert;
    if (!s.Laenge.Exakt) continue;
    auto Gleichartig = std::find_if(Glieder.begin(), Glieder.end(),
                                    [&](const TWurzelzahl& g) { return g.Radikand == s.Laenge.Exakt->Radikand; });
    if (Gleichartig == Glieder.end())
      Glieder.push_back(*s.Laenge.Exakt);
    else
      Gleichartig->Faktor += s.Laenge.Exakt->Faktor;
  }
  const bool AlleExakt =
      std::all_of(Strecken.begin(), Strecken.end(), [](const TLaenge& s) { return s.Laenge.Exakt.has_value(); });
  if (AlleExakt) {
    std::sort(Glieder.begin(), Glieder.end(),
              [](const TWurzelzahl& a, const TWurzelzahl& b) { return a.Radikand < b.Radikand; });
    S.Exakt = Glieder;
    // Starts again from the merged terms, so that the decimal value belongs to the exact form
    // shown beside it rather than to the sum of the single values.
    Wert = 0;
    for (const TWurzelzahl& g : Glieder)
      Wert += Naeherung(mpq_class(abs(g.Faktor))) * erw::sqrt(Naeherung(mpq_class(g.Radikand)));
  }
  S.Wert = static_cast<double>(Wert);
  return S;
}

// A point X is in the plane where n·X equals n·A, so any one corner A fixes the right-hand side.
template <class Z>
TEbenengleichung Ebene(const TVek<Z>& n, const TVek<Z>& A) {
  return Ebenengleichung(n, Skalar(n, A));
}

// ---- names and faults --------------------------------------------------

std::string Wort(TFigurart Art, TFigurklasse Behauptung) {
  // A claimed class gives the figure its name. Without a claim the switch falls through to the
  // table below, which is indexed by the number of the kind and so has to keep the order of
  // TFigurart.
  switch (Behauptung) {
    case TFigurklasse::keine:
      break;
    case TFigurklasse::Quadrat:
      return "Quadrat";
    case TFigurklasse::Rechteck:
      return "Rechteck";
    case TFigurklasse::Raute:
      return "Raute";
    case TFigurklasse::Parallelogramm:
      return "Parallelogramm";
    case TFigurklasse::GleichschenkligesTrapez:
      return "gleichschenkliges Trapez";
    case TFigurklasse::Trapez:
      return "Trapez";
    case TFigurklasse::Drachenviereck:
      return "Drachenviereck";
    case TFigurklasse::Quader:
      return "Quader";
    case TFigurklasse::Wuerfel:
      return "Würfel";
  }
  const char* Woerter[] = {"Dreieck", "Viereck", "Pyramide", "Tetraeder", "Spat"};
  return Woerter[static_cast<int>(Art)];
}

std::string Verbunden(const std::vector<std::string>& Namen) {
  std::string s;
  for (const std::string& n : Namen) s += n;
  return s;
}

// "Dreieck ABC", "Spat".
std::string Titel(const TFigurbau& F) {
  const std::string w = Wort(F.Art, F.Behauptung);
  return F.Art == TFigurart::Spat ? w : w + " " + Verbunden(F.Namen);
}

// Puts commas between the names and "und" before the last: A, B, C becomes "A, B und C". A single
// name stays as it is.
std::string Aufzaehlung(const std::vector<std::string>& Namen) {
  std::string s;
  for (std::size_t k = 0; k < Namen.size(); ++k) s += (k == 0 ? "" : k + 1 == Namen.size() ? " und " : ", ") + Namen[k];
  return s;
}

// A point named twice: the first pair of corners that coincide.
template <class Z>
std::string Doppelt(const TEcken<Z>& E, const std::vector<std::string>& N) {
  // An empty result means that all corners differ; the callers test for exactly that. Each pair is
  // looked at once because j starts after i.
  for (std::size_t i = 0; i < E.size(); ++i)
    for (std::size_t j = i + 1; j < E.size(); ++j)
      if (GleichePunkte(E[i], E[j])) return N[i] + " und " + N[j] + " sind derselbe Punkt";
  return {};
}

// Also true where two of the three points coincide, since a zero vector is parallel to any other.
// Hence the callers that name a collinear triple look for coinciding points first, which gives the
// more precise message.
template <class Z>
bool AufEinerGeraden(const TVek<Z>& A, const TVek<Z>& B, const TVek<Z>& C) {
  return Parallel(Minus(B, A), Minus(C, A));
}

// Three of the corners on one line: the first such triple.
template <class Z>
std::string Kollinear(const TEcken<Z>& E, const std::vector<std::string>& N) {
  // Triples that are not neighbours along the edge matter as well, so four corners give four
  // tests. An empty result means that no triple is collinear, and then any three of the corners
  // yield a usable normal.
  const std::size_t n = E.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      for (std::size_t k = j + 1; k < n; ++k)
        if (AufEinerGeraden(E[i], E[j], E[k])) return N[i] + ", " + N[j] + " und " + N[k] + " liegen auf einer Geraden";
  return {};
}

// ---- plane figures -----------------------------------------------------

// The turn at each corner of a polygon, looking against n: 1 left, -1 right.
template <class Z>
std::vector<int> Drehungen(const TEcken<Z>& E, const TVek<Z>& n) {
  // Corner i is judged by where the next corner lies from the edge that arrives at it. Adding k
  // before subtracting 1 keeps the unsigned index from wrapping at i = 0. A convex polygon gives
  // equal signs, a quadrilateral with a reflex corner three against one, a crossed one two against
  // two.
  const std::size_t k = E.size();
  std::vector<int> d(k);
  for (std::size_t i = 0; i < k; ++i) d[i] = Seite(n, E[(i + k - 1) % k], E[i], E[(i + 1) % k]);
  return d;
}

// The reflex corner of a simple quadrilateral, the one that turns against
// the others; none where it is convex.
template <class Z>
std::optional<std::size_t> EinspringendeEcke(const TEcken<Z>& E, const TVek<Z>& n) {
  // The majority is counted because n may point to either side. A normal built from A, B and C
  // always makes B turn left, so a reflex B gives -1, 1, -1, -1: one left turn, majority -1,
  // result index 1. A crossed quadrilateral has no majority and must be sorted out before.
  const std::vector<int> d = Drehungen(E, n);
  const int Mehrheit = std::count(d.begin(), d.end(), 1) >= 2 ? 1 : -1;
  const auto r = std::find(d.begin(), d.end(), -Mehrheit);
  if (r == d.end()) return std::nullopt;
  return static_cast<std::size_t>(r - d.begin());
}

// The triangles of a simple polygon of three or four corners, split at
// its reflex corner where it has one.
template <class Z>
std::vector<std::array<TVek<Z>, 3>> Dreiecke(const TEcken<Z>& E, const TVek<Z>& n) {
  // The diagonal from the reflex corner runs inside the figure, while the other one would run
  // outside and cover area that does not belong to it. With the reflex corner at index 2 the
  // triangles are 2, 3, 0 and 2, 0, 1. A convex figure is split from corner 0.
  if (E.size() == 3) return {{E[0], E[1], E[2]}};
  const std::size_t r = EinspringendeEcke(E, n).value_or(0);
  return {{E[r], E[(r + 1) % 4], E[(r + 2) % 4]}, {E[r], E[(r + 2) % 4], E[(r + 3) % 4]}};
}

// Multiplying by the triangle's own turn makes the test independent of its orientation. A point on
// an edge gives 0 and counts as inside, which is needed for points on the diagonal that splits a
// quadrilateral.
template <class Z>
bool ImDreieck(const std::array<TVek<Z>, 3>& D, const TVek<Z>& n, const TVek<Z>& P) {
  const int Umlauf = Seite(n, D[0], D[1], D[2]);
  for (int i = 0; i < 3; ++i)
    if (Seite(n, D[i], D[(i + 1) % 3], P) * Umlauf < 0) return false;
  return true;
}

// Where a point of the polygon's plane lies: on an edge, inside, outside.
template <class Z>
TFigurlage LageImVieleck(const TEcken<Z>& E, const TVek<Z>& n, const TVek<Z>& P) {
  // The edges have to be tested first, because ImDreieck would report their points as inside. The
  // remaining points are inside if one of the triangles holds them.
  for (std::size_t i = 0; i < E.size(); ++i)
    if (AufStrecke(E[i], E[(i + 1) % E.size()], P)) return TFigurlage::rand;
  for (const auto& D : Dreiecke(E, n))
    if (ImDreieck(D, n, P)) return TFigurlage::innen;
  return TFigurlage::aussen;
}

// A point or a line with a plane figure E of normal n.
template <class Z>
TFigurpartner EbenerPartner(const TEcken<Z>& E, const TVek<Z>& n, const TWerte<Z>& O, bool& Exakt) {
  TFigurpartner T;
  T.Art = O.Art;
  T.Punkt = Punktwert(O.P);
  if (O.Art == oaGerade) T.Richtung = Punktwert(O.U);
  // The signed distance from the plane times |n|. With n = (0,0,2), E[0] at the origin and P =
  // (1,1,3), s is 6 and n·n is 4, so the foot is P - 3/2 n = (1,1,0) and the distance √(36/4) = 3.
  const Z s = Skalar(n, Minus(O.P, E[0]));
  const Z sMassstab = Z(Summe(n) * Summe(Minus(O.P, E[0])));
  if (O.Art == oaPunkt) {
    T.InEbene = Vorzeichen(s, sMassstab) == 0;
    // A point found to be in the plane is its own foot and has distance exactly 0; computing them
    // would leave rounding residue in the approximate case. Lage tells of the point itself, so for
    // one off the plane the position of its foot goes to LageFuss.
    const TVek<Z> F = T.InEbene ? O.P : Minus(O.P, Mal(Z(s / Quadrat(n)), n));
    T.Abstand = T.InEbene ? Zahlwert(Z(0)) : Wurzelwert(Z(s * s / Quadrat(n)), Exakt);
    T.Lotfusspunkt = Punktwert(F);
    const TFigurlage L = LageImVieleck(E, n, F);
    T.Lage = T.InEbene ? L : TFigurlage::nicht_in_ebene;
    if (!T.InEbene) T.LageFuss = L;
    return T;
  }
  const Z nu = Skalar(n, O.U);
  // This test must come before the division by nu. A parallel line has no single meeting point, so
  // neither Schnittpunkt nor Lage is set, and InEbene tells whether it runs within the plane or
  // beside it.
  if (Vorzeichen(nu, Z(Summe(n) * Summe(O.U))) == 0) {
    T.Parallel = true;
    T.InEbene = Vorzeichen(s, sMassstab) == 0;
    return T;
  }
  // The line P + t·U meets the plane at t = -s/nu. For n = (0,0,1), E[0] at the origin, P =
  // (1,1,3) and U = (0,0,-1), s is 3 and nu is -1, so t is 3 and S = (1,1,0).
  const TVek<Z> S = Minus(O.P, Mal(Z(s / nu), O.U));
  T.Schnittpunkt = Punktwert(S);
  T.Lage = LageImVieleck(E, n, S);
  return T;
}

std::string Seitenname(const std::vector<std::string>& N, std::size_t i, std::size_t j) {
  return N[i] + N[j];
}

// The sides of a closed polygon E (corners in order) and its perimeter.
template <class Z>
void Seiten(const TEcken<Z>& E, const std::vector<std::string>& N, TFigurergebnis& R, bool& Exakt) {
  // Side i runs from corner i to the next, the last one back to corner 0. Dreieck relies on this
  // numbering when it names equal sides and midpoints through R.Seiten[i].
  const std::size_t k = E.size();
  for (std::size_t i = 0; i < k; ++i)
    R.Seiten.push_back(Strecke(Seitenname(N, i, (i + 1) % k), Minus(E[(i + 1) % k], E[i]), Exakt));
}

// The interior angle at each corner between its two sides.
template <class Z>
void Innenwinkel(const TEcken<Z>& E, const std::vector<std::string>& N, TFigurergebnis& R, bool& Exakt) {
  const std::size_t k = E.size();
  for (std::size_t i = 0; i < k; ++i)
    R.Winkel.push_back(Winkel(N[i], Minus(E[(i + 1) % k], E[i]), Minus(E[(i + k - 1) % k], E[i]), Exakt));
}

template <class Z>
void Dreieck(const TEcken<Z>& E, const std::vector<std::string>& N, TFigurergebnis& R, bool& Exakt) {
  Seiten(E, N, R, Exakt);
  Innenwinkel(E, N, R, Exakt);
  for (int i = 0; i < 3; ++i) {
    const TVek<Z> u = Minus(E[(i + 1) % 3], E[i]), v = Minus(E[(i + 2) % 3], E[i]);
    if (Senkrecht(u, v)) R.RechterWinkel = N[i];
    if (Vorzeichen(Skalar(u, v), Z(Summe(u) * Summe(v))) < 0) R.Eigenschaften.push_back(TEigenschaft::stumpfwinklig);
  }
  // Sides AB, BC, CA: two of them equal.
  for (int i = 0; i < 3; ++i) {
    // Compares each side with the next, so the three pairs AB-BC, BC-CA and CA-AB are covered. One
    // equal pair makes the triangle isosceles; three make it equilateral, and then both words are
    // recorded.
    const int j = (i + 1) % 3;
    if (GleichLang(Minus(E[(i + 1) % 3], E[i]), Minus(E[(j + 1) % 3], E[j])))
      R.GleicheSeiten.push_back(R.Seiten[i].Name + " = " + R.Seiten[j].Name);
  }
  // Put at the front so that the right angle leads the list, whatever was found before it.
  if (!R.RechterWinkel.empty()) R.Eigenschaften.insert(R.Eigenschaften.begin(), TEigenschaft::rechtwinklig);
  if (!R.GleicheSeiten.empty()) R.Eigenschaften.push_back(TEigenschaft::gleichschenklig);
  if (R.GleicheSeiten.size() == 3) R.Eigenschaften.push_back(TEigenschaft::gleichseitig);
  R.Umfang = Laengensumme(R.Seiten);
  const TVek<Z> n = Kreuz(Minus(E[1], E[0]), Minus(E[2], E[0]));
  // The area is |n|/2, written as the root of n·n/4 so that a single root is taken. For (0,0,0),
  // (4,0,0), (0,3,0) the normal is (0,0,12), 144/4 is 36 and the area 6.
  R.Flaeche = Wurzelwert(Z(Quadrat(n) / 4), Exakt);
  R.Ebene = Ebene(n, E[0]);
  for (int i = 0; i < 3; ++i)
    R.Mittelpunkte.push_back({"M_" + R.Seiten[i].Name, Punktwert(Mitte(E[i], E[(i + 1) % 3]))});
  // The 1 is made a Z before dividing, since 1 / 3 in integers would be 0.
  R.Schwerpunkt = Punktwert(Mal(Z(Z(1) / 3), Plus(Plus(E[0], E[1]), E[2])));
}

// The conditions of the quadrilateral classes, each in words: the vectors
// AB and DC, the angle at A, the sides at A, the other pair of sides.
struct TViereckstest {
  // Plain measurements, each taken without regard to the others: GleichLangA alone does not make a
  // rhombus. Viereck combines them into classes, ViereckBegruendung puts them into words, and
  // ViereckWeg picks the factors to show by them. DrachenAC stands for a kite symmetric about AC,
  // DrachenBD for one about BD.
  bool Parallelogramm, Rechtwinklig, GleichLangA, ParallelAB, ParallelBC, GleicheDiagonalen, DrachenAC, DrachenBD;
};

template <class Z>
TViereckstest Viereckstest(const TEcken<Z>& E) {
  const TVek<Z> AB = Minus(E[1], E[0]), BC = Minus(E[2], E[1]), DC = Minus(E[2], E[3]), AD = Minus(E[3], E[0]);
  TViereckstest T;
  // DC runs from D to C, the same way round as AB. For (0,0,0), (4,0,0), (5,2,0), (1,2,0) both are
  // (4,0,0). Taken as CD, it would be the opposite vector and no parallelogram would be
  // recognised.
  T.Parallelogramm = GleichePunkte(AB, DC);
  T.Rechtwinklig = Senkrecht(AB, AD);
  T.GleichLangA = GleichLang(AB, AD);
  T.ParallelAB = Parallel(AB, DC);
  T.ParallelBC = Parallel(BC, AD);
  T.GleicheDiagonalen = GleichLang(Minus(E[2], E[0]), Minus(E[3], E[1]));
  T.DrachenAC = GleichLang(AB, AD) && GleichLang(BC, DC);
  T.DrachenBD = GleichLang(AB, BC) && GleichLang(AD, DC);
  return T;
}

// Why a quadrilateral is or is not of a class, in the words of the tests
// that decide it: "und" joins the conditions of a class that holds, "aber"
// the one that fails to one that holds.
std::string ViereckBegruendung(TFigurklasse K, bool Gilt, const std::vector<std::string>& N, const TViereckstest& T) {
  const std::string A = N[0], B = N[1], C = N[2], D = N[3];
  const std::string Pg =
      "die Vektoren " + A + B + " und " + D + C + (T.Parallelogramm ? " sind gleich" : " sind verschieden");
  const std::string Seiten = A + B + " und " + A + D;
  const std::string Rw = T.Rechtwinklig ? "stehen senkrecht aufeinander" : "stehen nicht senkrecht aufeinander";
  const std::string Gl = T.GleichLangA ? "sind gleich lang" : "sind verschieden lang";
  // The rectangle, rhombus and square all require a parallelogram. Where that already fails, its
  // sentence is the whole reason; otherwise the second condition follows, joined by "und" or
  // "aber" as the claim holds or not.
  const auto Dazu = [&](const std::string& Rest) {
    return T.Parallelogramm ? Pg + (Gilt ? ", und " : ", aber ") + Rest : Pg;
  };
  switch (K) {
    case TFigurklasse::Parallelogramm:
      return Pg;
    case TFigurklasse::Rechteck:
      return Dazu(Seiten + " " + Rw);
    case TFigurklasse::Raute:
      return Dazu(Seiten + " " + Gl);
    case TFigurklasse::Quadrat:
      return Dazu(Seiten + " " + Rw + " und " + Gl);
    case TFigurklasse::Trapez:
    case TFigurklasse::GleichschenkligesTrapez:
      if (T.ParallelAB) return A + B + " ist parallel zu " + C + D;
      if (T.ParallelBC) return B + C + " ist parallel zu " + D + A;
      return "weder " + A + B + " und " + C + D + " noch " + B + C + " und " + D + A + " sind parallel";
    case TFigurklasse::Drachenviereck:
      if (T.DrachenAC) return A + B + " = " + A + D + " und " + C + B + " = " + C + D;
      if (T.DrachenBD) return B + A + " = " + B + C + " und " + D + A + " = " + D + C;
      return "weder " + A + B + " = " + A + D + " und " + C + B + " = " + C + D + " noch " + B + A + " = " + B + C +
             " und " + D + A + " = " + D + C;
    default:
      return {};
  }
}

template <class Z>
void Viereck(const TEcken<Z>& E, const std::vector<std::string>& N, TFigurergebnis& R, bool& Exakt) {
  // Side lengths, diagonals, angles and perimeter exist for a skew quadrilateral too, so they are
  // computed before the test for a common plane. What follows it needs the plane. The normal from
  // A, B and C is not zero, since Fehler has excluded collinear corners.
  Seiten(E, N, R, Exakt);
  R.Diagonalen = {Strecke(N[0] + N[2], Minus(E[2], E[0]), Exakt), Strecke(N[1] + N[3], Minus(E[3], E[1]), Exakt)};
  Innenwinkel(E, N, R, Exakt);
  R.Umfang = Laengensumme(R.Seiten);
  const TVek<Z> AB = Minus(E[1], E[0]), AC = Minus(E[2], E[0]), AD = Minus(E[3], E[0]), BD = Minus(E[3], E[1]);
  const TVek<Z> n = Kreuz(AB, AC);
  const bool Eben = Vorzeichen(Skalar(n, AD), Z(Summe(n) * Summe(AD))) == 0;
  if (!Eben) {
    R.Begruendung = Aufzaehlung(N) + " liegen nicht in einer Ebene";
    return;
  }
  R.Eigenschaften.push_back(TEigenschaft::eben);
  R.Ebene = Ebene(n, E[0]);
  const std::vector<int> d = Drehungen(E, n);
  const int Links = static_cast<int>(std::count(d.begin(), d.end(), 1));
  // Two left and two right turns occur only when the sides cross: (0,0), (2,2), (2,0), (0,2) turns
  // left, right, right, left. Returning here keeps such a figure away from the area, the reflex
  // corner and the class tests, which assume a simple outline.
  if (Links == 2) {
    R.Eigenschaften.push_back(TEigenschaft::ueberschlagen);
    R.Begruendung = "die Seiten kreuzen sich, das Viereck ist überschlagen";
    return;
  }
  const bool Konvex = Links == 0 || Links == 4;
  R.EinspringendeEcke = EinspringendeEcke(E, n);
  if (Konvex) {
    R.Eigenschaften.push_back(TEigenschaft::konvex);
    // A + s AC = B + t BD, solved with cross products.
    const TVek<Z> m = Kreuz(AC, BD);
    // Crossing both sides with BD removes t and leaves s·(AC×BD) = AB×BD. For the square (0,0),
    // (2,0), (2,2), (0,2) the two products are 8 and 4 along the normal, so s is 1/2 and the point
    // (1,1). It is done for convex figures only, as with a reflex corner the diagonals do not meet
    // as segments.
    const Z s = Skalar(Kreuz(AB, BD), m) / Quadrat(m);
    R.Diagonalenschnitt = Punktwert(Plus(E[0], Mal(s, AC)));
  }
  // Half the cross product of the diagonals is the area of any simple plane quadrilateral, with a
  // reflex corner too. In a square of side 2 it is √(64/4) = 4.
  R.Flaeche = Wurzelwert(Z(Quadrat(Kreuz(AC, BD)) / 4), Exakt);
  const TViereckstest T = Viereckstest(E);
  const bool Parallelogramm = T.Parallelogramm;
  const bool Rechteck = Parallelogramm && T.Rechtwinklig, Raute = Parallelogramm && T.GleichLangA;
  const bool Trapez = T.ParallelAB || T.ParallelBC;
  const bool Drachen = T.DrachenAC || T.DrachenBD;
  // Ordered from the narrowest class to the widest, and matched by index with Woerter below, so an
  // entry must be added to both at the same place. Equal diagonals are what makes a trapezium
  // isosceles.
  const std::pair<bool, TFigurklasse> Klassen[] = {
      {Rechteck && Raute, TFigurklasse::Quadrat},
      {Rechteck, TFigurklasse::Rechteck},
      {Raute, TFigurklasse::Raute},
      {Parallelogramm, TFigurklasse::Parallelogramm},
      {Trapez && T.GleicheDiagonalen, TFigurklasse::GleichschenkligesTrapez},
      {Trapez, TFigurklasse::Trapez},
      {Drachen, TFigurklasse::Drachenviereck},
  };
  const TEigenschaft Woerter[] = {TEigenschaft::quadrat,
                                  TEigenschaft::rechteck,
                                  TEigenschaft::raute,
                                  TEigenschaft::parallelogramm,
                                  TEigenschaft::gleichschenkliges_trapez,
                                  TEigenschaft::trapez,
                                  TEigenschaft::drachenviereck};
  for (std::size_t i = 0; i < std::size(Klassen); ++i)
    if (Klassen[i].first) {
      // Each class that holds is recorded as a property, but the first one alone becomes Klasse. A
      // square thus collects all seven words and keeps Quadrat as its class.
      R.Eigenschaften.push_back(Woerter[i]);
      if (R.Klasse == TFigurklasse::keine) R.Klasse = Klassen[i].second;
    }
  // Has to follow the loop, because BehauptungGilt looks the claim up among the properties
  // recorded there.
  if (R.Behauptung != TFigurklasse::keine) R.Begruendung = ViereckBegruendung(R.Behauptung, BehauptungGilt(R), N, T);
}

// The three parallelograms on three corners: each corner is opposite one
// fourth corner, the sum of the other two minus it; the i-th (named D1,
// D2, D3) is opposite the i-th corner.
template <class Z>
void VierteEcken(const TEcken<Z>& E, TFigurergebnis& R, bool& Exakt) {
  // For A = (0,0,0), B = (4,0,0), C = (1,2,0) this gives D1 = (5,2,0), D2 = (-3,2,0) and D3 =
  // (3,-2,0).
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    R.VierteEcken.push_back({"D" + std::to_string(i + 1), Punktwert(Minus(Plus(E[j], E[k]), E[i]))});
  }
  // Each of the three parallelograms is twice the triangle, so one area serves them all, and the
  // cross product is not halved here.
  R.Flaeche = Wurzelwert(Quadrat(Kreuz(Minus(E[1], E[0]), Minus(E[2], E[0]))), Exakt);
}

// ---- solids ------------------------------------------------------------

template <class Z>
bool ImTetraeder(const std::array<TVek<Z>, 4>& T, const TVek<Z>& P) {
  // For each face, P must not lie on the other side from the opposite corner T[l]. Comparing the
  // two signs makes the order of the corners irrelevant. A point on a face gives 0 and passes, so
  // the caller has to look for the surface first.
  for (int l = 0; l < 4; ++l) {
    const TVek<Z>&X = T[(l + 1) % 4], &Y = T[(l + 2) % 4], &W = T[(l + 3) % 4];
    const TVek<Z> n = Kreuz(Minus(Y, X), Minus(W, X));
    const int Spitze = Vorzeichen(Skalar(n, Minus(T[l], X)), Z(Summe(n) * Summe(Minus(T[l], X))));
    const int Punkt = Vorzeichen(Skalar(n, Minus(P, X)), Z(Summe(n) * Summe(Minus(P, X))));
    if (Spitze * Punkt < 0) return false;
  }
  return true;
}

// A point and a pyramid of base G and apex S: on a face, inside one of
// the tetrahedra it splits into, or outside.
template <class Z>
TFigurlage LageInPyramide(const TEcken<Z>& G, const TVek<Z>& S, const TVek<Z>& n, const TVek<Z>& P) {
  std::vector<TEcken<Z>> Flaechen = {G};
  for (std::size_t i = 0; i < G.size(); ++i) Flaechen.push_back({G[i], G[(i + 1) % G.size()], S});
  // The surface comes first because ImTetraeder counts it as inside. A point must be in a face's
  // plane before LageImVieleck is asked, as that judges points of the plane only.
  for (const TEcken<Z>& F : Flaechen) {
    const TVek<Z> m = Kreuz(Minus(F[1], F[0]), Minus(F[2], F[0]));
    const TVek<Z> p = Minus(P, F[0]);
    if (Vorzeichen(Skalar(m, p), Z(Summe(m) * Summe(p))) == 0 && LageImVieleck(F, m, P) != TFigurlage::aussen)
      return TFigurlage::rand;
  }
  for (const auto& D : Dreiecke(G, n))
    if (ImTetraeder<Z>({D[0], D[1], D[2], S}, P)) return TFigurlage::innen;
  return TFigurlage::aussen;
}

template <class Z>
void Pyramide(const TEcken<Z>& E, const std::vector<std::string>& N, TFigurergebnis& R, bool& Exakt) {
  // The apex is split off as the last corner; a tetrahedron comes here too, as a pyramid on its
  // first three corners.
  const TEcken<Z> G(E.begin(), E.end() - 1);
  const std::vector<std::string> GN(N.begin(), N.end() - 1);
  const TVek<Z>& S = E.back();
  const std::size_t k = G.size();
  Seiten(G, GN, R, Exakt);
  for (std::size_t i = 0; i < k; ++i) R.Seitenkanten.push_back(Strecke(GN[i] + N.back(), Minus(S, G[i]), Exakt));
  const TVek<Z> n = Kreuz(Minus(G[1], G[0]), Minus(G[2], G[0]));
  // Twice the base's area as a vector along n: the cross product of the
  // diagonals for four corners.
  const TVek<Z> m = k == 3 ? n : Kreuz(Minus(G[2], G[0]), Minus(G[3], G[1]));
  const TVek<Z> AS = Minus(S, G[0]);
  const Z sn = Skalar(n, AS);
  R.Flaeche = Wurzelwert(Z(Quadrat(m) / 4), Exakt);
  R.Hoehe = Wurzelwert(Z(sn * sn / Quadrat(n)), Exakt);
  R.Hoehenfusspunkt = Punktwert(Minus(S, Mal(Z(sn / Quadrat(n)), n)));
  // m is twice the base area and m·AS that times the height, so a sixth of it is a third of base
  // times height. For the base (0,0,0), (2,0,0), (2,2,0), (0,2,0) and apex (1,1,3), m is (0,0,8)
  // and the volume 24/6 = 4.
  R.Volumen = Zahlwert(Z(Betrag(Skalar(m, AS)) / 6));
  R.Ebene = Ebene(n, G[0]);
  if (k == 4) R.EinspringendeEcke = EinspringendeEcke(G, n);
  // The angle inside the solid at each base edge: between the base's
  // direction away from the edge into the base and the face's towards S.
  const int Umlauf = Vorzeichen(Skalar(n, m), Z(Summe(n) * Summe(m)));
  for (std::size_t i = 0; i < k; ++i) {
    const TVek<Z>&X = G[i], &Y = G[(i + 1) % k];
    const TVek<Z> e = Minus(Y, X);
    // n×e lies in the base at right angles to the edge. It points inwards only if n agrees with
    // the sense of the corners; with a reflex second corner n runs against m, and Umlauf = -1
    // turns the vector back.
    const TVek<Z> w = Mal(Z(Umlauf), Kreuz(n, e));
    const TVek<Z> XS = Minus(S, X);
    // Removing the part of XS along the edge leaves a vector in the side face perpendicular to it.
    // As w is perpendicular too, their angle is the one between the faces. With e = (2,0,0) and XS
    // = (1,1,3), v is (0,1,3), which makes about 71.57 degrees with w along (0,1,0).
    const TVek<Z> v = Minus(XS, Mal(Z(Skalar(XS, e) / Quadrat(e)), e));
    R.Flaechenwinkel.push_back(Winkel(GN[i] + GN[(i + 1) % k] + N.back(), w, v, Exakt));
  }
}

template <class Z>
void Spat(const TVek<Z>& A, const TEcken<Z>& K, const std::vector<std::string>& KN, TFigurergebnis& R, bool& Exakt) {
  for (int i = 0; i < 3; ++i) {
    R.Seiten.push_back(Strecke(KN[i], K[i], Exakt));
    R.Kanten.push_back({KN[i], Punktwert(K[i])});
  }
  // The three bits of k choose which edge vectors are added to A: 0 is A itself, 5 is A + K[0] +
  // K[2], and 7 is the corner opposite A. The position in Spatecken therefore tells how a corner
  // is reached.
  for (unsigned k = 0; k < 8; ++k) {
    TVek<Z> p = A;
    for (unsigned d = 0; d < 3; ++d)
      if ((k >> d) & 1) p = Plus(p, K[d]);
    R.Spatecken.push_back(Punktwert(p));
  }
  R.Volumen = Zahlwert(Z(Betrag(Skalar(Kreuz(K[0], K[1]), K[2]))));
  const bool Quader = Senkrecht(K[0], K[1]) && Senkrecht(K[1], K[2]) && Senkrecht(K[0], K[2]);
  const bool Wuerfel = Quader && GleichLang(K[0], K[1]) && GleichLang(K[1], K[2]);
  if (Quader) R.Eigenschaften.push_back(TEigenschaft::quader);
  if (Wuerfel) R.Eigenschaften.push_back(TEigenschaft::wuerfel);
  R.Klasse = Wuerfel ? TFigurklasse::Wuerfel : Quader ? TFigurklasse::Quader : TFigurklasse::keine;
  const std::string Kanten = KN[0] + ", " + KN[1] + " und " + KN[2];
  if (R.Behauptung != TFigurklasse::keine)
    R.Begruendung = Kanten + (Quader ? " stehen" : " stehen nicht") + " paarweise senkrecht aufeinander";
  // The lengths are mentioned only where the right angles hold; otherwise the first half of the
  // sentence has already decided against the cube.
  if (R.Behauptung == TFigurklasse::Wuerfel && Quader)
    R.Begruendung += Wuerfel ? ", und sie sind gleich lang" : ", aber sie sind nicht gleich lang";
}

// P = A + l a + m b + n c: inside where all three lie between 0 and 1.
template <class Z>
TFigurlage LageImSpat(const TVek<Z>& A, const TEcken<Z>& K, const TVek<Z>& P) {
  const TVek<Z> p = Minus(P, A);
  const Z V = Skalar(K[0], Kreuz(K[1], K[2]));
  // Cramer's rule; the sign of V cancels, so the edges may come in either orientation, and Fehler
  // has ensured that V is not 0. With edges (2,0,0), (0,3,0), (0,0,4) and p = (1,3,2), V is 24 and
  // the shares are 1/2, 1 and 1/2, so the point is on the surface.
  const Z Anteile[] = {Z(Skalar(p, Kreuz(K[1], K[2])) / V), Z(Skalar(K[0], Kreuz(p, K[2])) / V),
                       Z(Skalar(K[0], Kreuz(K[1], p)) / V)};
  bool Rand = false;
  for (const Z& t : Anteile) {
    const int Unten = Vorzeichen(t, Z(1)), Oben = Vorzeichen(Z(1 - t), Z(1));
    if (Unten < 0 || Oben < 0) return TFigurlage::aussen;
    // A share of 0 or 1 is only noted, since a later share may still put the point outside.
    Rand = Rand || Unten == 0 || Oben == 0;
  }
  return Rand ? TFigurlage::rand : TFigurlage::innen;
}

// ---- the figure ---------------------------------------------------------

template <class Z>
struct TFigurzahlen {
  // A Spat uses both lists, one corner and three edge vectors; the other kinds are computed from
  // the corners alone.
  TEcken<Z> Ecken, Kanten;
  std::optional<TWerte<Z>> Partner;
  char32_t Parameter = 0;  // the partner's letter as typed, for the path
  bool MitWeg = false;     // whether the path's values are wanted
};

template <class Z, class Wandeln>
bool ZahlenBilden(const TFigurbau& F, Wandeln Zahl, TFigurzahlen<Z>& W) {
  // A coordinate without terms stays 0. A sought corner may thus arrive empty, as Rechnen
  // overwrites it. If Zahl rejects one number, the whole conversion returns false and W may be
  // partly filled, so the caller must not go on with it.
  const auto Tripel = [&](const TZahlbauTripel& T) {
    TVek<Z> v{};
    for (int i = 0; i < 3; ++i)
      if (!T[i].Terme.empty() && !Zahl(T[i], v[i])) return std::optional<TVek<Z>>();
    return std::optional<TVek<Z>>(v);
  };
  for (const auto* Liste : {&F.Ecken, &F.Kanten})
    for (const TZahlbauTripel& T : *Liste) {
      const auto v = Tripel(T);
      if (!v) return false;
      (Liste == &F.Ecken ? W.Ecken : W.Kanten).push_back(*v);
    }
  return true;
}

template <class Z>
std::string Fehler(const TFigurbau& F, const TEcken<Z>& E, const TEcken<Z>& K) {
  const std::vector<std::string>& N = F.Namen;
  const char* const Kein[] = {" – das ist kein Dreieck", " – das ist kein Viereck", " – das ist keine Pyramide",
                              " – das ist kein Tetraeder", ""};
  const std::string Folge = Kein[static_cast<int>(F.Art)];
  // The Spat is settled first because it has a single corner, and the tests below read at least
  // three.
  if (F.Art == TFigurart::Spat) {
    if (!IstNull(Skalar(Kreuz(K[0], K[1]), K[2]), [&] { return Z(Summe(K[0]) * Summe(K[1]) * Summe(K[2])); }))
      return {};
    return F.Kantennamen[0] + ", " + F.Kantennamen[1] + " und " + F.Kantennamen[2] +
           " liegen in einer Ebene – das Spatprodukt ist 0, der Körper hat das Volumen 0";
  }
  // The order of the tests matters: coinciding corners would also count as collinear, and
  // collinear ones would give a zero normal, for which every point seems to lie in the plane.
  if (std::string d = Doppelt(E, N); !d.empty()) return d + Folge;
  const bool Koerper = F.Art == TFigurart::Pyramide || F.Art == TFigurart::Tetraeder;
  const TEcken<Z> Basis(E.begin(), E.end() - (Koerper ? 1 : 0));
  const std::vector<std::string> BN(N.begin(), N.end() - (Koerper ? 1 : 0));
  // A tetrahedron skips this test, because three of its corners on a line already put all four in
  // one plane, and that is the message it gets below.
  if (F.Art != TFigurart::Tetraeder)
    if (std::string k = Kollinear(Basis, BN); !k.empty()) return k + Folge;
  const TVek<Z> n = Kreuz(Minus(Basis[1], Basis[0]), Minus(Basis[2], Basis[0]));
  const auto InEbene = [&](const TVek<Z>& P) {
    const TVek<Z> p = Minus(P, Basis[0]);
    return Vorzeichen(Skalar(n, p), Z(Summe(n) * Summe(p))) == 0;
  };
  if (F.Art == TFigurart::Tetraeder && (AufEinerGeraden(E[0], E[1], E[2]) || InEbene(E[3])))
    return "die vier Punkte liegen in einer Ebene – der Körper hat das Volumen 0";
  // A quadrilateral out of plane or crossed is no error here: Viereck still gives its lengths and
  // angles and states the reason itself.
  if (F.Art != TFigurart::Pyramide) return {};
  if (Basis.size() == 4 && !InEbene(Basis[3]))
    return Aufzaehlung(BN) + " liegen nicht in einer Ebene – die Grundfläche ist kein ebenes Viereck";
  if (Basis.size() == 4) {
    const std::vector<int> d = Drehungen(Basis, n);
    if (std::count(d.begin(), d.end(), 1) == 2) return "die Grundfläche " + Verbunden(BN) + " ist überschlagen";
  }
  if (InEbene(E.back())) return N.back() + " liegt in der Ebene der Grundfläche – der Körper hat das Volumen 0";
  return {};
}

template <class Z>
void Partnerrechnung(const TFigurbau& F, const TEcken<Z>& E, const TEcken<Z>& K, const TWerte<Z>& O, TFigurergebnis& R,
                     bool& Exakt) {
  const std::string Art = O.Art == oaPunkt ? "Punkt" : O.Art == oaGerade ? "Gerade" : "Ebene";
  const auto Nicht = [&](const std::string& Grund) {
    R.NichtBerechnet = Titel(F) + " und " + (O.Art == oaPunkt ? "ein " : "eine ") + Art + ": " + Grund;
  };
  if (O.Art != oaPunkt && O.Art != oaGerade) return Nicht("dieses Paar wird nicht berechnet");
  if (O.Entartet) return Nicht("die Gerade hat keine Richtung");
  // Depends on the properties that Viereck has recorded, so it cannot run before it. A skew or
  // crossed quadrilateral has no interior to place a point in.
  const bool Eben = F.Art == TFigurart::Dreieck ||
                    (F.Art == TFigurart::Viereck && Hat(R, TEigenschaft::eben) && !Hat(R, TEigenschaft::ueberschlagen));
  if (Eben) {
    const TVek<Z> n = Kreuz(Minus(E[1], E[0]), Minus(E[2], E[0]));
    R.Partner = EbenerPartner(E, n, O, Exakt);
    return;
  }
  // A line with a solid ends here, as does any partner of a quadrilateral that failed the test
  // above; the reason is kept in NichtBerechnet and R.Partner stays empty.
  if (O.Art != oaPunkt || F.Art == TFigurart::Viereck) return Nicht("dieses Paar wird nicht berechnet");
  TFigurpartner T;
  T.Punkt = Punktwert(O.P);
  if (F.Art == TFigurart::Spat) {
    T.Lage = LageImSpat(E[0], K, O.P);
  } else {
    const TEcken<Z> G(E.begin(), E.end() - 1);
    T.Lage = LageInPyramide(G, E.back(), Kreuz(Minus(G[1], G[0]), Minus(G[2], G[0])), O.P);
  }
  R.Partner = T;
}

// ---- the values of the solution path ------------------------------------

template <class Z>
void Verbindung(const TEcken<Z>& E, const std::vector<std::string>& N, std::size_t i, std::size_t j, TFigurweg& W) {
  W.Vektoren.push_back({N[i] + N[j], Punktwert(Minus(E[j], E[i]))});
}

template <class Z>
void Kreuzwerte(const TVek<Z>& u, const TVek<Z>& v, TPunktwert& Produkt, TZahlwert& Laenge, bool& Exakt) {
  const TVek<Z> n = Kreuz(u, v);
  Produkt = Punktwert(n);
  Laenge = Wurzelwert(Quadrat(n), Exakt);
}

// The point or line O with the plane through A of normal n, as the pair's
// path computes them; the normal as the figure's plane writes it.
template <class Z>
TWegwerte MitEbene(const TWerte<Z>& O, const TVek<Z>& n, const TVek<Z>& A) {
  // The right-hand side is computed from the normal after scaling, so both sides of the equation
  // carry the same factor. PaarRechnen is called for the values it leaves in W; its result is not
  // used.
  TWerte<Z> E;
  E.Art = oaEbeneNF;
  E.N = Mal(Normierungsfaktor(n), n);
  E.D = Skalar(E.N, A);
  TWegwerte W;
  PaarRechnen(O, E, &W);
  return W;
}

template <class Z>
void DreieckWeg(const TEcken<Z>& E, const std::vector<std::string>& N, TFigurweg& W, bool& Exakt) {
  Verbindung(E, N, 0, 1, W);
  Verbindung(E, N, 0, 2, W);
  Verbindung(E, N, 1, 2, W);
  for (int i = 0; i < 3; ++i) {
    const TVek<Z> u = Minus(E[(i + 1) % 3], E[i]), v = Minus(E[(i + 2) % 3], E[i]);
    const TWinkelrechnung Werte{Zahlwert(Z(Skalar(u, v))), Wurzelwert(Quadrat(u), Exakt),
                                Wurzelwert(Quadrat(v), Exakt)};
    W.Innenwinkel.push_back({Punktwert(u), Punktwert(v), Werte});
  }
  Kreuzwerte(Minus(E[1], E[0]), Minus(E[2], E[0]), W.Kreuzprodukt, W.BetragKreuzprodukt, Exakt);
}

// A sought corner here has an index from 0 to 3, as Wegwerte sends the case without one to
// DreieckWeg. For index 3 the extra vector runs from 1 to 2, D = A + BC; for index 0 from 2 to 3,
// A = B + CD.
template <class Z>
void ViereckWeg(const TEcken<Z>& E, const std::vector<std::string>& N, const TFigurbau& F, TFigurweg& W, bool& Exakt) {
  for (const auto& [i, j] : {std::pair{0, 1}, {0, 2}, {0, 3}, {1, 2}, {3, 2}, {1, 3}}) Verbindung(E, N, i, j, W);
  // The sought corner is its next one plus the side from the opposite
  // corner to its previous one: D = A + BC.
  if (F.VierteEcke) Verbindung(E, N, (F.Gesucht + 2) % 4, (F.Gesucht + 3) % 4, W);
  const TVek<Z> AB = Minus(E[1], E[0]), AC = Minus(E[2], E[0]), AD = Minus(E[3], E[0]);
  const TVek<Z> BC = Minus(E[2], E[1]), DC = Minus(E[2], E[3]);
  Kreuzwerte(AB, AC, W.Kreuzprodukt, W.BetragKreuzprodukt, Exakt);
  Kreuzwerte(AC, Minus(E[3], E[1]), W.Diagonalenprodukt, W.BetragDiagonalenprodukt, Exakt);
  W.Spatprodukt = Zahlwert(Z(Skalar(Kreuz(AB, AC), AD)));
  W.Skalarprodukte = {Zahlwert(Z(Skalar(AB, AD)))};
  const TViereckstest T = Viereckstest(E);
  // The factor t in AB = t·DC, obtained by multiplying with DC: for AB = (6,0,0) and DC = (3,0,0)
  // it is 18/9 = 2. It has a meaning only for parallel sides, hence the condition; DC is not zero
  // because the corners differ.
  if (T.ParallelAB) W.FaktorAB = Zahlwert(Z(Skalar(AB, DC) / Quadrat(DC)));
  if (T.ParallelBC) W.FaktorBC = Zahlwert(Z(Skalar(BC, AD) / Quadrat(AD)));
  W.DrachenAC = T.DrachenAC;
  W.DrachenBD = T.DrachenBD;
}

// A pyramid or tetrahedron: its base's vectors and area, the apex with the
// base's plane, a tetrahedron's triple product.
template <class Z>
void KoerperWeg(const TEcken<Z>& E, const std::vector<std::string>& N, TFigurart Art, TFigurweg& W, bool& Exakt) {
  Verbindung(E, N, 0, 1, W);
  Verbindung(E, N, 0, 2, W);
  const TVek<Z> AB = Minus(E[1], E[0]), AC = Minus(E[2], E[0]);
  const TVek<Z> n = Kreuz(AB, AC);
  Kreuzwerte(AB, AC, W.Kreuzprodukt, W.BetragKreuzprodukt, Exakt);
  // Five corners mean a base of four, so E[3] is a base corner and the diagonals exist. With four
  // corners E[3] is the apex.
  if (E.size() == 5) {
    Verbindung(E, N, 1, 3, W);
    Kreuzwerte(AC, Minus(E[3], E[1]), W.Diagonalenprodukt, W.BetragDiagonalenprodukt, Exakt);
  }
  if (Art == TFigurart::Tetraeder) {
    Verbindung(E, N, 0, 3, W);
    W.Spatprodukt = Zahlwert(Z(Skalar(n, Minus(E[3], E[0]))));
  }
  TWerte<Z> Spitze;
  Spitze.P = E.back();
  W.Spitze = MitEbene(Spitze, n, E[0]);
}

template <class Z>
void SpatWeg(const TEcken<Z>& K, TFigurweg& W, bool& Exakt) {
  Kreuzwerte(K[0], K[1], W.Kreuzprodukt, W.BetragKreuzprodukt, Exakt);
  W.Spatprodukt = Zahlwert(Z(Skalar(Kreuz(K[0], K[1]), K[2])));
  W.Skalarprodukte = {Zahlwert(Z(Skalar(K[0], K[1]))), Zahlwert(Z(Skalar(K[1], K[2]))),
                      Zahlwert(Z(Skalar(K[0], K[2])))};
}

// A point or a line with a plane figure: the pair with the figure's plane;
// for a triangle, the point of the plane it leads to as A + λ·AB + μ·AC.
template <class Z>
void PartnerWeg(const TEcken<Z>& E, const TWerte<Z>& O, const TFigurergebnis& R, TFigurweg& W) {
  const TVek<Z> AB = Minus(E[1], E[0]), AC = Minus(E[2], E[0]);
  const TVek<Z> n = Kreuz(AB, AC);
  W.Partner = MitEbene(O, n, E[0]);
  // Reads R.Partner without a test, so the caller must have made sure that it is set. A line
  // parallel to the plane leads to no single point and has no coordinates to show.
  if (R.Art != TFigurart::Dreieck || R.Partner->Parallel) return;
  // A point's foot has the point's λ and μ: its part along n has none.
  const TVek<Z> X = O.Art == oaPunkt ? O.P : Minus(O.P, Mal(Z(Skalar(n, Minus(O.P, E[0])) / Skalar(n, O.U)), O.U));
  const TVek<Z> p = Minus(X, E[0]);
  // Crossing p = λ·AB + μ·AC with AC or AB removes one unknown. For AB = (4,0,0), AC = (0,2,0) and
  // p = (1,1,0), nn is 64, λ is 16/64 = 1/4 and μ is 32/64 = 1/2. The sum is stored too: the point
  // is in the triangle if λ and μ are not negative and their sum, here 3/4, is at most 1.
  const Z nn = Quadrat(n), l = Skalar(Kreuz(p, AC), n) / nn, m = Skalar(Kreuz(AB, p), n) / nn;
  W.Dreieckskoordinaten = std::array<TZahlwert, 3>{Zahlwert(l), Zahlwert(m), Zahlwert(Z(l + m))};
}

template <class Z>
TFigurweg Wegwerte(const TFigurbau& F, const TFigurzahlen<Z>& Zahlen, const TFigurergebnis& R) {
  TFigurweg W;
  // A root that only the path needs leaves the analysis exact; the path
  // then shows it rounded.
  bool Exakt = true;
  const TEcken<Z>& E = Zahlen.Ecken;
  // Three corners that seek a fourth span the triangle whose doubled area
  // each parallelogram has.
  if (F.Art == TFigurart::Dreieck || (F.VierteEcke && F.Gesucht < 0))
    DreieckWeg(E, F.Namen, W, Exakt);
  else if (F.Art == TFigurart::Viereck)
    ViereckWeg(E, F.Namen, F, W, Exakt);
  else if (F.Art == TFigurart::Spat)
    SpatWeg(Zahlen.Kanten, W, Exakt);
  else
    KoerperWeg(E, F.Namen, F.Art, W, Exakt);
  if (!Zahlen.Partner) return W;
  const TWerte<Z>& O = *Zahlen.Partner;
  W.Parameter = Zahlen.Parameter;
  // R.Partner is empty where Partnerrechnung refused the pair, so the typed partner alone is not
  // enough to go on.
  if (R.Partner && (F.Art == TFigurart::Dreieck || F.Art == TFigurart::Viereck)) PartnerWeg(E, O, R, W);
  return W;
}

// Takes the numbers by value, since a sought corner is written into them. R is filled step by
// step, and later steps read what earlier ones left in it.
template <class Z>
TFigurergebnis Rechnen(const TFigurbau& F, TFigurzahlen<Z> W, bool& Exakt) {
  TFigurergebnis R;
  R.Art = F.Art;
  R.Behauptung = F.Behauptung;
  TEcken<Z>& E = W.Ecken;
  std::vector<std::string> N = F.Namen;
  if (F.VierteEcke && F.Gesucht >= 0) {
    const int k = F.Gesucht;
    E[k] = Minus(Plus(E[(k + 3) % 4], E[(k + 1) % 4]), E[(k + 2) % 4]);
    R.VierteEcken.push_back({N[k], Punktwert(E[k])});
  }
  for (std::size_t i = 0; i < E.size(); ++i) R.Ecken.push_back({N[i], Punktwert(E[i])});
  // Three given corners with no particular one sought: each possible fourth corner is listed. This
  // case must return here, because Viereck further down would read a fourth corner that does not
  // exist.
  if (F.VierteEcke && F.Gesucht < 0) {
    R.Fehler = Doppelt(E, N);
    if (R.Fehler.empty()) R.Fehler = Kollinear(E, N);
    if (R.Fehler.empty()) {
      VierteEcken(E, R, Exakt);
      if (W.MitWeg) R.Weg = Wegwerte(F, W, R);
    } else {
      R.Fehler = Titel(F) + ": " + R.Fehler + " – es gibt kein Parallelogramm";
    }
    return R;
  }
  // Nothing is computed for a degenerate figure beyond its corners. The functions in the switch
  // rely on this, as they divide by squared edges and normals.
  if (std::string f = Fehler(F, E, W.Kanten); !f.empty()) {
    R.Fehler = Titel(F) + ": " + f;
    return R;
  }
  switch (F.Art) {
    case TFigurart::Dreieck:
      Dreieck(E, N, R, Exakt);
      break;
    case TFigurart::Viereck:
      Viereck(E, N, R, Exakt);
      break;
    case TFigurart::Pyramide:
    case TFigurart::Tetraeder:
      Pyramide(E, N, R, Exakt);
      break;
    case TFigurart::Spat:
      Spat(E[0], W.Kanten, F.Kantennamen, R, Exakt);
      break;
  }
  if (W.Partner) Partnerrechnung(F, E, W.Kanten, *W.Partner, R, Exakt);
  if (W.MitWeg) R.Weg = Wegwerte(F, W, R);
  return R;
}

// Whether the record holds as many corners and edges as its kind needs;
// the reader never makes another, but a record may come from elsewhere.
bool Vollstaendig(const TFigurbau& F) {
  // The counts checked here are what makes the fixed indices of the later code valid, such as E[3]
  // or KN[2]. Gesucht is compared as a signed number, with -1 for no particular corner.
  const std::size_t n = F.Ecken.size();
  if (F.Namen.size() != n || F.Gesucht < -1 || F.Gesucht >= static_cast<int>(n)) return false;
  if (F.Gesucht >= 0 && !(F.VierteEcke && F.Art == TFigurart::Viereck)) return false;
  switch (F.Art) {
    case TFigurart::Dreieck:
      return n == 3 && !F.VierteEcke;
    case TFigurart::Viereck:
      // Three corners will do only when every fourth corner is wanted; a particular sought corner
      // needs its own place among four.
      return n == 4 || (n == 3 && F.VierteEcke && F.Gesucht < 0);
    case TFigurart::Pyramide:
      return (n == 4 || n == 5) && !F.VierteEcke;
    case TFigurart::Tetraeder:
      return n == 4 && !F.VierteEcke;
    case TFigurart::Spat:
      return n == 1 && F.Kanten.size() == 3 && F.Kantennamen.size() == 3 && !F.VierteEcke;
  }
  return false;
}

}  // namespace

bool Hat(const TFigurergebnis& F, TEigenschaft E) {
  return std::find(F.Eigenschaften.begin(), F.Eigenschaften.end(), E) != F.Eigenschaften.end();
}

// Asks the properties, not Klasse, which holds just the narrowest class: a square claimed to be a
// rectangle has Klasse Quadrat, yet the claim is true. No claim counts as fulfilled.
bool BehauptungGilt(const TFigurergebnis& F) {
  switch (F.Behauptung) {
    case TFigurklasse::keine:
      return true;
    case TFigurklasse::Quadrat:
      return Hat(F, TEigenschaft::quadrat);
    case TFigurklasse::Rechteck:
      return Hat(F, TEigenschaft::rechteck);
    case TFigurklasse::Raute:
      return Hat(F, TEigenschaft::raute);
    case TFigurklasse::Parallelogramm:
      return Hat(F, TEigenschaft::parallelogramm);
    case TFigurklasse::GleichschenkligesTrapez:
      return Hat(F, TEigenschaft::gleichschenkliges_trapez);
    case TFigurklasse::Trapez:
      return Hat(F, TEigenschaft::trapez);
    case TFigurklasse::Drachenviereck:
      return Hat(F, TEigenschaft::drachenviereck);
    case TFigurklasse::Quader:
      return Hat(F, TEigenschaft::quader);
    case TFigurklasse::Wuerfel:
      return Hat(F, TEigenschaft::wuerfel);
  }
  return false;
}

TFigurergebnis FigurRechnen(const TFigurbau& Figur, const TObjektbau* Partner, bool MitWeg, bool& Exakt) {
  if (!Vollstaendig(Figur)) {
    TFigurergebnis R;
    R.Art = Figur.Art;
    R.Fehler = Titel(Figur) + ": die Ecken sind unvollständig";
    return R;
  }
  TFigurzahlen<mpq_class> Genau;
  const auto Bruch = [](const TZahlbau& z, mpq_class& q) { return ExaktLesen(z, q); };
  Genau.MitWeg = MitWeg;
  if (Partner) Genau.Partner = ExakteWerte(*Partner);
  if (Partner) Genau.Parameter = Partner->Parameter[0];
  // All or nothing: the exact way is taken only if every number of the figure and of the partner
  // could be read exactly. Otherwise the partly filled Genau is given up, apart from the parameter
  // letter, so exact and rounded values never mix in one calculation.
  if (ZahlenBilden(Figur, Bruch, Genau) && (!Partner || Genau.Partner)) return Rechnen(Figur, std::move(Genau), Exakt);
  // This function itself only ever clears the flag, so its starting value is the caller's to set.
  Exakt = false;
  TFigurzahlen<Erweitert> Naeherung;
  ZahlenBilden(
      Figur,
      [](const TZahlbau& z, Erweitert& x) {
        x = NaeherungAusZahlbau(z);
        return true;
      },
      Naeherung);
  if (Partner) Naeherung.Partner = Naeherungswerte(*Partner);
  Naeherung.Parameter = Genau.Parameter;
  Naeherung.MitWeg = MitWeg;
  return Rechnen(Figur, std::move(Naeherung), Exakt);
}

const char* EigenschaftWort(TEigenschaft E) {
  // Indexed by the number of the property, so the order must be that of TEigenschaft; a new value
  // without a word here would read past the table.
  static const char* const Woerter[] = {"rechtwinklig",
                                        "gleichschenklig",
                                        "gleichseitig",
                                        "stumpfwinklig",
                                        "eben",
                                        "konvex",
                                        "ueberschlagen",
                                        "quadrat",
                                        "rechteck",
                                        "raute",
                                        "parallelogramm",
                                        "trapez",
                                        "gleichschenkliges_trapez",
                                        "drachenviereck",
                                        "quader",
                                        "wuerfel"};
  return Woerter[static_cast<int>(E)];
}

const char* KlassenWort(TFigurklasse K) {
  // Index 0 is the empty word for no class. The isosceles trapezium stands before the trapezium
  // here, the reverse of the table in EigenschaftWort, so neither list can be copied from the
  // other.
  static const char* const Woerter[] = {
      "",       "quadrat",        "rechteck", "raute",  "parallelogramm", "gleichschenkliges_trapez",
      "trapez", "drachenviereck", "quader",   "wuerfel"};
  return Woerter[static_cast<int>(K)];
}

const char* FigurlageWort(TFigurlage L) {
  // Follows the order of TFigurlage, which must not change without this table.
  static const char* const Woerter[] = {"innen", "rand", "aussen", "nicht_in_ebene"};
  return Woerter[static_cast<int>(L)];
}

}  // namespace zentavo::analyse
