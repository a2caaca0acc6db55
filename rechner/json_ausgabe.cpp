/*
 * Writes the result of one pair as a single JSON object. PaarJson decides which facts apply and
 * passes the string j down through small writers, one for each kind of value, which build on each
 * other: Zahl and Werte at the bottom, then points, objects, figures and spheres. The order of the
 * calls is the order of the fields; a key must come directly before its value, and each JsonAuf
 * needs its JsonZu. Numbers stand as a pair, "exakt" with a CAS text or null and "wert" with the
 * double, so a reader can fall back on the double.
 */
#include "json_ausgabe.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "input/erkennung.h"
#include "json_schreiben.h"

namespace zentavo::rechner {
using namespace zentavo::input;

namespace {

void TextOderNull(std::string& j, const char* t) {
  if (t)
    JsonText(j, t);
  else
    JsonNull(j);
}

void Texte(std::string& j, const std::vector<std::string>& Liste) {
  JsonAuf(j, '[');
  for (const std::string& t : Liste) JsonText(j, t);
  JsonZu(j, ']');
}

// An exact value's CAS text: digits, signs and "sqrt", nothing to escape.
template <class TExakt>
void Cas(std::string& j, const TExakt& x) {
  JsonRohtext(j, [&](std::string& s) { CasTextAnhaengen(s, x); });
}

void Zahl(std::string& j, const TZahlwert& z) {
  JsonAuf(j, '{');
  JsonSchluessel(j, "exakt");
  if (z.Exakt)
    Cas(j, *z.Exakt);
  else
    JsonNull(j);
  JsonSchluessel(j, "wert");
  JsonZahl(j, z.Wert);
  JsonZu(j, '}');
}

// The exact values as CAS texts (or null) beside their doubles: a point, a
// coordinate form.
template <std::size_t N>
void Werte(std::string& j, const std::optional<std::array<mpq_class, N>>& Exakt, const std::array<double, N>& Wert) {
  // The exact values are present all together or not at all: "exakt" is one null for the whole
  // list, not a null for each number.
  JsonAuf(j, '{');
  JsonSchluessel(j, "exakt");
  if (Exakt) {
    JsonAuf(j, '[');
    for (const mpq_class& k : *Exakt) Cas(j, k);
    JsonZu(j, ']');
  } else {
    JsonNull(j);
  }
  JsonSchluessel(j, "wert");
  JsonAuf(j, '[');
  for (double x : Wert) JsonZahl(j, x);
  JsonZu(j, ']');
  JsonZu(j, '}');
}

void Punkt(std::string& j, const TPunktwert& p) {
  // Without a root part the rational coordinates are the whole value. Without exact coordinates a
  // root part alone is not enough, and Werte then writes null for "exakt".
  if (!p.Wurzel || !p.Exakt) return Werte(j, p.Exakt, p.Wert);
  // A point with a root part: each coordinate a + b*sqrt(n).
  JsonAuf(j, '{');
  JsonSchluessel(j, "exakt");
  JsonAuf(j, '[');
  // The radicand is shared by the three coordinates, while factor and rational part differ. With
  // radicand 5, factor 2 and rational part 1 the coordinate stands for 1 + 2*sqrt(5).
  for (int i = 0; i < 3; ++i) Cas(j, TWurzelzahl{p.Wurzel->Faktoren[i], p.Wurzel->Radikand, (*p.Exakt)[i]});
  JsonZu(j, ']');
  JsonSchluessel(j, "wert");
  JsonAuf(j, '[');
  for (double x : p.Wert) JsonZahl(j, x);
  JsonZu(j, ']');
  JsonZu(j, '}');
}

// A value that may be missing: null then.
template <class T, class TSchreiben>
void OderNull(std::string& j, const std::optional<T>& x, TSchreiben Schreiben) {
  if (x)
    Schreiben(j, *x);
  else
    JsonNull(j);
}

void Ebene(std::string& j, const TObjektanalyse& O) {
  JsonSchluessel(j, "normalenvektor");
  Punkt(j, O.Normalenvektor);
  JsonSchluessel(j, "koordinatenform");
  Werte(j, O.KoordinatenformExakt, O.Koordinatenform);
  JsonSchluessel(j, "betrag_normale");
  Zahl(j, O.BetragNormale);
  JsonSchluessel(j, "achsenabschnitte");
  JsonAuf(j, '[');
  // A missing intercept becomes null instead of being left out, so the position in the list still
  // tells the axis.
  for (const auto& a : O.Achsenabschnitte) OderNull(j, a, Zahl);
  JsonZu(j, ']');
}

void Objekt(std::string& j, const TObjektanalyse& O) {
  JsonAuf(j, '{');
  JsonSchluessel(j, "art");
  // ObjektNamen is indexed by the value of the enum, so its four names must stay in the order of
  // TObjektArt.
  JsonText(j, ObjektNamen[O.Art]);
  switch (O.Art) {
    case oaPunkt:
      JsonSchluessel(j, "punkt");
      Punkt(j, O.Punkt);
      break;
    case oaGerade:
      JsonSchluessel(j, "stuetzpunkt");
      Punkt(j, O.Stuetzpunkt);
      JsonSchluessel(j, "richtung");
      // at() throws when the analysis gave a line no direction; the cases here rely on one
      // direction for a line and two for a plane in parameter form.
      Punkt(j, O.Richtungen.at(0));
      JsonSchluessel(j, "spurpunkte");
      JsonAuf(j, '[');
      for (const auto& S : O.Spurpunkte) OderNull(j, S, Punkt);
      JsonZu(j, ']');
      break;
    case oaEbenePF:
      JsonSchluessel(j, "stuetzpunkt");
      Punkt(j, O.Stuetzpunkt);
      JsonSchluessel(j, "richtungen");
      JsonAuf(j, '[');
      Punkt(j, O.Richtungen.at(0));
      Punkt(j, O.Richtungen.at(1));
      JsonZu(j, ']');
      [[fallthrough]];
    case oaEbeneNF:
      // Both plane forms end here, the parameter form after its own fields. A degenerate plane
      // gets none of the fields Ebene writes, so a reader must expect "normalenvektor" and the
      // rest to be absent.
      if (!O.Entartet) Ebene(j, O);
      break;
  }
  JsonZu(j, '}');
}

void Winkel(std::string& j, const TWinkelwert& W) {
  JsonAuf(j, '{');
  JsonSchluessel(j, "grad");
  Zahl(j, W.Grad);
  JsonSchluessel(j, "funktion");
  // Names the function that "trig" is a value of, since the angle comes from a sine in some cases
  // and from a cosine in others.
  JsonText(j, W.Sinus ? "sin" : "cos");
  JsonSchluessel(j, "trig");
  Zahl(j, W.Trig);
  JsonZu(j, '}');
}

void Schnittgerade(std::string& j, const TGeradenwert& G) {
  JsonAuf(j, '{');
  JsonSchluessel(j, "stuetzpunkt");
  Punkt(j, G.Stuetzpunkt);
  JsonSchluessel(j, "richtung");
  Punkt(j, G.Richtung);
  JsonZu(j, '}');
}

// ---- a figure ------------------------------------------------------------

template <class T, class TSchreiben>
void Benannt(std::string& j, const std::vector<T>& Liste, TSchreiben Schreiben) {
  // The names become the keys of one object, in the order of the list. They have to differ within
  // a list, or the object would repeat a key; an empty list gives an empty object.
  JsonAuf(j, '{');
  for (const T& x : Liste) {
    JsonSchluessel(j, x.Name);
    Schreiben(j, x);
  }
  JsonZu(j, '}');
}

void BenannterPunkt(std::string& j, const TBenannterPunkt& p) {
  Punkt(j, p.Punkt);
}

void Strecke(std::string& j, const TLaenge& s) {
  Zahl(j, s.Laenge);
}

void Figurwinkel(std::string& j, const TFigurwinkel& w) {
  JsonAuf(j, '{');
  JsonSchluessel(j, "grad");
  Zahl(j, w.Grad);
  JsonSchluessel(j, "cos");
  Zahl(j, w.Kosinus);
  JsonZu(j, '}');
}

// A sum of roots as one CAS text, "4*sqrt(2) + 4", "sqrt(14) - 3".
void Wurzelsumme(std::string& j, const TWurzelsumme& S) {
  JsonAuf(j, '{');
  JsonSchluessel(j, "exakt");
  if (S.Exakt)
    JsonRohtext(j, [&](std::string& t) {
      // Each term is written into its own buffer first, because its sign decides the joint before
      // it.
      std::string Glied;
      for (std::size_t k = 0; k < S.Exakt->size(); ++k) {
        Glied.clear();
        CasTextAnhaengen(Glied, (*S.Exakt)[k]);
        // From the second term on, a leading minus moves into the joint and is skipped in the
        // term: "2*sqrt(5)" and "-7" give "2*sqrt(5) - 7", not "+ -7". The first term keeps its
        // sign.
        const bool Minus = k > 0 && Glied[0] == '-';
        if (k > 0) t += Minus ? " - " : " + ";
        t.append(Glied, Minus ? 1 : 0);
      }
    });
  else
    JsonNull(j);
  JsonSchluessel(j, "wert");
  JsonZahl(j, S.Wert);
  JsonZu(j, '}');
}

void Figurebene(std::string& j, const TEbenengleichung& E) {
  std::optional<std::array<mpq_class, 4>> Exakt;
  // Normal and constant must both be exact. If one is not, all four numbers have null for "exakt",
  // and the doubles alone describe the plane.
  if (E.Normale.Exakt && E.Konstante.Exakt) {
    const auto& n = *E.Normale.Exakt;
    Exakt = std::array<mpq_class, 4>{n[0], n[1], n[2], E.Konstante.Exakt->Faktor};
  }
  const auto& w = E.Normale.Wert;
  Werte(j, Exakt, std::array<double, 4>{w[0], w[1], w[2], E.Konstante.Wert});
}

void Lage(std::string& j, const std::optional<TFigurlage>& L) {
  TextOderNull(j, L ? FigurlageWort(*L) : nullptr);
}

void Figur(std::string& j, const TFigurergebnis& F) {
  // Indexed by the value of F.Art, so the words must follow the order of that enum; a new kind of
  // figure needs its word at the same place.
  const char* const Arten[] = {"dreieck", "viereck", "pyramide", "tetraeder", "spat"};
  // Stands in for a figure without a partner, so the partner's fields below are written from an
  // empty value and need no test of their own. It has to live as long as the reference T.
  const TFigurpartner Keiner;
  const TFigurpartner& T = F.Partner ? *F.Partner : Keiner;
  JsonAuf(j, '{');
  JsonSchluessel(j, "art");
  JsonText(j, Arten[static_cast<int>(F.Art)]);
  JsonSchluessel(j, "ecken");
  Benannt(j, F.Ecken, BenannterPunkt);
  JsonSchluessel(j, "seiten");
  Benannt(j, F.Seiten, Strecke);
  JsonSchluessel(j, "diagonalen");
  Benannt(j, F.Diagonalen, Strecke);
  JsonSchluessel(j, "seitenkanten");
  Benannt(j, F.Seitenkanten, Strecke);
  JsonSchluessel(j, "winkel");
  Benannt(j, F.Winkel, Figurwinkel);
  JsonSchluessel(j, "flaechenwinkel");
  Benannt(j, F.Flaechenwinkel, Figurwinkel);
  JsonSchluessel(j, "umfang");
  OderNull(j, F.Umfang, Wurzelsumme);
  JsonSchluessel(j, "flaeche");
  OderNull(j, F.Flaeche, Zahl);
  JsonSchluessel(j, "volumen");
  OderNull(j, F.Volumen, Zahl);
  JsonSchluessel(j, "hoehe");
  OderNull(j, F.Hoehe, Zahl);
  JsonSchluessel(j, "hoehenfusspunkt");
  OderNull(j, F.Hoehenfusspunkt, Punkt);
  JsonSchluessel(j, "koordinatenform");
  OderNull(j, F.Ebene, Figurebene);
  JsonSchluessel(j, "mittelpunkte");
  Benannt(j, F.Mittelpunkte, BenannterPunkt);
  JsonSchluessel(j, "schwerpunkt");
  OderNull(j, F.Schwerpunkt, Punkt);
  JsonSchluessel(j, "diagonalenschnitt");
  OderNull(j, F.Diagonalenschnitt, Punkt);
  JsonSchluessel(j, "eigenschaften");
  JsonAuf(j, '[');
  for (TEigenschaft E : F.Eigenschaften) JsonText(j, EigenschaftWort(E));
  JsonZu(j, ']');
  JsonSchluessel(j, "behauptung");
  // Null means that nothing was claimed about the figure. Otherwise "gilt" tells whether the claim
  // holds, so a false claim still appears with its kind.
  if (F.Behauptung == TFigurklasse::keine) {
    JsonNull(j);
  } else {
    JsonAuf(j, '{');
    JsonSchluessel(j, "art");
    JsonText(j, KlassenWort(F.Behauptung));
    JsonSchluessel(j, "gilt");
    JsonWahrheit(j, BehauptungGilt(F));
    JsonZu(j, '}');
  }
  JsonSchluessel(j, "vierte_ecken");
  JsonAuf(j, '[');
  for (const TBenannterPunkt& p : F.VierteEcken) Punkt(j, p.Punkt);
  JsonZu(j, ']');
  JsonSchluessel(j, "kanten");
  Benannt(j, F.Kanten, BenannterPunkt);
  JsonSchluessel(j, "lage_punkt");
  Lage(j, T.Lage);
  JsonSchluessel(j, "lage_fusspunkt");
  Lage(j, T.LageFuss);
  JsonSchluessel(j, "abstand");
  OderNull(j, T.Abstand, Zahl);
  JsonSchluessel(j, "lotfusspunkt");
  OderNull(j, T.Lotfusspunkt, Punkt);
  JsonSchluessel(j, "schnittpunkt");
  OderNull(j, T.Schnittpunkt, Punkt);
  JsonZu(j, '}');
}

// ---- a sphere ------------------------------------------------------------

// A multiple of pi, "36*pi".
void Piwert(std::string& j, const TPiwert& x) {
  JsonAuf(j, '{');
  JsonSchluessel(j, "exakt");
  if (x.Faktor.Exakt)
    JsonRohtext(j, [&](std::string& s) {
      // The factor's text is followed by the symbol, so a factor of 36 gives "36*pi"; the double
      // beside it is the value of the whole product.
      CasTextAnhaengen(s, *x.Faktor.Exakt);
      s += "*pi";
    });
  else
    JsonNull(j);
  JsonSchluessel(j, "wert");
  JsonZahl(j, x.Wert);
  JsonZu(j, '}');
}

void Kugel(std::string& j, const TKugel& k) {
  JsonAuf(j, '{');
  JsonSchluessel(j, "art");
  JsonText(j, "Kugel");
  JsonSchluessel(j, "mittelpunkt");
  Punkt(j, k.Mittelpunkt);
  JsonSchluessel(j, "radius");
  Zahl(j, k.Radius);
  JsonSchluessel(j, "radius_quadrat");
  Zahl(j, k.RadiusQuadrat);
  JsonSchluessel(j, "oberflaeche");
  Piwert(j, k.Oberflaeche);
  JsonSchluessel(j, "volumen");
  Piwert(j, k.Volumen);
  JsonZu(j, '}');
}

// The sphere's partner as the spheres' analysis reads it.
void Kugelpartner(std::string& j, const TKugelergebnis& K) {
  JsonAuf(j, '{');
  JsonSchluessel(j, "art");
  switch (K.Partner) {
    case TKugelpartner::Punkt:
      JsonText(j, "Punkt");
      JsonSchluessel(j, "punkt");
      Punkt(j, K.Punkt);
      break;
    case TKugelpartner::Gerade:
      JsonText(j, "Gerade");
      JsonSchluessel(j, "stuetzpunkt");
      Punkt(j, K.Punkt);
      JsonSchluessel(j, "richtung");
      Punkt(j, K.Richtung);
      break;
    // Takes every partner that is neither point nor line. Kugelobjekte sorts out a second sphere
    // and a missing partner before it calls, which leaves the plane.
    default:
      JsonText(j, "Ebene");
      JsonSchluessel(j, "koordinatenform");
      Figurebene(j, K.Ebene);
      break;
  }
  JsonZu(j, '}');
}

// The two fields' objects: the spheres and the partner, null for an empty
// field.
void Kugelobjekte(std::string& j, const TKugelergebnis& K) {
  JsonAuf(j, '[');
  for (int i = 0; i < 2; ++i) {
    // Feld is the index of the field that holds the first sphere. With Feld = 1 and a point as
    // partner, the list is the point, then the sphere, so the objects stay in the order of the
    // inputs.
    if (i == K.Feld)
      Kugel(j, K.Kugeln[0]);
    else if (K.Partner == TKugelpartner::Kugel)
      Kugel(j, K.Kugeln[1]);
    else if (K.Partner != TKugelpartner::keiner)
      Kugelpartner(j, K);
    else
      JsonNull(j);
  }
  JsonZu(j, ']');
}

void Schnittkreis(std::string& j, const TSchnittkreis& C) {
  JsonAuf(j, '{');
  JsonSchluessel(j, "mittelpunkt");
  Punkt(j, C.Mittelpunkt);
  JsonSchluessel(j, "radius");
  Zahl(j, C.Radius);
  JsonSchluessel(j, "ebene");
  Figurebene(j, C.Ebene);
  JsonZu(j, '}');
}

// The fields only a pair with a sphere has.
void Kugelfelder(std::string& j, const TKugelergebnis& K) {
  JsonSchluessel(j, "schnittpunkte");
  // The points of intersection are a list that may be empty, while the other fields hold one value
  // or null.
  JsonAuf(j, '[');
  for (const TPunktwert& S : K.Schnittpunkte) Punkt(j, S);
  JsonZu(j, ']');
  JsonSchluessel(j, "beruehrpunkt");
  OderNull(j, K.Beruehrpunkt, Punkt);
  JsonSchluessel(j, "schnittkreis");
  OderNull(j, K.Schnittkreis, Schnittkreis);
  JsonSchluessel(j, "tangentialebene");
  OderNull(j, K.Tangentialebene, Figurebene);
  JsonSchluessel(j, "sehne");
  OderNull(j, K.Sehne, Zahl);
  JsonSchluessel(j, "naechster_punkt");
  OderNull(j, K.Naechster, Punkt);
  JsonSchluessel(j, "fernster_punkt");
  OderNull(j, K.Fernster, Punkt);
}

}  // namespace

void PaarJson(const TPaarAusgabe& Ausgabe, const TAnalyse* Analyse, std::string& j) {
  // A pair that was not analysed has the values of an empty analysis (no
  // value, empty lists), but no position and no objects.
  static const TAnalyse Keine;
  const TAnalyse& A = Analyse ? *Analyse : Keine;
  const char* const Naeherung = Ausgabe.Urteil ? LageWort(*Ausgabe.Urteil) : nullptr;
  // A pair with a figure has no position of two objects: its facts are
  // the figure's. A pair with a sphere has its own words for it.
  const TKugelergebnis* const K = A.Kugel ? &*A.Kugel : nullptr;
  // True just for an analysed pair without figure or sphere; it decides below whether "lage" takes
  // the analysis's word and whether the objects are written out.
  const bool Objektpaar = Analyse && !A.Figur && !K;
  const char* Lage = Objektpaar ? LageWort(A.Lage) : nullptr;
  if (K && K->Lage) Lage = KugellageWort(*K->Lage);
  // Must come last, as it overrides the words chosen above. Where the analysis is not exact, the
  // approximate verdict wins: if Urteil says schneidend, "lage" gets that word whatever A.Lage
  // holds, except when A.Lage is entartet.
  if (!A.Exakt && Naeherung && A.Lage != TLage::entartet) Lage = Naeherung;
  JsonAuf(j, '{');
  JsonSchluessel(j, "paar");
  JsonGanzzahl(j, Ausgabe.Paar);
  JsonSchluessel(j, "eingaben");
  JsonAuf(j, '[');
  JsonText(j, Ausgabe.Eingabe1);
  JsonText(j, Ausgabe.Eingabe2);
  JsonZu(j, ']');
  JsonSchluessel(j, "fall");
  TextOderNull(j, Ausgabe.Fall);
  JsonSchluessel(j, "log");
  Texte(j, Ausgabe.Log);
  JsonSchluessel(j, "fehler");
  Texte(j, Ausgabe.Fehler);
  JsonSchluessel(j, "exakt");
  JsonWahrheit(j, A.Exakt);
  JsonSchluessel(j, "hinweise");
  Texte(j, A.Hinweise);
  JsonSchluessel(j, "lage");
  TextOderNull(j, Lage);
  // Written as well when it equals "lage" or was overruled by an exact analysis, so a reader can
  // compare the two.
  JsonSchluessel(j, "lage_naeherung");
  TextOderNull(j, Naeherung);
  JsonSchluessel(j, "entartet");
  JsonAuf(j, '[');
  for (int Nummer : A.Entartet) JsonGanzzahl(j, Nummer);
  JsonZu(j, ']');
  JsonSchluessel(j, "abstand");
  // The distance of a pair with a sphere may be a sum of roots, such as a root minus the radius,
  // so it needs the other writer; both give an object with "exakt" and "wert", or null.
  if (K)
    OderNull(j, K->Abstand, Wurzelsumme);
  else
    OderNull(j, A.Abstand, Zahl);
  JsonSchluessel(j, "winkel");
  OderNull(j, A.Winkel, Winkel);
  JsonSchluessel(j, "schnittpunkt");
  OderNull(j, A.Schnittpunkt, Punkt);
  JsonSchluessel(j, "schnittgerade");
  OderNull(j, A.Schnittgerade, Schnittgerade);
  JsonSchluessel(j, "lotfusspunkte");
  JsonAuf(j, '[');
  for (const TPunktwert& F : A.Lotfusspunkte) Punkt(j, F);
  // The sphere's foot point joins the same list, so a reader finds foot points in one place for
  // either kind of pair.
  if (K && K->Lotfusspunkt) Punkt(j, *K->Lotfusspunkt);
  JsonZu(j, ']');
  JsonSchluessel(j, "spiegelpunkt");
  OderNull(j, A.Spiegelpunkt, Punkt);
  JsonSchluessel(j, "objekte");
  // A sphere pair with an error or with something not computed takes the other branch. Objektpaar
  // is false there, so it gets one null for each entry of A.Objekte, as a pair with a figure does.
  if (K && K->Fehler.empty() && K->NichtBerechnet.empty()) {
    Kugelobjekte(j, *K);
  } else {
    JsonAuf(j, '[');
    for (const TObjektanalyse& O : A.Objekte)
      if (Objektpaar)
        Objekt(j, O);
      else
        JsonNull(j);
    JsonZu(j, ']');
  }
  // Only a pair with a figure has this field, so every other pair's line
  // stays as it was.
  if (A.Figur) {
    JsonSchluessel(j, "figur");
    Figur(j, *A.Figur);
  }
  // These fields follow "figur" in the optional tail of the object; for a pair without a sphere
  // the keys are absent, not null.
  if (K) Kugelfelder(j, *K);
  JsonZu(j, '}');
}

}  // namespace zentavo::rechner
