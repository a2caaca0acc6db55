/*
 * Turns the reading of a typed object into vectors of one number type and those vectors into the
 * facts and output values of the analysis. WerteBilden fills a TWerte in fractions, where one
 * inexact number makes the whole reading fail, or in extended precision, where each number is
 * approximated. Beschreiben then derives trace points, normal form and axis intercepts from such a
 * TWerte, reducing normals with Normierungsfaktor. The overloads for each number type let the
 * templates here and in the pair analysis share one text; the extended ones leave the exact part
 * of a value empty.
 */
#include "analyse/objektwerte.h"

#include <algorithm>
#include <cmath>

#include "input/formwerte.h"

namespace zentavo::analyse {
using namespace zentavo::input;

namespace {

// The analysis's conversion of an object's numbers: Umwandeln turns one
// number into a fraction or an extended value, false where it cannot.
template <class Z, class Umwandeln>
struct TRechner {
  Umwandeln Wandeln;
  bool Zahl(const TZahlbau& z, Z& x) { return Wandeln(z, x); }
  bool Tripel(const TZahlbauTripel& T, TVek<Z>& v) { return Zahl(T[0], v[0]) && Zahl(T[1], v[1]) && Zahl(T[2], v[2]); }
  TVek<Z> Verbindung(const TVek<Z>& a, const TVek<Z>& b) { return Minus(b, a); }
  Z Skalar(const TVek<Z>& a, const TVek<Z>& b) { return base::Skalar(a, b); }
};

// FormwerteBilden supplies what the text states, reading through the Rechner; what follows from it
// is derived here. On false W may be partly filled and must not be used.
template <class Z, class Umwandeln>
bool WerteBilden(const TObjektbau& O, Umwandeln Zahl, TWerte<Z>& W) {
  TRechner<Z, Umwandeln> Rechner{Zahl};
  if (!FormwerteBilden(O, Rechner, TFormziel<TVek<Z>, Z>{W.P, W.U, W.V, W.N, W.D})) return false;
  W.Art = O.Art;
  const auto Quadrat = [](const TVek<Z>& a) { return Skalar(a, a); };
  if (W.Art == oaEbenePF) {
    // As the log derives the plane: N = U x V through the support point.
    W.N = Kreuz(W.U, W.V);
    W.D = Skalar(W.N, W.P);
    // |U x V|² is |U|²·|V|² times the squared sine of their angle, so that product is the scale
    // for rounding noise. U = (1, 2, 3) and V = (2, 4, 6) give N = 0: the directions span no
    // plane.
    W.Entartet = IstNull(Quadrat(W.N), [&] { return Z(Quadrat(W.U) * Quadrat(W.V)); });
  } else if (W.Art == oaEbeneNF) {
    W.Entartet = Quadrat(W.N) == 0;
  } else if (W.Art == oaGerade) {
    W.Entartet = Quadrat(W.U) == 0;
  }
  return true;
}

// Needs a normal other than null. Normal and constant take the same factor, so the plane stays the
// same: N = (2, -4, 6), D = 10 has f = 1/2 and becomes (1, -2, 3), 5 with the intercepts 5, -5/2
// and 5/3.
template <class Z>
void EbeneBeschreiben(const TWerte<Z>& W, TObjektanalyse& A, bool& Exakt) {
  const Z f = Normierungsfaktor(W.N);
  const TVek<Z> N = Mal(f, W.N);
  const Z d = f * W.D;
  const TPunktwert n = Punktwert(N);
  const TZahlwert dw = Zahlwert(d);
  A.Normalenvektor = n;
  A.Koordinatenform = {n.Wert[0], n.Wert[1], n.Wert[2], dw.Wert};
  if (n.Exakt && dw.Exakt)
    A.KoordinatenformExakt = std::array<mpq_class, 4>{(*n.Exakt)[0], (*n.Exakt)[1], (*n.Exakt)[2], dw.Exakt->Faktor};
  // The length is that of the reduced normal, matching the coordinate form, not of W.N.
  A.BetragNormale = Wurzelwert(Z(Skalar(N, N)), Exakt);
  // A component of 0 means the plane is parallel to that axis or contains it; the intercept stays
  // unset, and the division is avoided.
  for (int i = 0; i < 3; ++i)
    if (!IstNull(N[i], [&] { return Z(Betrag(N[0]) + Betrag(N[1]) + Betrag(N[2])); }))
      A.Achsenabschnitte[i] = Zahlwert(Z(d / N[i]));
}

template <class Z>
TObjektanalyse Beschreiben(const TWerte<Z>& W, bool& Exakt) {
  TObjektanalyse A;
  A.Art = W.Art;
  A.Entartet = W.Entartet;
  switch (W.Art) {
    case oaPunkt:
      A.Punkt = Punktwert(W.P);
      break;
    case oaGerade:
      A.Stuetzpunkt = Punktwert(W.P);
      A.Richtungen = {Punktwert(W.U)};
      // Place i is the point whose coordinate i is 0; it stays unset where the direction has no
      // part along that coordinate.
      if (!W.Entartet)
        for (int i = 0; i < 3; ++i)
          if (const auto S = Spurpunkt(W, i)) A.Spurpunkte[i] = Punktwert(*S);
      break;
    case oaEbenePF:
      A.Stuetzpunkt = Punktwert(W.P);
      // V before U gives the order as written.
      A.Richtungen = {Punktwert(W.V), Punktwert(W.U)};
      [[fallthrough]];
    case oaEbeneNF:
      // A null normal has no reduced form, so a degenerate plane keeps only what was set above.
      if (!W.Entartet) EbeneBeschreiben(W, A, Exakt);
      break;
  }
  return A;
}

}  // namespace

// Least common denominator over greatest common numerator: (-2/3, 4/5, 0) has 15/2, negated for
// the leading minus, giving (5, -6, 0). N must not be null, or Zaehler stays 0 as the denominator
// of f.
mpq_class Normierungsfaktor(const TVek<mpq_class>& N) {
  mpz_class Nenner = 1, Zaehler = 0;
  for (const mpq_class& k : N) Nenner = lcm(Nenner, mpz_class(k.get_den()));
  for (const mpq_class& k : N) Zaehler = gcd(Zaehler, mpz_class(k.get_num()));
  mpq_class f(Nenner, Zaehler);
  f.canonicalize();
  for (const mpq_class& k : N)
    if (sgn(k) != 0) return sgn(k) < 0 ? mpq_class(-f) : f;
  return f;
}

TBruch Normierungsfaktor(const TVek<TBruch>& N) {
  return TBruch(Normierungsfaktor(Gmp(N)));
}

Erweitert Normierungsfaktor(const TVek<Erweitert>& N) {
  for (Erweitert k : N)
    if (k != 0) return k < 0 ? -1 : 1;
  return 1;
}

namespace {
template <class Z>
TEbenengleichung Normiert(const TVek<Z>& n, const Z& d) {
  const Z f = Normierungsfaktor(n);
  return {Punktwert(Mal(f, n)), Zahlwert(Z(f * d))};
}
}  // namespace

TEbenengleichung Ebenengleichung(const TVek<mpq_class>& n, const mpq_class& d) {
  return Normiert(n, d);
}
TEbenengleichung Ebenengleichung(const TVek<TBruch>& n, const TBruch& d) {
  return Normiert(n, d);
}
TEbenengleichung Ebenengleichung(const TVek<Erweitert>& n, Erweitert d) {
  return Normiert(n, d);
}

// On false q keeps its former value.
bool ExaktLesen(const TZahlbau& z, mpq_class& q) {
  auto Bruch = BruchAusZahlbau(z);
  if (Bruch) q = std::move(*Bruch);
  return Bruch.has_value();
}
bool ExaktLesen(const TZahlbau& z, TBruch& q) {
  auto Bruch = BruchInWorten(z);
  if (Bruch) q = std::move(*Bruch);
  return Bruch.has_value();
}

namespace {
template <class Z>
std::optional<TWerte<Z>> Exakt(const TObjektbau& Objekt) {
  TWerte<Z> W;
  if (!WerteBilden(
          Objekt, [](const TZahlbau& z, Z& q) { return ExaktLesen(z, q); }, W))
    return std::nullopt;
  return W;
}
}  // namespace

std::optional<TWerte<mpq_class>> ExakteWerte(const TObjektbau& Objekt) {
  return Exakt<mpq_class>(Objekt);
}
std::optional<TWerte<TBruch>> ExakteBrueche(const TObjektbau& Objekt) {
  return Exakt<TBruch>(Objekt);
}

TWerte<Erweitert> Naeherungswerte(const TObjektbau& Objekt) {
  TWerte<Erweitert> W;
  // Reports success for each number, so none can stop the reading.
  const auto Zahl = [](const TZahlbau& z, Erweitert& x) {
    x = NaeherungAusZahlbau(z);
    return true;
  };
  WerteBilden(Objekt, Zahl, W);
  return W;
}

TObjektanalyse ObjektBeschreiben(const TWerte<TBruch>& W, bool& Exakt) {
  return Beschreiben(W, Exakt);
}
TObjektanalyse ObjektBeschreiben(const TWerte<Erweitert>& W, bool& Exakt) {
  return Beschreiben(W, Exakt);
}

// A fraction q is stored as the root form q·√1.
TZahlwert Zahlwert(const mpq_class& q) {
  return {TWurzelzahl{q, 1}, Gerundet(q)};
}

namespace {
// A small fraction with numerator and denominator below 2^53 is a
// quotient of doubles, which IEEE division rounds as Gerundet does.
double Gerundet(const TBruch& q) {
  constexpr std::int64_t Doppelt = std::int64_t{1} << 53;
  if (!q.Gross && q.Zaehler < Doppelt && q.Zaehler > -Doppelt && q.Nenner < Doppelt)
    return static_cast<double>(q.Zaehler) / static_cast<double>(q.Nenner);
  // The qualification is needed because the Gerundet of this unnamed namespace hides the outer
  // overloads.
  return q.Gross ? analyse::Gerundet(*q.Gross) : analyse::Gerundet(Gmp(q));
}
}  // namespace

TVek<mpq_class> Gmp(const TVek<TBruch>& v) {
  return {Gmp(v[0]), Gmp(v[1]), Gmp(v[2])};
}

Erweitert Naeherung(const TBruch& q) {
  return Naeherung(Gmp(q));
}

TZahlwert Zahlwert(const TBruch& q) {
  return {TWurzelzahl{Gmp(q), 1}, Gerundet(q)};
}
TZahlwert Zahlwert(Erweitert x) {
  return {std::nullopt, static_cast<double>(x)};
}

TPunktwert Punktwert(const TVek<mpq_class>& p) {
  return {p, {Gerundet(p[0]), Gerundet(p[1]), Gerundet(p[2])}};
}
TPunktwert Punktwert(const TVek<TBruch>& p) {
  return {Gmp(p), {Gerundet(p[0]), Gerundet(p[1]), Gerundet(p[2])}};
}
TPunktwert Punktwert(const TVek<Erweitert>& p) {
  return {std::nullopt, {static_cast<double>(p[0]), static_cast<double>(p[1]), static_cast<double>(p[2])}};
}

// Exakt is only ever lowered, so one flag can gather several calls; the caller sets it to true
// beforehand.
TZahlwert Wurzelwert(const mpq_class& Quadrat, bool& Exakt) {
  if (const auto w = WurzelAus(Quadrat)) return {*w, Gerundet(*w)};
  Exakt = false;
  return {std::nullopt, std::sqrt(Quadrat.get_d())};
}
TZahlwert Wurzelwert(const TBruch& Quadrat, bool& Exakt) {
  return Quadrat.Gross ? Wurzelwert(*Quadrat.Gross, Exakt) : Wurzelwert(Gmp(Quadrat), Exakt);
}
TZahlwert Wurzelwert(Erweitert Quadrat, bool&) {
  return {std::nullopt, static_cast<double>(erw::sqrt(Quadrat))};
}

// The index i is four times the squared cosine: 3/4 gives i = 3 and 30 degrees, or 150 where
// Stumpf is set.
TZahlwert ExakterGrad(const mpq_class& Kosinusquadrat, bool Stumpf) {
  const int Kosinusgrad[] = {90, 60, 45, 30, 0};
  for (int i = 0; i <= 4; ++i)
    if (Kosinusquadrat * 4 == i) {
      const int g = Stumpf ? 180 - Kosinusgrad[i] : Kosinusgrad[i];
      return {TWurzelzahl{g, 1}, static_cast<double>(g)};
    }
  // The missing exact part marks the failure, not the 0, which is also the value of a true angle
  // of 0 degrees.
  return {std::nullopt, 0};
}
TZahlwert ExakterGrad(const TBruch& Kosinusquadrat, bool Stumpf) {
  return ExakterGrad(Gmp(Kosinusquadrat), Stumpf);
}
TZahlwert ExakterGrad(Erweitert, bool) {
  return {std::nullopt, 0};
}

}  // namespace zentavo::analyse
