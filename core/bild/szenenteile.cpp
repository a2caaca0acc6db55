#include "bild/szenenteile.h"

#include <cmath>

namespace zentavo::bild {

namespace {

// An axis in whole units e: from one unit below negative data (else from
// 0) to one unit beyond the data, at least to 2.
std::array<double, 2> Achsstufen(double Min, double Max, double e) {
  return {Min < 0 ? std::floor(Min / e) - 1 : 0, std::ceil(std::max(Max / e, 1.0)) + 1};
}

bool ZehnStufen(const TKasten& K, double e) {
  for (int i = 0; i < 3; ++i) {
    const auto s = Achsstufen(K.Min[i], K.Max[i], e);
    if (s[1] - s[0] > 10) return false;
  }
  return true;
}

// The unit of the axes: 1 where the data reach 1 or beyond. Below, the
// smallest step of 1, 2 or 5 times a power of ten (down to 10^-12) in which
// every axis keeps to ten steps, so that tiny coordinates fill the picture.
double Achseneinheit(const TKasten& K) {
  if (!(K.Weite() > 0 && K.Weite() < 1)) return 1;
  double e = 1;
  for (int Stufe = 1; Stufe <= 36; ++Stufe) {
    const double Kleiner = (Stufe % 3 == 1 ? 5 : Stufe % 3 == 2 ? 2 : 1) / std::pow(10.0, (Stufe + 2) / 3);
    if (!ZehnStufen(K, Kleiner)) break;
    e = Kleiner;
  }
  return e;
}

// Steps of 1, 2, 5, 10, 20, ... so that at most Anzahl of them fill Laenge.
double Schritt(double Laenge, double Anzahl) {
  double s = 1;
  for (int Stufe = 0; Laenge / s > Anzahl && Stufe < 700; ++Stufe) s *= Stufe % 3 == 1 ? 2.5 : 2;
  return s;
}

TAchse AchseBauen(double Min, double Max, double e, const char* Name) {
  TAchse A;
  A.Name = Name;
  const auto s = Achsstufen(Min, Max, e);
  A.Von = e * s[0];
  A.Bis = e * s[1];
  const double Stufen = s[1] - s[0];
  A.Zahlschritt = e * Schritt(Stufen, 10);
  A.Strichschritt = Stufen <= 30 ? e : A.Zahlschritt;
  return A;
}

const char* const Achsnamen[] = {"x1", "x2", "x3"};

}  // namespace

double Betragsmax(const TOrt& a) {
  return std::max({std::fabs(a[0]), std::fabs(a[1]), std::fabs(a[2])});
}

// Scaled first, so that the square of a tiny vector does not vanish.
TOrt Einheit(const TOrt& a) {
  const TOrt b = Mal(1 / Betragsmax(a), a);
  return Mal(1 / std::sqrt(Skalar(b, b)), b);
}

bool Endlich(const TOrt& a) {
  return std::fabs(a[0]) <= 1e12 && std::fabs(a[1]) <= 1e12 && std::fabs(a[2]) <= 1e12;
}

bool Richtung(const TOrt& a) {
  return Endlich(a) && Skalar(a, a) > 0;
}

TOrt Ort(const TPunktwert& p) {
  return {p.Wert[0], p.Wert[1], p.Wert[2]};
}

void PunktDazu(TSzene& S, const TPunktwert& p, const std::string& Name, TRolle Rolle) {
  const TOrt o{p.Wert[0], p.Wert[1], p.Wert[2]};
  if (Endlich(o)) S.Punkte.push_back({o, Name, Rolle});
}

TMasse MasseVon(const TKasten& K) {
  TMasse M;
  M.Einheit = Achseneinheit(K);
  M.Rand = std::max(M.Einheit, 0.15 * K.Weite());
  M.Reichweite = 2 * std::max({-K.Min[0], -K.Min[1], -K.Min[2], K.Max[0], K.Max[1], K.Max[2], 4 * M.Einheit});
  return M;
}

void AchsenSetzen(TSzene& S, const TKasten& K, double e) {
  for (int i = 0; i < 3; ++i) S.Achsen[i] = AchseBauen(K.Min[i], K.Max[i], e, Achsnamen[i]);
}

TOrt NaechsterPunkt(const TOrt& a, const TOrt& u, const TOrt& p) {
  return Plus(a, Mal(Skalar(Minus(p, a), u) / Skalar(u, u), u));
}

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

void WinkelDazu(TSzene& S, const TOrt& Von, const TOrt& Fuss, const TOrt& w, double Groesse) {
  const TOrt e = Minus(Von, Fuss);
  if (!Richtung(w) || !Richtung(e)) return;
  const double g = std::min(Groesse, 0.3 * std::sqrt(Skalar(e, e)));
  const TOrt a = Mal(g, Einheit(e)), b = Mal(g, Einheit(w));
  S.Winkel.push_back({Plus(Fuss, a), Plus(Plus(Fuss, a), b), Plus(Fuss, b)});
}

// The first direction across the normal: along the axis the normal is
// least along, made perpendicular to it; the second across both.
TOrt Kreispunkt(const TKreis& k, double t) {
  const TOrt& n = k.Normale;
  int Achse = 0;
  for (int i = 1; i < 3; ++i)
    if (std::fabs(n[i]) < std::fabs(n[Achse])) Achse = i;
  TOrt e{0, 0, 0};
  e[Achse] = 1;
  const TOrt e1 = Einheit(Minus(e, Mal(Skalar(e, n) / Skalar(n, n), n))), e2 = Einheit(Kreuz(n, e1));
  return Plus(k.Mitte, Plus(Mal(k.Radius * std::cos(t), e1), Mal(k.Radius * std::sin(t), e2)));
}

void KoordinatenwegeSetzen(TSzene& S) {
  for (const TSzenenpunkt& p : S.Punkte) {
    const TOrt Ecken[] = {{0, 0, 0}, {p.Ort[0], 0, 0}, {p.Ort[0], p.Ort[1], 0}, p.Ort};
    for (int k = 0; k < 3; ++k)
      if (p.Ort[k] != 0) S.Strecken.push_back({Ecken[k], Ecken[k + 1], "", p.Rolle, true});
  }
}

}  // namespace zentavo::bild
