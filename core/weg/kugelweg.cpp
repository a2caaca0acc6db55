/*
 * Turns the finished result of a sphere calculation into the written steps from "Gegeben" to
 * "Antwort", for a sphere alone or paired with a point, a line, a plane or a second sphere. The
 * geometry is not computed here: the values come from the result K and its intermediate values W,
 * and the code picks signs, brackets, names and wording. KugelSchritte checks the result, bundles
 * it with the names in a TKugelsicht and calls one step function for the kind of partner. These
 * functions append to the one shared list S, so the order of calls is the order the reader sees.
 * The position (Lage) selects the branch, and the optional values belonging to that position must
 * be filled.
 */
#include "weg/kugelweg.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "weg/wegteile.h"

namespace zentavo::weg {

namespace {

// ---- the sphere as the path sees it -------------------------------------

// The spheres with their values and the names of the path: each sphere's
// own (as typed, else K, or K₁ and K₂), its centre's and radius's, and
// the partner's.
struct TKugelsicht {
  // Only the hints for the answer are taken from A; the mathematics comes from K and W.
  const TAnalyse& A;
  const TKugelergebnis& K;
  const TKugelweg& W;
  std::array<std::string, 2> Name, M, r;
  std::string Partner;
  // A reference, so the step functions can append through a const TKugelsicht. The list belongs to
  // KugelSchritte and has to outlive this view.
  std::vector<TWegSchritt>& S;
};

// Decides whether names carry an index: M and r for one sphere, M₁, M₂, r₁, r₂ for two.
bool ZweiKugeln(const TKugelergebnis& K) {
  return K.Kugeln.size() == 2;
}

// The coefficient 1 for terms whose factor is not stored in the result, such as x₁² or the t² of
// the normalised quadratic. Exact and decimal value are both set.
TZahlwert Eins() {
  return {TWurzelzahl{1, 1}, 1};
}

// |z|, for a square written as a base.
TZahlwert Betragswert(TZahlwert z) {
  // The sign sits in the factor, not in the radicand, so −2√3 becomes 2√3. The decimal value is
  // changed along with it, so that both still describe the same number. Under a square the sign
  // makes no difference, and 2² reads more simply than (−2)².
  if (z.Exakt) z.Exakt->Faktor = abs(z.Exakt->Faktor);
  z.Wert = std::fabs(z.Wert);
  return z;
}

// The plane n·x = d as the shared steps (HNF, perpendicular) take it.
TEbenenwerte Ebenensicht(const TEbenengleichung& E, const TKugelweg& W) {
  // The squared length and the length of the normal are copied from W, not worked out from E. E
  // therefore has to be the plane for which W was filled.
  TEbenenwerte V;
  V.Normale = E.Normale;
  V.Konstante = E.Konstante;
  V.NormaleQuadrat = W.NormaleQuadrat;
  V.BetragNormale = W.BetragNormale;
  for (int i = 0; i < 3; ++i) {
    // A coordinate with coefficient 0 leaves its Form entry unset: for n = (2, −1, 0) entries 0
    // and 1 are filled and entry 2 stays as it was. Sign and absolute value are kept apart, so
    // that the sign can be written as the operator between two terms.
    const TZahlwert n = Komponente(E.Normale, i);
    if (!IstNull(n)) V.Form[i] = TFormglied{Negativ(n), IstEins(n), Betragswert(n)};
  }
  return V;
}

// The name of the point the sphere passes through, or of a diameter's
// end: as typed, else P and Q.
std::string Punktname(const TKugel& k, int i) {
  // Partnername compares against these names, defaults included, so a change of the defaults has
  // to be made there too.
  return k.Punktnamen[i].empty() ? (i == 0 ? "P" : "Q") : k.Punktnamen[i];
}

// ---- equations ----------------------------------------------------------

// "(x₁ − 1)² + (x₂ + 2)² + x₃² = 9"
TWegZeile Mittelpunktsform(const TKugel& k) {
  TWegZeile Z_;
  for (int i = 0; i < 3; ++i) {
    // The form subtracts the centre, so the operator is the reverse of the sign of m: m = −2 gives
    // "(x₂ + 2)²". The sign is used up by the operator, hence the number follows as an absolute
    // value.
    const TZahlwert m = Komponente(k.Mittelpunkt, i);
    if (i > 0) Z_.push_back(T(" + "));
    if (IstNull(m))
      Z_.push_back(T(std::string(Koordinate[i]) + "²"));
    else
      Anhaengen(Z_, {T("(" + std::string(Koordinate[i]) + (Negativ(m) ? " + " : " − ")), BetragVon(m), T(")²")});
  }
  // r² has to stay the last part of the line on its own: Ergaenzen removes it with pop_back to
  // write a sum in its place.
  Anhaengen(Z_, {T(" = "), Zahl(k.RadiusQuadrat)});
  return Z_;
}

// "x₁² + x₂² + x₃² − 2x₁ + 4x₂ − 6x₃ + 5 = 0"
TWegZeile Ausmultipliziert(const TKugel& k) {
  TWegZeile Z_;
  // Linear holds −2m for each coordinate and Konstante holds |m|² − r², both on the left side.
  // Centre (1, −2, 3) with r² = 9 gives −2, 4, −6 and 1 + 4 + 9 − 9 = 5, the example above.
  Summe(Z_, {{Eins(), "x₁²"},
             {Eins(), "x₂²"},
             {Eins(), "x₃²"},
             {Komponente(k.Linear, 0), "x₁"},
             {Komponente(k.Linear, 1), "x₂"},
             {Komponente(k.Linear, 2), "x₃"},
             {k.Konstante, ""}});
  Z_.push_back(T(" = 0"));
  return Z_;
}

// "E: 2x₁ − x₂ + 2x₃"
TWegZeile Linkeseite(const std::string& Name, const TPunktwert& Normale) {
  // Ends before the equals sign, because the tangent plane puts the product n⃗ · p⃗ there before
  // the constant. The lambda supplies what stands at the place of coordinate i, here its name.
  TWegZeile Z_{T(Name + ": ")};
  FormEinsetzen(
      Z_, Normale, [](int i) { return TWegZeile{T(Koordinate[i])}; }, "");
  return Z_;
}

TWegZeile Ebenenzeile(const std::string& Name, const TEbenengleichung& E) {
  TWegZeile Z_ = Linkeseite(Name, E.Normale);
  Anhaengen(Z_, {T(" = "), Zahl(E.Konstante)});
  return Z_;
}

// " = √9 = 3 LE", or " = √5 ≈ 2,24 LE" where the root is all there is to
// write.
void WurzelAnhaengen(TWegZeile& Z_, const TZahlwert& Quadrat, const TZahlwert& Wurzel) {
  // Avoids writing the same root twice. For 5 the result is already √5, so " = √5" in front would
  // repeat it. For 9 the root is 3 and for 8 it is 2√2; there √9 or √8 is a real intermediate
  // step. A square with a denominator is also written out first.
  const bool Nurwurzel = Wurzel.Exakt && Wurzel.Exakt->Faktor == 1 && Wurzel.Exakt->Radikand != 1 && Quadrat.Exakt &&
                         Quadrat.Exakt->Faktor.get_den() == 1;
  if (!Nurwurzel) Anhaengen(Z_, {T(" = √"), Basis(Quadrat)});
  Z_.push_back(Ergebnis(Wurzel, "LE"));
}

// "|MP⃗| = √((3 − 1)² + (−1 − (−2))² + (5 − 3)²)": the distance of two
// points with the coordinates put in.
void AbstandEinsetzen(TWegZeile& Z_, const TPunktwert& Von, const TPunktwert& Nach) {
  Z_.push_back(T("√("));
  // End minus start, with equal coordinates written out as well. The flag on the subtracted number
  // asks for brackets where it is negative, as in −1 − (−2). The value of the root is left to the
  // caller.
  for (int i = 0; i < 3; ++i)
    Anhaengen(Z_,
              {T(i > 0 ? " + (" : "("), Zahl(Komponente(Nach, i)), T(" − "), Zahl(Komponente(Von, i), true), T(")²")});
  Z_.push_back(T(")"));
}

// A multiple of π after its formula: " = 36π FE ≈ 113,10 FE".
void PiAnhaengen(TWegZeile& Z_, const TPiwert& w, const std::string& Einheit) {
  // The exact multiple is written only where one is known; otherwise the decimal value follows the
  // formula directly.
  if (w.Faktor.Exakt) {
    Z_.push_back(T(" = "));
    // A factor of 1 is left out, giving "π" alone. A whole factor stands directly before π, as in
    // 36π, while a fraction such as 32/3 (the volume for r = 2) is set off by a dot.
    if (!PlusEins(w.Faktor)) Anhaengen(Z_, {Zahl(w.Faktor), T(Ganz(w.Faktor) ? "" : " · ")});
    Z_.push_back(T("π " + Einheit));
  }
  // Passed without an exact part, because the multiple of π has been written already and just the
  // decimal value is still to come.
  Z_.push_back(Ergebnis({std::nullopt, w.Wert}, Einheit));
}

// ---- the objects --------------------------------------------------------

// How the text gave sphere i.
TWegZeile Kugelzeile(const TKugelsicht& P, int i) {
  const TKugel& k = P.K.Kugeln[i];
  const std::string& n = P.Name[i];
  // Repeats the form in which the sphere was given, so that MittelpunktUndRadius can derive M and
  // r from it as a visible step. The centre form leaves the switch and is written below.
  switch (k.Form) {
    case TKugelform::Allgemein: {
      TWegZeile Z_{T(n + ": ")};
      Anhaengen(Z_, Ausmultipliziert(k));
      return Z_;
    }
    case TKugelform::DurchPunkt:
      return {T("Kugel " + n + " um "), Punkt(P.M[i], k.Mittelpunkt), T(" durch "),
              Punkt(Punktname(k, 0), k.Punkte[0])};
    case TKugelform::Durchmesser:
      return {T("Kugel " + n + " mit dem Durchmesser [" + Punktname(k, 0) + Punktname(k, 1) + "]:  "),
              Punkt(Punktname(k, 0), k.Punkte[0]), T(", "), Punkt(Punktname(k, 1), k.Punkte[1])};
    case TKugelform::Mittelpunktsform:
      break;
  }
  TWegZeile Z_{T(n + ": ")};
  Anhaengen(Z_, Mittelpunktsform(k));
  return Z_;
}

// K.Punkt has two roles: the partner itself if that is a point, and the support point if it is a
// line. A second sphere is described by the same function as the first.
TWegZeile Partnerzeile(const TKugelsicht& P) {
  const TKugelergebnis& K = P.K;
  switch (K.Partner) {
    case TKugelpartner::Punkt:
      return {Punkt(P.Partner, K.Punkt)};
    case TKugelpartner::Gerade:
      return {T(P.Partner + ": x⃗ = "), Vektor(K.Punkt), T(" + t · "), Vektor(K.Richtung)};
    case TKugelpartner::Ebene:
      return Ebenenzeile(P.Partner, K.Ebene);
    case TKugelpartner::Kugel:
      return Kugelzeile(P, 1);
    case TKugelpartner::keiner:
      break;
  }
  return {};
}

TWegSchritt Gegeben(const TKugelsicht& P) {
  TWegZeile Z_ = Kugelzeile(P, 0);
  if (P.K.Partner != TKugelpartner::keiner) {
    // In the order the fields hold them.
    TWegZeile Partner = Partnerzeile(P);
    // Feld 1 puts the partner first. After the swap Z_ holds the partner and Partner holds the
    // sphere, so the lines below need no second case.
    if (P.K.Feld == 1) std::swap(Z_, Partner);
    Z_.push_back(T(",   "));
    Anhaengen(Z_, Partner);
  }
  return {"Gegeben", {Z_}};
}

// ---- centre and radius --------------------------------------------------

// The expanded form completed to squares: "(x₁ − 1)² − 1² + … + 5 = 0".
void Ergaenzen(TWegSchritt& S, const TKugel& k) {
  // With centre (1, −2, 3) and constant 5 the lines read (x₁ − 1)² − 1² + (x₂ + 2)² − 2² + (x₃ −
  // 3)² − 3² + 5 = 0 and then (x₁ − 1)² + (x₂ + 2)² + (x₃ − 3)² = 1² + 2² + 3² − 5 = 9.
  TWegZeile Quadrate;
  for (int i = 0; i < 3; ++i) {
    const TZahlwert m = Komponente(k.Mittelpunkt, i);
    if (i > 0) Quadrate.push_back(T(" + "));
    // Without a linear term the square is complete already, so there is nothing to add and
    // subtract.
    if (IstNull(m)) {
      Quadrate.push_back(T(std::string(Koordinate[i]) + "²"));
      continue;
    }
    // The bracket contains an extra m², which is subtracted again right behind it to keep the
    // equation unchanged.
    Anhaengen(Quadrate, {T("(" + std::string(Koordinate[i]) + (Negativ(m) ? " + " : " − ")), BetragVon(m), T(")² − "),
                         Basis(Betragswert(m)), T("²")});
  }
  if (!IstNull(k.Konstante)) Anhaengen(Quadrate, {T(Negativ(k.Konstante) ? " − " : " + "), BetragVon(k.Konstante)});
  Quadrate.push_back(T(" = 0"));
  S.Zeilen.push_back({T("quadratische Ergänzung:")});
  S.Zeilen.push_back(Quadrate);
  TWegZeile Geordnet{T("⇔  ")};
  Anhaengen(Geordnet, Mittelpunktsform(k));
  // Drops r² but keeps the " = " before it; the sum of the squares moved to the right goes in
  // between, and r² returns at the end of the line.
  Geordnet.pop_back();
  // Still true after the loop if the centre is the origin, in which case no square stands on the
  // right side.
  bool Erster = true;
  for (int i = 0; i < 3; ++i) {
    const TZahlwert m = Komponente(k.Mittelpunkt, i);
    if (IstNull(m)) continue;
    Anhaengen(Geordnet, {T(Erster ? "" : " + "), Basis(Betragswert(m)), T("²")});
    Erster = false;
  }
  // The constant changes sides, so its sign is reversed: +5 becomes " − 5" and −5 becomes " + 5".
  // As the first term it loses the spaces and the plus: −9 with the centre at the origin gives
  // just "9". If there is no square and no constant, a 0 keeps the right side from being empty.
  if (!IstNull(k.Konstante))
    Anhaengen(Geordnet, {T(Erster                 ? (Negativ(k.Konstante) ? "" : "−")
                           : Negativ(k.Konstante) ? " + "
                                                  : " − "),
                         BetragVon(k.Konstante)});
  else if (Erster)
    Geordnet.push_back(T("0"));
  Anhaengen(Geordnet, {T(" = "), Zahl(k.RadiusQuadrat)});
  S.Zeilen.push_back(Geordnet);
}

// M and r of sphere i, read off or worked out as the text gave it.
TWegSchritt MittelpunktUndRadius(const TKugelsicht& P, int i) {
  // Two ways lead through here. The expanded form and the centre form reach the common end, where
  // r is the root of r². A sphere given by points returns earlier, with r as a distance and the
  // equation it implies.
  const TKugel& k = P.K.Kugeln[i];
  const std::string &M = P.M[i], &r = P.r[i];
  TWegSchritt S{ZweiKugeln(P.K) ? "Mittelpunkt und Radius von " + P.Name[i] : "Mittelpunkt und Radius", {}};
  const std::string MP = M + Punktname(k, 0);
  switch (k.Form) {
    case TKugelform::Allgemein:
      Ergaenzen(S, k);
      break;
    case TKugelform::Durchmesser: {
      // The centre is the midpoint of the two ends: P(1|2|3) and Q(3|2|5) give M(2|2|4).
      const std::string p = Punktname(k, 0), q = Punktname(k, 1);
      S.Zeilen.push_back({T(Ortsvektor(M) + " = ½ · (" + Ortsvektor(p) + " + " + Ortsvektor(q) + ") = ½ · ("),
                          Vektor(k.Punkte[0]), T(" + "), Vektor(k.Punkte[1]), T(") = "), Vektor(k.Mittelpunkt),
                          T("  ⇒  "), Punkt(M, k.Mittelpunkt)});
      // The centre is known now and the first end lies on the sphere, so the radius follows as for
      // a sphere through a point; in the example r = √(1 + 0 + 1) = √2.
      [[fallthrough]];
    }
    case TKugelform::DurchPunkt: {
      TWegZeile Radius{T(r + " = |" + MP + "⃗| = ")};
      AbstandEinsetzen(Radius, k.Mittelpunkt, k.Punkte[0]);
      Radius.push_back(Ergebnis(k.Radius, "LE"));
      S.Zeilen.push_back(Radius);
      // The text named only points, so the equation of the sphere is new to the reader and is
      // added here.
      TWegZeile Gleichung{T(P.Name[i] + ": ")};
      Anhaengen(Gleichung, Mittelpunktsform(k));
      S.Zeilen.push_back(Gleichung);
      return S;
    }
    case TKugelform::Mittelpunktsform:
      break;
  }
  // Reached when r² is known from the equation, either typed or just completed to squares.
  TWegZeile Radius{Punkt(M, k.Mittelpunkt), T(",   " + r)};
  WurzelAnhaengen(Radius, k.RadiusQuadrat, k.Radius);
  S.Zeilen.push_back(Radius);
  return S;
}

// ---- the sphere alone ---------------------------------------------------

void KugelAllein(const TKugelsicht& P) {
  // The same sphere in three notations, then the two measures. The lines put r into the formula
  // and take the results from k: r = 3 gives O = 4π · 3² = 36π and V = 4/3 · π · 3³ = 36π.
  const TKugel& k = P.K.Kugeln[0];
  const std::string& n = P.Name[0];
  TWegZeile Form{T("Mittelpunktsform:  " + n + ": ")};
  Anhaengen(Form, Mittelpunktsform(k));
  TWegZeile Vektorform{T("Vektorform:  " + n + ": [x⃗ − "), Vektor(k.Mittelpunkt), T("]² = "), Zahl(k.RadiusQuadrat)};
  TWegZeile Allgemein{T("ausmultipliziert:  " + n + ": ")};
  Anhaengen(Allgemein, Ausmultipliziert(k));
  P.S.push_back({"Gleichungen der Kugel", {Form, Vektorform, Allgemein}});
  TWegZeile O{T("O = 4π · r² = 4π · "), Basis(k.Radius), T("²")};
  PiAnhaengen(O, k.Oberflaeche, "FE");
  TWegZeile V{T("V = 4/3 · π · r³ = 4/3 · π · "), Basis(k.Radius), T("³")};
  PiAnhaengen(V, k.Volumen, "VE");
  P.S.push_back({"Oberfläche und Volumen", {O, V}});
}

// ---- a point ------------------------------------------------------------

const char* Vergleich(TKugellage L) {
  // Relation of the distance to the radius, shared by point, line and plane. Positions not listed
  // fall under " > ", so a new position with a smaller or equal distance needs its own case.
  // Vergleichszeile recognises equality by the exact text " = ", spaces included.
  switch (L) {
    case TKugellage::innen:
    case TKugellage::schneidet:
    case TKugellage::sekante:
      return " < ";
    case TKugellage::auf:
    case TKugellage::beruehrt:
    case TKugellage::tangente:
      return " = ";
    default:
      return " > ";
  }
}

// "|MP⃗| = √13 > 3 = r  ⇒  …"; where both are equal only once: "d = 3 = r  ⇒  …".
TWegZeile Vergleichszeile(const std::string& Links, const TZahlwert& a, const char* Relation, const TZahlwert& b,
                          const std::string& Rechts) {
  // The conversion to std::string compares the characters and not the addresses of two literals.
  // On equality a is dropped and b stands for both sides.
  if (std::string(Relation) == " = ") return {T(Links + " = "), Zahl(b), T(" = " + Rechts)};
  return {T(Links + " = "), Zahl(a), T(Relation), Zahl(b), T(" = " + Rechts)};
}

// A distance inside a sentence: without its "=".
void AbstandImSatz(TWegZeile& Z_, const TWurzelsumme& d) {
  // WurzelsummeAnhaengen has to deliver at least one part, since the first one is adjusted. That
  // part is either a result, which is switched to its form for sentences, or text such as " = √13
  // − 3", which becomes " √13 − 3". The one space that stays separates it from the word before, so
  // callers end their text without a space.
  TWegZeile Teile;
  WurzelsummeAnhaengen(Teile, d);
  TWegTeil& Erstes = Teile.front();
  if (Erstes.Art == TTeilArt::Ergebnis) Erstes.ImSatz = true;
  if (Erstes.Art == TTeilArt::Text && Erstes.Text.rfind(" = ", 0) == 0) Erstes.Text.replace(0, 3, " ");
  Anhaengen(Z_, Teile);
}

// Any position other than innen and auf reads as outside.
std::string Punktlage(TKugellage L) {
  return L == TKugellage::innen ? "innerhalb der Kugel"
         : L == TKugellage::auf ? "auf der Kugel"
                                : "außerhalb der Kugel";
}

void KugelPunkt(const TKugelsicht& P) {
  const TKugelergebnis& K = P.K;
  const TKugelweg& W = P.W;
  const TKugel& k = K.Kugeln[0];
  // The & belongs to p alone; MP is a string of its own, for example "MP" from centre M and point
  // P.
  const std::string &p = P.Partner, MP = P.M[0] + p;
  TWegZeile Betrag{T("|" + MP + "⃗| = ")};
  BetragEinsetzen(Betrag, W.Verbindung);
  Betrag.push_back(Ergebnis(W.VerbindungBetrag, "LE"));
  P.S.push_back({"Lage von " + p,
                 {Verbindungszeile(P.M[0], k.Mittelpunkt, p, K.Punkt, W.Verbindung), Betrag,
                  Vergleichszeile("|" + MP + "⃗|", W.VerbindungBetrag, Vergleich(*K.Lage), k.Radius,
                                  P.r[0] + "  ⇒  " + p + " liegt " + Punktlage(*K.Lage) + " " + P.Name[0] + ".")}});
  // On the sphere the distance is 0 and the comparison has said so. Elsewhere K.Abstand must be
  // set. The outer bars let one formula serve both sides: |MP⃗| = √13 and r = 3 give √13 − 3,
  // while |MP⃗| = 2 gives |2 − 3| = 1.
  if (*K.Lage != TKugellage::auf) {
    TWegZeile d{T("d = ||" + MP + "⃗| − " + P.r[0] + "| = |"), Zahl(W.VerbindungBetrag), T(" − "), Zahl(k.Radius, true),
                T("|")};
    WurzelsummeAnhaengen(d, *K.Abstand);
    P.S.push_back({"Abstand von der Kugeloberfläche", {d}});
  }
  // Both points lie on the line through M and P, at distance r on either side of M. For M at the
  // origin, r = 3 and P(0|0|5) they are Q₁(0|0|3) and Q₂(0|0|−3). Fernster must be set together
  // with Naechster.
  if (K.Naechster) {
    // The return type has to be written out, because a lambda cannot deduce one from a braced
    // list.
    const auto Zeile = [&](const char* Vorzeichen, const std::string& Name, const TPunktwert& Q) -> TWegZeile {
      return {T("O" + Name + "⃗ = " + Ortsvektor(P.M[0]) + Vorzeichen + P.r[0] + " / |" + MP + "⃗| · " + MP + "⃗ = "),
              Vektor(k.Mittelpunkt),
              T(Vorzeichen),
              Zahl(k.Radius),
              T(" / "),
              Zahl(W.VerbindungBetrag),
              T(" · "),
              Vektor(W.Verbindung),
              T(" = "),
              Vektor(Q),
              T("  ⇒  "),
              Punkt(Name, Q)};
    };
    P.S.push_back(
        {"Nächster und fernster Punkt der Kugel", {Zeile(" + ", "Q₁", *K.Naechster), Zeile(" − ", "Q₂", *K.Fernster)}});
  }
  if (K.Tangentialebene) {
    // The radius to the touching point is perpendicular to the tangent plane, so MP⃗ serves as the
    // normal. E may hold a shorter multiple, say (1, 2, 2) for (2, 4, 4), and then the
    // simplification is shown.
    const TEbenengleichung& E = *K.Tangentialebene;
    TWegZeile Normale{T("n⃗ = " + MP + "⃗ = "), Vektor(W.Verbindung)};
    if (!GleicherVektor(W.Verbindung, E.Normale)) Anhaengen(Normale, {T(",   vereinfacht  n⃗ = "), Vektor(E.Normale)});
    TWegZeile Form = Linkeseite("T", E.Normale);
    Form.push_back(T(" = "));
    // The constant is n⃗ · p⃗ with the normal from E, not with MP⃗; otherwise it would not fit the
    // left side of the simplified equation.
    SkalarEinsetzen(Form, E.Normale, K.Punkt);
    Anhaengen(Form, {T(" = "), Zahl(E.Konstante)});
    P.S.push_back({"Tangentialebene in " + p, {{T("T: [x⃗ − " + Ortsvektor(p) + "] · " + MP + "⃗ = 0")}, Normale, Form}});
  }
}

// ---- a line -------------------------------------------------------------

std::string Geradenart(TKugellage L) {
  return L == TKugellage::passante ? "eine Passante" : L == TKugellage::tangente ? "eine Tangente" : "eine Sekante";
}

void KugelGerade(const TKugelsicht& P) {
  // Example for the whole function: M at the origin, r = 3, A(1|2|−4), u⃗ = (0, 0, 2). Inserting
  // gives 1² + 2² + (−4 + 2t)² = 9, hence 4t² − 16t + 12 = 0.
  const TKugelergebnis& K = P.K;
  const TKugelweg& W = P.W;
  const TKugel& k = K.Kugeln[0];
  const std::string& g = P.Partner;
  const TKugellage L = *K.Lage;
  TWegZeile Eingesetzt;
  for (int i = 0; i < 3; ++i) {
    // "0²" and "t²" need no brackets.
    TWegZeile Innen;
    // Summe fills Innen while its return value is tested. The || evaluates the left side first, so
    // Innen.size() sees the finished term. Brackets are needed for more than one summand and for a
    // single one made of several parts, because the square has to cover the whole.
    const bool Klammer =
        Summe(Innen, {{Komponente(W.Differenz, i), ""}, {Komponente(K.Richtung, i), "t"}}) > 1 || Innen.size() > 1;
    if (i > 0) Eingesetzt.push_back(T(" + "));
    if (Klammer) Eingesetzt.push_back(T("("));
    Anhaengen(Eingesetzt, Innen);
    Eingesetzt.push_back(T(Klammer ? ")²" : "²"));
  }
  Anhaengen(Eingesetzt, {T(" = "), Zahl(k.RadiusQuadrat)});
  TWegZeile Quadratisch{T("⇔  ")};
  Summe(Quadratisch, {{W.Quadratisch, "t²"}, {W.Linear, "t"}, {W.Konstant, ""}});
  Quadratisch.push_back(T(" = 0"));
  TWegSchritt Einsetzen{
      "Allgemeinen Geradenpunkt in die Kugelgleichung einsetzen",
      {{T("x⃗ = " + Ortsvektor("A") + " + t · u⃗ in (x⃗ − " + Ortsvektor(P.M[0]) + ")² = " + P.r[0] + "²:")},
       Eingesetzt,
       Quadratisch}};
  // Dividing by 1 would repeat the line. In the example the division by 4 gives t² − 4t + 3 = 0,
  // so p = −4 and q = 3.
  if (!PlusEins(W.Quadratisch)) {
    TWegZeile Normiert{T("⇔  ")};
    Summe(Normiert, {{Eins(), "t²"}, {W.p, "t"}, {W.q, ""}});
    Anhaengen(Normiert, {T(" = 0   | : "), Zahl(W.Quadratisch, true)});
    Einsetzen.Zeilen.push_back(Normiert);
  }
  P.S.push_back(Einsetzen);
  // In the example D = (−4 / 2)² − 3 = 1, hence two solutions, t = 1 and t = 3.
  TWegSchritt Formel{"p-q-Formel",
                     {{T("p = "), Zahl(W.p), T(",  q = "), Zahl(W.q)},
                      {T("D = (p/2)² − q = ("), Zahl(W.p), T(" / 2)² − "), Zahl(W.q, true), Wert(W.Diskriminante)}}};
  // The sentence follows the position and not the sign of the discriminant, so the two have to
  // agree. A tangent needs one entry in W.Loesungen, a secant two.
  if (L == TKugellage::passante)
    Formel.Zeilen.push_back({T("D < 0  ⇒  keine Lösung  ⇒  " + g + " ist " + Geradenart(L) + ".")});
  else if (L == TKugellage::tangente)
    Formel.Zeilen.insert(Formel.Zeilen.end(),
                         {{T("D = 0  ⇒  genau eine Lösung  ⇒  " + g + " ist " + Geradenart(L) + ".")},
                          {T("t = −p/2 = −"), Basis(W.p), T(" / 2"), Wert(W.Loesungen[0])}});
  else
    Formel.Zeilen.insert(Formel.Zeilen.end(),
                         {{T("D > 0  ⇒  zwei Lösungen  ⇒  " + g + " ist " + Geradenart(L) + ".")},
                          {T("t₁,₂ = −p/2 ± √D = −"), Basis(W.p), T(" / 2 ± √"), Basis(W.Diskriminante), T("  ⇒  t₁"),
                           Wert(W.Loesungen[0]), T(",  t₂"), Wert(W.Loesungen[1])}});
  P.S.push_back(Formel);
  if (L == TKugellage::tangente) {
    P.S.push_back(PunktDerGeraden("Berührpunkt", K.Punkt, K.Richtung, "t", W.Loesungen[0], "B", *K.Beruehrpunkt));
  } else if (L == TKugellage::sekante) {
    TWegSchritt Punkte{"Schnittpunkte", {}};
    const char *const Namen[] = {"S₁", "S₂"}, *const t[] = {"t₁", "t₂"};
    // PunktDerGeraden returns a complete step. Its first line alone is taken, so that both points
    // stand under one heading.
    for (int i = 0; i < 2; ++i)
      Punkte.Zeilen.push_back(
          PunktDerGeraden("", K.Punkt, K.Richtung, t[i], W.Loesungen[i], Namen[i], K.Schnittpunkte[i]).Zeilen[0]);
    // In the example the points are (1|2|−2) and (1|2|2), so the chord has length 4.
    Punkte.Zeilen.push_back({T("Länge der Sehne:  |S₁S₂⃗|"), Ergebnis(*K.Sehne, "LE")});
    P.S.push_back(Punkte);
  }
  // Written for all three positions, since the foot exists whether or not the line meets the
  // sphere. The parameter is the same as −p/2, so it lies midway between the two solutions: −(−8)
  // / 4 = 2 between 1 and 3. That is why F halves the chord of a secant.
  TWegZeile Lot{T("MF⃗ · u⃗ = 0  ⇒  t = −u⃗ · (" + Ortsvektor("A") + " − " + Ortsvektor(P.M[0]) + ") / (u⃗ · u⃗) = −(")};
  SkalarEinsetzen(Lot, K.Richtung, W.Differenz);
  Anhaengen(Lot, {T(") / "), Zahl(W.Quadratisch, true), Wert(W.Lotparameter)});
  TWegSchritt Abstand{"Abstand des Mittelpunkts von " + g, {Lot}};
  Abstand.Zeilen.push_back(
      PunktDerGeraden("", K.Punkt, K.Richtung, "t", W.Lotparameter, "F", *K.Lotfusspunkt).Zeilen[0]);
  // In the example F = (1|2|0) and d = √5, which fits the chord: 2 · √(9 − 5) = 4.
  TWegZeile d{T("d(" + P.M[0] + "; " + g + ") = |" + P.M[0] + "F⃗|")};
  WurzelsummeAnhaengen(d, *K.Abstand);
  Abstand.Zeilen.push_back(d);
  if (L == TKugellage::sekante) Abstand.Zeilen.push_back({T("F ist der Mittelpunkt der Sehne S₁S₂.")});
  P.S.push_back(Abstand);
}

// ---- a plane (the plane of two spheres' circle too) -----------------------

std::string Ebenenlage(TKugellage L, const std::string& e, const std::string& n) {
  // Returns no full stop, because the callers continue the sentence with the tangent plane or the
  // touching point. A position other than getrennt and beruehrt is described as a circle.
  return L == TKugellage::getrennt   ? e + " und " + n + " haben keinen gemeinsamen Punkt"
         : L == TKugellage::beruehrt ? e + " berührt " + n
                                     : e + " schneidet " + n + " in einem Kreis";
}

// The centre M of sphere i and the plane e: the distance by the Hesse
// normal form compared with r; the foot of M, and the circle's radius.
void KugelEbene(const TKugelsicht& P, int i, const TEbenengleichung& E, const std::string& e, TKugellage L) {
  // Used for a given plane and for the plane in which two spheres meet. The values in W must
  // belong to this sphere and this plane. Example: M(1|−2|3), r = 3 and E: 2x₁ − x₂ + 2x₃ = 4 give
  // n⃗ · m⃗ = 10, |n⃗| = 3 and d = |10 − 4| / 3 = 2 < 3, so the plane cuts a circle.
  const TKugelergebnis& K = P.K;
  const TKugelweg& W = P.W;
  const TKugel& k = K.Kugeln[i];
  const std::string &M = P.M[i], &r = P.r[i];
  const TEbenenwerte Sicht = Ebenensicht(E, W);
  const TZahlwert& d = W.Ebenenabstand;
  TWegSchritt Hnf{"Abstand des Mittelpunkts von " + e + " (Hessesche Normalform)", {}};
  HnfAbstand(Hnf, M, Sicht, W.NormaleMalMittelpunkt, d, e);
  Hnf.Zeilen.push_back(
      Vergleichszeile("d", d, Vergleich(L), k.Radius,
                      r + "  ⇒  " + Ebenenlage(L, e, P.Name[i]) +
                          (L == TKugellage::beruehrt ? "; " + e + " ist eine Tangentialebene." : ".")));
  P.S.push_back(Hnf);
  // Without a common point the foot of the perpendicular is not on the sphere and there is no
  // circle, so the comparison ends the path.
  if (L == TKugellage::getrennt) return;
  // The foot of the perpendicular is the centre M′ of the circle if the plane cuts, and the
  // touching point B if it touches. K.Schnittkreis or K.Beruehrpunkt has to be set accordingly.
  const bool Kreis = L == TKugellage::schneidet;
  const std::string Fuss = Kreis ? "M′" : "B";
  const TPunktwert& F = Kreis ? K.Schnittkreis->Mittelpunkt : *K.Beruehrpunkt;
  TWegSchritt Lot{Kreis ? "Mittelpunkt des Schnittkreises" : "Berührpunkt", {}};
  LotAufEbene(Lot, k.Mittelpunkt, Sicht, W.NormaleMalMittelpunkt, TEbenenlot{W.Ebenenlotparameter, {}, F}, "t", e,
              Fuss);
  P.S.push_back(Lot);
  if (!Kreis) return;
  // M, M′ and a point of the circle form a right triangle with hypotenuse r, so r′² = r² − d². In
  // the example 9 − 4 = 5 and r′ = √5.
  TWegZeile Radius{T("r′ = √(" + r + "² − d²) = √("), Zahl(k.RadiusQuadrat), T(" − "), Basis(d), T("²)")};
  WurzelAnhaengen(Radius, W.KreisradiusQuadrat, K.Schnittkreis->Radius);
  P.S.push_back({"Radius des Schnittkreises", {Radius}});
}

// ---- two spheres ----------------------------------------------------------

void KugelKugel(const TKugelsicht& P) {
  // Needs two entries in K.Kugeln. The vector between the centres runs from the first to the
  // second, which the signs further down depend on.
  const TKugelergebnis& K = P.K;
  const TKugelweg& W = P.W;
  const TKugel &k1 = K.Kugeln[0], &k2 = K.Kugeln[1];
  const std::string &M1 = P.M[0], &M2 = P.M[1], &r1 = P.r[0], &r2 = P.r[1];
  const TKugellage L = *K.Lage;
  const std::string MM = M1 + M2 + "⃗";
  TWegZeile d{T("d = |" + MM + "| = ")};
  BetragEinsetzen(d, W.Verbindung);
  d.push_back(Ergebnis(W.VerbindungBetrag, "LE"));
  P.S.push_back(
      {"Abstand der Mittelpunkte", {Verbindungszeile(M1, k1.Mittelpunkt, M2, k2.Mittelpunkt, W.Verbindung), d}});
  // These two bounds decide the position. For radii 5 and 3 they are 8 and 2: d = 9 is apart, 8
  // touches from outside, 4 cuts, 2 touches from inside, and 1 lies within without touching.
  TWegSchritt Radien{"Vergleich mit den Radien",
                     {{T(r1 + " + " + r2 + " = "), Zahl(k1.Radius), T(" + "), Zahl(k2.Radius), Wert(W.Radiensumme),
                       T(",   |" + r1 + " − " + r2 + "| = |"), Zahl(k1.Radius), T(" − "), Zahl(k2.Radius, true), T("|"),
                       Wert(W.Radiendifferenz)}}};
  // The underscore keeps the local string from hiding the function Summe, which is called further
  // down.
  const std::string Summe_ = r1 + " + " + r2, Differenz = "|" + r1 + " − " + r2 + "|";
  // Index of the enclosing sphere; 1 − Gross is the other one. Where none encloses the other it
  // falls back to 0, and the cases for those positions do not use the two names.
  const int Gross = K.Aussen.value_or(0);
  const std::string &Innen = P.Name[1 - Gross], &Aussen = P.Name[Gross];
  const TZahlwert& dw = W.VerbindungBetrag;
  switch (L) {
    case TKugellage::getrennt:
      Radien.Zeilen.push_back(
          Vergleichszeile("d", dw, " > ", W.Radiensumme, Summe_ + "  ⇒  die Kugeln haben keinen gemeinsamen Punkt."));
      break;
    case TKugellage::beruehrt_aussen:
      Radien.Zeilen.push_back(
          Vergleichszeile("d", dw, " = ", W.Radiensumme, Summe_ + "  ⇒  die Kugeln berühren sich von außen."));
      break;
    // Two bounds apply at once here, so the chain is written out in place of a Vergleichszeile.
    case TKugellage::schneidet:
      Radien.Zeilen.push_back({Zahl(W.Radiendifferenz), T(" < d = "), Zahl(dw), T(" < "), Zahl(W.Radiensumme),
                               T("  ⇒  die Kugeln schneiden sich in einem Kreis.")});
      break;
    case TKugellage::beruehrt_innen:
      Radien.Zeilen.push_back(Vergleichszeile("d", dw, " = ", W.Radiendifferenz,
                                              Differenz + "  ⇒  " + Innen + " berührt " + Aussen + " von innen."));
      break;
    case TKugellage::enthaelt:
      Radien.Zeilen.push_back(
          Vergleichszeile("d", dw, " < ", W.Radiendifferenz,
                          Differenz + "  ⇒  " + Innen + " liegt im Innern von " + Aussen + " und berührt sie nicht."));
      break;
    case TKugellage::konzentrisch:
      Radien.Zeilen.push_back({T("d = 0 und " + r1 + " ≠ " + r2 + "  ⇒  die Kugeln sind konzentrisch; " + Innen +
                                 " liegt im Innern von " + Aussen + ".")});
      break;
    default:
      Radien.Zeilen.push_back({T("d = 0 und " + r1 + " = " + r2 + "  ⇒  die Kugeln sind identisch.")});
      break;
  }
  P.S.push_back(Radien);
  // B lies on the line of centres at distance r₁ from M₁. With M₁ at the origin, r₁ = 1, M₂(2|0|0)
  // and r₂ = 3, the second sphere is the outer one and the minus gives B(−1|0|0), at distance 3
  // from M₂. The plus would give (1|0|0), which is not on the second sphere.
  if (L == TKugellage::beruehrt_aussen || L == TKugellage::beruehrt_innen) {
    // Inside the larger sphere the touching point lies beyond the
    // smaller one's centre, seen from the larger one's.
    const char* Vorzeichen = L == TKugellage::beruehrt_innen && Gross == 1 ? " − " : " + ";
    P.S.push_back(
        {"Berührpunkt",
         {{T(Ortsvektor("B") + " = " + Ortsvektor(M1) + Vorzeichen + r1 + " / d · " + MM + " = "),
           Vektor(k1.Mittelpunkt), T(Vorzeichen), Zahl(k1.Radius), T(" / "), Zahl(dw), T(" · "), Vektor(W.Verbindung),
           T(" = "), Vektor(*K.Beruehrpunkt), T("  ⇒  "), Punkt("B", *K.Beruehrpunkt)}}});
  }
  if (L != TKugellage::schneidet) return;
  // Subtracting the two equations cancels the squares, so a plane remains. For r = 3 around the
  // origin and around (4|0|0) the constants are −9 and 7, and the difference is 8x₁ − 16 = 0, that
  // is x₁ = 2.
  const TEbenengleichung& E = K.Schnittkreis->Ebene;
  TWegZeile Erste{T(P.Name[0] + ": ")}, Zweite{T(P.Name[1] + ": ")};
  Anhaengen(Erste, Ausmultipliziert(k1));
  Anhaengen(Zweite, Ausmultipliziert(k2));
  TWegZeile Differenzzeile{T(P.Name[0] + " − " + P.Name[1] + ":  ")};
  // The raw difference before simplifying, with its constant on the left side; in E the constant
  // stands on the right, so the sign changes between the two lines.
  Summe(Differenzzeile, {{Komponente(W.Differenznormale, 0), "x₁"},
                         {Komponente(W.Differenznormale, 1), "x₂"},
                         {Komponente(W.Differenznormale, 2), "x₃"},
                         {W.Differenzkonstante, ""}});
  Differenzzeile.push_back(T(" = 0"));
  TWegZeile Ebene{T("⇔  ")};
  Anhaengen(Ebene, Ebenenzeile("E", E));
  P.S.push_back({"Ebene des Schnittkreises (Kugelgleichungen subtrahieren)", {Erste, Zweite, Differenzzeile, Ebene}});
  // Any point of the circle lies on both spheres, so the first sphere is enough to find centre and
  // radius. The name "E" is passed because the partner's name here is that of the second sphere.
  KugelEbene(P, 0, E, "E", L);
}

// ---- the answer ---------------------------------------------------------

void Antwortzeilen(const TKugelsicht& P, std::vector<TWegZeile>& Z) {
  // States the results once more as sentences. Sphere alone, point and line return from their
  // case; plane and second sphere go on to the closing sentence about the circle they may share.
  const TKugelergebnis& K = P.K;
  const TKugel& k = K.Kugeln[0];
  const std::string &n = P.Name[0], &p = P.Partner;
  switch (K.Partner) {
    case TKugelpartner::keiner: {
      TWegZeile O{T("Oberfläche O")}, V{T(", Volumen V")};
      PiAnhaengen(O, k.Oberflaeche, "FE");
      PiAnhaengen(V, k.Volumen, "VE");
      Z.push_back({T("Die Kugel " + n + " hat den Mittelpunkt "), Punkt(P.M[0], k.Mittelpunkt),
                   T(" und den Radius " + P.r[0]), Ergebnis(k.Radius, "LE"), T(".")});
      Anhaengen(O, V);
      O.push_back(T("."));
      Z.push_back(O);
      return;
    }
    case TKugelpartner::Punkt: {
      TWegZeile Satz{T(p + " liegt " + Punktlage(*K.Lage) + " " + n)};
      // The same condition as in KugelPunkt: a point on the sphere gets no distance.
      if (*K.Lage != TKugellage::auf) {
        Satz.push_back(T("; sein Abstand von der Kugeloberfläche beträgt"));
        AbstandImSatz(Satz, *K.Abstand);
      }
      Satz.push_back(T("."));
      Z.push_back(Satz);
      if (K.Naechster)
        Z.push_back({T("Der nächste Punkt der Kugel ist "), Punkt("Q₁", *K.Naechster), T(", der fernste "),
                     Punkt("Q₂", *K.Fernster), T(".")});
      if (K.Tangentialebene) {
        TWegZeile T_{T("Die Tangentialebene in " + p + " ist ")};
        Anhaengen(T_, Ebenenzeile("T", *K.Tangentialebene));
        T_.push_back(T("."));
        Z.push_back(T_);
      }
      return;
    }
    case TKugelpartner::Gerade: {
      const TKugellage L = *K.Lage;
      TWegZeile Satz{T(p + " ist " + Geradenart(L) + " der Kugel " + n)};
      if (L == TKugellage::tangente) Anhaengen(Satz, {T(" mit dem Berührpunkt "), Punkt("B", *K.Beruehrpunkt)});
      if (L == TKugellage::sekante)
        Anhaengen(Satz,
                  {T(" mit den Schnittpunkten "), Punkt("S₁", K.Schnittpunkte[0]), T(" und "),
                   Punkt("S₂", K.Schnittpunkte[1]), T("; die Sehne ist"), Ergebnis(*K.Sehne, "LE", true), T(" lang")});
      // Ends without a space, because AbstandImSatz brings one along.
      Satz.push_back(T(". Der Mittelpunkt hat von " + p + " den Abstand"));
      AbstandImSatz(Satz, *K.Abstand);
      Anhaengen(Satz, {T(" (Lotfußpunkt "), Punkt("F", *K.Lotfusspunkt), T(").")});
      Z.push_back(Satz);
      return;
    }
    case TKugelpartner::Ebene:
    case TKugelpartner::Kugel:
      break;
  }
  const TKugellage L = *K.Lage;
  const bool Ebene = K.Partner == TKugelpartner::Ebene;
  if (Ebene) {
    TWegZeile Satz{T(Ebenenlage(L, p, n))};
    if (L == TKugellage::beruehrt) Anhaengen(Satz, {T(" im Berührpunkt "), Punkt("B", *K.Beruehrpunkt)});
    Satz.push_back(T(". Der Abstand des Mittelpunkts von " + p + " beträgt"));
    AbstandImSatz(Satz, *K.Abstand);
    Satz.push_back(T("."));
    Z.push_back(Satz);
  } else {
    // The distance of the centres opens the sentence for each position of two spheres; the switch
    // adds the second half.
    TWegZeile Satz{T("Die Mittelpunkte haben den Abstand d"), Ergebnis(P.W.VerbindungBetrag, "LE"), T(". ")};
    const int Gross = K.Aussen.value_or(0);
    const std::string &Innen = P.Name[1 - Gross], &Aussen = P.Name[Gross], Beide = P.Name[0] + " und " + P.Name[1];
    switch (L) {
      case TKugellage::getrennt:
        Satz.push_back(T(Beide + " haben keinen gemeinsamen Punkt."));
        break;
      case TKugellage::beruehrt_aussen:
        Anhaengen(Satz, {T(Beide + " berühren sich von außen im Punkt "), Punkt("B", *K.Beruehrpunkt), T(".")});
        break;
      case TKugellage::beruehrt_innen:
        Anhaengen(Satz,
                  {T(Innen + " berührt " + Aussen + " von innen im Punkt "), Punkt("B", *K.Beruehrpunkt), T(".")});
        break;
      case TKugellage::schneidet:
        Satz.push_back(T(Beide + " schneiden sich in einem Kreis."));
        break;
      case TKugellage::enthaelt:
        Satz.push_back(T(Innen + " liegt im Innern von " + Aussen + ", ohne sie zu berühren."));
        break;
      case TKugellage::konzentrisch:
        Satz.push_back(T(Beide + " sind konzentrisch; " + Innen + " liegt im Innern von " + Aussen + "."));
        break;
      default:
        Satz.push_back(T(Beide + " sind identisch."));
        break;
    }
    Z.push_back(Satz);
  }
  // Asks for the circle itself and not for the position. The plane is named only for two spheres,
  // where it is a result; a given plane is known to the reader.
  if (K.Schnittkreis) {
    TWegZeile Kreis{T("Der Schnittkreis hat den Mittelpunkt "), Punkt("M′", K.Schnittkreis->Mittelpunkt),
                    T(" und den Radius r′"), Ergebnis(K.Schnittkreis->Radius, "LE")};
    if (!Ebene) {
      Kreis.push_back(T("; er liegt in der Ebene "));
      Anhaengen(Kreis, Ebenenzeile("E", K.Schnittkreis->Ebene));
    }
    Kreis.push_back(T("."));
    Z.push_back(Kreis);
  }
}

TWegSchritt Antwort(const TKugelsicht& P) {
  std::vector<TWegZeile> Z;
  Antwortzeilen(P, Z);
  // The hints come from the analysis as a whole and stand after the result.
  for (const std::string& h : P.A.Hinweise) Z.push_back({T("Hinweis: " + h)});
  return {"Antwort", Z};
}

// ---- names --------------------------------------------------------------

std::string Kugelname(const TKugelergebnis& K, int i) {
  // A typed name wins for its sphere alone, so an unnamed first sphere and a second one called L
  // appear as K₁ and L.
  if (!K.Kugeln[i].Name.empty()) return K.Kugeln[i].Name;
  return ZweiKugeln(K) ? (i == 0 ? "K₁" : "K₂") : "K";
}

// The partner's name: P for a point (unless the sphere's text names its
// own points so), g, E, or the second sphere's.
std::string Partnername(const TKugelergebnis& K) {
  switch (K.Partner) {
    case TKugelpartner::Punkt:
      // A sphere given by points may use P and Q itself, typed or by default. If its point is
      // unnamed, both defaults count as taken and the partner becomes X; with the ends A and B it
      // stays P. Three candidates suffice, since two own names can block at most two of them.
      for (const char* n : {"P", "Q", "X"}) {
        const TKugel& k = K.Kugeln[0];
        const bool Eigene = k.Form == TKugelform::DurchPunkt || k.Form == TKugelform::Durchmesser;
        if (!Eigene || (Punktname(k, 0) != n && Punktname(k, 1) != n)) return n;
      }
      return "X";
    case TKugelpartner::Gerade:
      return "g";
    case TKugelpartner::Ebene:
      return "E";
    case TKugelpartner::Kugel:
      return Kugelname(K, 1);
    case TKugelpartner::keiner:
      break;
  }
  return "";
}

}  // namespace

// A.Kugel must be set before the call.
std::vector<TWegSchritt> KugelSchritte(const TAnalyse& A) {
  const TKugelergebnis& K = *A.Kugel;
  // Has to come before the view is built, which dereferences K.Weg and reads the first sphere. An
  // error, a pair that is not calculated or a missing path gives an empty list and not a partial
  // one.
  if (!K.Fehler.empty() || !K.NichtBerechnet.empty() || !K.Weg || K.Kugeln.empty()) return {};
  std::vector<TWegSchritt> S;
  const bool Zwei = ZweiKugeln(K);
  // Filled by position, so the order has to match the fields of TKugelsicht. S is declared first
  // because the view keeps a reference to it. The second centre and radius name is set even for
  // one sphere, where it is not used.
  const TKugelsicht P{A,
                      K,
                      *K.Weg,
                      {Kugelname(K, 0), Zwei ? Kugelname(K, 1) : ""},
                      {Zwei ? "M₁" : "M", "M₂"},
                      {Zwei ? "r₁" : "r", "r₂"},
                      Partnername(K),
                      S};
  S.push_back(Gegeben(P));
  // Runs before the partner's steps, because their formulas use M and r as known.
  for (std::size_t i = 0; i < K.Kugeln.size(); ++i) S.push_back(MittelpunktUndRadius(P, static_cast<int>(i)));
  switch (K.Partner) {
    case TKugelpartner::keiner:
      KugelAllein(P);
      break;
    case TKugelpartner::Punkt:
      KugelPunkt(P);
      break;
    case TKugelpartner::Gerade:
      KugelGerade(P);
      break;
    case TKugelpartner::Ebene:
      // The given plane is passed explicitly, as the same function also serves the plane worked
      // out from two spheres.
      KugelEbene(P, 0, K.Ebene, P.Partner, *K.Lage);
      break;
    case TKugelpartner::Kugel:
      KugelKugel(P);
      break;
  }
  S.push_back(Antwort(P));
  return S;
}

}  // namespace zentavo::weg
