/*
 * Builds captions from measured runs, lists candidate box centres beside points, segments, curves
 * and areas, and gives each caption the cheapest candidate. Namenssatz and Textsatz make a box
 * relative to the baseline start; the candidate functions return centres in order of preference.
 * TexteSetzen scores those centres with Kosten against what the plan already holds, then appends
 * the caption to the plan, so a placed text is an obstacle for the ones after it and the order of
 * the wishes matters. Coordinates are pixels with y growing downwards, so a negative y offset
 * means up.
 */
#include "bild/beschriftung.h"

#include <algorithm>
#include <cmath>

namespace zentavo::bild {

namespace {

// Penalties: a text on another text or a cross is never wanted, one
// outside the picture or its polygon hardly; a pixel of line under a text
// is a small cost, the halo hides it.
constexpr double Unmoeglich = 1e6, Draussen = 1e4, ProLinienpixel = 10;

// Name sizes as the textbook's letters beside a point; the index smaller
// and lowered.
constexpr int Namenspixel = 15, Indexpixel = 11;
constexpr double Indexsenkung = 5;

bool IstZiffer(char c) {
  return c >= '0' && c <= '9';
}
bool IstBuchstabe(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Adds a run after the ones before; half a pixel of air after a letter, so
// that its index does not touch it.
void TeilDazu(TBeschriftung& B, std::string Text, int Pixel, double dy, const TMessen& Messen) {
  // Namenssatz flushes its buffers without checking whether they hold anything, so an empty run
  // must leave the box and the run list untouched.
  if (Text.empty()) return;
  const TTextmass m = Messen(Text, Pixel, true);
  // The box's right edge doubles as the pen position: the run starts there, and the edge then
  // moves on by the measured width.
  const double dx = B.Kasten.x1, Luft = dy > 0 ? 0 : 0.5;
  B.Teile.push_back({std::move(Text), dx, dy, Pixel, true});
  B.Kasten.x1 = dx + m.Breite + Luft;
  B.Kasten.y0 = std::min(B.Kasten.y0, dy - m.Oben);
  B.Kasten.y1 = std::max(B.Kasten.y1, dy + m.Unten);
}

// The length of the segment a–b inside the box (Liang–Barsky).
double LaengeIm(const TKasten2& K, const TBildort& a, const TBildort& b) {
  const double dx = b[0] - a[0], dy = b[1] - a[1];
  double t0 = 0, t1 = 1;
  // Each pair p, q stands for one side of the box: the point at parameter t is within it where t·p
  // <= q. For a box from 0 to 10 both ways and a segment from (-5, 5) to (15, 5), the left side
  // gives t >= 0.25 and the right side t <= 0.75, so 10 of the 20 pixels count.
  const double p[] = {-dx, dx, -dy, dy}, q[] = {a[0] - K.x0, K.x1 - a[0], a[1] - K.y0, K.y1 - a[1]};
  for (int k = 0; k < 4; ++k) {
    // A segment parallel to this side lies wholly within or beyond it, and the division below
    // would be by zero.
    if (p[k] == 0) {
      if (q[k] < 0) return 0;
      continue;
    }
    const double r = q[k] / p[k];
    if (p[k] < 0)
      t0 = std::max(t0, r);
    else
      t1 = std::min(t1, r);
  }
  return t1 > t0 ? (t1 - t0) * std::hypot(dx, dy) : 0;
}

TKasten2 Verschoben(const TKasten2& K, double x, double y) {
  return {K.x0 + x, K.y0 + y, K.x1 + x, K.y1 + y};
}

TKasten2 Vergroessert(const TKasten2& K, double Rand) {
  return {K.x0 - Rand, K.y0 - Rand, K.x1 + Rand, K.y1 + Rand};
}

double Kosten(const TPlan& P, const TKasten2& K, const std::vector<TBildort>& Innerhalb) {
  double c = 0;
  if (K.x0 < 1 || K.y0 < 1 || K.x1 > P.Breite - 1 || K.y1 > P.Hoehe - 1) c += Draussen;
  if (!Innerhalb.empty() && !KastenInVieleck(K, Innerhalb)) c += Draussen;
  // The margin of 1.5 pixels applies to drawn things only; the picture's edge and the polygon are
  // tested with the box itself. Costs add up: 12 pixels of line make 120.
  const TKasten2 Weit = Vergroessert(K, 1.5);
  for (const TBeschriftung& T : P.Texte)
    if (Ueberlappen(Weit, T.Kasten)) c += Unmoeglich;
  for (const TKreuz& X : P.Kreuze)
    if (Ueberlappen(Weit, Kreuzkasten(X))) c += Unmoeglich;
  for (const auto& Spitze : P.Pfeile)
    for (const TBildort& e : Spitze)
      if (e[0] >= Weit.x0 && e[0] <= Weit.x1 && e[1] >= Weit.y0 && e[1] <= Weit.y1) c += Draussen;
  for (const TPlanlinie& L : P.Linien) c += ProLinienpixel * LaengeIm(Weit, L.A, L.B);
  for (const TPlankurve& Kurve : P.Kurven)
    for (std::size_t k = 0; k + 1 < Kurve.Punkte.size(); ++k)
      c += ProLinienpixel * LaengeIm(Weit, Kurve.Punkte[k], Kurve.Punkte[k + 1]);
  for (const auto& w : P.Winkel) c += ProLinienpixel * (LaengeIm(Weit, w[1], w[2]) + LaengeIm(Weit, w[2], w[3]));
  return c;
}

}  // namespace

TBeschriftung Namenssatz(const std::string& Name, std::uint32_t Farbe, const TMessen& Messen) {
  TBeschriftung B;
  B.Farbe = Farbe;
  std::string Kopf, Index;
  char Vorher = ' ';
  for (char c : Name) {
    // A digit joins the index after a letter or another index digit; a leading digit, or one after
    // a space or prime, keeps full size. "E1 = E2" gives the runs "E", "1", " = E", "2".
    const bool ZumIndex = IstZiffer(c) && (IstBuchstabe(Vorher) || (IstZiffer(Vorher) && !Index.empty()));
    if (ZumIndex) {
      // The pending buffer is flushed before the other one grows, so at most one is non-empty and
      // the runs keep the name's order. The clear matters because a moved-from string has an
      // unspecified value.
      TeilDazu(B, std::move(Kopf), Namenspixel, 0, Messen);
      Kopf.clear();
      Index += c;
    } else {
      TeilDazu(B, std::move(Index), Indexpixel, Indexsenkung, Messen);
      Index.clear();
      if (c == '\'')
        Kopf += "\u2032";  // the prime, not the typewriter's apostrophe
      else
        Kopf += c;
    }
    Vorher = c;
  }
  TeilDazu(B, std::move(Kopf), Namenspixel, 0, Messen);
  TeilDazu(B, std::move(Index), Indexpixel, Indexsenkung, Messen);
  return B;
}

TBeschriftung Textsatz(const std::string& Text, int Pixel, std::uint32_t Farbe, const TMessen& Messen) {
  TBeschriftung B;
  B.Farbe = Farbe;
  // Size and the last flag must match those stored in the run, or the box would not fit the text.
  const TTextmass m = Messen(Text, Pixel, false);
  B.Teile.push_back({Text, 0, 0, Pixel, false});
  B.Kasten = {0, -m.Oben, m.Breite, m.Unten};
  return B;
}

std::vector<TBildort> Punktmitten(const TBildort& p, const TKasten2& K) {
  const double hb = (K.x1 - K.x0) / 2, hh = (K.y1 - K.y0) / 2;
  // Upper right first, as textbooks set a point's letter; then the other
  // diagonals, then the sides.
  const double Richtungen[][2] = {{1, -1}, {-1, -1}, {1, 1}, {-1, 1}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}};
  std::vector<TBildort> Mitten;
  // Abstand is the gap from the point to the box, hence the added half width or height. For a 20
  // by 14 box at (100, 100) the first centre is (115, 88).
  for (double Abstand : {5.0, 10.0, 17.0, 27.0, 40.0})
    for (const auto& r : Richtungen) Mitten.push_back({p[0] + r[0] * (Abstand + hb), p[1] + r[1] * (Abstand + hh)});
  return Mitten;
}

std::vector<TBildort> Streckenmitten(const TBildort& A, const TBildort& B, const TKasten2& K) {
  const double Laenge = std::hypot(B[0] - A[0], B[1] - A[1]);
  std::vector<TBildort> Mitten;
  // Without a length there is no normal to divide out, so the segment is treated as a point.
  if (Laenge == 0) return Punktmitten(B, K);
  const double nx = -(B[1] - A[1]) / Laenge, ny = (B[0] - A[0]) / Laenge;
  // Far enough from the line that the box does not touch it.
  const double Abstand = 4 + (std::fabs(nx) * (K.x1 - K.x0) + std::fabs(ny) * (K.y1 - K.y0)) / 2;
  for (double t : {0.93, 0.85, 0.75, 0.6, 0.07, 0.15, 0.25, 0.4, 0.5})
    for (double Seite : {-1.0, 1.0})
      Mitten.push_back(
          {A[0] + t * (B[0] - A[0]) + Seite * Abstand * nx, A[1] + t * (B[1] - A[1]) + Seite * Abstand * ny});
  return Mitten;
}

std::vector<TBildort> Kurvenmitten(const std::vector<TBildort>& Kurve, const TBildort& Mitte, const TKasten2& K) {
  std::vector<TBildort> Mitten;
  if (Kurve.empty()) return Punktmitten(Mitte, K);
  // The curve's points furthest along each of eight directions, the
  // textbook's upper right first; the box beyond each, away from the centre.
  const double Richtungen[][2] = {{1, -1}, {-1, -1}, {1, 1}, {-1, 1}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}};
  const double hb = (K.x1 - K.x0) / 2, hh = (K.y1 - K.y0) / 2;
  for (double Abstand : {4.0, 10.0, 18.0})
    for (const auto& r : Richtungen) {
      const TBildort* Weitester = &Kurve[0];
      // The largest dot product with r wins, whatever the length of r; on a tie the earlier point
      // stays.
      for (const TBildort& q : Kurve)
        if ((q[0] - Mitte[0]) * r[0] + (q[1] - Mitte[1]) * r[1] >
            ((*Weitester)[0] - Mitte[0]) * r[0] + ((*Weitester)[1] - Mitte[1]) * r[1])
          Weitester = &q;
      const double l = std::hypot(r[0], r[1]);
      Mitten.push_back({(*Weitester)[0] + r[0] / l * (Abstand + hb), (*Weitester)[1] + r[1] / l * (Abstand + hh)});
    }
  return Mitten;
}

std::vector<TBildort> Flaechenmitten(const std::vector<TBildort>& Ecken) {
  TBildort c{0, 0};
  for (const TBildort& e : Ecken) c = {c[0] + e[0] / Ecken.size(), c[1] + e[1] / Ecken.size()};
  std::vector<TBildort> Mitten;
  // The fractions run from the corners' mean towards each corner, so a smaller one lies deeper
  // inside.
  for (double f : {0.6, 0.45, 0.3})
    for (const TBildort& e : Ecken) Mitten.push_back({c[0] + f * (e[0] - c[0]), c[1] + f * (e[1] - c[1])});
  for (std::size_t k = 0; k < Ecken.size(); ++k) {
    const TBildort& e = Ecken[k];
    const TBildort& n = Ecken[(k + 1) % Ecken.size()];
    Mitten.push_back({c[0] + 0.6 * ((e[0] + n[0]) / 2 - c[0]), c[1] + 0.6 * ((e[1] + n[1]) / 2 - c[1])});
  }
  Mitten.push_back(c);
  return Mitten;
}

bool KastenInVieleck(const TKasten2& K, const std::vector<TBildort>& E) {
  if (E.size() < 3) return false;
  double Flaeche = 0;
  for (std::size_t k = 0; k < E.size(); ++k) {
    const TBildort &a = E[k], &b = E[(k + 1) % E.size()];
    Flaeche += a[0] * b[1] - a[1] * b[0];
  }
  // The sign of Flaeche gives the winding, so corners in either order work. Both shapes being
  // convex, testing the box's four corners is enough; a corner on a side counts as inside.
  const TBildort Ecken[] = {{K.x0, K.y0}, {K.x1, K.y0}, {K.x1, K.y1}, {K.x0, K.y1}};
  for (std::size_t k = 0; k < E.size(); ++k) {
    const TBildort &a = E[k], &b = E[(k + 1) % E.size()];
    for (const TBildort& p : Ecken)
      if (((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])) * Flaeche < 0) return false;
  }
  return true;
}

bool Ueberlappen(const TKasten2& a, const TKasten2& b) {
  // Strict comparisons: boxes that merely touch do not overlap.
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

TKasten2 Kreuzkasten(const TKreuz& X) {
  return {X.Mitte[0] - X.Halbe, X.Mitte[1] - X.Halbe, X.Mitte[0] + X.Halbe, X.Mitte[1] + X.Halbe};
}

void TexteSetzen(TPlan& P, const std::vector<TTextwunsch>& Wuensche) {
  for (const TTextwunsch& W : Wuensche) {
    const TKasten2& K = W.Text.Kasten;
    // Candidates are centres, but Ort is the baseline start, so the box's own centre is
    // subtracted. With that centre at (10, -4), the place (100, 50) gives Ort (90, 54).
    const double mx = (K.x0 + K.x1) / 2, my = (K.y0 + K.y1) / 2;
    double Beste = INFINITY;
    TBildort Ort{};
    for (const TBildort& m : W.Mitten) {
      const double k = Kosten(P, Verschoben(K, m[0] - mx, m[1] - my), W.Innerhalb);
      // Strictly less, so that among equal costs the preferred, earlier place is kept.
      if (k < Beste) {
        Beste = k;
        Ort = {m[0] - mx, m[1] - my};
      }
      // No cost is negative, so a free place cannot be beaten.
      if (k == 0) break;
    }
    // The negated test also holds for the infinite cost left when there are no candidates. A text
    // that may not be left out is placed even where it collides.
    if (!(Beste < Unmoeglich) && W.Weglassbar) continue;
    TBeschriftung T = W.Text;
    T.Ort = Ort;
    T.Kasten = Verschoben(K, Ort[0], Ort[1]);
    P.Texte.push_back(std::move(T));
  }
}

}  // namespace zentavo::bild
