// The scene of a pair on arbitrary bytes (the first line object 1, the rest
// object 2): it is built whatever the objects are, every coordinate in it
// is finite, every point of the analysis it shows lies in its region, the
// axes carry a bounded number of ticks, both views fit it into a picture
// with a finite, positive scale, and each segment splits into hidden and
// seen pieces without a gap; a sphere lies whole in the region; laid out in
// pixels, with the coordinate paths too, every line, curve, cross and text
// has a finite place.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "bild/plan.h"
#include "bild/projektion.h"
#include "bild/sichtbarkeit.h"
#include "bild/szene.h"
#include "fuzzhilfe.h"

using namespace zentavo::bild;

namespace {

void Endlich(const TOrt& p, const char* Was, const std::string& s) {
  for (double x : p)
    if (!std::isfinite(x)) Befund(std::string(Was) + ": Koordinate nicht endlich", s);
}

void Endlich(const TBildort& p, const char* Was, const std::string& s) {
  if (!std::isfinite(p[0]) || !std::isfinite(p[1])) Befund(std::string(Was) + ": Bildpunkt nicht endlich", s);
}

// A font of fixed width, as the drawing's would measure.
TTextmass Messen(const std::string& Text, int Pixel, bool) {
  return {0.6 * Pixel * Text.size(), 0.8 * Pixel, 0.2 * Pixel};
}

void PlanPruefen(const TSzene& S, const TAnsicht& Ansicht, const std::string& s) {
  const TPlan P = PlanBauen(S, Ansicht, 800, 600, Messen, {0, true});
  for (const TPlanlinie& L : P.Linien) {
    Endlich(L.A, "Linie", s);
    Endlich(L.B, "Linie", s);
  }
  for (const TPlankurve& K : P.Kurven)
    for (const TBildort& p : K.Punkte) Endlich(p, "Kurve", s);
  for (const TKreuz& X : P.Kreuze) Endlich(X.Mitte, "Kreuz", s);
  for (const auto& w : P.Winkel)
    for (const TBildort& e : w) Endlich(e, "rechter Winkel", s);
  for (const TBeschriftung& T : P.Texte) {
    Endlich(T.Ort, "Text", s);
    Endlich(TBildort{T.Kasten.x0, T.Kasten.y0}, "Text", s);
    Endlich(TBildort{T.Kasten.x1, T.Kasten.y1}, "Text", s);
  }
}

void ImBereich(const TSzene& S, const TPunktwert& p, const std::string& s) {
  for (double x : p.Wert)
    if (!(std::fabs(x) <= 1e12)) return;  // left out of the picture
  for (int i = 0; i < 3; ++i)
    if (p.Wert[i] < S.Min[i] || p.Wert[i] > S.Max[i]) Befund("Punkt der Analyse außerhalb des Bereichs", s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  const std::string s(reinterpret_cast<const char*>(Daten), Groesse);
  const auto [Text1, Text2] = ZweiTexte(s);
  const TAnalyse A = Analysieren(Text1, Text2);
  const TSzene S = SzeneBauen(A);
  Endlich(S.Min, "Bereich", s);
  Endlich(S.Max, "Bereich", s);
  for (const TSzenenpunkt& p : S.Punkte) Endlich(p.Ort, "Punkt", s);
  for (const TStrecke& t : S.Strecken) {
    Endlich(t.A, "Strecke", s);
    Endlich(t.B, "Strecke", s);
  }
  for (const TFlaeche& f : S.Flaechen)
    for (const TOrt& e : f.Ecken) Endlich(e, "Fläche", s);
  for (const auto& w : S.Winkel)
    for (const TOrt& e : w) Endlich(e, "rechter Winkel", s);
  // A sphere lies whole in the region; a circle has a unit normal.
  for (const TKugelbild& k : S.Kugeln) {
    Endlich(k.Mitte, "Kugel", s);
    if (!(k.Radius > 0) || !std::isfinite(k.Radius)) Befund("Kugel ohne Radius", s);
    for (int i = 0; i < 3; ++i)
      if (k.Mitte[i] - k.Radius < S.Min[i] || k.Mitte[i] + k.Radius > S.Max[i])
        Befund("Kugel außerhalb des Bereichs", s);
  }
  for (const TKreis& k : S.Kreise) {
    Endlich(k.Mitte, "Kreis", s);
    if (!(k.Radius > 0) || !std::isfinite(k.Radius) || !(std::fabs(Skalar(k.Normale, k.Normale) - 1) < 1e-12))
      Befund("Kreis ohne Radius oder Normale", s);
  }
  for (const TAchse& x : S.Achsen)
    if (!(x.Von < x.Bis) || !((x.Bis - x.Von) / x.Strichschritt <= 31)) Befund("Achse ohne Maß", s);
  if (A.Schnittpunkt) ImBereich(S, *A.Schnittpunkt, s);
  // A point on the other object is its own foot and mirror point; the
  // picture shows it once, as the point.
  const bool Darauf = A.Lage == TLage::auf || A.Lage == TLage::in;
  for (const TPunktwert& F : A.Lotfusspunkte)
    if (!Darauf) ImBereich(S, F, s);
  if (A.Spiegelpunkt && !Darauf) ImBereich(S, *A.Spiegelpunkt, s);
  TAnsicht Frei;
  Frei.Schraeg = false;
  for (const TAnsicht& Ansicht : {TAnsicht{}, Frei}) {
    const TEinpassung E = Einpassen(S, Ansicht, 0, 0, 800, 600);
    if (!(E.Massstab > 0) || !std::isfinite(E.Massstab) || !std::isfinite(E.x0) || !std::isfinite(E.y0))
      Befund("Einpassen ohne endlichen Maßstab", s);
    // The pieces of each segment run from its start to its end without a
    // gap, hidden and seen in turn.
    for (const TStrecke& t : S.Strecken) {
      const std::vector<TTeilstrecke> Teile = Teilstrecken(t.A, t.B, S, Ansicht);
      if (Teile.empty() || Teile.front().A != t.A) Befund("Teilstrecken beginnen nicht am Anfang", s);
      for (std::size_t k = 0; k + 1 < Teile.size(); ++k)
        if (Teile[k].B != Teile[k + 1].A || Teile[k].Verdeckt == Teile[k + 1].Verdeckt)
          Befund("Teilstrecken mit Lücke oder ohne Wechsel", s);
      if (Teile.back().B != t.B) Befund("Teilstrecken enden nicht am Ende", s);
    }
    PlanPruefen(SzeneBauen(A, {true}), Ansicht, s);
  }
  return 0;
}
