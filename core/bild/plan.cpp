#include "bild/plan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bild/beschriftung.h"
#include "bild/sichtbarkeit.h"
#include "bild/szenenteile.h"

namespace zentavo::bild {

namespace {

// Each role's stroke, text colour and fill. The grey values (black 0, white
// 255) lie apart by at least 50: axes 0, results 57, object 1 117, object 2
// 167; the widths differ as well (results the widest), so that a greyscale
// print still tells them apart, also where antialiasing lightens a line.
// Object 2's orange is light, its texts a darker brown.
struct TRollenstil {
  TStil Linie;
  std::uint32_t Schrift, Fuellung;
  double Deckkraft;
};

const TRollenstil& Rollenstil(TPlanrolle Rolle) {
  static const TRollenstil Stile[] = {
      {{0x3a7fdc, 2.0, TStrich::Voll}, 0x1f56a8, 0x3a7fdc, 0.28},
      {{0xf29c1f, 2.2, TStrich::Voll}, 0x9a5400, 0xf29c1f, 0.36},
      {{0xb3001b, 2.6, TStrich::Voll}, 0xb3001b, 0xb3001b, 0.25},
      {{0x000000, 1.2, TStrich::Voll}, 0x000000, 0x000000, 0},
  };
  return Stile[static_cast<int>(Rolle)];
}

TPlanrolle Planrolle(TRolle Rolle) {
  switch (Rolle) {
    case TRolle::Objekt1:
      return TPlanrolle::Objekt1;
    case TRolle::Objekt2:
      return TPlanrolle::Objekt2;
    case TRolle::Ergebnis:
      break;
  }
  return TPlanrolle::Ergebnis;
}

// Sizes on the screen: plane edges opaque and not thinner than 1.5 px, the
// right-angle mark's legs 14 px whatever the scale, auxiliary lines thin.
constexpr double Kantenbreite = 1.5, Hilfsbreite = 1.2, Winkelschenkel = 14, Zahlpixel = 12, Hinweispixel = 12;
constexpr double Hinweiszeile = 16;

struct TBauer {
  const TSzene& S;
  const TAnsicht& A;
  TPlan& P;
  std::vector<TTextwunsch> Wuensche;
  const TMessen& Messen;

  TBildort Ort(const TOrt& p) const { return Pixel(P.Einpassung, Projizieren(A, p)); }
};

TBildort Differenz(const TBildort& a, const TBildort& b) {
  return {a[0] - b[0], a[1] - b[1]};
}
double Laenge(const TBildort& a) {
  return std::hypot(a[0], a[1]);
}

// A segment in space, what a plane patch hides of it dashed.
void Linie(TBauer& B, const TOrt& Von, const TOrt& Bis, TStil Stil, TPlanrolle Rolle) {
  for (const TTeilstrecke& t : Teilstrecken(Von, Bis, B.S, B.A)) {
    TStil s = Stil;
    if (t.Verdeckt && s.Strich == TStrich::Voll) s.Strich = TStrich::Gestrichelt;
    B.P.Linien.push_back({B.Ort(t.A), B.Ort(t.B), s, Rolle});
  }
}

// The number of a tick as the German textbook writes it: a comma, the
// minus sign, no digits beyond the step's.
std::string Zahltext(double Wert, double Schritt) {
  int Stellen = 0;
  while (Stellen < 12 && std::fabs(Schritt * std::pow(10.0, Stellen) - std::round(Schritt * std::pow(10.0, Stellen))) >
                             1e-9 * Schritt * std::pow(10.0, Stellen))
    ++Stellen;
  char Puffer[64];
  std::snprintf(Puffer, sizeof Puffer, "%.*f", Stellen, std::fabs(Wert));
  std::string Text = Puffer;
  std::replace(Text.begin(), Text.end(), '.', ',');
  return Wert < 0 ? "\u2212" + Text : Text;
}

// The side of an axis its numbers stand on: below a flat one, left of a
// steep one.
TBildort Zahlseite(const TBildort& Richtung) {
  TBildort n{-Richtung[1], Richtung[0]};
  const bool Flach = std::fabs(n[1]) > std::fabs(n[0]) + 1e-9;  // 45° counts as steep
  if ((Flach && n[1] < 0) || (!Flach && n[0] > 0)) n = {-n[0], -n[1]};
  return n;
}

// The ticks of an axis, as multiples k of its tick step: all but O, the
// last a half step short of the tip.
std::vector<long> Striche(const TAchse& X) {
  std::vector<long> k;
  for (long m = static_cast<long>(std::ceil(X.Von / X.Strichschritt - 1e-9));
       m * X.Strichschritt < X.Bis - X.Strichschritt / 2 && k.size() < 1000; ++m)
    if (m != 0) k.push_back(m);
  return k;
}

// The box of a text whose centre is at m.
TKasten2 Umrandet(const TKasten2& K, const TBildort& m, double Rand) {
  const double hb = (K.x1 - K.x0) / 2 + Rand, hh = (K.y1 - K.y0) / 2;
  return {m[0] - hb, m[1] - hh, m[0] + hb, m[1] + hh};
}

// The numbers of an axis at a step that keeps them apart on the screen: the
// scene's number step, or the first of its multiples 2, 5, 10, … ticks at
// which no two boxes (with 3 pixels between) meet.
void ZahlenLegen(TBauer& B, const TAchse& X, int i, const TBildort& n) {
  const std::vector<long> k = Striche(X);
  std::vector<TTextwunsch> Alle;
  for (long m : k) {
    TOrt p{0, 0, 0};
    p[i] = m * X.Strichschritt;
    const TBildort q = B.Ort(p);
    TBeschriftung Text = Textsatz(Zahltext(p[i], X.Strichschritt), Zahlpixel, 0x000000, B.Messen);
    const TKasten2& K = Text.Kasten;
    const double Abstand = 5 + (std::fabs(n[0]) * (K.x1 - K.x0) + std::fabs(n[1]) * (K.y1 - K.y0)) / 2;
    Alle.push_back({std::move(Text), {{q[0] + Abstand * n[0], q[1] + Abstand * n[1]}}, {}, true});
  }
  const long Mindest = std::lround(X.Zahlschritt / X.Strichschritt);
  for (long Vielfaches = 1; Vielfaches < 1000000; Vielfaches *= 10)
    for (long f : {1, 2, 5}) {
      if (f * Vielfaches < Mindest) continue;
      std::vector<TTextwunsch> Zahlen;
      bool Frei = true;
      for (std::size_t j = 0; j < Alle.size(); ++j) {
        if (k[j] % (f * Vielfaches) != 0) continue;
        const TTextwunsch& W = Alle[j];
        Frei = Frei && (Zahlen.empty() || !Ueberlappen(Umrandet(Zahlen.back().Text.Kasten, Zahlen.back().Mitten[0], 3),
                                                       Umrandet(W.Text.Kasten, W.Mitten[0], 0)));
        Zahlen.push_back(W);
      }
      if (Frei) {
        B.Wuensche.insert(B.Wuensche.end(), Zahlen.begin(), Zahlen.end());
        return;
      }
    }
}

// An axis with its tip, ticks and name; its numbers join the texts.
void AchseLegen(TBauer& B, const TAchse& X, int i, std::vector<TTextwunsch>& Namen) {
  TOrt Von{0, 0, 0}, Bis{0, 0, 0}, Null{0, 0, 0};
  Von[i] = X.Von;
  Bis[i] = X.Bis;
  TStil Stil = Rollenstil(TPlanrolle::Achse).Linie;
  TStil Duenn = Stil;
  Duenn.Breite = 0.8;  // the negative half thinner
  Linie(B, Von, Null, Duenn, TPlanrolle::Achse);
  Linie(B, Null, Bis, Stil, TPlanrolle::Achse);
  const TBildort o = B.Ort(Null), b = B.Ort(Bis);
  const double l = Laenge(Differenz(b, o));
  if (!(l > 0)) return;
  const TBildort r{(b[0] - o[0]) / l, (b[1] - o[1]) / l}, n{-r[1], r[0]};
  B.P.Pfeile.push_back({b,
                        {b[0] - 9 * r[0] + 3.5 * n[0], b[1] - 9 * r[1] + 3.5 * n[1]},
                        {b[0] - 9 * r[0] - 3.5 * n[0], b[1] - 9 * r[1] - 3.5 * n[1]}});
  TTextwunsch Name{Namenssatz(X.Name, Rollenstil(TPlanrolle::Achse).Schrift, B.Messen), {}, {}, false};
  const TKasten2& K = Name.Text.Kasten;
  const double Halb = (std::fabs(r[0]) * (K.x1 - K.x0) + std::fabs(r[1]) * (K.y1 - K.y0)) / 2;
  for (double Weiter : {4.0, 10.0, 18.0})
    for (double Quer : {0.0, 1.0, -1.0})
      Name.Mitten.push_back({b[0] + (Halb + Weiter) * r[0] + Quer * (Halb + 6) * n[0],
                             b[1] + (Halb + Weiter) * r[1] + Quer * (Halb + 6) * n[1]});
  Namen.push_back(std::move(Name));
  for (long k : Striche(X)) {
    TOrt p{0, 0, 0};
    p[i] = k * X.Strichschritt;
    const TBildort q = B.Ort(p);
    B.P.Linien.push_back({{q[0] - 3 * n[0], q[1] - 3 * n[1]},
                          {q[0] + 3 * n[0], q[1] + 3 * n[1]},
                          {0x000000, 1, TStrich::Voll},
                          TPlanrolle::Achse});
  }
  ZahlenLegen(B, X, i, Zahlseite(r));
}

void FlaecheLegen(TBauer& B, const TFlaeche& F, std::vector<TTextwunsch>& Namen) {
  if (!F.Gemalt || F.Ecken.size() < 3) return;
  const TRollenstil& R = Rollenstil(Planrolle(F.Rolle));
  TPlanflaeche Flaeche{{}, R.Fuellung, R.Deckkraft};
  for (const TOrt& e : F.Ecken) Flaeche.Ecken.push_back(B.Ort(e));
  TStil Kante = R.Linie;
  Kante.Breite = Kantenbreite;
  for (std::size_t k = 0; k < F.Ecken.size(); ++k)
    Linie(B, F.Ecken[k], F.Ecken[(k + 1) % F.Ecken.size()], Kante, Planrolle(F.Rolle));
  if (!F.Name.empty())
    Namen.push_back({Namenssatz(F.Name, R.Schrift, B.Messen), Flaechenmitten(Flaeche.Ecken), Flaeche.Ecken, false});
  B.P.Flaechen.push_back(std::move(Flaeche));
}

void StreckeLegen(TBauer& B, const TStrecke& S, std::vector<TTextwunsch>& Namen) {
  const TPlanrolle Rolle = Planrolle(S.Rolle);
  TStil Stil = Rollenstil(Rolle).Linie;
  if (S.Hilfslinie) {
    Stil.Strich = TStrich::Punktiert;
    Stil.Breite = Hilfsbreite;
  }
  Linie(B, S.A, S.B, Stil, Rolle);
  if (S.Name.empty()) return;
  TBeschriftung Name = Namenssatz(S.Name, Rollenstil(Rolle).Schrift, B.Messen);
  std::vector<TBildort> Mitten = Streckenmitten(B.Ort(S.A), B.Ort(S.B), Name.Kasten);
  Namen.push_back({std::move(Name), std::move(Mitten), {}, false});
}

// A right-angle mark of a fixed size on the screen: its legs along the
// pictures of the two directions, the second turned away from the first to
// at least 45° where the view flattens the angle; none where a direction
// points at the viewer.
void WinkelLegen(TBauer& B, const std::array<TOrt, 3>& Ecke) {
  const TOrt Fuss = Minus(Plus(Ecke[0], Ecke[2]), Ecke[1]);
  const TBildort f = B.Ort(Fuss), a = Differenz(B.Ort(Ecke[0]), f), w = Differenz(B.Ort(Ecke[2]), f);
  const double la = Laenge(a), lw = Laenge(w);
  if (!(la > 1e-6) || !(lw > 1e-6)) return;
  const double Winkel1 = std::atan2(a[1], a[0]);
  double Zwischen = std::remainder(std::atan2(w[1], w[0]) - Winkel1, 2 * M_PI);
  // The line or plane runs both ways: the leg on the side nearer a right angle.
  if (std::fabs(Zwischen) > M_PI / 2) Zwischen = std::remainder(Zwischen + M_PI, 2 * M_PI);
  const double Mindest = M_PI / 4;
  if (std::fabs(Zwischen) < Mindest) Zwischen = Zwischen < 0 ? -Mindest : Mindest;
  const double Winkel2 = Winkel1 + Zwischen;
  const TBildort e1{Winkelschenkel * a[0] / la, Winkelschenkel * a[1] / la};
  const TBildort e2{Winkelschenkel * std::cos(Winkel2), Winkelschenkel * std::sin(Winkel2)};
  const TBildort p{f[0] + e1[0], f[1] + e1[1]}, m{p[0] + e2[0], p[1] + e2[1]}, q{f[0] + e2[0], f[1] + e2[1]};
  B.P.Winkel.push_back({f, p, m, q});
}

// The samples of a circle: so many that the polyline strays from the curve
// by less than a twentieth of a dot at 600 dpi (the sagitta of n chords of
// a circle of R pixels is about R·π²/(2n²), a dot 96/600 pixels), within
// bounds for a circle far too large or too small to see.
int Kreisschritte(double Radius, const TEinpassung& E) {
  const double Pixelradius = 1.25 * E.Massstab * Radius;  // the picture stretches at most by √(3/2)
  const double n = M_PI * std::sqrt(Pixelradius * 600 / 96 / 2 / 0.05);
  return static_cast<int>(std::clamp(std::ceil(n), 64.0, 4096.0));
}

// A circle in space as polylines, seen and hidden in turn: the samples are
// tested, and where two neighbours differ the change is found by halving.
void KreisLegen(TBauer& B, const TKreis& k, const TStil& Stil, TPlanrolle Rolle,
                const std::function<bool(const TOrt&)>& Verdeckt) {
  const int n = Kreisschritte(k.Radius, B.P.Einpassung);
  const auto Stueck = [&](bool Versteckt) {
    TStil s = Stil;
    if (Versteckt && s.Strich == TStrich::Voll) s.Strich = TStrich::Gestrichelt;
    return TPlankurve{{}, s, Rolle};
  };
  std::vector<std::pair<TPlankurve, bool>> Teile;
  bool Vorher = Verdeckt(Kreispunkt(k, 0));
  Teile.push_back({Stueck(Vorher), Vorher});
  Teile.back().first.Punkte.push_back(B.Ort(Kreispunkt(k, 0)));
  for (int j = 1; j <= n; ++j) {
    double a = 2 * M_PI * (j - 1) / n, b = 2 * M_PI * j / n;
    const bool Jetzt = Verdeckt(Kreispunkt(k, b));
    if (Jetzt != Vorher) {
      for (int Halbierung = 0; Halbierung < 40; ++Halbierung) {
        const double m = (a + b) / 2;
        (Verdeckt(Kreispunkt(k, m)) == Vorher ? a : b) = m;
      }
      const TBildort Wechsel = B.Ort(Kreispunkt(k, (a + b) / 2));
      Teile.back().first.Punkte.push_back(Wechsel);
      Teile.push_back({Stueck(Jetzt), Jetzt});
      Teile.back().first.Punkte.push_back(Wechsel);
      Vorher = Jetzt;
    }
    Teile.back().first.Punkte.push_back(B.Ort(Kreispunkt(k, 2 * M_PI * j / n)));
  }
  // The run through the start continues the last one, so that its dashes run on.
  if (Teile.size() > 1 && Teile.front().second == Teile.back().second) {
    auto& Letzter = Teile.back().first.Punkte;
    Letzter.insert(Letzter.end(), Teile.front().first.Punkte.begin() + 1, Teile.front().first.Punkte.end());
    Teile.erase(Teile.begin());
  }
  for (auto& [Kurve, Versteckt] : Teile) B.P.Kurven.push_back(std::move(Kurve));
}

// A sphere's outline as the view draws it, the picture of its great circle
// across the direction of view; its name beside it.
void KugelLegen(TBauer& B, const TKugelbild& K, const std::function<bool(const TOrt&)>& Verdeckt,
                std::vector<TTextwunsch>& Namen) {
  const TPlanrolle Rolle = Planrolle(K.Rolle);
  const TKreis Umriss{K.Mitte, Einheit(Blickrichtung(B.A)), K.Radius, K.Rolle, false, {}};
  const std::size_t Erste = B.P.Kurven.size();
  KreisLegen(B, Umriss, Rollenstil(Rolle).Linie, Rolle, Verdeckt);
  if (K.Name.empty()) return;
  std::vector<TBildort> Kurve;
  for (std::size_t i = Erste; i < B.P.Kurven.size(); ++i)
    Kurve.insert(Kurve.end(), B.P.Kurven[i].Punkte.begin(), B.P.Kurven[i].Punkte.end());
  TBeschriftung Name = Namenssatz(K.Name, Rollenstil(Rolle).Schrift, B.Messen);
  std::vector<TBildort> Mitten = Kurvenmitten(Kurve, B.Ort(K.Mitte), Name.Kasten);
  Namen.push_back({std::move(Name), std::move(Mitten), {}, false});
}

void GitterLegen(TPlan& P) {
  const double Schritt = 0.5 * P.Einpassung.Massstab;
  if (!(Schritt >= 4)) return;  // denser than that is grey, not squares
  const TStil Stil{0xc4c4c4, 0.6, TStrich::Voll};
  for (double x = P.Einpassung.x0 - std::floor(P.Einpassung.x0 / Schritt) * Schritt; x <= P.Breite; x += Schritt)
    P.Gitter.push_back({{x, 0}, {x, P.Hoehe}, Stil, TPlanrolle::Achse});
  for (double y = P.Einpassung.y0 - std::floor(P.Einpassung.y0 / Schritt) * Schritt; y <= P.Hoehe; y += Schritt)
    P.Gitter.push_back({{0, y}, {P.Breite, y}, Stil, TPlanrolle::Achse});
}

// The margin left for the labels around the scene.
constexpr double Beschriftungsrand = 24;

TEinpassung FesterMassstab(const TSzene& S, const TAnsicht& A, double PixelProLE, double Breite, double Hoehe) {
  const std::array<double, 4> U = Bildumriss(S, A);
  TEinpassung E;
  E.Massstab = PixelProLE;
  E.x0 = Breite / 2 - PixelProLE * (U[0] + U[1]) / 2;
  E.y0 = Hoehe / 2 + PixelProLE * (U[2] + U[3]) / 2;
  return E;
}

std::string Sichtwort(const TAnsicht& A) {
  return A.Schraeg ? "im Schrägbild" : "in dieser Ansicht";
}

std::string Anzeigename(const std::string& Name) {
  std::string s;
  for (char c : Name) s += c == '\'' ? std::string("\u2032") : std::string(1, c);
  return s;
}

}  // namespace

TStil Linienstil(TPlanrolle Rolle) {
  return Rollenstil(Rolle).Linie;
}

std::uint32_t Schriftfarbe(TPlanrolle Rolle) {
  return Rollenstil(Rolle).Schrift;
}

std::vector<double> Strichmuster(TStrich Strich) {
  switch (Strich) {
    case TStrich::Gestrichelt:
      return {5, 3};
    case TStrich::Punktiert:
      return {1, 2};
    case TStrich::Voll:
      break;
  }
  return {};
}

TStil Winkelstil() {
  return {Rollenstil(TPlanrolle::Ergebnis).Linie.Farbe, 1.2, TStrich::Voll};
}

TKasten2 Halo(const TKasten2& K) {
  return {K.x0 - 1, K.y0, K.x1 + 1, K.y1};
}

double Grauwert(std::uint32_t Farbe) {
  return 0.299 * ((Farbe >> 16) & 0xff) + 0.587 * ((Farbe >> 8) & 0xff) + 0.114 * (Farbe & 0xff);
}

std::vector<std::string> Ansichtshinweise(const TSzene& S, const TAnsicht& A) {
  std::vector<std::string> Hinweise;
  const auto Bild = [&](const TOrt& p) { return Projizieren(A, p); };
  const auto Klein = [](double Wert, double Massstab) { return std::fabs(Wert) <= 1e-9 * Massstab; };
  for (const TStrecke& s : S.Strecken) {
    if (s.Name.empty()) continue;
    const TOrt d = Minus(s.B, s.A);
    const double l = std::sqrt(Skalar(d, d));
    const TBildort b = Differenz(Bild(s.B), Bild(s.A));
    if (!(l > 0)) continue;
    if (Klein(Laenge(b), l)) {
      Hinweise.push_back(Anzeigename(s.Name) + " erscheint " + Sichtwort(A) + " als Punkt: ihre Richtung " +
                         (A.Schraeg ? "ist parallel zu (2 | 1 | 1)" : "zeigt auf den Betrachter") +
                         ". Eine gedrehte Ansicht zeigt sie.");
      continue;
    }
    for (int i = 0; i < 3; ++i) {
      TOrt e{0, 0, 0};
      e[i] = 1;
      const TBildort x = Bild(e), a = Bild(s.A);
      const double Mass = Laenge(b) * Laenge(x) + l;
      const TOrt Quer = Kreuz(d, e), Versatz = Kreuz(s.A, e);
      const bool AufAchse =
          Skalar(Quer, Quer) <= 1e-18 * l * l && Skalar(Versatz, Versatz) <= 1e-18 * (1 + Skalar(s.A, s.A));
      if (Klein(b[0] * x[1] - b[1] * x[0], Mass) && Klein(a[0] * x[1] - a[1] * x[0], Mass * (1 + Laenge(a))) &&
          !AufAchse)
        Hinweise.push_back(Anzeigename(s.Name) + " erscheint " + Sichtwort(A) + " auf der " + S.Achsen[i].Name +
                           "-Achse, liegt aber nicht auf ihr. Eine gedrehte Ansicht zeigt sie.");
    }
  }
  // A figure's patches have no name: the labels of its corners show it.
  for (const TFlaeche& F : S.Flaechen) {
    if (F.Name.empty() || F.Ecken.size() < 3) continue;
    double Flaeche = 0, Mass = 0;
    for (std::size_t k = 0; k < F.Ecken.size(); ++k) {
      const TBildort a = Bild(F.Ecken[k]), c = Bild(F.Ecken[(k + 1) % F.Ecken.size()]);
      Flaeche += a[0] * c[1] - a[1] * c[0];
      Mass += Laenge(Differenz(c, a));
    }
    if (Klein(Flaeche, Mass * Mass))
      Hinweise.push_back(Anzeigename(F.Name) + " erscheint " + Sichtwort(A) +
                         " als Strecke: sie steht in Blickrichtung. Eine gedrehte Ansicht zeigt sie.");
  }
  for (std::size_t i = 0; i < S.Punkte.size(); ++i)
    for (std::size_t k = i + 1; k < S.Punkte.size(); ++k) {
      const TSzenenpunkt &p = S.Punkte[i], &q = S.Punkte[k];
      const TOrt d = Minus(q.Ort, p.Ort);
      const double l = std::sqrt(Skalar(d, d)), m = 1 + std::sqrt(Skalar(p.Ort, p.Ort));
      if (l > 1e-9 * m && Klein(Laenge(Differenz(Bild(q.Ort), Bild(p.Ort))), l))
        Hinweise.push_back(Anzeigename(p.Name) + " und " + Anzeigename(q.Name) + " fallen " + Sichtwort(A) +
                           " auf dieselbe Stelle. Eine gedrehte Ansicht trennt sie.");
    }
  return Hinweise;
}

// A picture at 1 LE = 1 cm is refused beyond 2 m a side, and any picture
// beyond 100 million pixels: neither fits a page, and their memory would
// not fit the machine.
constexpr double GroessteSeite = 200, GroessteFlaeche = 1e8;

std::string Groessenproblem(double Breite, double Hoehe, bool Massstab, int Dpi) {
  if (Dpi < 96 || Dpi > 2400) return "Die Auflösung muss zwischen 96 und 2400 dpi liegen.";
  const double Zentimeter = std::max(Breite, Hoehe) / PixelProZentimeter;
  if (Massstab && !(Zentimeter <= GroessteSeite))
    return "Bei 1 LE = 1 cm wäre das Bild " + std::to_string(std::lround(std::min(Zentimeter, 1e9))) +
           " cm groß; ohne Maßstab passt es sich ein.";
  const double Pixel = Breite * Hoehe * (Dpi / 96.0) * (Dpi / 96.0);
  if (!(Pixel <= GroessteFlaeche)) return ZuVieleBildpunkte;
  return {};
}

std::array<double, 2> Massstabsgroesse(const TSzene& S, const TAnsicht& A, double PixelProLE) {
  const std::array<double, 4> U = Bildumriss(S, A);
  const double Hinweise = Hinweiszeile * Ansichtshinweise(S, A).size();
  return {std::ceil((U[1] - U[0]) * PixelProLE + 2 * Beschriftungsrand),
          std::ceil((U[3] - U[2]) * PixelProLE + 2 * Beschriftungsrand + Hinweise)};
}

std::array<double, 2> Bildgroesse(const TSzene& S, const TAnsicht& A, double Breite, double Hoehe,
                                  const TPlanwahl& Wahl) {
  if (Wahl.PixelProLE > 0) return Massstabsgroesse(S, A, Wahl.PixelProLE);
  return {std::round(Breite), std::round(Hoehe)};
}

TPlan PlanBauen(const TSzene& S, const TAnsicht& A, double Breite, double Hoehe, const TMessen& Messen,
                const TPlanwahl& Wahl) {
  TPlan P;
  P.Breite = Breite;
  P.Hoehe = Hoehe;
  P.Hinweise = Ansichtshinweise(S, A);
  // The hints take lines at the foot, the scene the rest.
  const double Fuss = std::min(Hoehe / 3, Hinweiszeile * P.Hinweise.size());
  P.Einpassung = Wahl.PixelProLE > 0 ? FesterMassstab(S, A, Wahl.PixelProLE, Breite, Hoehe - Fuss)
                                     : Einpassen(S, A, 0, 0, Breite, Hoehe - Fuss);
  if (Wahl.Kaestchen) GitterLegen(P);
  TBauer B{S, A, P, {}, Messen};
  std::vector<TTextwunsch> Achsnamen, Streckennamen, Flaechennamen;
  for (const TFlaeche& F : S.Flaechen) FlaecheLegen(B, F, Flaechennamen);
  for (int i = 0; i < 3; ++i) AchseLegen(B, S.Achsen[i], i, Achsnamen);
  for (const TStrecke& s : S.Strecken) StreckeLegen(B, s, Streckennamen);
  if (!S.Kugeln.empty() || !S.Kreise.empty()) {
    const std::function<bool(const TOrt&)> Verdeckt = Verdeckung(S, A);
    for (const TKugelbild& K : S.Kugeln) KugelLegen(B, K, Verdeckt, Streckennamen);
    for (const TKreis& k : S.Kreise) {
      const TPlanrolle Rolle = Planrolle(k.Rolle);
      TStil Stil = Rollenstil(Rolle).Linie;
      if (k.Duenn) Stil.Breite = Kantenbreite;
      KreisLegen(B, k, Stil, Rolle, k.Rand.empty() ? Verdeckt : Verdeckung(S, A, k.Rand));
    }
  }
  for (const auto& Ecke : S.Winkel) WinkelLegen(B, Ecke);
  std::vector<TTextwunsch> Punktnamen;
  for (const TSzenenpunkt& p : S.Punkte) {
    const TRollenstil& R = Rollenstil(Planrolle(p.Rolle));
    P.Kreuze.push_back({B.Ort(p.Ort), 4.5, {R.Linie.Farbe, 1.8, TStrich::Voll}});
    TBeschriftung Name = Namenssatz(p.Name, R.Schrift, Messen);
    std::vector<TBildort> Mitten = Punktmitten(P.Kreuze.back().Mitte, Name.Kasten);
    Punktnamen.push_back({std::move(Name), std::move(Mitten), {}, false});
  }
  // Hints first, fixed at the foot; then the names, the points' before the
  // lines' and planes', which have more room to move; the numbers last,
  // left out where a name stands.
  std::vector<TTextwunsch> Alle;
  for (std::size_t k = 0; k < P.Hinweise.size(); ++k) {
    TBeschriftung T = Textsatz(P.Hinweise[k], Hinweispixel, 0x000000, Messen);
    const double y = Hoehe - Fuss + Hinweiszeile * (k + 0.5);
    Alle.push_back({T, {{6 + (T.Kasten.x1 - T.Kasten.x0) / 2, y}}, {}, false});
  }
  for (auto* Gruppe : {&Achsnamen, &Punktnamen, &Streckennamen, &Flaechennamen, &B.Wuensche})
    Alle.insert(Alle.end(), Gruppe->begin(), Gruppe->end());
  TexteSetzen(P, Alle);
  return P;
}

}  // namespace zentavo::bild
