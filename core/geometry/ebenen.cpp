#include <array>
#include <cmath>
#include <limits>

#include "base/arithmetik.h"
#include "base/rechenstand.h"
#include "base/schnittgerade.h"
#include "geometry/auswertung.h"
#include "geometry/logtexte.h"
#include "geometry/zahltext.h"

namespace zentavo::geometry {
using namespace zentavo::base;

namespace {

// The distance of two parallel planes, N2 being about Faktor times N1: the
// signed distances from the origin along unit normals turned the same way.
Erweitert EbenenAbstand(TVektor N1, TVektor N2, double D1, double D2) {
  const Erweitert F = Rechenstand.Faktor;
  const Erweitert q1 = Teilen(D1, Betrag(N1));
  const Erweitert q2 = Teilen(D2, Betrag(N2)) * F;
  return erw::fabs(q1 - Teilen(q2, erw::fabs(F)));
}

Erweitert PaarDeterminante(TVektor N1, TVektor N2, int j) {
  const int k = Nachfolger(j);
  return static_cast<Erweitert>(N1[j]) * N2[k] - static_cast<Erweitert>(N1[k]) * N2[j];
}

// The coordinate pair to solve with, by the rule of the line of
// intersection; its determinant stays in the state.
int PaarSuchen(TVektor N1, TVektor N2) {
  const auto Groesse = [&](int j) { return std::fabs(Ablegen(PaarDeterminante(N1, N2, j))); };
  const int j = Schnittpaar(Groesse, Toleranz);
  if (j != 0) Rechenstand.Determinante = Ablegen(PaarDeterminante(N1, N2, j));
  return j;
}

std::array<Erweitert, 3> Erweitern(TVektor v) {
  return {v.x, v.y, v.z};
}

// The point of the line of intersection whose third coordinate of the
// pair is zero, each coordinate stored.
void SchnittpunktBestimmen(TVektor N1, TVektor N2, double D1, double D2, int j) {
  const std::array<Erweitert, 3> S = Schnittgeradenpunkt(Erweitern(N1), Erweitern(N2), Erweitert(D1), Erweitert(D2), j,
                                                         Erweitert(Rechenstand.Determinante));
  for (int i = 1; i <= 3; ++i) Rechenstand.Schnittpunkt[i] = Ablegen(S[i - 1]);
}

// Divides a whole-numbered direction by the greatest common divisor of its
// components; components beyond 64-bit integers stay as they are.
void RichtungKuerzen(TVektor& r) {
  Rechenstand.Summe = 0;
  for (int i = 1; i <= 3; ++i)
    Rechenstand.Summe = Ablegen(Rechenstand.Summe + erw::fabs(r[i] - erw::trunc(static_cast<Erweitert>(r[i]))));
  if (Rechenstand.Summe >= Toleranz) return;
  const Erweitert Grenze = std::numeric_limits<std::int64_t>::max();
  std::int64_t t[4] = {};
  for (int i = 1; i <= 3; ++i) {
    if (std::fabs(r[i]) >= Grenze) return;
    t[i] = static_cast<std::int64_t>(r[i]);
  }
  // ggT(0, 0) is 1: a direction along the third axis is reduced from t3 alone.
  const std::uint64_t g = t[1] == 0 && t[2] == 0 ? ggT(t[3], 0) : ggT(ggT(t[1], t[2]), t[3]);
  for (int i = 1; i <= 3; ++i) r[i] = Ablegen(r[i] / static_cast<Erweitert>(g));
}

}  // namespace

void EbeneEbene(TVektor N1, TVektor N2, double D1, double D2) {
  TRechenstand& R = Rechenstand;
  R.Parallel = R.Identisch = R.Schnitt = 0;
  FallZeile(FallZweiEbenen);
  int j = 0;
  if (!IstVielfaches(N1, N2)) j = PaarSuchen(N1, N2);
  if (j == 0) {
    R.Parallel = 1;
    if (EbenenAbstand(N1, N2, D1, D2) < Toleranz) {
      R.Identisch = 1;
      R.Parallel = 0;
    }
  } else {
    R.Schnitt = 1;
    SchnittpunktBestimmen(N1, N2, D1, D2, j);
    Kreuzprodukt(N1, N2);
  }

  if (R.Parallel) {
    UrteilZeile(TLage::parallel, SatzEbenenParallel);
    AbstandZeile(EbenenAbstand(N1, N2, D1, D2));
  }
  if (R.Identisch) UrteilZeile(TLage::identisch, SatzEbenenIdentisch);
  if (R.Schnitt) {
    RichtungKuerzen(R.KreuzVektor);
    SchnittgeradenZeile(R.Schnittpunkt, R.KreuzVektor);
    WinkelZeile(Winkel(N1, N2));
  }
}

}  // namespace zentavo::geometry
