#include "analyse/paar.h"

#include <cstdint>
#include <numeric>

#include "geometry/schnittgerade.h"

namespace {

template <class Z>
Z Quadrat(const TVek<Z>& a) {
  return Skalar(a, a);
}

// The size of the terms of a . b, as the scale of its rounding noise.
template <class Z>
Z SkalarMassstab(const TVek<Z>& a, const TVek<Z>& b) {
  return Z(Betrag(Z(a[0] * b[0])) + Betrag(Z(a[1] * b[1])) + Betrag(Z(a[2] * b[2])));
}

// The foot of P on the line A + t U.
template <class Z>
TVek<Z> LotAufGerade(const TVek<Z>& P, const TVek<Z>& A, const TVek<Z>& U) {
  const Z t = Skalar(Minus(P, A), U) / Quadrat(U);
  return Plus(A, Mal(t, U));
}

// The foot of P on the plane N.x = D.
template <class Z>
TVek<Z> LotAufEbene(const TVek<Z>& P, const TVek<Z>& N, const Z& D) {
  const Z k = (Skalar(N, P) - D) / Quadrat(N);
  return Minus(P, Mal(k, N));
}

// P mirrored in its foot F.
template <class Z>
TVek<Z> Gespiegelt(const TVek<Z>& P, const TVek<Z>& F) {
  return Minus(Mal(Z(2), F), P);
}

template <class Z>
void PunktPunkt(const TVek<Z>& P, const TVek<Z>& Q, TPaar<Z>& R) {
  const Z d2 = Quadrat(Minus(Q, P));
  R.Lage = IstNull(d2, [&] { return Z(Quadrat(P) + Quadrat(Q)); }) ? TLage::identisch : TLage::verschieden;
  R.AbstandQuadrat = d2;
}

template <class Z>
void PunktGerade(const TVek<Z>& P, const TWerte<Z>& G, TPaar<Z>& R) {
  const TVek<Z> F = LotAufGerade(P, G.P, G.U);
  const Z d2 = Quadrat(Minus(P, F));
  R.Lage = IstNull(d2, [&] { return Quadrat(Minus(P, G.P)); }) ? TLage::auf : TLage::ausserhalb;
  R.AbstandQuadrat = R.Lage == TLage::auf ? Z(0) : d2;
  R.Lotfusspunkte = {F};
  R.Spiegelpunkt = Gespiegelt(P, F);
}

template <class Z>
void PunktEbene(const TVek<Z>& P, const TWerte<Z>& E, TPaar<Z>& R) {
  const Z Rest = Skalar(E.N, P) - E.D;
  R.Lage = IstNull(Rest, [&] { return Z(SkalarMassstab(E.N, P) + Betrag(E.D)); }) ? TLage::in : TLage::ausserhalb;
  R.AbstandQuadrat = R.Lage == TLage::in ? Z(0) : Z(Rest * Rest / Quadrat(E.N));
  const TVek<Z> F = LotAufEbene(P, E.N, E.D);
  R.Lotfusspunkte = {F};
  R.Spiegelpunkt = Gespiegelt(P, F);
}

template <class Z>
void Winkel(const TVek<Z>& a, const TVek<Z>& b, bool Sinus, TPaar<Z>& R) {
  const Z ab = Skalar(a, b);
  R.TrigQuadrat = ab * ab / (Quadrat(a) * Quadrat(b));
  R.Sinus = Sinus;
}

template <class Z>
void GeradeGerade(const TWerte<Z>& G1, const TWerte<Z>& G2, TPaar<Z>& R) {
  const TVek<Z> w = Kreuz(G1.U, G2.U), d = Minus(G2.P, G1.P);
  if (IstNull(Quadrat(w), [&] { return Z(Quadrat(G1.U) * Quadrat(G2.U)); })) {
    if (IstNull(Quadrat(Kreuz(d, G1.U)), [&] { return Z(Quadrat(d) * Quadrat(G1.U)); })) {
      R.Lage = TLage::identisch;
      R.AbstandQuadrat = Z(0);
      return;
    }
    R.Lage = TLage::parallel;
    const TVek<Z> F = LotAufGerade(G2.P, G1.P, G1.U);
    R.AbstandQuadrat = Quadrat(Minus(G2.P, F));
    R.Lotfusspunkte = {F};
    return;
  }
  // The closest points: A1 + r U1 and A2 + s U2 differ by a multiple of w.
  const Z ww = Quadrat(w);
  const Z r = Skalar(Kreuz(d, G2.U), w) / ww, s = Skalar(Kreuz(d, G1.U), w) / ww;
  const TVek<Z> F1 = Plus(G1.P, Mal(r, G1.U)), F2 = Plus(G2.P, Mal(s, G2.U));
  const Z Spat = Skalar(d, w);
  if (IstNull(Z(Spat * Spat), [&] { return Z(Quadrat(d) * ww); })) {
    R.Lage = TLage::schneidend;
    R.AbstandQuadrat = Z(0);
    R.Schnittpunkt = F1;
  } else {
    R.Lage = TLage::windschief;
    R.AbstandQuadrat = Spat * Spat / ww;
    R.Lotfusspunkte = {F1, F2};
  }
  Winkel(G1.U, G2.U, false, R);
}

template <class Z>
void GeradeEbene(const TWerte<Z>& G, const TWerte<Z>& E, TPaar<Z>& R) {
  const Z nu = Skalar(E.N, G.U), Rest = Skalar(E.N, G.P) - E.D;
  if (IstNull(nu, [&] { return SkalarMassstab(E.N, G.U); })) {
    if (IstNull(Rest, [&] { return Z(SkalarMassstab(E.N, G.P) + Betrag(E.D)); })) {
      R.Lage = TLage::in;
      R.AbstandQuadrat = Z(0);
      return;
    }
    R.Lage = TLage::parallel;
    R.AbstandQuadrat = Rest * Rest / Quadrat(E.N);
    R.Lotfusspunkte = {LotAufEbene(G.P, E.N, E.D)};
    return;
  }
  R.Lage = TLage::schneidend;
  R.AbstandQuadrat = Z(0);
  R.Schnittpunkt = Plus(G.P, Mal(Z(-Rest / nu), G.U));
  Winkel(E.N, G.U, true, R);
}

// A whole-numbered direction divided by the greatest common divisor of its
// components, as the log writes the line of intersection.
void RichtungKuerzen(TVek<mpq_class>& r) {
  mpz_class g = 0;
  for (const mpq_class& k : r) {
    if (k.get_den() != 1) return;
    g = gcd(g, k.get_num());
  }
  for (mpq_class& k : r) k /= g;
}
void RichtungKuerzen(TVek<long double>& r) {
  long double Rest = 0;
  for (long double k : r) Rest += std::fabs(k - std::trunc(k));
  if (Rest >= 1e-5L) return;
  std::int64_t g = 0;
  for (long double k : r) {
    if (std::fabs(k) >= 9223372036854775807.0L) return;
    g = std::gcd(g, static_cast<std::int64_t>(k));
  }
  for (long double& k : r) k /= static_cast<long double>(g);
}

template <class Z>
void EbeneEbene(const TWerte<Z>& E1, const TWerte<Z>& E2, TPaar<Z>& R) {
  const TVek<Z> w = Kreuz(E1.N, E2.N);
  if (IstNull(Quadrat(w), [&] { return Z(Quadrat(E1.N) * Quadrat(E2.N)); })) {
    // N2 = k N1, so the second plane is N1.x = D2 / k.
    const Z k = Skalar(E1.N, E2.N) / Quadrat(E1.N);
    const Z Unterschied = E2.D / k - E1.D;
    const bool Gleich = IstNull(Unterschied, [&] { return Z(Betrag(E1.D) + Betrag(Z(E2.D / k))); });
    R.Lage = Gleich ? TLage::identisch : TLage::parallel;
    R.AbstandQuadrat = Gleich ? Z(0) : Z(Unterschied * Unterschied / Quadrat(E1.N));
    return;
  }
  // The point whose coordinate j+2 is 0, by the log's rule.
  const int j = Schnittpaar([&](int i) { return Betrag(w[(i + 1) % 3]); }, Toleranzwert<Z>());
  const TVek<Z> S = Schnittgeradenpunkt(E1.N, E2.N, E1.D, E2.D, j, w[(j + 1) % 3]);
  TVek<Z> r = w;
  RichtungKuerzen(r);
  R.Lage = TLage::schneidend;
  R.AbstandQuadrat = Z(0);
  R.Schnittgerade = std::make_pair(S, r);
  Winkel(E1.N, E2.N, false, R);
}

}  // namespace

template <class Z>
TPaar<Z> PaarRechnen(const TWerte<Z>& O1, const TWerte<Z>& O2) {
  TPaar<Z> R;
  const auto Ebene = [](const TWerte<Z>& O) { return O.Art == oaEbeneNF || O.Art == oaEbenePF; };
  if (O1.Art == oaPunkt && O2.Art == oaPunkt) {
    PunktPunkt(O1.P, O2.P, R);
  } else if (O1.Art == oaPunkt || O2.Art == oaPunkt) {
    const TWerte<Z>& Punkt = O1.Art == oaPunkt ? O1 : O2;
    const TWerte<Z>& Anderes = O1.Art == oaPunkt ? O2 : O1;
    if (Anderes.Art == oaGerade)
      PunktGerade(Punkt.P, Anderes, R);
    else
      PunktEbene(Punkt.P, Anderes, R);
  } else if (!Ebene(O1) && !Ebene(O2)) {
    GeradeGerade(O1, O2, R);
  } else if (Ebene(O1) && Ebene(O2)) {
    EbeneEbene(O1, O2, R);
  } else {
    GeradeEbene(Ebene(O1) ? O2 : O1, Ebene(O1) ? O1 : O2, R);
  }
  return R;
}

template <class Z>
std::optional<TVek<Z>> Spurpunkt(const TWerte<Z>& Gerade, int i) {
  if (IstNull(Gerade.U[i], [&] { return Z(Betrag(Gerade.U[0]) + Betrag(Gerade.U[1]) + Betrag(Gerade.U[2])); }))
    return std::nullopt;
  TVek<Z> S = Plus(Gerade.P, Mal(Z(-Gerade.P[i] / Gerade.U[i]), Gerade.U));
  S[i] = 0;
  return S;
}

template TPaar<mpq_class> PaarRechnen(const TWerte<mpq_class>&, const TWerte<mpq_class>&);
template TPaar<long double> PaarRechnen(const TWerte<long double>&, const TWerte<long double>&);
template std::optional<TVek<mpq_class>> Spurpunkt(const TWerte<mpq_class>&, int);
template std::optional<TVek<long double>> Spurpunkt(const TWerte<long double>&, int);
