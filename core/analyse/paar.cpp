#include "analyse/paar.h"

#include <cstdint>
#include <limits>
#include <numeric>

#include "analyse/objektwerte.h"
#include "base/schnittgerade.h"

namespace zentavo::analyse {
using namespace zentavo::base;

namespace {

// The size of the terms of a . b, as the scale of its rounding noise.
template <class Z>
Z SkalarMassstab(const TVek<Z>& a, const TVek<Z>& b) {
  return Z(Betrag(Z(a[0] * b[0])) + Betrag(Z(a[1] * b[1])) + Betrag(Z(a[2] * b[2])));
}

// P mirrored in its foot F.
template <class Z>
TVek<Z> Gespiegelt(const TVek<Z>& P, const TVek<Z>& F) {
  return Minus(Mal(Z(2), F), P);
}

// ---- the values the path shows -----------------------------------------

template <class Z>
TZahlwert Wurzel(const Z& Quadratwert) {
  bool Exakt = true;
  return Wurzelwert(Quadratwert, Exakt);
}

template <class Z>
TLinearform Linearform(const TVek<Z>& N) {
  TLinearform Form;
  for (int i = 0; i < 3; ++i) {
    if (IstNull(N[i], [&] { return Summe(N); })) continue;
    const Z b = Betrag(N[i]);
    Form[i] = TFormglied{N[i] < 0, b == 1, Zahlwert(b)};
  }
  return Form;
}

// P = A + r U row by row.
template <class Z>
std::array<TProbezeile, 3> Punktprobe(const TVek<Z>& P, const TVek<Z>& A, const TVek<Z>& U) {
  std::array<TProbezeile, 3> Zeilen;
  for (int i = 0; i < 3; ++i) {
    TProbezeile& z = Zeilen[i];
    z.MitParameter = !IstNull(U[i], [&] { return Summe(U); });
    if (z.MitParameter)
      z.Parameter = Zahlwert(Z((P[i] - A[i]) / U[i]));
    else
      z.Wahr = Gleich(P[i], A[i]);
  }
  return Zeilen;
}

template <class Z>
TWinkelrechnung Winkelrechnung(const TVek<Z>& u, const TVek<Z>& v) {
  return {Zahlwert(Z(Skalar(u, v))), Wurzel(Quadrat(u)), Wurzel(Quadrat(v))};
}

// What turns a normal into the coprime whole numbers a textbook writes
// ("vereinfacht"): 1 where it is such numbers already, or the null vector;
// in extended precision always 1.
mpq_class Kuerzungsfaktor(const TVek<mpq_class>& N) {
  mpz_class Teiler = 0;
  bool Ganz = true;
  for (const mpq_class& k : N) {
    Ganz = Ganz && k.get_den() == 1;
    Teiler = gcd(Teiler, mpz_class(k.get_num()));
  }
  if (Teiler == 0 || (Ganz && Teiler == 1)) return 1;
  return Normierungsfaktor(N);
}
TBruch Kuerzungsfaktor(const TVek<TBruch>& N) {
  return TBruch(Kuerzungsfaktor(Gmp(N)));
}
Erweitert Kuerzungsfaktor(const TVek<Erweitert>&) {
  return 1;
}

// ---- the six cases ----------------------------------------------------

template <class Z>
void PunktPunkt(const TVek<Z>& P, const TVek<Z>& Q, TPaar<Z>& R, TWegwerte* W) {
  const TVek<Z> PQ = Minus(Q, P);
  const Z d2 = Quadrat(PQ);
  R.Lage = IstNull(d2, [&] { return Z(Quadrat(P) + Quadrat(Q)); }) ? TLage::identisch : TLage::verschieden;
  R.AbstandQuadrat = d2;
  if (W) W->Verbindung = Punktwert(PQ);
}

// The foot of P on the line A + t U, from (F - P) . U = 0.
template <class Z>
TVek<Z> LotAufGerade(const TVek<Z>& P, const TVek<Z>& A, const TVek<Z>& U, TWegwerte* W) {
  const Z Zaehler = Skalar(Minus(P, A), U), Nenner = Quadrat(U);
  const Z t = Zaehler / Nenner;
  if (W) W->Geradenlot = TGeradenlot{Punktwert(Minus(A, P)), Zahlwert(Nenner), Zahlwert(Z(-Zaehler)), Zahlwert(t)};
  return Plus(A, Mal(t, U));
}

// The foot of P on the plane N.x = D, along P + t N.
template <class Z>
TVek<Z> LotAufEbene(const TVek<Z>& P, const TVek<Z>& N, const Z& D, TWegwerte* W) {
  const Z t = (D - Skalar(N, P)) / Quadrat(N);
  const TVek<Z> F = Plus(P, Mal(t, N));
  if (W) W->Ebenenlot = TEbenenlot{Zahlwert(t), Zahlwert(Z(2 * t)), Punktwert(F)};
  return F;
}

template <class Z>
void PunktGerade(const TVek<Z>& P, const TWerte<Z>& G, TPaar<Z>& R, TWegwerte* W) {
  const TVek<Z> F = LotAufGerade(P, G.P, G.U, W);
  const TVek<Z> PF = Minus(F, P);
  const Z d2 = Quadrat(PF);
  R.Lage = IstNull(d2, [&] { return Quadrat(Minus(P, G.P)); }) ? TLage::auf : TLage::ausserhalb;
  R.AbstandQuadrat = R.Lage == TLage::auf ? Z(0) : d2;
  R.Lotfusspunkte = {F};
  R.Spiegelpunkt = Gespiegelt(P, F);
  if (!W) return;
  W->Probe = Punktprobe(P, G.P, G.U);
  W->Verbindung = Punktwert(PF);
  W->VerbindungQuadrat = Zahlwert(d2);
}

template <class Z>
void PunktEbene(const TVek<Z>& P, const TWerte<Z>& E, TPaar<Z>& R, TWegwerte* W) {
  const Z Rest = Skalar(E.N, P) - E.D;
  R.Lage = IstNull(Rest, [&] { return Z(SkalarMassstab(E.N, P) + Betrag(E.D)); }) ? TLage::in : TLage::ausserhalb;
  R.AbstandQuadrat = R.Lage == TLage::in ? Z(0) : Z(Rest * Rest / Quadrat(E.N));
  const TVek<Z> F = LotAufEbene(P, E.N, E.D, W);
  R.Lotfusspunkte = {F};
  R.Spiegelpunkt = Gespiegelt(P, F);
  if (W) W->NormaleMalPunkt = Zahlwert(Z(Skalar(E.N, P)));
}

// The angle between a and b has the squared cosine (a.b)^2 / (|a|^2 |b|^2)
// and the squared sine |a x b|^2 / (|a|^2 |b|^2), |a x b|^2 given as the
// callers have it; the first is the angle's Trig, as the sine of a line
// and a plane is the cosine of the line and the plane's normal.
template <class Z>
void Winkel(const TVek<Z>& a, const TVek<Z>& b, const Z& KreuzQuadrat, bool Sinus, TPaar<Z>& R, TWegwerte* W) {
  const Z ab = Skalar(a, b), Nenner = Quadrat(a) * Quadrat(b);
  R.Winkel = TWinkelquadrate<Z>{ab * ab / Nenner, KreuzQuadrat / Nenner, Sinus};
  if (W) W->Winkel = Winkelrechnung(a, b);
}

// ---- systems of two rows ----------------------------------------------

template <class Z>
struct TReihe {
  Z a, b, c;
};

template <class Z>
TGleichungsreihe Reihenwert(const TReihe<Z>& R) {
  return {Zahlwert(R.a), Zahlwert(R.b), Zahlwert(R.c)};
}

template <class Z>
bool NullIn(const Z& x, const TReihe<Z>& R) {
  return IstNull(x, [&] { return Z(Betrag(R.a) + Betrag(R.b)); });
}

// Whether the row holds exactly one of the unknowns; which in Unbekannte.
template <class Z>
bool Einzeln(const TReihe<Z>& R, int& Unbekannte) {
  const bool a = NullIn(R.a, R), b = NullIn(R.b, R);
  Unbekannte = b ? 0 : 1;
  return a != b;
}

// Two rows with one solution, solved as a school does: a row with one
// unknown alone first, else a₂·I − a₁·II without x; the value into the
// other row. The unknowns also come out as numbers, x and y.
template <class Z>
TZweiersystem ZweiLoesen(const TReihe<Z>& I, const TReihe<Z>& II, Z& x, Z& y) {
  TZweiersystem S;
  S.Reihen = {Reihenwert(I), Reihenwert(II)};
  TReihe<Z> Allein{};
  if (Einzeln(I, S.Unbekannte)) {
    Allein = I;
  } else if (Einzeln(II, S.Unbekannte)) {
    S.Zuerst = 1;
    Allein = II;
  } else {
    S.Unbekannte = 1;
    S.Eliminiert = true;
    Allein = {Z(0), Z(II.a * I.b - I.a * II.b), Z(II.a * I.c - I.a * II.c)};
  }
  S.Kombiniert = Reihenwert(Allein);
  const bool ZuerstX = S.Unbekannte == 0;
  const Z Erster = Allein.c / (ZuerstX ? Allein.a : Allein.b);
  // The row the value goes into: the first after an elimination.
  const TReihe<Z>& Andere = S.Zuerst == 1 || S.Eliminiert ? I : II;
  const Z Eingesetzt = (ZuerstX ? Andere.a : Andere.b) * Erster;
  const Z Zweiter = (Andere.c - Eingesetzt) / (ZuerstX ? Andere.b : Andere.a);
  x = ZuerstX ? Erster : Zweiter;
  y = ZuerstX ? Zweiter : Erster;
  S.Erster = Zahlwert(Erster);
  S.Eingesetzt = Zahlwert(Eingesetzt);
  S.Zweiter = Zahlwert(Zweiter);
  return S;
}

// Two lines that are not parallel, equated: r U1 - s U2 = A2 - A1 in two
// rows with one solution, a row with one unknown among them where there is
// one, as a school would choose; checked in the third.
template <class Z>
void Gleichsetzen(const TWerte<Z>& G, const TWerte<Z>& H, const TVek<Z>& w, TWegwerte& W) {
  const TVek<Z> d = Minus(H.P, G.P);
  const auto Reihe = [&](int z) { return TReihe<Z>{G.U[z], Z(-H.U[z]), d[z]}; };
  int i = 0, j = 1;
  for (const auto& [a, b] : {std::pair{0, 2}, std::pair{1, 2}})
    if (Betrag(w[3 - a - b]) > Betrag(w[3 - i - j])) i = a, j = b;
  int Unbekannte = 0;
  for (const auto& [a, b] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}}) {
    const bool Loesbar = !IstNull(w[3 - a - b], [&] { return Summe(w); });
    if (Loesbar && (Einzeln(Reihe(a), Unbekannte) || Einzeln(Reihe(b), Unbekannte))) {
      i = a, j = b;
      break;
    }
  }
  const int k = 3 - i - j;
  W.Zeilen = {i, j, k};
  Z r, s;
  W.Gleichsetzen = ZweiLoesen(Reihe(i), Reihe(j), r, s);
  W.Links = Zahlwert(Z(G.P[k] + r * G.U[k]));
  W.Rechts = Zahlwert(Z(H.P[k] + s * H.U[k]));
}

template <class Z>
void GeradeGerade(const TWerte<Z>& G1, const TWerte<Z>& G2, TPaar<Z>& R, TWegwerte* W) {
  const TVek<Z> w = Kreuz(G1.U, G2.U), d = Minus(G2.P, G1.P);
  const Z ww = Quadrat(w);
  if (W) {
    W->Kreuzprodukt = Punktwert(w);
    W->Faktorprobe = Punktprobe(G1.U, TVek<Z>{}, G2.U);
  }
  if (IstNull(ww, [&] { return Z(Quadrat(G1.U) * Quadrat(G2.U)); })) {
    if (W) W->Probe = Punktprobe(G2.P, G1.P, G1.U);
    if (IstNull(Quadrat(Kreuz(d, G1.U)), [&] { return Z(Quadrat(d) * Quadrat(G1.U)); })) {
      R.Lage = TLage::identisch;
      R.AbstandQuadrat = Z(0);
      return;
    }
    R.Lage = TLage::parallel;
    const TVek<Z> F = LotAufGerade(G2.P, G1.P, G1.U, W);
    const TVek<Z> BF = Minus(F, G2.P);
    R.AbstandQuadrat = Quadrat(BF);
    R.Lotfusspunkte = {F};
    if (W) W->Verbindung = Punktwert(BF);
    return;
  }
  // The closest points: A1 + r U1 and A2 + s U2 differ by a multiple of w.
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
  Winkel(G1.U, G2.U, ww, false, R, W);
  if (!W) return;
  Gleichsetzen(G1, G2, w, *W);
  // The auxiliary plane through g parallel to h: n . x = n . A1, with n
  // the cross product reduced.
  const TVek<Z> n = Mal(Kuerzungsfaktor(w), w);
  W->Hilfsnormale = Punktwert(n);
  W->Hilfsform = Linearform(n);
  W->Hilfskonstante = Zahlwert(Z(Skalar(n, G1.P)));
  W->BetragKreuzprodukt = Wurzel(Quadrat(n));
  W->KreuzproduktMalB = Zahlwert(Z(Skalar(n, G2.P)));
  W->KreuzproduktMalU = Zahlwert(Z(Skalar(n, G1.U)));
  W->KreuzproduktMalV = Zahlwert(Z(Skalar(n, G2.U)));
  // G_rH_s = d + s·v − r·u, orthogonal to u and to v.
  const Z uv = Skalar(G1.U, G2.U);
  Z LotR, LotS;  // r and s again, as the rows give them
  W->Differenz = Punktwert(d);
  W->Lot = ZweiLoesen(TReihe<Z>{Quadrat(G1.U), Z(-uv), Skalar(d, G1.U)},
                      TReihe<Z>{uv, Z(-Quadrat(G2.U)), Skalar(d, G2.U)}, LotR, LotS);
}

template <class Z>
void GeradeEbene(const TWerte<Z>& G, const TWerte<Z>& E, TPaar<Z>& R, TWegwerte* W) {
  const Z na = Skalar(E.N, G.P), nu = Skalar(E.N, G.U), Rest = na - E.D;
  if (W) {
    W->NormaleMalPunkt = Zahlwert(na);
    W->NormaleMalRichtung = Zahlwert(nu);
  }
  if (IstNull(nu, [&] { return SkalarMassstab(E.N, G.U); })) {
    if (IstNull(Rest, [&] { return Z(SkalarMassstab(E.N, G.P) + Betrag(E.D)); })) {
      R.Lage = TLage::in;
      R.AbstandQuadrat = Z(0);
      return;
    }
    R.Lage = TLage::parallel;
    R.AbstandQuadrat = Rest * Rest / Quadrat(E.N);
    R.Lotfusspunkte = {LotAufEbene(G.P, E.N, E.D, W)};
    return;
  }
  const Z t = Z(-Rest / nu);
  R.Lage = TLage::schneidend;
  R.AbstandQuadrat = Z(0);
  R.Schnittpunkt = Plus(G.P, Mal(t, G.U));
  if (W) W->t = Zahlwert(t);
  Winkel(E.N, G.U, Quadrat(Kreuz(E.N, G.U)), true, R, W);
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
void RichtungKuerzen(TVek<TBruch>& r) {
  TVek<mpq_class> q = Gmp(r);
  RichtungKuerzen(q);
  r = {TBruch(q[0]), TBruch(q[1]), TBruch(q[2])};
}
void RichtungKuerzen(TVek<Erweitert>& r) {
  Erweitert Rest = 0;
  for (Erweitert k : r) Rest += erw::fabs(k - erw::trunc(k));
  if (Rest >= Toleranz) return;
  std::int64_t g = 0;
  for (Erweitert k : r) {
    if (erw::fabs(k) >= Erweitert(std::numeric_limits<std::int64_t>::max())) return;
    g = std::gcd(g, static_cast<std::int64_t>(k));
  }
  for (Erweitert& k : r) k /= static_cast<Erweitert>(g);
}

// A point of the plane N.x = D on the axis of its first coefficient that
// is not 0.
template <class Z>
TVek<Z> Achsenpunkt(const TWerte<Z>& E) {
  TVek<Z> Q{};
  for (int i = 0; i < 3; ++i)
    if (!IstNull(E.N[i], [&] { return Summe(E.N); })) {
      Q[i] = E.D / E.N[i];
      break;
    }
  return Q;
}

template <class Z>
void EbeneEbene(const TWerte<Z>& E1, const TWerte<Z>& E2, TPaar<Z>& R, TWegwerte* W) {
  const TVek<Z> w = Kreuz(E1.N, E2.N);
  const Z ww = Quadrat(w);
  if (W) {
    W->Kreuzprodukt = Punktwert(w);
    W->Faktorprobe = Punktprobe(E2.N, TVek<Z>{}, E1.N);
  }
  if (IstNull(ww, [&] { return Z(Quadrat(E1.N) * Quadrat(E2.N)); })) {
    // N2 = k N1, so the second plane is N1.x = D2 / k.
    const Z k = Skalar(E1.N, E2.N) / Quadrat(E1.N);
    const Z d2 = E2.D / k;
    const Z Unterschied = d2 - E1.D;
    const bool Gleich = IstNull(Unterschied, [&] { return Z(Betrag(E1.D) + Betrag(d2)); });
    R.Lage = Gleich ? TLage::identisch : TLage::parallel;
    R.AbstandQuadrat = Gleich ? Z(0) : Z(Unterschied * Unterschied / Quadrat(E1.N));
    if (W) {
      W->Faktor = Zahlwert(k);
      W->GeteilteKonstante = Zahlwert(d2);
      W->EbenenPunkt = Punktwert(Achsenpunkt(E1));
    }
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
  if (W) {
    const int m = (j + 1) % 3, a = (m + 1) % 3, b = (m + 2) % 3;
    W->NullKoordinate = m;
    Z xa, xb;
    W->Schnitt = ZweiLoesen(TReihe<Z>{E1.N[a], E1.N[b], E1.D}, TReihe<Z>{E2.N[a], E2.N[b], E2.D}, xa, xb);
    W->ErsteMalKreuz = Zahlwert(Z(Skalar(E1.N, w)));
    W->ZweiteMalKreuz = Zahlwert(Z(Skalar(E2.N, w)));
  }
  Winkel(E1.N, E2.N, ww, false, R, W);
}

// A parametric plane with the normal a textbook takes, the direction
// written first times the second: the opposite of the log's U x V.
template <class Z>
TWerte<Z> Schulrichtung(TWerte<Z> O) {
  if (O.Art == oaEbenePF) {
    O.N = Mal(Z(-1), O.N);
    O.D = -O.D;
  }
  return O;
}

// The plane as the path computes with it: the textbook's normal, reduced.
template <class Z>
TWerte<Z> Schulform(const TWerte<Z>& O) {
  TWerte<Z> S = Schulrichtung(O);
  if (S.Art == oaEbenePF || S.Art == oaEbeneNF) {
    const Z f = Kuerzungsfaktor(S.N);
    S.N = Mal(f, S.N);
    S.D = f * S.D;
  }
  return S;
}

// A plane as the path writes it.
template <class Z>
TEbenenwerte Ebenenwerte(const TWerte<Z>& O) {
  const TWerte<Z> Roh = Schulrichtung(O), E = Schulform(O);
  const Z nn = Quadrat(E.N);
  TEbenenwerte W;
  W.Normale = Punktwert(E.N);
  W.Konstante = Zahlwert(E.D);
  W.Rohnormale = Punktwert(Roh.N);
  W.Rohkonstante = Zahlwert(Roh.D);
  W.Gekuerzt = E.N != Roh.N;
  W.Kuerzung = Zahlwert(Kuerzungsfaktor(Roh.N));
  W.Form = Linearform(E.N);
  W.NormaleQuadrat = Zahlwert(nn);
  W.BetragNormale = Wurzel(nn);
  if (E.Art == oaEbenePF) {
    W.NormaleMalErste = Zahlwert(Z(Skalar(E.N, E.V)));
    W.NormaleMalZweite = Zahlwert(Z(Skalar(E.N, E.U)));
  }
  return W;
}

template <class Z>
TPaar<Z> Rechnen(const TWerte<Z>& O1, const TWerte<Z>& O2, TWegwerte* W) {
  TPaar<Z> R;
  const auto Ebene = [](const TWerte<Z>& O) { return O.Art == oaEbeneNF || O.Art == oaEbenePF; };
  if (O1.Art == oaPunkt && O2.Art == oaPunkt) {
    PunktPunkt(O1.P, O2.P, R, W);
  } else if (O1.Art == oaPunkt || O2.Art == oaPunkt) {
    const TWerte<Z>& Punkt = O1.Art == oaPunkt ? O1 : O2;
    const TWerte<Z>& Anderes = O1.Art == oaPunkt ? O2 : O1;
    if (Anderes.Art == oaGerade)
      PunktGerade(Punkt.P, Anderes, R, W);
    else
      PunktEbene(Punkt.P, Anderes, R, W);
  } else if (!Ebene(O1) && !Ebene(O2)) {
    GeradeGerade(O1, O2, R, W);
  } else if (Ebene(O1) && Ebene(O2)) {
    EbeneEbene(O1, O2, R, W);
  } else {
    GeradeEbene(Ebene(O1) ? O2 : O1, Ebene(O1) ? O1 : O2, R, W);
  }
  return R;
}

}  // namespace

template <class Z>
void WegObjekte(const TWerte<Z>& O1, const TWerte<Z>& O2, TWegwerte& W) {
  const auto Ebene = [](const TWerte<Z>& O) { return O.Art == oaEbeneNF || O.Art == oaEbenePF; };
  if (Ebene(O1)) W.Ebenen[0] = Ebenenwerte(O1);
  if (Ebene(O2)) W.Ebenen[1] = Ebenenwerte(O2);
}

template <class Z>
TPaar<Z> PaarRechnen(const TWerte<Z>& O1, const TWerte<Z>& O2, TWegwerte* W) {
  // The path computes with the planes as a textbook writes them; the
  // results keep the log's normals (the sign of a zero shows them). Both
  // give the same points, distances and angles.
  if (W) {
    WegObjekte(O1, O2, *W);
    Rechnen(Schulform(O1), Schulform(O2), W);
  }
  return Rechnen(O1, O2, static_cast<TWegwerte*>(nullptr));
}

template <class Z>
std::optional<TVek<Z>> Spurpunkt(const TWerte<Z>& Gerade, int i) {
  if (IstNull(Gerade.U[i], [&] { return Z(Betrag(Gerade.U[0]) + Betrag(Gerade.U[1]) + Betrag(Gerade.U[2])); }))
    return std::nullopt;
  TVek<Z> S = Plus(Gerade.P, Mal(Z(-Gerade.P[i] / Gerade.U[i]), Gerade.U));
  S[i] = 0;
  return S;
}

template TPaar<mpq_class> PaarRechnen(const TWerte<mpq_class>&, const TWerte<mpq_class>&, TWegwerte*);
template TPaar<TBruch> PaarRechnen(const TWerte<TBruch>&, const TWerte<TBruch>&, TWegwerte*);
template TPaar<Erweitert> PaarRechnen(const TWerte<Erweitert>&, const TWerte<Erweitert>&, TWegwerte*);
template void WegObjekte(const TWerte<TBruch>&, const TWerte<TBruch>&, TWegwerte&);
template void WegObjekte(const TWerte<Erweitert>&, const TWerte<Erweitert>&, TWegwerte&);
template std::optional<TVek<TBruch>> Spurpunkt(const TWerte<TBruch>&, int);
template std::optional<TVek<Erweitert>> Spurpunkt(const TWerte<Erweitert>&, int);

}  // namespace zentavo::analyse
