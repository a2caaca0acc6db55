/*
 * Computes with vectors in Erweitert and passes results through Ablegen into doubles. Several
 * routines leave results in the global Rechenstand, so a later call overwrites them: Betrag and
 * Winkel both go through Skalarprodukt and change Summe.
 */
#include "base/vektor.h"

#include <cmath>

#include "base/arithmetik.h"
#include "base/rechenstand.h"

namespace zentavo::base {

void Differenz(TVektor a, TVektor b) {
  for (int i = 1; i <= 3; ++i) Rechenstand.DiffVektor[i] = Ablegen(static_cast<Erweitert>(a[i]) - b[i]);
}

double Skalarprodukt(TVektor a, TVektor b) {
  Rechenstand.Summe = 0;
  // Each partial sum is stored before the next term is added, so the order of the components can
  // affect the last digits.
  for (int i = 1; i <= 3; ++i) Rechenstand.Summe = Ablegen(Rechenstand.Summe + static_cast<Erweitert>(a[i]) * b[i]);
  return Rechenstand.Summe;
}

double Betrag(TVektor v) {
  return Ablegen(Wurzel(Skalarprodukt(v, v)));
}

void Kreuzprodukt(TVektor a, TVektor b) {
  const auto Komponente = [](double p, double q, double r, double s) {
    return Ablegen(static_cast<Erweitert>(p) * q - static_cast<Erweitert>(r) * s);
  };
  // The arguments are copies, so KreuzVektor may itself be passed in without being overwritten
  // halfway.
  TVektor& K = Rechenstand.KreuzVektor;
  K.x = Komponente(a.y, b.z, a.z, b.y);
  K.y = Komponente(a.z, b.x, a.x, b.z);
  K.z = Komponente(a.x, b.y, a.y, b.x);
}

double Winkel(TVektor a, TVektor b) {
  // Betrag(b) last: a degenerate pair leaves b.b in Summe.
  const Erweitert LaengeA = Betrag(a);
  const Erweitert LaengeB = Betrag(b);
  if (LaengeA * LaengeB < Toleranz) return 0;
  // The cosine is read back as stored.
  Rechenstand.Summe = Ablegen(Skalarprodukt(a, b) / LaengeA / LaengeB);
  const Erweitert c = Rechenstand.Summe;
  if (erw::fabs(erw::fabs(c) - 1) < Toleranz) return 0;
  // arccos through the arc tangent: the cosine is bounded away from +-1 here.
  double w = Ablegen((PiHalbe - erw::atan(c / Wurzel(1 - c * c))) * Gradfaktor);
  // Takes the acute angle, as between lines: 120 becomes 60.
  if (w > 90) w = Ablegen(180 - static_cast<Erweitert>(w));
  return w;
}

bool IstVielfaches(TVektor a, TVektor b) {
  Rechenstand.Index1 = 0;
  for (int k = 1; k <= 3; ++k)
    if (a[k] != 0) Rechenstand.Index1 = k;
  // The last component of a that is not zero, so the division below is defined. A zero vector a
  // counts as a multiple and leaves Faktor unchanged.
  const int p = Rechenstand.Index1;
  if (p == 0) return true;
  // For a = (2, 4, 0) and b = (1, 2, 0), p is 2 and Faktor 0.5, which then has to fit every
  // component.
  Rechenstand.Faktor = Ablegen(static_cast<Erweitert>(b[p]) / a[p]);
  bool Vielfaches = true;
  for (int i = 1; i <= 3; ++i)
    if (erw::fabs(b[i] - static_cast<Erweitert>(Rechenstand.Faktor) * a[i]) > Toleranz) Vielfaches = false;
  return Vielfaches;
}

std::uint64_t ggT(std::int64_t a, std::int64_t b) {
  // Magnitudes as unsigned, so that the most negative value has one too.
  std::uint64_t x = a < 0 ? 0 - static_cast<std::uint64_t>(a) : a;
  std::uint64_t y = b < 0 ? 0 - static_cast<std::uint64_t>(b) : b;
  // Euclid's algorithm: 12 and 18 pass through (18, 12), (12, 6) and (6, 0) to 6.
  while (y != 0) {
    const std::uint64_t Rest = x % y;
    x = y;
    y = Rest;
  }
  return x == 0 ? 1 : x;
}

}  // namespace zentavo::base
