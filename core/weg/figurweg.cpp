/*
 * Turns a finished figure analysis into the German solution path, a list of titled steps made of
 * text, numbers and vectors. FigurSchritte picks free letters for the helper objects, binds them
 * with the results into one TFigursicht, and the step functions append to the step list that this
 * view refers to. The order is fixed: the given data, the steps for the kind of figure, those for
 * a partner point or line, then the answer. Results are read from the analysis, not calculated
 * again, so a branch may only dereference an optional value that the analysis fills for that case.
 */
#include "weg/figurweg.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "base/zeichensatz.h"
#include "weg/wegteile.h"

namespace zentavo::weg {
using namespace zentavo::base;

namespace {

// ---- words ------------------------------------------------------------

// Each kind of figure, with its article, and in the genitive.
struct TFigurwort {
  const char *Wort, *Nominativ, *Genitiv;
};
// Indexed by the numeric value of TFigurart, so the rows must keep the order of that enumeration.
// A new kind needs its row in the same place, or titles and sentences name the wrong figure.
const TFigurwort Figurwoerter[] = {{"Dreieck", "das Dreieck", "des Dreiecks"},
                                   {"Viereck", "das Viereck", "des Vierecks"},
                                   {"Pyramide", "die Pyramide", "der Pyramide"},
                                   {"Tetraeder", "das Tetraeder", "des Tetraeders"},
                                   {"Spat", "der Spat", "des Spats"}};

// Each class as a claim names it, and with its article.
struct TKlassenwort {
  const char *Wort, *MitArtikel;
};
// Indexed by the numeric value of TFigurklasse, in the same order. The first row has no word for a
// claim, only the phrase that the sentence about the class uses when no special class was found.
const TKlassenwort Klassenwoerter[] = {{"", "ein allgemeines Viereck"},
                                       {"Quadrat", "ein Quadrat"},
                                       {"Rechteck", "ein Rechteck"},
                                       {"Raute", "eine Raute"},
                                       {"Parallelogramm", "ein Parallelogramm"},
                                       {"gleichschenkliges Trapez", "ein gleichschenkliges Trapez"},
                                       {"Trapez", "ein Trapez"},
                                       {"Drachenviereck", "ein Drachenviereck"},
                                       {"Quader", "ein Quader"},
                                       {"Würfel", "ein Würfel"}};

// Indexed by corner position, not by corner name: α belongs to the first corner even if that
// corner is called P.
const char* const Winkelnamen[] = {"α", "β", "γ"};

// Only the boundary has a different wording for solids and plane figures. A point outside and a
// point off the plane both leave the switch and share the last return.
const char* Lagewort(TFigurlage L, bool Koerper) {
  switch (L) {
    case TFigurlage::innen:
      return "im Innern";
    case TFigurlage::rand:
      return Koerper ? "auf der Oberfläche" : "auf dem Rand";
    case TFigurlage::aussen:
    case TFigurlage::nicht_in_ebene:
      break;
  }
  return "außerhalb";
}

// A sentence's start: "Das Dreieck ABC".
std::string Gross(std::string s) {
  // Only the ASCII letters a to z are changed. A first byte of a multi-byte UTF-8 character falls
  // outside that range and stays as it is, so the string remains valid UTF-8; the articles used
  // here all begin with ASCII letters.
  if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
  return s;
}

// Four corners give "A, B, C und D". The test for k == 0 comes first, so a single corner gets no
// "und" before it, and an empty list gives an empty string.
std::string Aufzaehlung(const std::vector<TBenannterPunkt>& Ecken) {
  std::string s;
  for (std::size_t k = 0; k < Ecken.size(); ++k)
    s += (k == 0 ? "" : k + 1 == Ecken.size() ? " und " : ", ") + Ecken[k].Name;
  return s;
}

// ---- the figure as the path sees it -------------------------------------

// The figure, its values, and the names of the path: the figure's own
// ("ABC"; none for a Spat and for three corners that seek a fourth), the
// partner's, the letter of its line, those of the plane, the foot and the
// piercing point, each the first that no corner has, and the two letters
// of the plane's parameters, other than the line's and the perpendicular's.
struct TFigursicht {
  // A, F and W are references into the analysis, so the view is valid only as long as that
  // analysis lives and its path data is not replaced.
  const TAnalyse& A;
  const TFigurergebnis& F;
  const TFigurweg& W;
  std::string Name, Partner, Parameter, Ebene, Fuss, Durchstoss;
  std::array<std::string, 2> Ebenenparameter;
  // The step functions take the view as const and still append here: constness of the view does
  // not extend to the vector that a reference member refers to.
  std::vector<TWegSchritt>& S;
};

// Candidates are tried in the order given, compared by content with the corner names. For a
// quadrilateral EFGH the plane's list E, H, K yields K and the foot's list F, L yields L. If all
// are taken the last one is returned, so the list must not be empty.
std::string Frei(const TFigurergebnis& F, std::initializer_list<const char*> Namen) {
  for (const char* n : Namen)
    if (std::none_of(F.Ecken.begin(), F.Ecken.end(), [n](const TBenannterPunkt& e) { return e.Name == n; })) return n;
  return *(Namen.end() - 1);
}

bool Koerper(const TFigurergebnis& F) {
  return F.Art == TFigurart::Pyramide || F.Art == TFigurart::Tetraeder || F.Art == TFigurart::Spat;
}

// Three corners without an order, each opposite one possible fourth corner.
bool AlleViertenEcken(const TFigurergebnis& F) {
  // One entry instead of three means something else: a quadrilateral whose single sought corner is
  // already among its corners, which VierteEcke explains.
  return F.VierteEcken.size() == 3;
}

// "das Dreieck ABC", "des Spats".
std::string Genannt(const TFigursicht& P, bool Genitiv) {
  const TFigurwort& w = Figurwoerter[static_cast<int>(P.F.Art)];
  return std::string(Genitiv ? w.Genitiv : w.Nominativ) + (P.Name.empty() ? "" : " " + P.Name);
}

// The kind or the claimed class, and the name: "Dreieck ABC", "Rechteck ABCD".
std::string Titel(const TFigursicht& P) {
  // A claimed class replaces the kind in the title, so the given data speak of "Rechteck ABCD"
  // even when the answer then finds the claim to be false.
  const std::string Wort = P.F.Behauptung == TFigurklasse::keine
                               ? Figurwoerter[static_cast<int>(P.F.Art)].Wort
                               : Klassenwoerter[static_cast<int>(P.F.Behauptung)].Wort;
  return P.Name.empty() ? Wort : Wort + " " + P.Name;
}

const std::string& Eckname(const TFigursicht& P, std::size_t i) {
  return P.F.Ecken[i].Name;
}

const TPunktwert& Ecke(const TFigursicht& P, std::size_t i) {
  return P.F.Ecken[i].Punkt;
}

// The vector between two corners by their names ("AB").
TPunktwert Vek(const TFigursicht& P, const std::string& Name) {
  // Names are directed here: asking for "BA" does not find "AB", since the sign would be wrong. An
  // unknown name yields a default value without any message, so a new step may only ask for
  // vectors that the analysis has stored.
  for (const TBenannterPunkt& v : P.W.Vektoren)
    if (v.Name == Name) return v.Punkt;
  return {};
}

// The length of the side or diagonal between two corners, as the
// analysis names it either way round.
TZahlwert Laenge(const TFigursicht& P, const std::string& X, const std::string& Y) {
  // Direction does not matter for a length, so asking for D and C also finds an entry named "CD".
  // Without a match a default value comes back, as in Vek.
  for (const auto* Liste : {&P.F.Seiten, &P.F.Diagonalen})
    for (const TLaenge& l : *Liste)
      if (l.Name == X + Y || l.Name == Y + X) return l.Laenge;
  return {};
}

// ---- lines --------------------------------------------------------------

// "AB⃗ = b⃗ − a⃗ = (…) = (…)" between the corners i and j.
TWegZeile Verbindung(const TFigursicht& P, std::size_t i, std::size_t j) {
  // The vector runs from i to j, so swapping the indices asks for a different name, and that one
  // must be stored as well.
  const std::string &X = Eckname(P, i), &Y = Eckname(P, j);
  return Verbindungszeile(X, Ecke(P, i), Y, Ecke(P, j), Vek(P, X + Y));
}

// "|AB⃗| = √(…) = 4√2 LE ≈ 5,66 LE"
TWegZeile Laengenzeile(const std::string& Name, const TPunktwert& v, const TZahlwert& l) {
  TWegZeile Z_{T("|" + Name + "⃗| = ")};
  BetragEinsetzen(Z_, v);
  // No equals sign is written before Ergebnis, because it brings its own sign along with the unit.
  // Zahl and Vektor do not, which is why they follow a text that ends in an equals sign.
  Z_.push_back(Ergebnis(l, "LE"));
  return Z_;
}

// The vector is looked up in the direction i to j, the length in either direction. So (3, 2) in
// ABCD can show the components of DC and still use a length stored as "CD".
TWegZeile Seitenzeile(const TFigursicht& P, std::size_t i, std::size_t j) {
  const std::string &X = Eckname(P, i), &Y = Eckname(P, j);
  return Laengenzeile(X + Y, Vek(P, X + Y), Laenge(P, X, Y));
}

// "AB⃗ × AC⃗ = (…) = (…)"
TWegZeile Kreuzzeile(const std::string& u, const std::string& v, const TPunktwert& a, const TPunktwert& b,
                     const TPunktwert& w) {
  // The product w is passed in ready; a and b serve only for the line with the components put in.
  // They must be in the order of the names u and v, because exchanging the factors reverses the
  // sign of the product.
  TWegZeile Z_{T(u + "⃗ × " + v + "⃗ = ")};
  KreuzEinsetzen(Z_, a, b);
  Anhaengen(Z_, {T(" = "), Vektor(w)});
  return Z_;
}

// An area as half the length of a cross product: "G = ½ · |AB⃗ × AC⃗| = ½ · √(…) = ½ · 16√3 = 8√3 FE".
TWegZeile HalbesKreuzprodukt(const std::string& Links, const std::string& Produkt, const TPunktwert& w,
                             const TZahlwert& Betrag, const TZahlwert& Flaeche) {
  // Serves two cases with the same formula: a triangle from two of its sides, and a quadrilateral
  // from its two diagonals. Betrag and Flaeche are not checked against each other, so the caller
  // must pass an area that is half the modulus.
  TWegZeile Z_{T(Links + " = ½ · |" + Produkt + "| = ½ · ")};
  BetragEinsetzen(Z_, w);
  Anhaengen(Z_, {T(" = ½ · "), Zahl(Betrag), Ergebnis(Flaeche, "FE")});
  return Z_;
}

// "E: x₁ + x₂ + x₃" and its constant.
TWegZeile Koordinatenform(const TFigursicht& P) {
  // Ends before the equals sign. Ebenenschritt puts the substituted corner between the form and
  // the constant, while the answer adds the constant directly.
  TWegZeile Z_{T(P.Ebene + ": ")};
  FormEinsetzen(
      Z_, P.F.Ebene->Normale, [](int k) { return TWegZeile{T(Koordinate[k])}; }, "");
  return Z_;
}

// The figure's plane from n = AB × AC, worked out here where no step
// before did it.
TWegSchritt Ebenenschritt(const TFigursicht& P, const std::string& Ueberschrift, bool Ausrechnen) {
  // Needs a plane in the result and at least three corners, since the normal comes from the first
  // three. Pass Ausrechnen as false only if an earlier step has already written out the same cross
  // product.
  const TEbenengleichung& E = *P.F.Ebene;
  const std::string AB = Eckname(P, 0) + Eckname(P, 1), AC = Eckname(P, 0) + Eckname(P, 2);
  TWegZeile Normale{T("n⃗ = ")};
  if (Ausrechnen)
    Anhaengen(Normale, Kreuzzeile(AB, AC, Vek(P, AB), Vek(P, AC), P.W.Kreuzprodukt));
  else
    Anhaengen(Normale, {T(AB + "⃗ × " + AC + "⃗ = "), Vektor(P.W.Kreuzprodukt)});
  // The stored normal may be a shortened multiple of the product, such as (0, 0, 1) for (0, 0,
  // 16). The simplification is mentioned only when the two differ.
  if (!GleicherVektor(P.W.Kreuzprodukt, E.Normale)) Anhaengen(Normale, {T(",   vereinfacht  n⃗ = "), Vektor(E.Normale)});
  TWegZeile Form = Koordinatenform(P);
  Form.push_back(T(" = "));
  // The constant comes from the stored normal, not from the raw product, so that both sides of the
  // equation have the same scale. With normal (1, 1, 1) and first corner (1, 2, 3) it is 1 + 2 + 3
  // = 6.
  SkalarEinsetzen(Form, E.Normale, Ecke(P, 0));
  Anhaengen(Form, {T(" = "), Zahl(E.Konstante)});
  return {Ueberschrift, {Normale, Form}};
}

// ---- the partner --------------------------------------------------------

TWegZeile Partnerzeile(const TFigursicht& P) {
  // Whatever is not a point is written as a line, with its position vector and direction.
  if (P.F.Partner->Art == oaPunkt) return {Punkt(P.Partner, P.F.Partner->Punkt)};
  return {T(P.Partner + ": x⃗ = "), Vektor(P.F.Partner->Punkt), T(" + " + P.Parameter + " · "),
          Vektor(P.F.Partner->Richtung)};
}

// Where a point X of the figure's plane lies in it: in a triangle by
// x⃗ = a⃗ + r·AB⃗ + s·AC⃗.
TWegSchritt Lageschritt(const TFigursicht& P, const std::string& X, TFigurlage L) {
  const std::string Satz = X + " liegt " + Lagewort(L, false) + " " + Genannt(P, true) + ".";
  // The wording "im" fits because this step is used only for triangles and quadrilaterals, both
  // neuter. A path places at most one point this way: the partner itself, the foot or the piercing
  // point.
  TWegSchritt S{"Lage von " + X + " im " + Figurwoerter[static_cast<int>(P.F.Art)].Wort + " " + P.Name, {}};
  // Without triangle coordinates, only the result is stated.
  if (!P.W.Dreieckskoordinaten) {
    S.Zeilen.push_back({T(Satz)});
    return S;
  }
  // The three entries are r, s and their sum. For r = 1/4 and s = 1/2 the sum is 3/4, so the point
  // is inside; for r = s = 1/2 the sum is 1, so it lies on the side BC.
  const auto& k = *P.W.Dreieckskoordinaten;
  const std::string &r = P.Ebenenparameter[0], &s = P.Ebenenparameter[1];
  const std::string AB = Eckname(P, 0) + Eckname(P, 1), AC = Eckname(P, 0) + Eckname(P, 2);
  S.Zeilen.push_back({T(Ortsvektor(X) + " = " + Ortsvektor(Eckname(P, 0)) + " + " + r + " · " + AB + "⃗ + " + s + " · " +
                        AC + "⃗  mit  " + r),
                      Wert(k[0]), T(",  " + s), Wert(k[1]), T(",  " + r + " + " + s), Wert(k[2])});
  // The condition follows from the position already decided, it is not tested again here. The
  // values printed above and L must therefore come from the same point. On the boundary all three
  // conditions hold and at least one of them with equality.
  const std::string Bedingung = L == TFigurlage::innen ? r + " > 0, " + s + " > 0 und " + r + " + " + s + " < 1"
                                : L == TFigurlage::rand
                                    ? r + " ≥ 0, " + s + " ≥ 0, " + r + " + " + s + " ≤ 1, davon eine mit Gleichheit"
                                    : r + " < 0, " + s + " < 0 oder " + r + " + " + s + " > 1";
  S.Zeilen.push_back({T(Bedingung + "  ⇒  " + Satz)});
  return S;
}

// A point with a plane figure: the point test in the plane, the distance
// and the foot, and where the point or its foot lies.
void Punktschritte(const TFigursicht& P) {
  const TFigurpartner& Pa = *P.F.Partner;
  const TWegwerte& W = *P.W.Partner;
  const TEbenenwerte& E = *W.Ebenen[1];
  P.S.push_back(Punktprobe(P.Partner, P.F.Partner->Punkt, P.Ebene, E, W.NormaleMalPunkt, Pa.InEbene));
  // A point in the plane has distance 0 and is its own foot, so only its position remains to be
  // shown. The distance, the foot and the foot's position are read only after this return.
  if (Pa.InEbene) {
    P.S.push_back(Lageschritt(P, P.Partner, *Pa.Lage));
    return;
  }
  TWegSchritt Hnf{"Abstand mit der Hesseschen Normalform", {}};
  HnfAbstand(Hnf, P.Partner, E, W.NormaleMalPunkt, *Pa.Abstand, P.Ebene);
  P.S.push_back(Hnf);
  TWegSchritt Lot{"Lotfußpunkt", {}};
  // The perpendicular's parameter is fixed as t. FigurSchritte reserves that letter for a point
  // partner, so the later plane parameters are r and s and no letter has two meanings.
  LotAufEbene(Lot, P.F.Partner->Punkt, E, W.NormaleMalPunkt, *W.Ebenenlot, "t", P.Ebene, P.Fuss);
  P.S.push_back(Lot);
  P.S.push_back(Lageschritt(P, P.Fuss, *Pa.LageFuss));
}

// A line with a plane figure: its general point in the plane, the
// piercing point and where it lies.
void Geradenschritte(const TFigursicht& P) {
  const TFigurpartner& Pa = *P.F.Partner;
  const TWegwerte& W = *P.W.Partner;
  // Parallel is asked first because InEbene only separates the two parallel cases: a line within
  // the plane and a line beside it.
  const TLage Lage = !Pa.Parallel ? TLage::schneidend : Pa.InEbene ? TLage::in : TLage::parallel;
  P.S.push_back(
      Geradeneinsetzen(P.F.Partner->Punkt, P.F.Partner->Richtung, P.Parameter, P.Ebene, *W.Ebenen[1], W, Lage));
  // Only a line that meets the plane in one point has a parameter value and a piercing point, so
  // the remaining steps would read values that do not exist for the other two cases.
  if (Lage != TLage::schneidend) return;
  P.S.push_back(PunktDerGeraden("Durchstoßpunkt", P.F.Partner->Punkt, P.F.Partner->Richtung, P.Parameter, W.t,
                                P.Durchstoss, *Pa.Schnittpunkt));
  P.S.push_back(Lageschritt(P, P.Durchstoss, *Pa.Lage));
}

void Partnerschritte(const TFigursicht& P) {
  if (!P.F.Partner) return;
  // For a solid a single sentence is enough, and the kind of partner is not asked; only its
  // position must be set. The plane values of the partner belong to plane figures and are not
  // touched on this way.
  if (Koerper(P.F))
    P.S.push_back({"Lage von " + P.Partner,
                   {{T(P.Partner + " liegt " + Lagewort(*P.F.Partner->Lage, true) + " " + Genannt(P, true) + ".")}}});
  else if (P.F.Partner->Art == oaPunkt)
    Punktschritte(P);
  else
    Geradenschritte(P);
}

// ---- triangles ----------------------------------------------------------

// The interior angle at corner i between the vectors to the next corner
// and to the one before: its cosine without modulus, since an interior
// angle may be obtuse.
void Innenwinkelzeilen(const TFigursicht& P, int i, TWegSchritt& S) {
  // The remainder by 3 closes the triangle: for i = 1 the vectors are BC and BA. They are taken
  // from the angle's own record, both starting at the corner. With u = (1, 0, 0) and v = (−1, 1,
  // 0) the cosine is −1/√2 and the angle 135°; a modulus would turn it into 45°.
  const TInnenwinkelweg& w = P.W.Innenwinkel[i];
  const std::string& X = Eckname(P, i);
  const std::string u = X + Eckname(P, (i + 1) % 3), v = X + Eckname(P, (i + 2) % 3);
  const std::string a = Winkelnamen[i];
  S.Zeilen.push_back({T(u + "⃗ = "), Vektor(w.u), T(",   " + v + "⃗ = "), Vektor(w.v)});
  TWegZeile Kosinus{T("cos " + a + " = (" + u + "⃗ · " + v + "⃗) / (|" + u + "⃗| · |" + v + "⃗|) = (")};
  SkalarEinsetzen(Kosinus, w.u, w.v);
  Anhaengen(Kosinus,
            {T(") / ("), Zahl(w.Werte.BetragU), T(" · "), Zahl(w.Werte.BetragV), T(")"), Wert(P.F.Winkel[i].Kosinus)});
  S.Zeilen.push_back(Kosinus);
  S.Zeilen.push_back({T(a), Ergebnis(P.F.Winkel[i].Grad, "°")});
}

// "BC⃗ · BA⃗": the scalar product of the interior angle at corner i.
std::string Skalarname(const TFigursicht& P, int i) {
  const std::string& X = Eckname(P, i);
  return X + Eckname(P, (i + 1) % 3) + "⃗ · " + X + Eckname(P, (i + 2) % 3) + "⃗";
}

// The properties by the scalar products and the equal sides.
TWegSchritt Dreieckseigenschaften(const TFigursicht& P) {
  const TFigurergebnis& F = P.F;
  TWegZeile Skalare{T("Skalarprodukte:  ")};
  for (int i = 0; i < 3; ++i)
    Anhaengen(Skalare, {T((i > 0 ? ",   " : "") + Skalarname(P, i) + " = "), Zahl(P.W.Innenwinkel[i].Werte.Skalar)});
  TWegSchritt S{"Eigenschaften", {Skalare}};
  // The right angle is found by comparing corner names, so the names must differ. The sign written
  // depends on whether the scalar product is known exactly: only then does the line claim "= 0",
  // otherwise "≈ 0".
  for (int i = 0; i < 3; ++i)
    if (Eckname(P, i) == F.RechterWinkel)
      S.Zeilen.push_back({T(Skalarname(P, i) + (P.W.Innenwinkel[i].Werte.Skalar.Exakt ? " = 0" : " ≈ 0") +
                            "  ⇒  rechter Winkel bei " + F.RechterWinkel + ": das Dreieck ist rechtwinklig.")});
  if (F.RechterWinkel.empty())
    S.Zeilen.push_back({T("kein Skalarprodukt ist 0  ⇒  das Dreieck ist nicht rechtwinklig.")});
  // The property is asked before the sign of the cosine. A cosine slightly below 0 from rounding
  // thus yields no line about an obtuse angle when the analysis has not classified the triangle as
  // obtuse.
  for (int i = 0; i < 3; ++i)
    if (Hat(F, TEigenschaft::stumpfwinklig) && F.Winkel[i].Kosinus.Wert < 0)
      S.Zeilen.push_back(
          {T(Skalarname(P, i) + " < 0  ⇒  stumpfer Winkel bei " + Eckname(P, i) + ": das Dreieck ist stumpfwinklig.")});
  // An equilateral triangle is isosceles too, so the stronger property must be tested first. The
  // isosceles case takes the first entry of GleicheSeiten, which must then not be empty.
  if (Hat(F, TEigenschaft::gleichseitig))
    S.Zeilen.push_back({T("gleich lange Seiten: " + F.Seiten[0].Name + " = " + F.Seiten[1].Name + " = " +
                          F.Seiten[2].Name + "  ⇒  das Dreieck ist gleichseitig.")});
  else if (Hat(F, TEigenschaft::gleichschenklig))
    S.Zeilen.push_back(
        {T("gleich lange Seiten: " + F.GleicheSeiten.front() + "  ⇒  das Dreieck ist gleichschenklig.")});
  else
    S.Zeilen.push_back({T("keine zwei Seiten sind gleich lang  ⇒  das Dreieck ist nicht gleichschenklig.")});
  return S;
}

// The order carries the argument: the connecting vectors come first because lengths, angles and
// the plane use them, and the plane comes before the area because it writes out the cross product
// whose modulus the area halves.
void Dreieckschritte(const TFigursicht& P) {
  const std::string AB = Eckname(P, 0) + Eckname(P, 1), AC = Eckname(P, 0) + Eckname(P, 2),
                    BC = Eckname(P, 1) + Eckname(P, 2);
  P.S.push_back({"Verbindungsvektoren", {Verbindung(P, 0, 1), Verbindung(P, 0, 2), Verbindung(P, 1, 2)}});
  P.S.push_back({"Seitenlängen", {Seitenzeile(P, 0, 1), Seitenzeile(P, 0, 2), Seitenzeile(P, 1, 2)}});
  TWegSchritt Winkel{"Innenwinkel", {{T("(ohne Betrag im Zähler: ein Innenwinkel liegt zwischen 0° und 180°)")}}};
  for (int i = 0; i < 3; ++i) Innenwinkelzeilen(P, i, Winkel);
  P.S.push_back(Winkel);
  P.S.push_back(Dreieckseigenschaften(P));
  P.S.push_back(Ebenenschritt(P, "Ebene des Dreiecks", true));
  P.S.push_back(
      {"Flächeninhalt",
       {HalbesKreuzprodukt("A", AB + "⃗ × " + AC + "⃗", P.W.Kreuzprodukt, P.W.BetragKreuzprodukt, *P.F.Flaeche)}});
  // The lengths are looked up by corner names, so the written order AB, AC, BC does not depend on
  // the order in which the analysis lists the sides.
  TWegZeile Umfang{T("u = |" + AB + "⃗| + |" + AC + "⃗| + |" + BC + "⃗| = "),
                   Zahl(Laenge(P, Eckname(P, 0), Eckname(P, 1))),
                   T(" + "),
                   Zahl(Laenge(P, Eckname(P, 0), Eckname(P, 2))),
                   T(" + "),
                   Zahl(Laenge(P, Eckname(P, 1), Eckname(P, 2)))};
  WurzelsummeAnhaengen(Umfang, *P.F.Umfang);
  P.S.push_back({"Umfang", {Umfang}});
}

// ---- quadrilaterals -----------------------------------------------------

// The corner sought: opposite sides of a parallelogram are equal vectors.
TWegSchritt VierteEcke(const TFigursicht& P) {
  // The sought corner already stands among the four with its calculated point; the search has no
  // bound, so its name must be found there. If D is sought, k is 3, Nach is A, Gegen is B and Vor
  // is C, which gives AD = BC. With A(0, 0, 0), B(4, 0, 0) and C(5, 2, 0), BC is (1, 2, 0) and D
  // is (1, 2, 0).
  const std::string& X = P.F.VierteEcken[0].Name;
  std::size_t k = 0;
  while (Eckname(P, k) != X) ++k;
  const std::size_t Nach = (k + 1) % 4, Gegen = (k + 2) % 4, Vor = (k + 3) % 4;
  const std::string Seite = Eckname(P, Gegen) + Eckname(P, Vor);
  return {"Vierte Ecke " + X,
          {{T("im Parallelogramm gilt  " + Eckname(P, Nach) + X + "⃗ = " + Seite + "⃗:")},
           Verbindung(P, Gegen, Vor),
           {T("O" + X + "⃗ = O" + Eckname(P, Nach) + "⃗ + " + Seite + "⃗ = "), Vektor(Ecke(P, Nach)), T(" + "),
            Vektor(Vek(P, Seite)), T(" = "), Vektor(Ecke(P, k)), T("  ⇒  "), Punkt(X, Ecke(P, k))}}};
}

// Four corners in one plane: the triple product of AB, AC and AD is 0.
TWegSchritt Ebenenprobe(const TFigursicht& P) {
  const std::string AB = Eckname(P, 0) + Eckname(P, 1), AC = Eckname(P, 0) + Eckname(P, 2),
                    AD = Eckname(P, 0) + Eckname(P, 3);
  const std::string Ecken = Aufzaehlung(P.F.Ecken);
  // The vectors AB, AC, AD and the product AB × AC are written out here once. Seiten and the later
  // plane step rely on that and do not repeat them.
  TWegSchritt S{Ecken + " auf eine gemeinsame Ebene prüfen",
                {Verbindung(P, 0, 1), Verbindung(P, 0, 2), Verbindung(P, 0, 3),
                 Kreuzzeile(AB, AC, Vek(P, AB), Vek(P, AC), P.W.Kreuzprodukt)}};
  TWegZeile Spat{T("Spatprodukt  (" + AB + "⃗ × " + AC + "⃗) · " + AD + "⃗ = ")};
  SkalarEinsetzen(Spat, P.W.Kreuzprodukt, Vek(P, AD));
  // The verdict comes from the property, not from comparing the printed number with 0, so this
  // line agrees with the later steps and the answer, which ask the same property.
  const bool Eben = Hat(P.F, TEigenschaft::eben);
  Anhaengen(Spat,
            {T(" = "), Zahl(P.W.Spatprodukt),
             T(Eben ? "  ⇒  " + Ecken + " liegen in einer Ebene."
                    : "  ⇒  " + Ecken + " liegen nicht in einer Ebene: " + P.Name + " ist kein ebenes Viereck.")});
  S.Zeilen.push_back(Spat);
  return S;
}

// Only BC, DC and BD are worked out here, because the coplanarity step has already written the
// three vectors from A. DC is used instead of CD so that opposite sides point the same way and a
// parallelogram reads AB = DC.
TWegSchritt Seiten(const TFigursicht& P) {
  return {"Seiten und Diagonalen",
          {Verbindung(P, 1, 2), Verbindung(P, 3, 2), Verbindung(P, 1, 3), Seitenzeile(P, 0, 1), Seitenzeile(P, 1, 2),
           Seitenzeile(P, 3, 2), Seitenzeile(P, 0, 3), Seitenzeile(P, 0, 2), Seitenzeile(P, 1, 3)}};
}

// Two opposite sides, one a multiple of the other or not.
TWegZeile Parallelzeile(const std::string& u, const std::string& v, const std::optional<TZahlwert>& k) {
  // An empty factor means that the sides are not parallel. For AB = (6, 0, 0) and DC = (3, 0, 0)
  // the line states k = 2.
  if (k) return {T(u + "⃗ = k · " + v + "⃗  mit  k"), Wert(*k), T("  ⇒  " + u + " ist parallel zu " + v + ".")};
  return {T(u + "⃗ ist kein Vielfaches von " + v + "⃗  ⇒  " + u + " und " + v + " sind nicht parallel.")};
}

// The class by the vectors: equal opposite sides, a right angle, equal
// sides at A; else parallel sides, equal diagonals, a kite's sides.
TWegSchritt Vierecksart(const TFigursicht& P) {
  const TFigurergebnis& F = P.F;
  const std::string AB = Eckname(P, 0) + Eckname(P, 1), AC = Eckname(P, 0) + Eckname(P, 2),
                    AD = Eckname(P, 0) + Eckname(P, 3), BC = Eckname(P, 1) + Eckname(P, 2),
                    DC = Eckname(P, 3) + Eckname(P, 2), BD = Eckname(P, 1) + Eckname(P, 3);
  TWegSchritt S{"Art des Vierecks", {}};
  // A crossed quadrilateral gets no class, so this case returns before the comparisons and the
  // closing sentence about the class.
  if (Hat(F, TEigenschaft::ueberschlagen)) {
    S.Zeilen.push_back({T("zwei Seiten kreuzen sich  ⇒  " + P.Name + " ist überschlagen.")});
    return S;
  }
  const bool Parallelogramm = Hat(F, TEigenschaft::parallelogramm);
  S.Zeilen.push_back({T(Parallelogramm ? AB + "⃗ = " + DC + "⃗  ⇒  " + P.Name + " ist ein Parallelogramm."
                                       : AB + "⃗ ≠ " + DC + "⃗  ⇒  " + P.Name + " ist kein Parallelogramm.")});
  if (Parallelogramm) {
    // One corner and one pair of sides decide for the whole parallelogram: a right angle at A
    // makes the other three right as well, and equal sides at A make all four equal. The first
    // scalar product must therefore be the one of AB and AD.
    const bool Rechter = Hat(F, TEigenschaft::rechteck);
    TWegZeile Winkel{T(AB + "⃗ · " + AD + "⃗ = ")};
    SkalarEinsetzen(Winkel, Vek(P, AB), Vek(P, AD));
    Anhaengen(Winkel, {T(" = "), Zahl(P.W.Skalarprodukte[0]),
                       T(Rechter ? "  ⇒  rechter Winkel bei " + Eckname(P, 0) + "."
                                 : "  ⇒  kein rechter Winkel bei " + Eckname(P, 0) + ".")});
    S.Zeilen.push_back(Winkel);
    S.Zeilen.push_back(
        {T(Hat(F, TEigenschaft::raute) ? "|" + AB + "⃗| = |" + AD + "⃗|  ⇒  alle Seiten sind gleich lang."
                                       : "|" + AB + "⃗| ≠ |" + AD + "⃗|  ⇒  nicht alle Seiten sind gleich lang.")});
  } else {
    S.Zeilen.push_back(Parallelzeile(AB, DC, P.W.FaktorAB));
    S.Zeilen.push_back(Parallelzeile(BC, AD, P.W.FaktorBC));
    // The diagonals are compared only in a trapezium, where equal length is what makes it
    // isosceles. In a general quadrilateral equal diagonals would not lead to any class.
    if (Hat(F, TEigenschaft::trapez))
      S.Zeilen.push_back({T(Hat(F, TEigenschaft::gleichschenkliges_trapez)
                                ? "|" + AC + "⃗| = |" + BD + "⃗|  ⇒  die Diagonalen sind gleich lang."
                                : "|" + AC + "⃗| ≠ |" + BD + "⃗|  ⇒  die Diagonalen sind verschieden lang.")});
    // Symmetry about AC pairs the sides that meet at A and those that meet at C; symmetry about BD
    // pairs those at B and at D. Both together would mean four equal sides.
    if (P.W.DrachenAC)
      S.Zeilen.push_back({T("|" + AB + "⃗| = |" + AD + "⃗| und |" + BC + "⃗| = |" + DC +
                            "⃗|  ⇒  je zwei benachbarte Seiten sind gleich lang (symmetrisch zu " + AC + ").")});
    else if (P.W.DrachenBD)
      S.Zeilen.push_back({T("|" + AB + "⃗| = |" + BC + "⃗| und |" + AD + "⃗| = |" + DC +
                            "⃗|  ⇒  je zwei benachbarte Seiten sind gleich lang (symmetrisch zu " + BD + ").")});
    else
      S.Zeilen.push_back({T("keine zwei Paare benachbarter Seiten sind gleich lang.")});
  }
  // Both branches end here. The class is the one the analysis decided, so the lines above must
  // give reasons that fit it.
  S.Zeilen.push_back({T("⇒  " + P.Name + " ist " + Klassenwoerter[static_cast<int>(F.Klasse)].MitArtikel + ".")});
  return S;
}

TWegSchritt Viereckumfang(const TFigursicht& P) {
  TWegZeile Z_{T("u = |" + Eckname(P, 0) + Eckname(P, 1) + "⃗| + |" + Eckname(P, 1) + Eckname(P, 2) + "⃗| + |" +
                 Eckname(P, 3) + Eckname(P, 2) + "⃗| + |" + Eckname(P, 0) + Eckname(P, 3) + "⃗| = ")};
  // Unlike in the triangle, the lengths are read by position. The sides must be stored in the
  // order AB, BC, CD, DA to match the names in the text before them.
  for (std::size_t i = 0; i < 4; ++i) Anhaengen(Z_, {T(i > 0 ? " + " : ""), Zahl(P.F.Seiten[i].Laenge)});
  WurzelsummeAnhaengen(Z_, *P.F.Umfang);
  return {"Umfang", {Z_}};
}

void Viereckschritte(const TFigursicht& P) {
  const TFigurergebnis& F = P.F;
  // The sought corner comes first because the following steps already calculate with its
  // coordinates.
  if (F.VierteEcken.size() == 1) P.S.push_back(VierteEcke(P));
  P.S.push_back(Ebenenprobe(P));
  P.S.push_back(Seiten(P));
  // The comparisons that lead to a class assume a plane figure; for four corners that do not lie
  // in one plane the step is left out.
  if (Hat(F, TEigenschaft::eben)) P.S.push_back(Vierecksart(P));
  if (F.Flaeche) {
    const std::string AC = Eckname(P, 0) + Eckname(P, 2), BD = Eckname(P, 1) + Eckname(P, 3);
    // Half the product of the diagonals gives the area without splitting the figure. A square with
    // side 4 has AC = (4, 4, 0) and BD = (−4, 4, 0), the product is (0, 0, 32) and the area 16.
    // The step appears only if the analysis has an area.
    P.S.push_back({"Flächeninhalt",
                   {Kreuzzeile(AC, BD, Vek(P, AC), Vek(P, BD), P.W.Diagonalenprodukt),
                    HalbesKreuzprodukt("A", AC + "⃗ × " + BD + "⃗", P.W.Diagonalenprodukt, P.W.BetragDiagonalenprodukt,
                                       *F.Flaeche)}});
  }
  P.S.push_back(Viereckumfang(P));
  // The product AB × AC is already written out in the coplanarity step, so it is only quoted here.
  if (F.Ebene) P.S.push_back(Ebenenschritt(P, "Ebene des Vierecks", false));
}

// Three corners, each opposite one possible fourth corner.
void DreiEckenSchritte(const TFigursicht& P) {
  TWegSchritt Ecken{"Mögliche vierte Ecken", {}};
  // The answer uses the same three names, written there again, so a change must be made in both
  // places.
  const char* const Namen[] = {"D₁", "D₂", "D₃"};
  for (std::size_t i = 0; i < 3; ++i) {
    // The corner opposite the i-th is the sum of the other two minus the i-th. For A(0, 0, 0),
    // B(4, 0, 0) and C(1, 2, 0) this gives D₁(5, 2, 0), D₂(−3, 2, 0) and D₃(3, −2, 0). The stored
    // points must have the same order as the corners they face.
    const std::size_t j = (i + 1) % 3, k = (i + 2) % 3;
    const TPunktwert& D = P.F.VierteEcken[i].Punkt;
    Ecken.Zeilen.push_back({T("O" + std::string(Namen[i]) + "⃗ = " + Ortsvektor(Eckname(P, j)) + " + " +
                              Ortsvektor(Eckname(P, k)) + " − " + Ortsvektor(Eckname(P, i)) + " = "),
                            Vektor(Ecke(P, j)), T(" + "), Vektor(Ecke(P, k)), T(" − "), Vektor(Ecke(P, i)), T(" = "),
                            Vektor(D), T("  ⇒  "), Punkt(Namen[i], D)});
  }
  P.S.push_back(Ecken);
  const std::string AB = Eckname(P, 0) + Eckname(P, 1), AC = Eckname(P, 0) + Eckname(P, 2);
  // The whole modulus is the area here, not half of it, since each of the three parallelograms
  // consists of two triangles ABC. For the corners (0, 0, 0), (4, 0, 0) and (1, 2, 0) it is 8 in
  // all three cases.
  TWegZeile Flaeche{T("A = |" + AB + "⃗ × " + AC + "⃗| = ")};
  BetragEinsetzen(Flaeche, P.W.Kreuzprodukt);
  Flaeche.push_back(Ergebnis(*P.F.Flaeche, "FE"));
  P.S.push_back({"Flächeninhalt jedes Parallelogramms",
                 {Verbindung(P, 0, 1), Verbindung(P, 0, 2),
                  Kreuzzeile(AB, AC, Vek(P, AB), Vek(P, AC), P.W.Kreuzprodukt), Flaeche}});
}

// ---- pyramids and tetrahedra ------------------------------------------

void Koerperschritte(const TFigursicht& P) {
  const TFigurergebnis& F = P.F;
  // The apex is the last corner and the ones before it form the base. Index 3 therefore means a
  // triangular base; otherwise the base is treated as a quadrilateral with the diagonals AC and
  // BD.
  const std::size_t Spitze = F.Ecken.size() - 1;
  const std::string& S = Eckname(P, Spitze);
  const std::string AB = Eckname(P, 0) + Eckname(P, 1), AC = Eckname(P, 0) + Eckname(P, 2);
  TWegSchritt Ebene = Ebenenschritt(P, "Ebene der Grundfläche", true);
  // The plane step uses AB and AC without deriving them, so their lines are put in front of its
  // own.
  Ebene.Zeilen.insert(Ebene.Zeilen.begin(), {Verbindung(P, 0, 1), Verbindung(P, 0, 2)});
  P.S.push_back(Ebene);
  if (Spitze == 3) {
    P.S.push_back(
        {"Grundfläche",
         {HalbesKreuzprodukt("G", AB + "⃗ × " + AC + "⃗", P.W.Kreuzprodukt, P.W.BetragKreuzprodukt, *F.Flaeche)}});
  } else {
    const std::string BD = Eckname(P, 1) + Eckname(P, 3);
    P.S.push_back({"Grundfläche (halbes Kreuzprodukt der Diagonalen)",
                   {Verbindung(P, 1, 3), Kreuzzeile(AC, BD, Vek(P, AC), Vek(P, BD), P.W.Diagonalenprodukt),
                    HalbesKreuzprodukt("G", AC + "⃗ × " + BD + "⃗", P.W.Diagonalenprodukt, P.W.BetragDiagonalenprodukt,
                                       *F.Flaeche)}});
  }
  // The height is treated as the distance of a point from a plane, with the same helpers as a
  // partner point off the plane. The apex takes the place of the point and the second entry of
  // Ebenen is the plane of the base.
  const TWegwerte& W = *P.W.Spitze;
  TWegSchritt Hoehe{"Höhe h: Abstand der Spitze " + S + " von " + P.Ebene, {}};
  HnfAbstand(Hoehe, S, *W.Ebenen[1], W.NormaleMalPunkt, *F.Hoehe, P.Ebene);
  P.S.push_back(Hoehe);
  TWegSchritt Lot{"Höhenfußpunkt", {}};
  LotAufEbene(Lot, Ecke(P, Spitze), *W.Ebenen[1], W.NormaleMalPunkt, *W.Ebenenlot, "t", P.Ebene, P.Fuss);
  P.S.push_back(Lot);
  TWegSchritt Volumen{
      "Volumen", {{T("V = ⅓ · G · h = ⅓ · "), Zahl(*F.Flaeche), T(" · "), Zahl(*F.Hoehe), Ergebnis(*F.Volumen, "VE")}}};
  // The check uses the factor ⅙ because the base is already half of |AB × AC| and the volume a
  // third of base times height. For AB = (3, 0, 0), AC = (0, 4, 0) and AD = (0, 0, 5) the triple
  // product is 60 and V = 10, the same as ⅓ · 6 · 5.
  if (F.Art == TFigurart::Tetraeder) {
    const std::string AD = Eckname(P, 0) + S;
    Volumen.Zeilen.push_back({T("Kontrolle mit dem Spatprodukt:")});
    Volumen.Zeilen.push_back(Verbindung(P, 0, 3));
    TWegZeile Spat{T("(" + AB + "⃗ × " + AC + "⃗) · " + AD + "⃗ = ")};
    SkalarEinsetzen(Spat, P.W.Kreuzprodukt, Vek(P, AD));
    Anhaengen(Spat, {T(" = "), Zahl(P.W.Spatprodukt)});
    Volumen.Zeilen.push_back(Spat);
    Volumen.Zeilen.push_back({T("V = ⅙ · |(" + AB + "⃗ × " + AC + "⃗) · " + AD + "⃗| = ⅙ · "), BetragVon(P.W.Spatprodukt),
                              Ergebnis(*F.Volumen, "VE")});
  }
  P.S.push_back(Volumen);
}

// ---- the Spat -----------------------------------------------------------

void Spatschritte(const TFigursicht& P) {
  const TFigurergebnis& F = P.F;
  const std::vector<TBenannterPunkt>& K = F.Kanten;
  // The arrows are already attached in a, b and c. Kreuzzeile and Laengenzeile add an arrow
  // themselves and therefore get the bare edge names.
  const std::string a = K[0].Name + "⃗", b = K[1].Name + "⃗", c = K[2].Name + "⃗";
  TWegZeile Spat{T("(" + a + " × " + b + ") · " + c + " = ")};
  SkalarEinsetzen(Spat, P.W.Kreuzprodukt, K[2].Punkt);
  Anhaengen(Spat, {T(" = "), Zahl(P.W.Spatprodukt)});
  P.S.push_back({"Volumen mit dem Spatprodukt",
                 {Kreuzzeile(K[0].Name, K[1].Name, K[0].Punkt, K[1].Punkt, P.W.Kreuzprodukt),
                  Spat,
                  {T("V = |(" + a + " × " + b + ") · " + c + "| = |"), Zahl(P.W.Spatprodukt), T("|"),
                   Ergebnis(*F.Volumen, "VE")}}});
  TWegSchritt Senkrecht{"Kanten auf Orthogonalität prüfen", {}};
  // The scalar products are stored in this order: first with second edge, second with third, first
  // with third. Changing the pairs here alone would print results that belong to other edges.
  const std::size_t Paare[][2] = {{0, 1}, {1, 2}, {0, 2}};
  for (std::size_t k = 0; k < 3; ++k) {
    const TBenannterPunkt &u = K[Paare[k][0]], &v = K[Paare[k][1]];
    TWegZeile Z_{T(u.Name + "⃗ · " + v.Name + "⃗ = ")};
    SkalarEinsetzen(Z_, u.Punkt, v.Punkt);
    Anhaengen(Z_, {T(" = "), Zahl(P.W.Skalarprodukte[k])});
    Senkrecht.Zeilen.push_back(Z_);
  }
  const bool Quader = Hat(F, TEigenschaft::quader);
  Senkrecht.Zeilen.push_back({T(Quader ? "alle drei Skalarprodukte sind 0  ⇒  der Spat ist ein Quader."
                                       : "nicht alle Skalarprodukte sind 0  ⇒  der Spat ist kein Quader.")});
  P.S.push_back(Senkrecht);
  TWegSchritt Laengen{"Kantenlängen", {}};
  for (std::size_t k = 0; k < 3; ++k) Laengen.Zeilen.push_back(Laengenzeile(K[k].Name, K[k].Punkt, F.Seiten[k].Laenge));
  // Equal edges make a cube only if the edges are perpendicular to each other, so without a cuboid
  // the lengths are listed with no conclusion.
  if (Quader)
    Laengen.Zeilen.push_back(
        {T(Hat(F, TEigenschaft::wuerfel) ? "|" + a + "| = |" + b + "| = |" + c + "|  ⇒  der Quader ist ein Würfel."
                                         : "die Kanten sind nicht gleich lang  ⇒  der Quader ist kein Würfel.")});
  P.S.push_back(Laengen);
}

// ---- the answer ---------------------------------------------------------

TWegZeile Behauptungssatz(const TFigurergebnis& F) {
  // Called only when a claim exists, since the class without a claim has no word for the quotation
  // marks. The reason continues the sentence after the colon and must come without a full stop,
  // which is added here.
  return {T(std::string("Die Behauptung „") + Klassenwoerter[static_cast<int>(F.Behauptung)].Wort + "“ ist " +
            (BehauptungGilt(F) ? "richtig: " : "falsch: ") + F.Begruendung + ".")};
}

// The perimeter must be present. The area is optional, and without it the sentence ends after the
// perimeter.
TWegZeile Umfangsatz(const TFigurergebnis& F) {
  TWegZeile Z_{T("Umfang u")};
  WurzelsummeAnhaengen(Z_, *F.Umfang);
  if (F.Flaeche) Anhaengen(Z_, {T(", Flächeninhalt"), Ergebnis(*F.Flaeche, "FE", true)});
  Z_.push_back(T("."));
  return Z_;
}

void Dreieckantwort(const TFigursicht& P, std::vector<TWegZeile>& Z) {
  const TFigurergebnis& F = P.F;
  std::vector<std::string> Worte;
  // A right and an obtuse angle exclude each other in a triangle, and only the stronger of the two
  // side properties is named, so at most two phrases are joined, as in "rechtwinklig (rechter
  // Winkel bei C) und gleichschenklig".
  if (Hat(F, TEigenschaft::rechtwinklig)) Worte.push_back("rechtwinklig (rechter Winkel bei " + F.RechterWinkel + ")");
  if (Hat(F, TEigenschaft::stumpfwinklig)) Worte.push_back("stumpfwinklig");
  if (Hat(F, TEigenschaft::gleichseitig))
    Worte.push_back("gleichseitig");
  else if (Hat(F, TEigenschaft::gleichschenklig))
    Worte.push_back("gleichschenklig");
  std::string Satz;
  for (std::size_t k = 0; k < Worte.size(); ++k)
    Satz += (k == 0 ? "" : k + 1 == Worte.size() ? " und " : ", ") + Worte[k];
  // No phrase at all leaves an acute triangle with three different sides, which gets the negative
  // sentence instead of an empty list.
  Z.push_back({T(Gross(Genannt(P, false)) + " ist " +
                 (Satz.empty() ? "weder rechtwinklig noch gleichschenklig" : Satz) + ".")});
  Z.push_back(Umfangsatz(F));
  TWegZeile Winkel{T("Innenwinkel")};
  for (int i = 0; i < 3; ++i)
    Anhaengen(Winkel, {T((i > 0 ? ", " : " ") + std::string(Winkelnamen[i])), Ergebnis(F.Winkel[i].Grad, "°")});
  Winkel.push_back(T("."));
  Z.push_back(Winkel);
}

void Viereckantwort(const TFigursicht& P, std::vector<TWegZeile>& Z) {
  const TFigurergebnis& F = P.F;
  if (F.VierteEcken.size() == 1)
    Z.push_back({T("Die gesuchte Ecke ist "), Punkt(F.VierteEcken[0].Name, F.VierteEcken[0].Punkt), T(".")});
  // The cases are tested in the same order as in the steps: first the common plane, then crossing
  // sides, and only then the class, which is meaningful just for a simple plane quadrilateral.
  if (!Hat(F, TEigenschaft::eben))
    Z.push_back({T(Aufzaehlung(F.Ecken) + " liegen nicht in einer Ebene: " + P.Name + " ist kein ebenes Viereck.")});
  else if (Hat(F, TEigenschaft::ueberschlagen))
    Z.push_back({T(P.Name + " ist überschlagen: zwei Seiten kreuzen sich.")});
  else
    Z.push_back({T(P.Name + " ist " + Klassenwoerter[static_cast<int>(F.Klasse)].MitArtikel + ".")});
  if (F.Behauptung != TFigurklasse::keine) Z.push_back(Behauptungssatz(F));
  Z.push_back(Umfangsatz(F));
}

void Koerperantwort(const TFigursicht& P, std::vector<TWegZeile>& Z) {
  const TFigurergebnis& F = P.F;
  // Base, height, foot and volume must all be present. The foot carries the letter chosen for the
  // path, so the answer and the step of the perpendicular name the same point.
  Z.push_back({T(Gross(Genannt(P, false)) + " hat die Grundfläche G"), Ergebnis(*F.Flaeche, "FE"), T(", die Höhe h"),
               Ergebnis(*F.Hoehe, "LE"), T(" mit dem Höhenfußpunkt "), Punkt(P.Fuss, *F.Hoehenfusspunkt),
               T(" und das Volumen V"), Ergebnis(*F.Volumen, "VE"), T(".")});
}

void Spatantwort(const TFigursicht& P, std::vector<TWegZeile>& Z) {
  const TFigurergebnis& F = P.F;
  // A cube is also a cuboid, so it is tested first; in the reverse order it would be described as
  // a cuboid that is not a cube.
  const char* Art = Hat(F, TEigenschaft::wuerfel)  ? "; er ist ein Würfel."
                    : Hat(F, TEigenschaft::quader) ? "; er ist ein Quader, aber kein Würfel."
                                                   : "; er ist kein Quader.";
  Z.push_back({T("Der Spat hat das Volumen V"), Ergebnis(*F.Volumen, "VE"), T(Art)});
  if (F.Behauptung != TFigurklasse::keine) Z.push_back(Behauptungssatz(F));
}

void Partnerantwort(const TFigursicht& P, std::vector<TWegZeile>& Z) {
  if (!P.F.Partner) return;
  const TFigurpartner& Pa = *P.F.Partner;
  const std::string Figur = Genannt(P, true), &p = P.Partner, &e = P.Ebene;
  // The order of the branches decides which optional values may be read: solids have only a
  // position, points are split by whether they lie in the plane, and what remains is a line, for
  // which parallel or not is the question.
  if (Koerper(P.F)) {
    Z.push_back({T(p + " liegt " + Lagewort(*Pa.Lage, true) + " " + Figur + ".")});
  } else if (Pa.Art == oaPunkt && Pa.InEbene) {
    Z.push_back({T(p + " liegt in " + e + ", und zwar " + Lagewort(*Pa.Lage, false) + " " + Figur + ".")});
  } else if (Pa.Art == oaPunkt) {
    Z.push_back({T(p + " liegt nicht in " + e + "; der Abstand beträgt"), Ergebnis(*Pa.Abstand, "LE", true),
                 T(". Der Lotfußpunkt "), Punkt(P.Fuss, *Pa.Lotfusspunkt),
                 T(" liegt " + std::string(Lagewort(*Pa.LageFuss, false)) + " " + Figur + ".")});
  } else if (!Pa.Parallel) {
    Z.push_back({T(p + " schneidet " + e + " im Durchstoßpunkt "), Punkt(P.Durchstoss, *Pa.Schnittpunkt),
                 T("; er liegt " + std::string(Lagewort(*Pa.Lage, false)) + " " + Figur + ".")});
  } else {
    // The nominative form also serves as the object of "trifft", because only the neuter words
    // Dreieck and Viereck come this far and their two cases are alike.
    Z.push_back({T(Pa.InEbene ? p + " liegt in " + e + "."
                              : p + " ist echt parallel zu " + e + " und trifft " + Genannt(P, false) + " nicht.")});
  }
}

TWegSchritt Antwort(const TFigursicht& P) {
  const TFigurergebnis& F = P.F;
  std::vector<TWegZeile> Z;
  // The three possible corners are tested before the kind of figure, as in FigurSchritte, so that
  // steps and answer take the same branch.
  if (AlleViertenEcken(F)) {
    Z.push_back({T("Die vierte Ecke ist "), Punkt("D₁", F.VierteEcken[0].Punkt), T(", "),
                 Punkt("D₂", F.VierteEcken[1].Punkt), T(" oder "), Punkt("D₃", F.VierteEcken[2].Punkt),
                 T("; jedes dieser Parallelogramme hat den Flächeninhalt"), Ergebnis(*F.Flaeche, "FE", true), T(".")});
  } else if (F.Art == TFigurart::Dreieck) {
    Dreieckantwort(P, Z);
  } else if (F.Art == TFigurart::Viereck) {
    Viereckantwort(P, Z);
  } else if (F.Art == TFigurart::Spat) {
    Spatantwort(P, Z);
  } else {
    Koerperantwort(P, Z);
  }
  // The plane of a solid's base stays in its own step and is not repeated as a result. Four
  // corners without a common plane may have no equation, hence the test.
  if (F.Ebene && !Koerper(F)) {
    TWegZeile Ebene{T("Ebene ")};
    Anhaengen(Ebene, Koordinatenform(P));
    Anhaengen(Ebene, {T(" = "), Zahl(F.Ebene->Konstante), T(".")});
    Z.push_back(Ebene);
  }
  Partnerantwort(P, Z);
  // The notes of the analysis come last, after the results to which they refer.
  for (const std::string& h : P.A.Hinweise) Z.push_back({T("Hinweis: " + h)});
  return {"Antwort", Z};
}

// ---- the path -----------------------------------------------------------

TWegSchritt Gegeben(const TFigursicht& P) {
  const TFigurergebnis& F = P.F;
  TWegZeile Z_{T(Titel(P) + (AlleViertenEcken(F) ? " mit den Ecken " : " mit "))};
  if (F.Art == TFigurart::Spat) {
    for (std::size_t k = 0; k < 3; ++k)
      Anhaengen(Z_, {T((k > 0 ? ",  " : "") + F.Kanten[k].Name + "⃗ = "), Vektor(F.Kanten[k].Punkt)});
    Anhaengen(Z_, {T(" und der Ecke "), Punkt(F.Ecken[0].Name, F.Ecken[0].Punkt)});
  } else {
    // The sought corner already has its calculated point in the list, so it is left out of the
    // given points and named at the end, which keeps the result from appearing before it is
    // derived.
    const std::string Gesucht = F.VierteEcken.size() == 1 ? F.VierteEcken[0].Name : "";
    std::string Komma;
    for (const TBenannterPunkt& e : F.Ecken) {
      if (e.Name == Gesucht) continue;
      Anhaengen(Z_, {T(Komma), Punkt(e.Name, e.Punkt)});
      // The separator is set only after a corner has been written. If the first corner is the
      // sought one and is skipped, the list still starts without a comma.
      Komma = ", ";
    }
    if (!Gesucht.empty()) Z_.push_back(T(";  " + Gesucht + " gesucht"));
  }
  TWegSchritt S{"Gegeben", {Z_}};
  if (F.Partner) S.Zeilen.push_back(Partnerzeile(P));
  return S;
}

// The plane's two parameters: the first letters other than the one
// already taken (the line's, or the perpendicular's t).
std::array<std::string, 2> Ebenenparameter(const std::string& Vergeben) {
  std::array<std::string, 2> x;
  int n = 0;
  // Four candidates and one excluded letter leave at least three, so both places are filled. A
  // line with parameter r gives s and t; the perpendicular's t gives r and s.
  for (const char* p : {"r", "s", "t", "λ"})
    if (n < 2 && p != Vergeben) x[n++] = p;
  return x;
}

std::string Figurname(const TFigurergebnis& F) {
  if (F.Art == TFigurart::Spat || AlleViertenEcken(F)) return "";
  std::string s;
  for (const TBenannterPunkt& e : F.Ecken) s += e.Name;
  return s;
}

}  // namespace

// Requires a figure result in the analysis. The returned steps are empty if the figure has an
// error, was not calculated or carries no path data, and these tests must come before the first
// access to that data.
std::vector<TWegSchritt> FigurSchritte(const TAnalyse& A) {
  const TFigurergebnis& F = *A.Figur;
  if (!F.Fehler.empty() || !F.NichtBerechnet.empty() || !F.Weg) return {};
  std::vector<TWegSchritt> S;
  std::string Parameter;
  // The letter is stored as a character code and 0 means that none was given. It is converted to
  // UTF-8 so that a Greek letter such as λ works, and r takes its place if none is set.
  if (F.Weg->Parameter) Utf8Anhaengen(Parameter, F.Weg->Parameter);
  if (Parameter.empty()) Parameter = "r";
  const bool Gerade = F.Partner && F.Partner->Art == oaGerade;
  // The values are assigned by position, so this order must follow the members of TFigursicht. As
  // most of them are strings, two exchanged entries would compile and merely swap names. S is
  // bound by reference, so steps added here and through the view go into the same list.
  const TFigursicht P{A,
                      F,
                      *F.Weg,
                      Figurname(F),
                      Gerade ? "g" : Frei(F, {"P", "Q", "X"}),
                      Parameter,
                      Frei(F, {"E", "H", "K"}),
                      Frei(F, {"F", "L"}),
                      Frei(F, {"D", "S", "T"}),
                      Ebenenparameter(Gerade ? Parameter : "t"),
                      S};
  S.push_back(Gegeben(P));
  if (AlleViertenEcken(F))
    DreiEckenSchritte(P);
  else if (F.Art == TFigurart::Dreieck)
    Dreieckschritte(P);
  else if (F.Art == TFigurart::Viereck)
    Viereckschritte(P);
  else if (F.Art == TFigurart::Spat)
    Spatschritte(P);
  else
    Koerperschritte(P);
  // Comes after the figure's own steps, because for plane figures the partner steps use the plane
  // by its letter.
  Partnerschritte(P);
  S.push_back(Antwort(P));
  return S;
}

}  // namespace zentavo::weg
