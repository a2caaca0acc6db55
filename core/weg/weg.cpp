/*
 * Turns a finished analysis into the written solution path: steps with a heading and lines, each
 * line built from text and number parts. Bauen picks the path of a figure, a sphere or a pair. For
 * a pair, names come first, then the given objects, the steps of the case or the check of
 * degenerate objects, and the answer. The case functions share one view, TSicht, and append to its
 * step list, so call order is reading order. Two passes over the complete path then correct equals
 * signs and explain Greek letters.
 */
#include "weg/weg.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "base/zeichensatz.h"
#include "geometry/logtexte.h"
#include "weg/figurweg.h"
#include "weg/kugelweg.h"
#include "weg/wegteile.h"

namespace zentavo::weg {
using namespace zentavo::base;
using namespace zentavo::geometry;

namespace {

// ---- the names of a path ----------------------------------------------

// The objects as the path names them, their parameter letters, and a
// letter free for a line the path makes (the perpendicular, the line of
// intersection): each letter with one meaning through the path.
struct TNamen {
  // Indexed like A.Objekte, so a name follows its object in either order of the pair.
  std::array<std::string, 2> Objekt;
  // Parameter[i][k] is letter k of object i: one for a line, two for a parametric plane. Points
  // and normal forms leave theirs empty.
  std::array<std::array<std::string, 2>, 2> Parameter;
  std::string Frei;
  std::string Schnittgerade;         // s, unless s is a parameter
  std::vector<TWegZeile> Umbenannt;  // what the path says about renamed letters
};

bool IstEbene(TObjektArt a) {
  return a == oaEbeneNF || a == oaEbenePF;
}

// Names the objects first, because the notes on renamed letters quote them. Letters are then given
// in object order, so the first object keeps what was typed. If both lines were typed with r, g
// keeps r, the supply offers s as its next free letter, h gets s, and one note records the change.
TNamen NamenGeben(const TAnalyse& A) {
  const TObjektArt a = A.Objekte[0].Art, b = A.Objekte[1].Art;
  TNamen N;
  if (a == oaPunkt && b == oaPunkt)
    N.Objekt = {"A", "B"};
  else if (a == oaGerade && b == oaGerade)
    N.Objekt = {"g", "h"};
  else if (IstEbene(a) && IstEbene(b))
    N.Objekt = {"E₁", "E₂"};
  else
    for (int i = 0; i < 2; ++i) {
      // Pairs of one kind were named above, so here the two kinds differ and P, g and E cannot
      // repeat.
      const TObjektArt k = A.Objekte[i].Art;
      N.Objekt[i] = k == oaPunkt ? "P" : k == oaGerade ? "g" : "E";
    }
  // The typed letters where they are free; else the next free one.
  const char* const Vorrat[] = {"r", "s", "t", "λ", "μ"};
  // Both lambdas hold this list by reference, so each letter added in the loop below is taken from
  // then on.
  std::vector<std::string> Vergeben;
  const auto Frei = [&Vergeben](const std::string& x) {
    for (const std::string& v : Vergeben)
      if (v == x) return false;
    return true;
  };
  const auto NaechsterFreier = [&]() -> std::string {
    for (const char* x : Vorrat)
      if (Frei(x)) return x;
    // At most four letters are given, for two parametric planes, and the supply has five, so one
    // is still free and this line only closes the function.
    return "τ";
  };
  for (int i = 0; i < 2; ++i) {
    const int Anzahl = A.Objekte[i].Art == oaGerade ? 1 : A.Objekte[i].Art == oaEbenePF ? 2 : 0;
    for (int k = 0; k < Anzahl; ++k) {
      const char32_t c = A.Objekte[i].Parameter[k];
      std::string Getippt;
      // A zero character means that no letter was typed; the object then takes the next free one.
      if (c) Utf8Anhaengen(Getippt, c);
      std::string x = !Getippt.empty() && Frei(Getippt) ? Getippt : NaechsterFreier();
      // Only a typed letter that had to give way is announced; a letter supplied for a missing one
      // needs no note.
      if (!Getippt.empty() && x != Getippt)
        N.Umbenannt.push_back({T("Der Parameter " + Getippt + " von " + N.Objekt[i] + " heißt hier " + x +
                                 ", damit jeder Buchstabe nur eine Bedeutung hat.")});
      N.Parameter[i][k] = x;
      Vergeben.push_back(x);
    }
  }
  // A line the path makes takes t where it can, as books do.
  N.Frei = Frei("t") ? "t" : NaechsterFreier();
  N.Schnittgerade = Frei("s") ? "s" : "g";
  return N;
}

// ---- the objects ------------------------------------------------------

struct TSicht {
  // The view holds references, so the analysis, the values, the names and the step list must all
  // outlive it. Paarschritte makes it and uses it up within one call.
  const TAnalyse& A;
  const TWegwerte& W;
  const TNamen& N;
  // The view is passed as const, yet steps can still be appended, since the constness does not
  // reach through the reference.
  std::vector<TWegSchritt>& S;
};

// An object in school notation: "P(6 | 0 | 4)", "g: x⃗ = (1 | 0 | 2) + r · (1 | 2 | 2)",
// "E: x₁ + x₂ + 2x₃ = 4".
// A plane in normal form as typed: "E: −2x₁ − 4x₂ + 2x₃ = 6".
TWegZeile Rohform(const std::string& Name, const TEbenenwerte& E) {
  TWegZeile Z_{T(Name + ": ")};
  FormEinsetzen(
      Z_, E.Rohnormale, [](int k) { return TWegZeile{T(Koordinate[k])}; }, "");
  Anhaengen(Z_, {T(" = "), Zahl(E.Rohkonstante)});
  return Z_;
}

TWegZeile ObjektZeile(const TSicht& P, int i) {
  const TObjektanalyse& O = P.A.Objekte[i];
  const std::string& Name = P.N.Objekt[i];
  switch (O.Art) {
    case oaPunkt:
      return {Punkt(Name, O.Punkt)};
    case oaGerade:
      return {T(Name + ": x⃗ = "), Vektor(O.Stuetzpunkt), T(" + " + P.N.Parameter[i][0] + " · "),
              Vektor(O.Richtungen[0])};
    case oaEbenePF:
      return {T(Name + ": x⃗ = "),
              Vektor(O.Stuetzpunkt),
              T(" + " + P.N.Parameter[i][0] + " · "),
              Vektor(O.Richtungen[0]),
              T(" + " + P.N.Parameter[i][1] + " · "),
              Vektor(O.Richtungen[1])};
    case oaEbeneNF:
      // Here the values of the path are needed, not just the analysis: Ebenen[i] must be filled
      // for a plane in normal form.
      return Rohform(Name, *P.W.Ebenen[i]);
  }
  // An object of another kind yields an empty line.
  return {};
}

TWegSchritt Gegeben(const TSicht& P) {
  TWegZeile Z_ = ObjektZeile(P, 0);
  Z_.push_back(T(",   "));
  Anhaengen(Z_, ObjektZeile(P, 1));
  // GriechischAnsagen looks for this exact heading before it adds its line, so the two strings
  // must stay the same.
  TWegSchritt S{"Gegeben", {Z_}};
  for (const TWegZeile& z : P.N.Umbenannt) S.Zeilen.push_back(z);
  return S;
}

// A parametric plane gets its normal by the cross product and its
// coordinate form first; a normal form whose normal is not in coprime
// whole numbers is reduced.
void EbeneVorbereiten(const TSicht& P, int i) {
  const TObjektanalyse& O = P.A.Objekte[i];
  const TEbenenwerte& E = *P.W.Ebenen[i];
  const std::string& Name = P.N.Objekt[i];
  // A normal form that needed no reduction gets no steps; the case functions can use its typed
  // normal at once.
  if (O.Art == oaEbeneNF && !E.Gekuerzt) return;
  // n₁ and n₂ where there are two planes.
  const std::string n = Name == "E" ? "n⃗" : Name == "E₁" ? "n⃗₁" : "n⃗₂";
  TWegSchritt Normale{"Normalenvektor von " + Name, {}};
  if (O.Art == oaEbenePF) {
    Normale.Ueberschrift += " (Kreuzprodukt der Spannvektoren)";
    TWegZeile Kreuz{T(n + " = "), Vektor(O.Richtungen[0]), T(" × "), Vektor(O.Richtungen[1]), T(" = ")};
    KreuzEinsetzen(Kreuz, O.Richtungen[0], O.Richtungen[1]);
    Anhaengen(Kreuz, {T(" = "), Vektor(E.Rohnormale)});
    Normale.Zeilen.push_back(Kreuz);
  } else {
    // A normal form gets here only if it was reduced, so the simplified normal always follows as
    // the next line.
    Normale.Zeilen.push_back({T(n + " = "), Vektor(E.Rohnormale)});
  }
  if (E.Gekuerzt)
    Normale.Zeilen.push_back({T("vereinfacht  " + n + " = "), Vektor(E.Normale), T("  (mit "), Zahl(E.Kuerzung, true),
                              T(" multipliziert)")});
  // Both products use the reduced normal, the one the later steps work with, and not the raw cross
  // product.
  if (O.Art == oaEbenePF) {
    for (int k = 0; k < 2; ++k) {
      // The twelve blanks are as wide as the word with its colon and two blanks, so the second
      // check stands under the first.
      TWegZeile Kontrolle{T((k == 0 ? "Kontrolle:  " : "            ") + n + " · "), Vektor(O.Richtungen[k]), T(" = ")};
      SkalarEinsetzen(Kontrolle, E.Normale, O.Richtungen[k]);
      Anhaengen(Kontrolle, {T(" = "), Zahl(k == 0 ? E.NormaleMalErste : E.NormaleMalZweite), T(" ✓")});
      Normale.Zeilen.push_back(Kontrolle);
    }
  }
  P.S.push_back(Normale);
  // The coordinate form comes after the normal because its coefficients are the normal's
  // components.
  TWegSchritt Form{"Koordinatenform von " + Name, {}};
  if (O.Art == oaEbeneNF) {
    // The whole equation, constant included, times the same factor.
    TWegZeile Roh = Rohform(Name, E);
    Anhaengen(Roh, {T("   | · "), Zahl(E.Kuerzung, true)});
    Form.Zeilen.push_back(Roh);
  }
  TWegZeile Zeile{T(Name + ": ")};
  LinearformEinsetzen(Zeile, E.Form);
  // The constant of a parametric plane was not typed, so the line shows where it comes from: the
  // normal times the support point, then the value.
  if (O.Art == oaEbenePF) {
    Zeile.push_back(T(" = "));
    SkalarEinsetzen(Zeile, E.Normale, O.Stuetzpunkt);
  }
  Anhaengen(Zeile, {T(" = "), Zahl(E.Konstante)});
  Form.Zeilen.push_back(Zeile);
  P.S.push_back(Form);
}

// ---- steps shared by several cases ------------------------------------

// The rows of P = A + x·U, each solved for x where it holds x.
void Zeilenprobe(TWegSchritt& S, const TPunktwert& P, const TPunktwert& A, const TPunktwert& U, const std::string& x,
                 const std::array<TProbezeile, 3>& Zeilen) {
  // Zeilen must have been worked out from these same three vectors; this function only writes them
  // down. With P = (6 | 0 | 4), A = (1 | 0 | 2) and U = (1 | 2 | 2) the rows read 6 = 1 + x, 0 =
  // 2x and 4 = 2 + 2x, so x is 5, 0 and 1, and P is not on the line.
  for (int i = 0; i < 3; ++i) {
    TWegZeile Z_{T(std::string(Zeilenname[i]) + ":  "), Zahl(Komponente(P, i)), T(" = ")};
    const TZahlwert a = Komponente(A, i);
    Summe(Z_, {{a, ""}, {Komponente(U, i), x}});
    // A row without x is a bare statement, marked true or false; a row with x is solved for it.
    if (!Zeilen[i].MitParameter)
      Z_.push_back(Aussage(Zeilen[i].Wahr));
    else
      Anhaengen(Z_, {T("   ⇒  " + x), Wert(Zeilen[i].Parameter)});
    S.Zeilen.push_back(Z_);
  }
}

// Why the rows have a common value of x or none: a false row, or values
// that differ.
TWegZeile Zeilenurteil(const std::array<TProbezeile, 3>& Zeilen, const std::string& x, bool Gemeinsam,
                       const std::string& Folgerung) {
  // The verdict itself comes in as Gemeinsam, from the analysis. The rows only supply the reason,
  // so the sentence cannot contradict the verdict even where rounding disturbs a row.
  bool Falsch = false;
  for (const TProbezeile& z : Zeilen) Falsch = Falsch || (!z.MitParameter && !z.Wahr);
  if (Gemeinsam) {
    // In extended precision a row may differ by rounding noise alone.
    if (Falsch) return {T("die Zeilen stimmen bis auf Rundungsfehler überein  ⇒  " + Folgerung)};
    // With a common value the first row that holds x can speak for the others.
    for (const TProbezeile& z : Zeilen)
      if (z.MitParameter) return {T("in jeder Zeile " + x), Wert(z.Parameter), T("  ⇒  " + Folgerung)};
    // Reached only if no row holds x and none is false.
    return {T("jede Zeile ist wahr  ⇒  " + Folgerung)};
  }
  // A false row settles the matter alone and is named first. Without one the reason must be
  // differing values, such as 5, 0 and 1.
  for (int i = 0; i < 3; ++i)
    if (!Zeilen[i].MitParameter && !Zeilen[i].Wahr)
      return {T("Zeile " + std::string(Zeilenname[i]) + " ist eine falsche Aussage  ⇒  " + Folgerung)};
  return {T("Widerspruch (verschiedene Werte für " + x + ")  ⇒  " + Folgerung)};
}

// A system of two rows in the unknowns x and y, solved: a row alone or
// the rows combined, then the value in the other row.
void SystemLoesen(TWegSchritt& S, const TZweiersystem& Sys, const std::array<std::string, 2>& Reihenname,
                  const std::string& x, const std::string& y) {
  // Unbekannte says which unknown is found first: 0 for x, otherwise y. The remaining lines depend
  // on this choice.
  const std::string& Zuerst = Sys.Unbekannte == 0 ? x : y;
  const std::string& Danach = Sys.Unbekannte == 0 ? y : x;
  TWegZeile Erste;
  if (Sys.Eliminiert) {
    Anhaengen(Erste, {Zahl(Sys.Reihen[1].a), T(" · " + Reihenname[0] + " − "), Zahl(Sys.Reihen[0].a, true),
                      T(" · " + Reihenname[1] + ":  ")});
  } else {
    // Without elimination one row already holds a single unknown, and Zuerst is that row's index.
    Erste.push_back(T("aus " + Reihenname[Sys.Zuerst] + ":  "));
  }
  const TZahlwert& k = Sys.Unbekannte == 0 ? Sys.Kombiniert.a : Sys.Kombiniert.b;
  Summe(Erste, {{k, Zuerst}});
  Anhaengen(Erste, {T(" = "), Zahl(Sys.Kombiniert.c)});
  // With the factor 1 the line already reads as the solution, so repeating the value would add
  // nothing.
  if (!PlusEins(k)) Anhaengen(Erste, {T("  ⇒  " + Zuerst), Wert(Sys.Erster)});
  S.Zeilen.push_back(Erste);
  // After an elimination either row would do and the first is taken. Otherwise it must be the row
  // not yet used, since the used one says nothing about the second unknown.
  const int Andere = Sys.Eliminiert ? 0 : 1 - Sys.Zuerst;
  const TGleichungsreihe& R = Sys.Reihen[Andere];
  const TZahlwert& Rest = Sys.Unbekannte == 0 ? R.b : R.a;
  TWegZeile Zweite{T(Zuerst), Wert(Sys.Erster), T(" in " + Reihenname[Andere] + ":  ")};
  // The terms keep the order of the row, x before y, so the reader can compare this line with the
  // row it came from. Eingesetzt is the term of the unknown already found, with its value put in.
  if (Sys.Unbekannte == 0)
    Summe(Zweite, {{Sys.Eingesetzt, ""}, {Rest, Danach}});
  else
    Summe(Zweite, {{Rest, Danach}, {Sys.Eingesetzt, ""}});
  Anhaengen(Zweite, {T(" = "), Zahl(R.c)});
  if (!Allein(Sys.Eingesetzt, Rest)) Anhaengen(Zweite, {T("  ⇒  " + Danach), Wert(Sys.Zweiter)});
  S.Zeilen.push_back(Zweite);
}

// A row a·x + b·y = c.
TWegZeile Reihe(const std::string& Name, const TGleichungsreihe& R, const std::string& x, const std::string& y) {
  // Name may be more than a number: GeradeGerade passes the whole condition that leads to the row.
  TWegZeile Z_{T(Name + ":  ")};
  Summe(Z_, {{R.a, x}, {R.b, y}});
  Anhaengen(Z_, {T(" = "), Zahl(R.c)});
  return Z_;
}

// The foot of a point Q on the line A + x·U by the general point F_x and
// F_xQ · U = 0.
void LotAufGerade(TWegSchritt& S, const std::string& Q, const TPunktwert& A, const TPunktwert& U, const std::string& x,
                  const TGeradenlot& L, const TPunktwert& F) {
  // Q, A, U, L and F must belong together, as all results are taken from L and F. With Q = (6 | 0
  // | 4), A = (1 | 0 | 2) and U = (1 | 2 | 2), the difference A − Q is (−5 | 0 | −2). The
  // condition (x − 5) · 1 + 2x · 2 + (2x − 2) · 2 = 0 becomes 9x − 9 = 0, so x = 1 and F is (2 | 2
  // | 4).
  TWegZeile Allgemein{T("allgemeiner Geradenpunkt  F_" + x + "(")};
  for (int i = 0; i < 3; ++i) {
    if (i > 0) Allgemein.push_back(T(" | "));
    Summe(Allgemein, {{Komponente(A, i), ""}, {Komponente(U, i), x}});
  }
  Allgemein.push_back(T(")"));
  S.Zeilen.push_back(Allgemein);
  const std::string QF = Q + "F_" + x + "⃗";
  TWegZeile Verbindung{T(QF + " = (")};
  for (int i = 0; i < 3; ++i) {
    if (i > 0) Verbindung.push_back(T(" | "));
    // Differenz is A − Q, not Q − A, since the vector runs from Q to the point of the line; the
    // other sign would give a wrong foot.
    Summe(Verbindung, {{Komponente(U, i), x}, {Komponente(L.Differenz, i), ""}});
  }
  Verbindung.push_back(T(")"));
  S.Zeilen.push_back(Verbindung);
  TWegZeile Bedingung{T(QF + " · u⃗ = 0:  ")};
  for (int i = 0; i < 3; ++i) {
    if (i > 0) Bedingung.push_back(T(" + "));
    Anhaengen(Bedingung, Faktorsumme({{Komponente(U, i), x}, {Komponente(L.Differenz, i), ""}}));
    Anhaengen(Bedingung, {T(" · "), Zahl(Komponente(U, i), true)});
  }
  Bedingung.push_back(T(" = 0"));
  S.Zeilen.push_back(Bedingung);
  TWegZeile Geloest{T("⇔  ")};
  Summe(Geloest, {{L.Faktor, x}, {L.Konstante, ""}});
  Anhaengen(Geloest, {T(" = 0  ⇒  " + x), Wert(L.Parameter), T("  ⇒  "), Punkt("F", F)});
  S.Zeilen.push_back(Geloest);
}

// The angle between two vectors a and b, by its cosine or (a line and a
// plane's normal) its sine, with the sentence on a right angle.
struct TWinkelVektoren {
  std::string a, b;
  TPunktwert u, v;
  // True for a line and a plane: the line makes the angle 90° − φ with the normal, so the quotient
  // that is a cosine between two vectors is here the sine of φ.
  bool Sinus;
  std::string Senkrecht;  // "g ⊥ h" and why
};

TWegSchritt Winkelschritt(const std::string& Ueberschrift, const TWinkelVektoren& V, const TAnalyse& A,
                          const TWinkelrechnung& W) {
  const std::string f = V.Sinus ? "sin φ" : "cos φ";
  TWegSchritt S{Ueberschrift, {}};
  if (!V.Sinus) S.Zeilen.push_back({T(V.a + " = "), Vektor(V.u), T(",   " + V.b + " = "), Vektor(V.v)});
  // The bars around the product keep the quotient between 0 and 1, so φ is the angle from 0° to
  // 90° and does not depend on which way the vectors point.
  S.Zeilen.push_back({T(f + " = |" + V.a + " · " + V.b + "| / (|" + V.a + "| · |" + V.b + "|)")});
  // A.Winkel must hold a value, and BetragU and BetragV must be the lengths of V.u and V.v in this
  // order.
  TWegZeile Einsetzen{T("= |")};
  SkalarEinsetzen(Einsetzen, V.u, V.v);
  Anhaengen(Einsetzen, {T("| / ("), Zahl(W.BetragU), T(" · "), Zahl(W.BetragV), T(")"), Wert(A.Winkel->Trig)});
  S.Zeilen.push_back(Einsetzen);
  S.Zeilen.push_back({T("φ"), Ergebnis(A.Winkel->Grad, "°")});
  // The sentence on a right angle needs an exact 90; a rounded value close to it is not enough.
  const bool Rechter = A.Winkel->Grad.Exakt && A.Winkel->Grad.Exakt->Faktor == 90;
  if (Rechter) S.Zeilen.push_back({T(V.Senkrecht)});
  return S;
}

// Two vectors row by row: a = k·b, each row solved for k.
TWegSchritt Kollinearitaet(const std::string& Vektoren, const std::string& a, const std::string& b, const TPunktwert& u,
                           const TPunktwert& v, const std::array<TProbezeile, 3>& Zeilen, bool Kollinear,
                           const std::string& Sonst) {
  TWegSchritt S{Vektoren + " auf Kollinearität prüfen",
                {{T(a + " = k · " + b + ":  "), Vektor(u), T(" = k · "), Vektor(v)}}};
  // With the zero vector as support point the rows P = A + x·U turn into u = k·v, so the point
  // check serves here as well. For u = (2 | 4 | 4) and v = (1 | 2 | 2) they give k = 2 three
  // times. The zeros are given in exact and in decimal form.
  Zeilenprobe(S, u, TPunktwert{std::array<mpq_class, 3>{0, 0, 0}, {0, 0, 0}}, v, "k", Zeilen);
  S.Zeilen.push_back(Zeilenurteil(Zeilen, "k", Kollinear,
                                  Kollinear ? "die " + Vektoren + " sind kollinear." : "nicht kollinear: " + Sonst));
  return S;
}

// ---- the six cases ----------------------------------------------------

void PunktPunkt(const TSicht& P) {
  const TPunktwert &a = P.A.Objekte[0].Punkt, &b = P.A.Objekte[1].Punkt;
  P.S.push_back({"Verbindungsvektor", {Verbindungszeile("A", a, "B", b, P.W.Verbindung)}});
  TWegZeile Betragzeile{T("|AB⃗| = ")};
  BetragEinsetzen(Betragzeile, P.W.Verbindung);
  // Fuehren sends identical points here too, so the distance must be set even when it is 0.
  Betragzeile.push_back(Ergebnis(*P.A.Abstand, "LE"));
  P.S.push_back({"Abstand", {Betragzeile}});
}

// Pkt and G are the places of the point and the line in the pair, so one function serves both
// orders.
void PunktGerade(const TSicht& P, int Pkt, int G) {
  const TAnalyse& A = P.A;
  const TObjektanalyse &O = A.Objekte[Pkt], &g = A.Objekte[G];
  const std::string &p = P.N.Objekt[Pkt], &gn = P.N.Objekt[G], &r = P.N.Parameter[G][0];
  TWegSchritt Probe{
      "Punktprobe",
      {{Vektor(O.Punkt), T(" = "), Vektor(g.Stuetzpunkt), T(" + " + r + " · "), Vektor(g.Richtungen[0])}}};
  Zeilenprobe(Probe, O.Punkt, g.Stuetzpunkt, g.Richtungen[0], r, P.W.Probe);
  const bool Auf = A.Lage == TLage::auf;
  Probe.Zeilen.push_back(Zeilenurteil(P.W.Probe, r, Auf, p + (Auf ? " liegt auf " : " liegt nicht auf ") + gn + "."));
  P.S.push_back(Probe);
  // For a point on the line the path is complete. The steps below read the foot, the distance and
  // the mirror point, which must be set for a point off the line.
  if (Auf) return;
  TWegSchritt Lot{"Lotfußpunkt", {}};
  LotAufGerade(Lot, p, g.Stuetzpunkt, g.Richtungen[0], r, *P.W.Geradenlot, A.Lotfusspunkte[0]);
  P.S.push_back(Lot);
  // Verbindung is the vector from the point to its foot here; for two points it runs from A to B,
  // and for parallel lines from B to its foot.
  TWegZeile Abstand{T(p + "F⃗ = "), Vektor(P.W.Verbindung), T(",   d(" + p + "; " + gn + ") = |" + p + "F⃗| = ")};
  BetragEinsetzen(Abstand, P.W.Verbindung);
  Abstand.push_back(Ergebnis(*A.Abstand, "LE"));
  P.S.push_back({"Abstand", {Abstand}});
  // Going twice the way to the foot reaches the mirror point. From P(6 | 0 | 4) with foot (2 | 2 |
  // 4) the way is (−4 | 2 | 0), which leads to (−2 | 4 | 4).
  P.S.push_back({"Spiegelpunkt",
                 {{T("p⃗′ = p⃗ + 2 · " + p + "F⃗ = "), Vektor(O.Punkt), T(" + 2 · "), Vektor(P.W.Verbindung), T(" = "),
                   Vektor(*A.Spiegelpunkt), T("  ⇒  "), Punkt(p + "′", *A.Spiegelpunkt)}}});
}

void PunktEbene(const TSicht& P, int Pkt, int Eb) {
  const TAnalyse& A = P.A;
  const TObjektanalyse& O = A.Objekte[Pkt];
  const TEbenenwerte& E = *P.W.Ebenen[Eb];
  const std::string &p = P.N.Objekt[Pkt], &e = P.N.Objekt[Eb];
  const bool In = A.Lage == TLage::in;
  // The product of normal and point is worked out once and used in three steps: the check, the
  // distance and the foot. For P(6 | 0 | 4) and x₁ + x₂ + 2x₃ = 4 it is 14, so P is not in the
  // plane and its distance is |14 − 4| / √6.
  P.S.push_back(Punktprobe(p, O.Punkt, e, E, P.W.NormaleMalPunkt, In));
  if (In) return;
  TWegSchritt Hnf{"Abstand mit der Hesseschen Normalform", {}};
  HnfAbstand(Hnf, p, E, P.W.NormaleMalPunkt, *A.Abstand, e);
  P.S.push_back(Hnf);
  TWegSchritt Lot{"Lotfußpunkt", {}};
  LotAufEbene(Lot, O.Punkt, E, P.W.NormaleMalPunkt, *P.W.Ebenenlot, P.N.Frei, e, "F");
  P.S.push_back(Lot);
  const std::string& t = P.N.Frei;
  // If the perpendicular from the point meets the plane at t, the mirror point lies at 2t. In the
  // example above 14 + 6t = 4 gives t = −5/3, so the mirror point has t = −10/3.
  P.S.push_back({"Spiegelpunkt",
                 {{T(t + " = 2 · "), Zahl(P.W.Ebenenlot->Parameter, true), Wert(P.W.Ebenenlot->DoppelterParameter),
                   T(" in l  ⇒  "), Punkt(p + "′", *A.Spiegelpunkt)}}});
}

// The rows of two lines equated, "I: 1 + r = s  ⇔  r − s = −1".
TWegZeile Gleichungszeile(const TObjektanalyse& G, const TObjektanalyse& H, int z, const std::string& r,
                          const std::string& s, const TGleichungsreihe* Normal) {
  TWegZeile Z_{T(std::string(Zeilenname[z]) + ":  ")};
  Summe(Z_, {{Komponente(G.Stuetzpunkt, z), ""}, {Komponente(G.Richtungen[0], z), r}});
  Z_.push_back(T(" = "));
  Summe(Z_, {{Komponente(H.Stuetzpunkt, z), ""}, {Komponente(H.Richtungen[0], z), s}});
  // Only the two rows that form the system get their sorted form. The third is passed with a null
  // pointer and stays as it is, because it serves as the check.
  if (Normal) {
    Z_.push_back(T("   ⇔  "));
    Summe(Z_, {{Normal->a, r}, {Normal->b, s}});
    Anhaengen(Z_, {T(" = "), Zahl(Normal->c)});
  }
  return Z_;
}

// One side of a row with the values put in: "1 + 2 · 1".
TWegZeile Eingesetzt(const TZahlwert& a, const TZahlwert& u, const TZahlwert& x) {
  TWegZeile Z_;
  // Terms that vanish are left out: a = 1, u = 2, x = 1 gives "1 + 2 · 1", while a = 0, u = 1, x =
  // 3 gives just "3". If a and u are both zero, a single 0 keeps the side from being empty.
  const bool MitA = !IstNull(a), MitU = !IstNull(u);
  if (MitA) Z_.push_back(Zahl(a));
  if (MitU) {
    if (MitA) Z_.push_back(T(" + "));
    if (!PlusEins(u)) Anhaengen(Z_, {Zahl(u, MitA), T(" · ")});
    // The flag is set where a plus or a multiplication sign stands before the number.
    Z_.push_back(Zahl(x, MitA || !PlusEins(u)));
  }
  if (!MitA && !MitU) Z_.push_back(T("0"));
  return Z_;
}

void GeradeGerade(const TSicht& P) {
  const TAnalyse& A = P.A;
  const TWegwerte& W = P.W;
  const TObjektanalyse &G = A.Objekte[0], &H = A.Objekte[1];
  const std::string &r = P.N.Parameter[0][0], &s = P.N.Parameter[1][0];
  // Identical and parallel lines share the first two steps; the check with B then tells them
  // apart.
  const bool Kollinear = A.Lage == TLage::identisch || A.Lage == TLage::parallel;
  P.S.push_back(Kollinearitaet("Richtungsvektoren", "u⃗", "v⃗", G.Richtungen[0], H.Richtungen[0], W.Faktorprobe,
                               Kollinear, "g und h schneiden sich oder sind windschief."));
  if (Kollinear) {
    const bool Identisch = A.Lage == TLage::identisch;
    TWegSchritt Probe{"Punktprobe mit dem Stützpunkt B von h",
                      {{Punkt("B", H.Stuetzpunkt), T(":  "), Vektor(H.Stuetzpunkt), T(" = "), Vektor(G.Stuetzpunkt),
                        T(" + " + r + " · "), Vektor(G.Richtungen[0])}}};
    Zeilenprobe(Probe, H.Stuetzpunkt, G.Stuetzpunkt, G.Richtungen[0], r, W.Probe);
    Probe.Zeilen.push_back(Zeilenurteil(W.Probe, r, Identisch,
                                        Identisch ? "B liegt auf g  ⇒  g und h sind identisch."
                                                  : "B liegt nicht auf g  ⇒  g und h sind echt parallel."));
    P.S.push_back(Probe);
    if (Identisch) return;
    // Parallel lines have the same distance everywhere, so the one point B can stand for the whole
    // of h.
    TWegSchritt Lot{"Abstand (Lotfußpunkt von B auf g)", {}};
    LotAufGerade(Lot, "B", G.Stuetzpunkt, G.Richtungen[0], r, *W.Geradenlot, A.Lotfusspunkte[0]);
    TWegZeile Abstand{T("d(g; h) = |BF⃗| = ")};
    BetragEinsetzen(Abstand, W.Verbindung);
    Abstand.push_back(Ergebnis(*A.Abstand, "LE"));
    Lot.Zeilen.push_back(Abstand);
    P.S.push_back(Lot);
    return;
  }
  // From here on the directions are not collinear, so Gleichsetzen must be set. There are three
  // rows for two unknowns: two are solved, and the third decides between intersecting and skew.
  const TZweiersystem& Sys = *W.Gleichsetzen;
  TWegSchritt Gleichsetzen{"Gleichsetzen",
                           {{Vektor(G.Stuetzpunkt), T(" + " + r + " · "), Vektor(G.Richtungen[0]), T("  =  "),
                             Vektor(H.Stuetzpunkt), T(" + " + s + " · "), Vektor(H.Richtungen[0])}}};
  const int k = W.Zeilen[2];
  for (int z = 0; z < 3; ++z) {
    const TGleichungsreihe* Normal = z == W.Zeilen[0] ? &Sys.Reihen[0] : z == W.Zeilen[1] ? &Sys.Reihen[1] : nullptr;
    Gleichsetzen.Zeilen.push_back(Gleichungszeile(G, H, z, r, s, Normal));
  }
  SystemLoesen(Gleichsetzen, Sys, {Zeilenname[W.Zeilen[0]], Zeilenname[W.Zeilen[1]]}, r, s);
  const bool Schnitt = A.Lage == TLage::schneidend;
  TWegZeile Probe{T(std::string("Probe in ") + Zeilenname[k] + ":  ")};
  Anhaengen(Probe, Eingesetzt(Komponente(G.Stuetzpunkt, k), Komponente(G.Richtungen[0], k), Sys.X()));
  Probe.push_back(T(" = "));
  Anhaengen(Probe, Eingesetzt(Komponente(H.Stuetzpunkt, k), Komponente(H.Richtungen[0], k), Sys.Y()));
  // The mark for true or false follows the verdict of the analysis; the two numbers are not
  // compared here.
  Anhaengen(Probe, {T("  ⇔  "), Zahl(W.Links), T(" = "), Zahl(W.Rechts), Aussage(Schnitt)});
  Gleichsetzen.Zeilen.push_back(Probe);
  Gleichsetzen.Zeilen.push_back(
      {T(Schnitt ? "⇒  g und h schneiden sich." : "⇒  kein Schnittpunkt: g und h sind windschief.")});
  P.S.push_back(Gleichsetzen);
  const TWinkelVektoren Richtungen{"u⃗", "v⃗", G.Richtungen[0], H.Richtungen[0], false, "u⃗ · v⃗ = 0  ⇒  g ⊥ h."};
  if (Schnitt) {
    P.S.push_back(PunktDerGeraden("Schnittpunkt", G.Stuetzpunkt, G.Richtungen[0], r, Sys.X(), "S", *A.Schnittpunkt));
    P.S.push_back(Winkelschritt("Schnittwinkel", Richtungen, A, *W.Winkel));
    return;
  }
  // Skew lines lie in parallel planes. The plane through g with a normal perpendicular to both
  // directions is one of them, so the distance of B from it is the distance of the lines.
  TWegSchritt Abstand{"Abstand der windschiefen Geraden", {}};
  TWegZeile Kreuz{T("u⃗ × v⃗ = ")};
  KreuzEinsetzen(Kreuz, G.Richtungen[0], H.Richtungen[0]);
  Anhaengen(Kreuz, {T(" = "), Vektor(W.Kreuzprodukt)});
  Abstand.Zeilen.push_back(Kreuz);
  Abstand.Zeilen.push_back({T("Normalenvektor  n⃗ = "), Vektor(W.Hilfsnormale)});
  // The values named after the cross product are printed as products and length of n⃗, which is
  // Hilfsnormale. They must be taken with that vector wherever it differs from W.Kreuzprodukt.
  TWegZeile Kontrolle{T("Kontrolle:  n⃗ · u⃗ = ")};
  SkalarEinsetzen(Kontrolle, W.Hilfsnormale, G.Richtungen[0]);
  Anhaengen(Kontrolle, {T(" = "), Zahl(W.KreuzproduktMalU), T(",   n⃗ · v⃗ = ")});
  SkalarEinsetzen(Kontrolle, W.Hilfsnormale, H.Richtungen[0]);
  Anhaengen(Kontrolle, {T(" = "), Zahl(W.KreuzproduktMalV), T(" ✓")});
  Abstand.Zeilen.push_back(Kontrolle);
  TWegZeile Hilfsebene{T("Hilfsebene H durch g, parallel zu h:  ")};
  LinearformEinsetzen(Hilfsebene, W.Hilfsform);
  Hilfsebene.push_back(T(" = "));
  SkalarEinsetzen(Hilfsebene, W.Hilfsnormale, G.Stuetzpunkt);
  Anhaengen(Hilfsebene, {T(" = "), Zahl(W.Hilfskonstante)});
  Abstand.Zeilen.push_back(Hilfsebene);
  TWegZeile Betrag{T("|n⃗| = ")};
  BetragEinsetzen(Betrag, W.Hilfsnormale);
  Betrag.push_back(Ergebnis(W.BetragKreuzprodukt));
  Abstand.Zeilen.push_back(Betrag);
  // For g through the origin along x₁ and h through B(0 | 0 | 3) along x₂, the normal (0 | 0 | 1)
  // gives the plane x₃ = 0 and the distance |3 − 0| / 1 = 3.
  Abstand.Zeilen.push_back({T("d(g; h) = d(B; H) mit "), Punkt("B", H.Stuetzpunkt), T(":  |"), Zahl(W.KreuzproduktMalB),
                            T(" − "), Zahl(W.Hilfskonstante, true), T("| / "), Zahl(W.BetragKreuzprodukt),
                            Ergebnis(*A.Abstand, "LE")});
  P.S.push_back(Abstand);
  // The vector joins a general point of g to a general point of h. Requiring it to be
  // perpendicular to both directions gives two equations in r and s, whose solution marks the two
  // feet. In the example above they are −r = 0 and s = 0, so the feet are (0 | 0 | 0) and (0 | 0 |
  // 3).
  const std::string GH = "G_" + r + "H_" + s + "⃗";
  TWegSchritt Lot{"Lotfußpunkte des gemeinsamen Lots",
                  {{T(GH + " = (b⃗ + " + s + " · v⃗) − (a⃗ + " + r + " · u⃗)  mit  b⃗ − a⃗ = "), Vektor(W.Differenz)},
                   Reihe(GH + " · u⃗ = 0  ⇔  I", W.Lot->Reihen[0], r, s),
                   Reihe(GH + " · v⃗ = 0  ⇔  II", W.Lot->Reihen[1], r, s)}};
  SystemLoesen(Lot, *W.Lot, {"I", "II"}, r, s);
  // X() belongs to r and so to g, Y() to s and h, whichever unknown was solved first.
  Lot.Zeilen.push_back({T(r), Wert(W.Lot->X()), T(" in g  ⇒  "), Punkt("F₁", A.Lotfusspunkte[0]), T(";   "), T(s),
                        Wert(W.Lot->Y()), T(" in h  ⇒  "), Punkt("F₂", A.Lotfusspunkte[1])});
  P.S.push_back(Lot);
  // Skew lines have an angle too: that of their directions.
  P.S.push_back(Winkelschritt("Winkel zwischen den Richtungen", Richtungen, A, *W.Winkel));
}

void GeradeEbene(const TSicht& P, int Ge, int Eb) {
  const TAnalyse& A = P.A;
  const TWegwerte& W = P.W;
  const TObjektanalyse& G = A.Objekte[Ge];
  const TEbenenwerte& E = *W.Ebenen[Eb];
  // This is the line's own letter, whatever it is. The perpendicular in the last step takes
  // P.N.Frei instead, because it is a different line.
  const std::string &t = P.N.Parameter[Ge][0], &e = P.N.Objekt[Eb];
  P.S.push_back(Geradeneinsetzen(G.Stuetzpunkt, G.Richtungen[0], t, e, E, W, A.Lage));
  if (A.Lage == TLage::schneidend) {
    P.S.push_back(PunktDerGeraden("Durchstoßpunkt", G.Stuetzpunkt, G.Richtungen[0], t, W.t, "D", *A.Schnittpunkt));
    P.S.push_back(Winkelschritt(
        "Schnittwinkel (Sinus, denn n⃗ steht senkrecht auf " + e + ")",
        TWinkelVektoren{"n⃗", "u⃗", E.Normale, G.Richtungen[0], true, "u⃗ ist kollinear zu n⃗  ⇒  g ⊥ " + e + "."}, A,
        *W.Winkel));
    return;
  }
  // A line in the plane has no distance and no foot to show.
  if (A.Lage == TLage::in) return;
  // All points of a line parallel to the plane have the same distance from it, so the support
  // point A is enough.
  TWegSchritt Hnf{"Abstand des Stützpunkts A von " + e, {{T("Stützpunkt von g:  "), Punkt("A", G.Stuetzpunkt)}}};
  HnfAbstand(Hnf, "A", E, W.NormaleMalPunkt, *A.Abstand, e);
  P.S.push_back(Hnf);
  TWegSchritt Lot{"Lotfußpunkt von A", {}};
  LotAufEbene(Lot, G.Stuetzpunkt, E, W.NormaleMalPunkt, *W.Ebenenlot, P.N.Frei, e, "F");
  P.S.push_back(Lot);
}

void EbeneEbene(const TSicht& P) {
  const TAnalyse& A = P.A;
  const TWegwerte& W = P.W;
  const TEbenenwerte &E1 = *W.Ebenen[0], &E2 = *W.Ebenen[1];
  const bool Kollinear = A.Lage == TLage::identisch || A.Lage == TLage::parallel;
  // The order matters: the test is n₂ = k · n₁, so this k is what E₂ must be divided by in the
  // next step.
  P.S.push_back(Kollinearitaet("Normalenvektoren", "n⃗₂", "n⃗₁", E2.Normale, E1.Normale, W.Faktorprobe, Kollinear,
                               "E₁ und E₂ schneiden sich in einer Geraden."));
  if (Kollinear) {
    const bool Identisch = A.Lage == TLage::identisch;
    TWegSchritt Vergleich{"Koordinatenformen vergleichen", {}};
    // Constants can be compared only when the left sides agree. With k = −1, E₁: x₁ + x₂ = 1 and
    // E₂: −x₁ − x₂ = −3, the division gives x₁ + x₂ = 3, and 3 ≠ 1 means parallel. For k = 1 the
    // line is dropped, but GeteilteKonstante must still hold the constant of E₂.
    if (!PlusEins(W.Faktor)) {
      TWegZeile Geteilt{T("E₂ durch k"), Wert(W.Faktor), T(" geteilt:  ")};
      KoordinatenformEinsetzen(Geteilt, E1.Form, W.GeteilteKonstante);
      Vergleich.Zeilen.push_back(Geteilt);
    }
    Vergleich.Zeilen.push_back(
        {T("die Konstanten verglichen:  "), Zahl(W.GeteilteKonstante), T(" = "), Zahl(E1.Konstante), Aussage(Identisch),
         T(Identisch ? "  ⇒  E₁ und E₂ sind identisch." : "  ⇒  E₁ und E₂ sind echt parallel.")});
    P.S.push_back(Vergleich);
    if (Identisch) return;
    // E₂ in the form of E₁, whose point Q has n₁·q = d₁.
    TEbenenwerte Geteilt2 = E1;
    // After the division the planes share normal and left side, so a copy of E₁ with the other
    // constant is E₂. The distance of Q then comes from the two constants; in the example it is |1
    // − 3| / √2 = √2.
    Geteilt2.Konstante = W.GeteilteKonstante;
    TWegSchritt Abstand{"Abstand", {{T("ein Punkt von E₁:  "), Punkt("Q", W.EbenenPunkt)}}};
    HnfAbstand(Abstand, "Q", Geteilt2, E1.Konstante, *A.Abstand, "E₂");
    P.S.push_back(Abstand);
    return;
  }
  // The point of the line whose coordinate m is 0, by the log's rule.
  const int m = W.NullKoordinate, a = (m + 1) % 3, b = (m + 2) % 3;
  // The other two coordinates follow m cyclically: m = 1 gives a = 2 and b = 0. The rows of
  // W.Schnitt must list their coefficients in this same order.
  const std::string xa = Koordinate[a], xb = Koordinate[b];
  const TZweiersystem& Sys = *W.Schnitt;
  TWegSchritt Gerade{"Schnittgerade",
                     {{T(std::string("ein Punkt der Geraden mit ") + Koordinate[m] + " = 0:")},
                      Reihe("I", Sys.Reihen[0], xa, xb),
                      Reihe("II", Sys.Reihen[1], xa, xb)}};
  SystemLoesen(Gerade, Sys, {"I", "II"}, xa, xb);
  const TPunktwert& Stuetz = A.Schnittgerade->Stuetzpunkt;
  Gerade.Zeilen.push_back({T("⇒  "), Punkt("Q", Stuetz)});
  // The line lies in both planes, so its direction is perpendicular to both normals, which the
  // cross product provides.
  TWegZeile Richtung{T("Richtung:  n⃗₁ × n⃗₂ = ")};
  KreuzEinsetzen(Richtung, E1.Normale, E2.Normale);
  Anhaengen(Richtung, {T(" = "), Vektor(W.Kreuzprodukt)});
  Gerade.Zeilen.push_back(Richtung);
  TWegZeile Kontrolle{T("Kontrolle:  n⃗₁ · (n⃗₁ × n⃗₂) = ")};
  SkalarEinsetzen(Kontrolle, E1.Normale, W.Kreuzprodukt);
  Anhaengen(Kontrolle, {T(" = "), Zahl(W.ErsteMalKreuz), T(",   n⃗₂ · (n⃗₁ × n⃗₂) = ")});
  SkalarEinsetzen(Kontrolle, E2.Normale, W.Kreuzprodukt);
  Anhaengen(Kontrolle, {T(" = "), Zahl(W.ZweiteMalKreuz), T(" ✓")});
  Gerade.Zeilen.push_back(Kontrolle);
  // The equation below uses the direction from the analysis. Where it is not the cross product
  // itself, this line links the two.
  if (!GleicherVektor(W.Kreuzprodukt, A.Schnittgerade->Richtung))
    Gerade.Zeilen.push_back({T("als Richtungsvektor ein Vielfaches davon:  u⃗ = "), Vektor(A.Schnittgerade->Richtung)});
  Gerade.Zeilen.push_back({T(P.N.Schnittgerade + ": x⃗ = "), Vektor(Stuetz), T(" + " + P.N.Frei + " · "),
                           Vektor(A.Schnittgerade->Richtung)});
  P.S.push_back(Gerade);
  P.S.push_back(Winkelschritt("Schnittwinkel",
                              TWinkelVektoren{"n⃗₁", "n⃗₂", E1.Normale, E2.Normale, false, "n⃗₁ · n⃗₂ = 0  ⇒  E₁ ⊥ E₂."}, A,
                              *W.Winkel));
}

// Must not be called for a degenerate pair, for which Paarschritte takes Pruefen instead. The
// cases get indices rather than objects, so the order in which the pair was typed does not matter.
void Fuehren(const TSicht& P) {
  const std::array<TObjektanalyse, 2>& O = P.A.Objekte;
  if (O[0].Art == oaPunkt && O[1].Art == oaPunkt) {
    PunktPunkt(P);
  } else if (O[0].Art == oaPunkt || O[1].Art == oaPunkt) {
    const int Pkt = O[0].Art == oaPunkt ? 0 : 1;
    if (O[1 - Pkt].Art == oaGerade) {
      PunktGerade(P, Pkt, 1 - Pkt);
    } else {
      // The preparation has to come first: the case works with the reduced normal and the
      // coordinate form that these steps introduce.
      EbeneVorbereiten(P, 1 - Pkt);
      PunktEbene(P, Pkt, 1 - Pkt);
    }
  } else if (!IstEbene(O[0].Art) && !IstEbene(O[1].Art)) {
    GeradeGerade(P);
  } else if (IstEbene(O[0].Art) && IstEbene(O[1].Art)) {
    // Both planes are prepared before they are compared, so both normals are on the page when the
    // collinearity check quotes them.
    EbeneVorbereiten(P, 0);
    EbeneVorbereiten(P, 1);
    EbeneEbene(P);
  } else {
    const int Eb = IstEbene(O[0].Art) ? 0 : 1;
    EbeneVorbereiten(P, Eb);
    GeradeEbene(P, 1 - Eb, Eb);
  }
}

// ---- degenerate objects -------------------------------------------------

// What a degenerate object is not, and why.
std::string KeinObjekt(const TSicht& P, int i) {
  // The words form a clause for use after "weil", hence the verb at the end. The index counts from
  // 0, unlike the numbers in Entartet.
  const TObjektArt a = P.A.Objekte[i].Art;
  return P.N.Objekt[i] + (a == oaGerade ? " keine Gerade ist" : " keine Ebene ist");
}

// The sentence of the log that states its verdict; else its first line.
std::string Urteilszeile(const TLogbefund& Log) {
  // A sentence without a colon is taken as the verdict, such as "Die Geraden sind parallel.";
  // lines that give a value have one. Where each line has a colon, the first is used, and with no
  // lines at all the result is empty.
  for (const std::string& Zeile : Log.Ergebniszeilen)
    if (Zeile.find(':') == std::string::npos) return Zeile;
  return Log.Ergebniszeilen.empty() ? std::string() : Log.Ergebniszeilen.front();
}

TWegSchritt Pruefen(const TSicht& P, const TLogbefund& Log) {
  TWegSchritt S{"Die Objekte prüfen", {}};
  std::string Gruende;
  for (int Nummer : P.A.Entartet) {
    // Entartet numbers the objects from 1, the arrays count from 0.
    const int i = Nummer - 1;
    const TObjektanalyse& O = P.A.Objekte[i];
    const std::string& n = P.N.Objekt[i];
    if (O.Art == oaGerade) {
      S.Zeilen.push_back({T("Der Richtungsvektor von " + n + " ist der Nullvektor; " + n +
                            " ist keine Gerade, sondern nur der Punkt "),
                          Vektor(O.Stuetzpunkt), T(".")});
    } else if (O.Art == oaEbenePF) {
      S.Zeilen.push_back({T("Die Spannvektoren "), Vektor(O.Richtungen[0]), T(" und "), Vektor(O.Richtungen[1]),
                          T(" von " + n + " sind kollinear; sie spannen keine Ebene auf.")});
    } else {
      const TEbenenwerte& E = *P.W.Ebenen[i];
      // With a zero normal the equation has no unknowns left: 0 = 0 holds for each point and 0 = 5
      // for none, so neither describes a plane.
      S.Zeilen.push_back({T("Der Normalenvektor von " + n + " ist der Nullvektor; die Gleichung 0 = "),
                          Zahl(E.Rohkonstante),
                          T(IstNull(E.Rohkonstante) ? " gilt für jeden Punkt des Raums und beschreibt keine Ebene."
                                                    : " gilt für keinen Punkt und beschreibt keine Ebene.")});
    }
    Gruende += (Gruende.empty() ? "" : " und ") + KeinObjekt(P, i);
  }
  // The log may state a verdict even for a degenerate pair. It is quoted and set aside here with
  // the reasons collected above.
  if (Log.Urteil)
    S.Zeilen.push_back(
        {T("Das Protokoll meldet „"), Zitat(Urteilszeile(Log)), T("“; das gilt hier nicht, weil " + Gruende + ".")});
  return S;
}

// ---- the answer -------------------------------------------------------

TWegTeil Abstandswert(const TAnalyse& A) {
  return Ergebnis(*A.Abstand, "LE", true);
}

TWegZeile Antwortsatz(const TSicht& P) {
  const TAnalyse& A = P.A;
  const std::string &o1 = P.N.Objekt[0], &o2 = P.N.Objekt[1];
  const std::array<TObjektArt, 2> Arten{A.Objekte[0].Art, A.Objekte[1].Art};
  // Without a point in the pair this index is 1 and p names another object, so a sentence that can
  // occur without a point has to test the kind first, as the one for "in" does.
  const int Pkt = Arten[0] == oaPunkt ? 0 : 1;
  const int Eb = IstEbene(Arten[0]) ? 0 : 1;
  const std::string& p = P.N.Objekt[Pkt];
  const std::string& Anderes = P.N.Objekt[1 - Pkt];
  const auto Winkelteil = [&A]() -> TWegZeile {
    if (!A.Winkel) return {};
    return {T(" unter dem Winkel φ"), Ergebnis(A.Winkel->Grad, "°")};
  };
  // The mirror point also tells the cases apart: with it the foot belongs to the point of the
  // pair, without it to the support point A of a line parallel to a plane.
  const auto Lotpunkte = [&](TWegZeile Z_) {
    Anhaengen(Z_, {T(A.Spiegelpunkt ? " Der Lotfußpunkt ist " : " Der Lotfußpunkt von A ist "),
                   Punkt("F", A.Lotfusspunkte[0])});
    if (A.Spiegelpunkt) Anhaengen(Z_, {T(", der Spiegelpunkt ist "), Punkt(p + "′", *A.Spiegelpunkt)});
    Z_.push_back(T("."));
    return Z_;
  };
  TWegZeile Z_;
  switch (A.Lage) {
    case TLage::entartet: {
      std::string Gruende;
      for (int Nummer : A.Entartet) Gruende += (Gruende.empty() ? "" : " und ") + KeinObjekt(P, Nummer - 1);
      return {T("Die Lage lässt sich nicht bestimmen, weil " + Gruende + ".")};
    }
    case TLage::identisch:
      return {T(o1 + " und " + o2 + " sind identisch.")};
    case TLage::verschieden:
      return {T("Die Punkte A und B haben den Abstand"), Abstandswert(A), T(".")};
    case TLage::auf:
      return {T(p + " liegt auf " + Anderes + ".")};
    case TLage::ausserhalb:
      return Lotpunkte({T(p + (Arten[1 - Pkt] == oaGerade ? " liegt nicht auf " : " liegt nicht in ") + Anderes +
                          "; der Abstand beträgt"),
                        Abstandswert(A), T(".")});
    case TLage::in:
      return {T((Arten[Pkt] == oaPunkt ? p : std::string("g")) + " liegt in " + P.N.Objekt[Eb] + ".")};
    case TLage::parallel:
      if (IstEbene(Arten[0]) && IstEbene(Arten[1]))
        return {T("E₁ und E₂ sind echt parallel mit dem Abstand"), Abstandswert(A), T(".")};
      // Two planes were handled just above, so one plane here means a line and a plane.
      if (IstEbene(Arten[0]) || IstEbene(Arten[1]))
        return Lotpunkte({T("g ist echt parallel zu " + P.N.Objekt[Eb] + " mit dem Abstand"), Abstandswert(A), T(".")});
      return {T("g und h sind echt parallel mit dem Abstand"), Abstandswert(A), T(".")};
    case TLage::schneidend:
      if (IstEbene(Arten[0]) && IstEbene(Arten[1])) {
        Z_ = {T("E₁ und E₂ schneiden sich in der Schnittgeraden " + P.N.Schnittgerade + ": x⃗ = "),
              Vektor(A.Schnittgerade->Stuetzpunkt), T(" + " + P.N.Frei + " · "), Vektor(A.Schnittgerade->Richtung)};
      } else if (IstEbene(Arten[0]) || IstEbene(Arten[1])) {
        Z_ = {T("g schneidet " + P.N.Objekt[Eb] + " im Durchstoßpunkt "), Punkt("D", *A.Schnittpunkt)};
      } else {
        Z_ = {T("g und h schneiden sich im Punkt "), Punkt("S", *A.Schnittpunkt)};
      }
      Anhaengen(Z_, Winkelteil());
      Z_.push_back(T("."));
      return Z_;
    case TLage::windschief:
      return {T("g und h sind windschief; ihr Abstand beträgt"),
              Abstandswert(A),
              T(". Die Lotfußpunkte sind "),
              Punkt("F₁", A.Lotfusspunkte[0]),
              T(" auf g und "),
              Punkt("F₂", A.Lotfusspunkte[1]),
              T(" auf h.")};
  }
  return Z_;
}

// The exact verdict as a clause after "exakt gerechnet": "liegt P nicht in E".
TWegZeile Exaktsatz(const TSicht& P) {
  const TAnalyse& A = P.A;
  const std::string &o1 = P.N.Objekt[0], &o2 = P.N.Objekt[1];
  const int Pkt = A.Objekte[0].Art == oaPunkt ? 0 : 1;
  const std::string &p = P.N.Objekt[Pkt], &Anderes = P.N.Objekt[1 - Pkt];
  const bool Gerade = A.Objekte[1 - Pkt].Art == oaGerade;
  // Wraps a clause with the distance in brackets; A.Abstand must be set for the verdicts that use
  // it.
  const auto MitAbstand = [&A](std::string Satz) -> TWegZeile {
    return {T(std::move(Satz) + " (Abstand"), Abstandswert(A), T(")")};
  };
  switch (A.Lage) {
    case TLage::identisch:
      return {T("sind " + o1 + " und " + o2 + " identisch")};
    case TLage::verschieden:
      return MitAbstand("sind A und B verschieden");
    case TLage::auf:
      return {T("liegt " + p + " auf " + Anderes)};
    case TLage::ausserhalb:
      return MitAbstand("liegt " + p + (Gerade ? " nicht auf " : " nicht in ") + Anderes);
    case TLage::in:
      return {T("liegt " + (A.Objekte[Pkt].Art == oaPunkt ? p : std::string("g")) + " in " +
                (IstEbene(A.Objekte[0].Art) ? o1 : o2))};
    case TLage::parallel:
      return MitAbstand("sind " + o1 + " und " + o2 + " echt parallel");
    case TLage::schneidend:
      // An intersection point exists for two lines or a line and a plane; without one the pair is
      // two planes that meet in a line.
      if (A.Schnittpunkt) return {T("schneiden sich " + o1 + " und " + o2 + " im Punkt "), Punkt("", *A.Schnittpunkt)};
      return {T("schneiden sich " + o1 + " und " + o2 + " in einer Geraden")};
    case TLage::windschief:
      return MitAbstand("sind g und h windschief");
    case TLage::entartet:
      break;
  }
  return {};
}

// Whether a value of the log is the analysis's, up to the log's rounding
// to seven significant digits; a value the analysis lacks differs.
bool WieAnalyse(Erweitert Log, const std::optional<double>& Analyse) {
  // The bound is relative: for 10/√6 = 4.0824829 the logged 4.082483 is about 0.0000001 off and
  // well within 0.000004. If the analysis has 0, the bound is 0 too and the log must give exactly
  // 0.
  return Analyse && std::fabs(static_cast<double>(Log) - *Analyse) <= 1e-6 * std::fabs(*Analyse);
}

bool WieAnalyse(const TVektor& Log, const std::optional<TPunktwert>& Analyse) {
  bool Gleich = Analyse.has_value();
  // The vector of the log counts its components from 1, the analysis from 0; the loop ends at the
  // first difference.
  for (int i = 0; i < 3 && Gleich; ++i) Gleich = WieAnalyse(Log[i + 1], Analyse->Wert[i]);
  return Gleich;
}

// The markers of the log's result lines whose values differ from the
// analysis's.
std::vector<const char*> Abweichungen(const TLogwerte& Log, const TAnalyse& A) {
  std::vector<const char*> Marken;
  // Values that the log does not give are not compared, so their absence is no difference.
  if (Log.Abstand && !WieAnalyse(*Log.Abstand, A.Abstand ? std::optional<double>(A.Abstand->Wert) : std::nullopt))
    Marken.push_back(MarkeAbstand);
  if (Log.Winkel && !WieAnalyse(*Log.Winkel, A.Winkel ? std::optional<double>(A.Winkel->Grad.Wert) : std::nullopt))
    Marken.push_back(MarkeWinkel);
  if (Log.Schnittpunkt && !WieAnalyse(*Log.Schnittpunkt, A.Schnittpunkt)) {
    // One field of the log serves both kinds of intersection point, so both markers are noted;
    // Antwort quotes whichever begins a result line.
    Marken.push_back(MarkeSchnittpunkt);
    Marken.push_back(MarkeDurchstosspunkt);
  }
  if (Log.Schnittgerade) {
    const auto& G = A.Schnittgerade;
    // Point and direction are compared number by number, so the analysis has to describe the line
    // by the same point and direction as the log.
    if (!WieAnalyse((*Log.Schnittgerade)[0], G ? std::optional(G->Stuetzpunkt) : std::nullopt) ||
        !WieAnalyse((*Log.Schnittgerade)[1], G ? std::optional(G->Richtung) : std::nullopt))
      Marken.push_back(MarkeSchnittgerade);
  }
  return Marken;
}

// Why the path rounds, in school words.
std::string Rundungshinweis(TRundungsgrund Grund) {
  // The ending is shared by the two reasons that make the whole path round. A root too large to
  // simplify affects the result alone and has its own sentence.
  const std::string Folge =
      "; der Lösungsweg rechnet deshalb mit gerundeten Dezimalzahlen, und „≈“ steht vor jedem gerundeten Wert.";
  switch (Grund) {
    case TRundungsgrund::Wurzel:
      return "Die Eingabe enthält eine Wurzel" + Folge;
    case TRundungsgrund::Grenze:
      return "Eine Zahl der Eingabe hat mehr Stellen, als die exakte Rechnung fasst (30)" + Folge;
    case TRundungsgrund::Wurzelziehen:
      return "Eine Wurzel im Ergebnis ist zu groß, um sie exakt zu vereinfachen; sie steht gerundet da.";
    case TRundungsgrund::keiner:
      break;
  }
  return "";
}

// The answer in school words; the log only where its verdict or a value
// differs, and where its tolerance finds another verdict, why.
TWegSchritt Antwort(const TSicht& P, const TLogbefund& Log) {
  const TAnalyse& A = P.A;
  TWegSchritt S{"Antwort", {Antwortsatz(P)}};
  // A degenerate pair has no values to compare with the log.
  if (A.Lage == TLage::entartet) return S;
  // A differing verdict is explained by the tolerance: a point 0.000001 away from a plane counts
  // as lying in it for the log, but not for the analysis. The values are then not compared one by
  // one, since they belong to different verdicts.
  if (Log.Urteil && *Log.Urteil != A.Lage) {
    TWegZeile Satz{
        T("Das Protokoll meldet „"), Zitat(Urteilszeile(Log)), T("“, weil es Werte unter "), Zitat("0.00001"),
        T(std::string(" als 0 zählt; ") + (A.Exakt ? "exakt" : "in erweiterter Genauigkeit") + " gerechnet ")};
    Anhaengen(Satz, Exaktsatz(P));
    Satz.push_back(T("."));
    S.Zeilen.push_back(Satz);
  } else {
    // The line of each value that differs, quoted as it stands.
    const std::vector<const char*> Marken = Abweichungen(Log.Werte, A);
    // A line is quoted when it begins with the marker of a value that differs, so the reader sees
    // the log's own wording.
    for (const std::string& Zeile : Log.Ergebniszeilen)
      if (std::any_of(Marken.begin(), Marken.end(), [&Zeile](const char* m) { return Zeile.rfind(m, 0) == 0; }))
        S.Zeilen.push_back({T("Das Protokoll gibt „"), Zitat(Zeile), T("“ an; genau gerechnet gilt der Wert oben.")});
  }
  if (A.Rundung != TRundungsgrund::keiner) S.Zeilen.push_back({T("Hinweis: " + Rundungshinweis(A.Rundung))});
  return S;
}

// ---- "=" only before exact values ---------------------------------------

bool Gerundet(const TWegTeil& t) {
  // Results are not counted here, and GleichheitPruefen stops at them; numbers, vectors and points
  // count as rounded when they have no exact value.
  switch (t.Art) {
    case TTeilArt::Zahl:
      return !t.Zahl.Exakt;
    case TTeilArt::Vektor:
    case TTeilArt::Punkt:
      return !t.Punkt.Exakt;
    default:
      return false;
  }
}

// Colon and semicolon count as well, since they also end the reach of an equals sign. Searching by
// bytes is reliable because in UTF-8 no character's bytes occur inside another's.
bool MitBeziehung(const std::string& s) {
  for (const char* z : {"=", "⇒", "⇔", ":", ";", "≈"})
    if (s.find(z) != std::string::npos) return true;
  return false;
}

// A "=" whose right side, up to the next relation, holds a rounded value
// becomes "≈".
void GleichheitPruefen(TWegZeile& Z_) {
  for (std::size_t i = 0; i < Z_.size(); ++i) {
    if (Z_[i].Art != TTeilArt::Text) continue;
    std::string& s = Z_[i].Text;
    // The last equals sign is the only one in a text part that can reach the numbers after it. If
    // another relation follows it within the same text, it is left alone.
    const std::size_t Stelle = s.rfind('=');
    if (Stelle == std::string::npos || MitBeziehung(s.substr(Stelle + 1))) continue;
    bool Rund = false;
    // Looks ahead to the next relation only. In "a = 1.41 = b", with a rounded first number and an
    // exact second, the first sign changes and the second stays.
    for (std::size_t j = i + 1; j < Z_.size() && !Rund; ++j) {
      if (Z_[j].Art == TTeilArt::Ergebnis) break;
      if (Z_[j].Art == TTeilArt::Text && MitBeziehung(Z_[j].Text)) break;
      Rund = Gerundet(Z_[j]);
    }
    if (Rund) s.replace(Stelle, 1, "≈");
  }
}

// The log has no Greek letters: where the path uses λ or μ, it says once
// which Latin letter stands for it there.
void GriechischAnsagen(TWeg& W) {
  // Runs on the finished path, because it must see each letter that was used; headings are not
  // searched.
  std::string Buchstaben;
  for (const char* g : {"λ", "μ"}) {
    bool Da = false;
    for (const TWegSchritt& S : W.Schritte)
      for (const TWegZeile& Z_ : S.Zeilen)
        for (const TWegTeil& t : Z_) Da = Da || t.Text.find(g) != std::string::npos;
    if (Da)
      Buchstaben += std::string(Buchstaben.empty() ? "" : ", ") + (g == std::string("λ") ? "l für Lambda" : "m für My");
  }
  // The order of the tests matters: a letter was found only if there is a step, so front() is not
  // reached on an empty path.
  if (Buchstaben.empty() || W.Schritte.front().Ueberschrift != "Gegeben") return;
  TWegTeil t = T("Im Protokoll steht " + Buchstaben + ".");
  t.NurLog = true;
  W.Schritte.front().Zeilen.push_back({t});
}

// The steps of a pair of two objects.
std::vector<TWegSchritt> Paarschritte(const TAnalyse& A, const TLogbefund& Log) {
  std::vector<TWegSchritt> Schritte;
  const TNamen N = NamenGeben(A);
  // Without values for the path the answer is the only step. It needs just the analysis and the
  // names, so the empty values passed with it are not read.
  if (A.Weg) {
    const TSicht P{A, *A.Weg, N, Schritte};
    Schritte.push_back(Gegeben(P));
    // Pruefen replaces the case steps for a degenerate pair, as those would read results that such
    // a pair need not have.
    if (A.Lage == TLage::entartet)
      Schritte.push_back(Pruefen(P, Log));
    else
      Fuehren(P);
    Schritte.push_back(Antwort(P, Log));
  } else {
    const TWegwerte Leer;
    Schritte.push_back(Antwort(TSicht{A, Leer, N, Schritte}, Log));
  }
  return Schritte;
}

TWeg Bauen(const TAnalyse& A, const TLogbefund& Log) {
  // A figure takes precedence over a sphere, and a sphere over a plain pair; the log is used for
  // the pair alone.
  TWeg W{A.Figur ? FigurSchritte(A) : A.Kugel ? KugelSchritte(A) : Paarschritte(A, Log)};
  // Applied to all three kinds of path at the end, so the functions that build lines can write "="
  // without knowing whether the value is rounded.
  for (TWegSchritt& S : W.Schritte)
    for (TWegZeile& Z_ : S.Zeilen) GleichheitPruefen(Z_);
  GriechischAnsagen(W);
  return W;
}

}  // namespace

std::vector<std::string> Ergebniszeilen(const std::vector<std::string>& Block, bool MitFall) {
  // The first two lines of the block are not results. Without a recognised case, or with a shorter
  // block, there is nothing to return; exactly two lines give an empty list as well.
  if (!MitFall || Block.size() < 2) return {};
  return {Block.begin() + 2, Block.end()};
}

TWeg WegBauen(const TAnalyse& A, const TLogbefund& Log) {
  return Bauen(A, Log);
}

}  // namespace zentavo::weg
