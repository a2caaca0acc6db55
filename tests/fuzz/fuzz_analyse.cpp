// The exact analysis on arbitrary bytes: the text up to the first line
// break is the first object, the rest the second. Whatever they are, the
// analysis ends, and where it calls a value exact, the double beside it is
// that value rounded; where it calls the pair exact, every value of it is.
// The same for a figure's and a sphere's values, a root part of a point and
// a sum of roots included.

#include <cstdint>
#include <string>

#include "analyse/analyse.h"
#include "fuzzhilfe.h"

using namespace zentavo::analyse;

namespace {

void Pruefen(const TZahlwert& z, bool PaarExakt, const char* Was, const std::string& s) {
  if (z.Exakt && Gerundet(*z.Exakt) != z.Wert) Befund(std::string(Was) + ": Wert ist nicht der gerundete exakte", s);
  if (PaarExakt && !z.Exakt) Befund(std::string(Was) + ": exaktes Paar ohne exakten Wert", s);
}

// Coordinate i is Exakt[i] + Faktoren[i]·√Radikand where the point has a
// root part.
void Pruefen(const TPunktwert& p, bool PaarExakt, const char* Was, const std::string& s) {
  if (p.Exakt)
    for (int i = 0; i < 3; ++i) {
      TWurzelzahl w{0, 1, (*p.Exakt)[i]};
      if (p.Wurzel) w = {p.Wurzel->Faktoren[i], p.Wurzel->Radikand, (*p.Exakt)[i]};
      if (Gerundet(w) != p.Wert[i]) Befund(std::string(Was) + ": Koordinate nicht gerundet", s);
    }
  if (PaarExakt && !p.Exakt) Befund(std::string(Was) + ": exaktes Paar ohne exakten Punkt", s);
}

void Pruefen(const TWurzelsumme& w, bool PaarExakt, const char* Was, const std::string& s) {
  if (w.Exakt && Gerundet(*w.Exakt) != w.Wert) Befund(std::string(Was) + ": Summe ist nicht die gerundete exakte", s);
  if (PaarExakt && !w.Exakt) Befund(std::string(Was) + ": exaktes Paar ohne exakte Summe", s);
}

void Pruefen(const TEbenengleichung& E, bool Exakt, const char* Was, const std::string& s) {
  Pruefen(E.Normale, Exakt, Was, s);
  Pruefen(E.Konstante, Exakt, Was, s);
}

// A sphere's values and those with its partner; where it is exact, all of
// them.
void Pruefen(const TKugelergebnis& K, bool Exakt, const std::string& s) {
  for (const TKugel& k : K.Kugeln) {
    Pruefen(k.Mittelpunkt, Exakt, "Mittelpunkt", s);
    for (const TZahlwert* z : {&k.Radius, &k.RadiusQuadrat, &k.Konstante, &k.Oberflaeche.Faktor, &k.Volumen.Faktor})
      Pruefen(*z, Exakt, "Kugelzahl", s);
  }
  if (K.Abstand) Pruefen(*K.Abstand, Exakt, "Abstand", s);
  for (const auto* p : {&K.Naechster, &K.Fernster, &K.Lotfusspunkt, &K.Beruehrpunkt})
    if (*p) Pruefen(**p, Exakt, "Kugelpunkt", s);
  for (const TPunktwert& p : K.Schnittpunkte) Pruefen(p, Exakt, "Schnittpunkt", s);
  if (K.Sehne) Pruefen(*K.Sehne, Exakt, "Sehne", s);
  if (K.Tangentialebene) Pruefen(*K.Tangentialebene, Exakt, "Tangentialebene", s);
  if (K.Schnittkreis) {
    Pruefen(K.Schnittkreis->Mittelpunkt, Exakt, "Kreismittelpunkt", s);
    Pruefen(K.Schnittkreis->Radius, Exakt, "Kreisradius", s);
    Pruefen(K.Schnittkreis->Ebene, Exakt, "Kreisebene", s);
  }
}

// A figure's numbers and points; where the figure is exact, all of them.
void Pruefen(const TFigurergebnis& F, bool Exakt, const std::string& s) {
  for (const TBenannterPunkt& p : F.Ecken) Pruefen(p.Punkt, Exakt, "Ecke", s);
  for (const auto* Liste : {&F.Seiten, &F.Diagonalen, &F.Seitenkanten})
    for (const TLaenge& l : *Liste) Pruefen(l.Laenge, Exakt, "Seite", s);
  for (const auto* Liste : {&F.Winkel, &F.Flaechenwinkel})
    for (const TFigurwinkel& w : *Liste) Pruefen(w.Kosinus, Exakt, "Kosinus", s);
  for (const auto& Wert : {F.Flaeche, F.Volumen, F.Hoehe})
    if (Wert) Pruefen(*Wert, Exakt, "Flaeche, Volumen oder Hoehe", s);
  if (F.Hoehenfusspunkt) Pruefen(*F.Hoehenfusspunkt, Exakt, "Hoehenfusspunkt", s);
  for (const TBenannterPunkt& p : F.VierteEcken) Pruefen(p.Punkt, Exakt, "vierte Ecke", s);
  if (F.Partner && F.Partner->Schnittpunkt) Pruefen(*F.Partner->Schnittpunkt, Exakt, "Durchstosspunkt", s);
  if (F.Partner && F.Partner->Lotfusspunkt) Pruefen(*F.Partner->Lotfusspunkt, Exakt, "Lotfusspunkt", s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  const std::string s(reinterpret_cast<const char*>(Daten), Groesse);
  const auto [Text1, Text2] = ZweiTexte(s);
  const TAnalyse A = Analysieren(Text1, Text2);
  if (A.Figur) {
    Pruefen(*A.Figur, A.Exakt, s);
    return 0;
  }
  if (A.Kugel) {
    Pruefen(*A.Kugel, A.Exakt, s);
    return 0;
  }
  if (A.Lage == TLage::entartet && A.Entartet.empty()) Befund("entartet ohne entartetes Objekt", s);
  if (A.Abstand) Pruefen(*A.Abstand, A.Exakt, "Abstand", s);
  if (A.Winkel) Pruefen(A.Winkel->Trig, A.Exakt, "Winkel", s);
  if (A.Schnittpunkt) Pruefen(*A.Schnittpunkt, A.Exakt, "Schnittpunkt", s);
  for (const TPunktwert& F : A.Lotfusspunkte) Pruefen(F, A.Exakt, "Lotfusspunkt", s);
  if (A.Spiegelpunkt) Pruefen(*A.Spiegelpunkt, A.Exakt, "Spiegelpunkt", s);
  return 0;
}
