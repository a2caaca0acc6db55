#include "bild/sichtbarkeit.h"

#include <algorithm>
#include <cmath>

#include "bild/szenenteile.h"

namespace zentavo::bild {

namespace {

TOrt Zwischen(const TOrt& A, const TOrt& B, double t) {
  return {A[0] + t * (B[0] - A[0]), A[1] + t * (B[1] - A[1]), A[2] + t * (B[2] - A[2])};
}

double Kreuz2(const TBildort& a, const TBildort& b, const TBildort& p) {
  return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]);
}

// A patch's plane n·x = d and its picture, a convex polygon.
struct TDeckel {
  TOrt n{};
  double d = 0, Massstab = 0;
  std::vector<TBildort> Bild;
  double Flaeche = 0;  // signed, twice the picture's area
};

TDeckel DeckelBauen(const TFlaeche& F, const TAnsicht& Ansicht) {
  TDeckel D;
  const TOrt& e = F.Ecken[0];
  const TOrt a{F.Ecken[1][0] - e[0], F.Ecken[1][1] - e[1], F.Ecken[1][2] - e[2]};
  const TOrt b{F.Ecken[2][0] - e[0], F.Ecken[2][1] - e[1], F.Ecken[2][2] - e[2]};
  D.n = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  D.d = Skalar(D.n, e);
  for (const TOrt& p : F.Ecken) {
    D.Bild.push_back(Projizieren(Ansicht, p));
    D.Massstab = std::max(D.Massstab, std::fabs(Skalar(D.n, p)));
  }
  for (std::size_t k = 0; k < D.Bild.size(); ++k)
    D.Flaeche += Kreuz2({0, 0}, D.Bild[k], D.Bild[(k + 1) % D.Bild.size()]);
  return D;
}

bool ImBild(const TDeckel& D, const TBildort& p) {
  for (std::size_t k = 0; k < D.Bild.size(); ++k)
    if (Kreuz2(D.Bild[k], D.Bild[(k + 1) % D.Bild.size()], p) * D.Flaeche < 0) return false;
  return true;
}

// Behind the plane: on its far side from the viewer, by more than rounding.
bool Dahinter(const TDeckel& D, const TOrt& p, const TOrt& Blick) {
  const double Abstand = Skalar(D.n, p) - D.d, Richtung = Skalar(D.n, Blick);
  return Abstand * Richtung < 0 && std::fabs(Abstand) > 1e-9 * (D.Massstab + std::fabs(D.d));
}

std::vector<TDeckel> DeckelSammeln(const TSzene& S, const TAnsicht& Ansicht) {
  std::vector<TDeckel> Deckel;
  for (const TFlaeche& F : S.Flaechen)
    if (F.Deckend && F.Ecken.size() >= 3) {
      TDeckel D = DeckelBauen(F, Ansicht);
      // A patch seen edge-on covers nothing.
      if (std::fabs(D.Flaeche) > 1e-12 * (1 + Skalar(D.n, D.n))) Deckel.push_back(D);
    }
  return Deckel;
}

// The ray p + t·b (t > 0, b a unit vector towards the viewer) passes
// through the inside of the sphere: the far one of its points on the
// sphere lies in front of p, by more than rounding. A point of the surface
// facing the viewer, or on the outline, has it at p itself; rounding of
// |w|² − r² on the outline is within the margin.
bool HinterKugel(const TKugelbild& K, const TOrt& p, const TOrt& b) {
  const TOrt w = Minus(p, K.Mitte);
  const double wb = Skalar(w, b), Rest = wb * wb - (Skalar(w, w) - K.Radius * K.Radius);
  return Rest > 0 && std::sqrt(Rest) - wb > 1e-6 * K.Radius;
}

// The parameters s in (0, 1) at which |w0 + s·d|² = r².
void Quadratstellen(const TOrt& w0, const TOrt& d, double r, std::vector<double>& Stellen) {
  const double a = Skalar(d, d), h = Skalar(w0, d), c = Skalar(w0, w0) - r * r, D = h * h - a * c;
  if (!(a > 0) || !(D > 0)) return;
  for (double s : {(-h - std::sqrt(D)) / a, (-h + std::sqrt(D)) / a})
    if (s > 0 && s < 1) Stellen.push_back(s);
}

// The part of v across the direction of view b (a unit vector).
TOrt Quer(const TOrt& v, const TOrt& b) {
  return Minus(v, Mal(Skalar(v, b), b));
}

// Where a segment may change from seen to hidden behind a sphere: where it
// passes the sphere, and where its picture crosses the sphere's outline.
void Kugelstellen(const TKugelbild& K, const TOrt& A, const TOrt& B, const TOrt& b, std::vector<double>& Stellen) {
  const TOrt w0 = Minus(A, K.Mitte), d = Minus(B, A);
  Quadratstellen(w0, d, K.Radius, Stellen);
  Quadratstellen(Quer(w0, b), Quer(d, b), K.Radius, Stellen);
}

// Hidden by a patch, by a sphere, or by all spheres of Gemeinsam at once.
bool IstVerdeckt(const std::vector<TDeckel>& Deckel, const std::vector<TKugelbild>& Kugeln, const TOrt& m,
                 const TOrt& Blick, const TOrt& b, const TAnsicht& Ansicht,
                 const std::vector<std::size_t>& Gemeinsam = {}) {
  if (std::any_of(Deckel.begin(), Deckel.end(),
                  [&](const TDeckel& D) { return Dahinter(D, m, Blick) && ImBild(D, Projizieren(Ansicht, m)); }))
    return true;
  bool Alle = !Gemeinsam.empty();
  for (std::size_t i = 0; i < Kugeln.size(); ++i) {
    const bool Hinter = HinterKugel(Kugeln[i], m, b);
    if (std::find(Gemeinsam.begin(), Gemeinsam.end(), i) == Gemeinsam.end()) {
      if (Hinter) return true;
    } else {
      Alle = Alle && Hinter;
    }
  }
  return Alle;
}

}  // namespace

std::function<bool(const TOrt&)> Verdeckung(const TSzene& S, const TAnsicht& Ansicht,
                                            const std::vector<std::size_t>& Gemeinsam) {
  const TOrt Blick = Blickrichtung(Ansicht);
  return [Deckel = DeckelSammeln(S, Ansicht), Kugeln = S.Kugeln, Blick, b = Einheit(Blick), Ansicht,
          Gemeinsam](const TOrt& p) { return IstVerdeckt(Deckel, Kugeln, p, Blick, b, Ansicht, Gemeinsam); };
}

std::vector<TTeilstrecke> Teilstrecken(const TOrt& A, const TOrt& B, const TSzene& S, const TAnsicht& Ansicht) {
  const std::vector<TDeckel> Deckel = DeckelSammeln(S, Ansicht);
  // Where the segment may change from seen to hidden: where it passes a
  // plane, and where its picture crosses a side of a patch's picture.
  std::vector<double> Stellen{0, 1};
  const TBildort a = Projizieren(Ansicht, A), b = Projizieren(Ansicht, B);
  for (const TDeckel& D : Deckel) {
    const double da = Skalar(D.n, A) - D.d, db = Skalar(D.n, B) - D.d;
    if (da * db < 0) Stellen.push_back(da / (da - db));
    for (std::size_t k = 0; k < D.Bild.size(); ++k) {
      const TBildort &p = D.Bild[k], &q = D.Bild[(k + 1) % D.Bild.size()];
      const double sa = Kreuz2(p, q, a), sb = Kreuz2(p, q, b);
      if (sa * sb < 0) Stellen.push_back(sa / (sa - sb));
    }
  }
  const TOrt Blick = Blickrichtung(Ansicht);
  const TOrt Einheitsblick = Einheit(Blick);
  for (const TKugelbild& K : S.Kugeln) Kugelstellen(K, A, B, Einheitsblick, Stellen);
  std::sort(Stellen.begin(), Stellen.end());
  std::vector<TTeilstrecke> Teile;
  for (std::size_t k = 0; k + 1 < Stellen.size(); ++k) {
    if (Stellen[k + 1] - Stellen[k] < 1e-12) continue;
    const TOrt m = Zwischen(A, B, (Stellen[k] + Stellen[k + 1]) / 2);
    const bool Verdeckt = IstVerdeckt(Deckel, S.Kugeln, m, Blick, Einheitsblick, Ansicht);
    // Each piece starts where the one before it ended, so that skipping a
    // sliver leaves no gap; the last ends at B itself.
    const TOrt Bis = Zwischen(A, B, Stellen[k + 1]);
    if (Teile.empty())
      Teile.push_back({A, Bis, Verdeckt});
    else if (Teile.back().Verdeckt == Verdeckt)
      Teile.back().B = Bis;
    else
      Teile.push_back({Teile.back().B, Bis, Verdeckt});
  }
  if (Teile.empty()) Teile.push_back({A, B, false});
  Teile.back().B = B;
  return Teile;
}

}  // namespace zentavo::bild
