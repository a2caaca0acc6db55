/*
 * Turns the analysis's result for a figure into the lines of its log block and shows them.
 * FigurZeilen writes header, case and corners, picks one writer by the figure's kind and puts the
 * partner's lines last; the writers append to one shared list, so the order of calls is the order
 * in the log. Measures come ready from TFigurergebnis, and the writers read many of its optional
 * values without a test, relying on the analysis to have set them for that kind. FigurFehler is
 * asked first: with an error the list stays empty and the window shows only the message.
 */
#include "figur/figurblock.h"

#include "figur/blockteile.h"
#include "geometry/logtexte.h"
#include "geometry/zahltext.h"
#include "input/erkennung.h"

namespace zentavo::figur {
using namespace zentavo::geometry;

namespace {

// Both tables are indexed by the numeric value of TFigurart, so their order must follow that enum;
// a new kind needs an entry in each.
const char* const Artnamen[] = {"Dreieck", "Viereck", "Pyramide", "Tetraeder", "Spat"};
// "des Dreiecks", "der Pyramide": the figure in the genitive.
const char* const Genitive[] = {"des Dreiecks", "des Vierecks", "der Pyramide", "des Tetraeders", "des Spats"};

std::vector<std::string> Punkte(const std::vector<TBenannterPunkt>& Liste) {
  std::vector<std::string> Teile;
  for (const TBenannterPunkt& p : Liste) Teile.push_back(Punkt(p.Name, p.Punkt));
  return Teile;
}

// Vor and Nach frame the name: with "|" on both sides, an edge a of length 3 reads "|a| = 3 LE".
std::vector<std::string> Strecken(const std::vector<TLaenge>& Liste, const std::string& Vor = "",
                                  const std::string& Nach = "") {
  std::vector<std::string> Teile;
  for (const TLaenge& s : Liste) Teile.push_back(Vor + s.Name + Nach + " = " + Zahl(s.Laenge.Wert) + " LE");
  return Teile;
}

std::vector<std::string> Winkel(const std::vector<TFigurwinkel>& Liste) {
  std::vector<std::string> Teile;
  for (const TFigurwinkel& w : Liste) Teile.push_back(w.Name + " = " + Zahl(w.Grad.Wert) + "°");
  return Teile;
}

// Indexed by the numeric value of TFigurklasse, so the order must follow the enum. The article
// belongs to the entry because the callers put it straight after "ist".
const char* Klassenname(TFigurklasse K) {
  const char* const Namen[] = {
      "ein allgemeines Viereck",      "ein Quadrat", "ein Rechteck",       "eine Raute", "ein Parallelogramm",
      "ein gleichschenkliges Trapez", "ein Trapez",  "ein Drachenviereck", "ein Quader", "ein Würfel"};
  return Namen[static_cast<int>(K)];
}

// The same order as in Klassenname, but without the article, since the word follows "Behauptung".
// Behauptungszeile returns before asking for the word of keine.
const char* Behauptungswort(TFigurklasse K) {
  const char* const Woerter[] = {
      "",       "Quadrat",        "Rechteck", "Raute", "Parallelogramm", "gleichschenkliges Trapez",
      "Trapez", "Drachenviereck", "Quader",   "Würfel"};
  return Woerter[static_cast<int>(K)];
}

// Umfang, Flaeche, Ebene and Schwerpunkt are read unconditionally, so a triangle that reaches this
// point must have all four set.
void Dreieckszeilen(const TFigurergebnis& F, std::vector<std::string>& Z) {
  Z.push_back(Liste("Seiten", Strecken(F.Seiten)));
  Z.push_back(Liste("Innenwinkel", Winkel(F.Winkel)));
  if (Hat(F, TEigenschaft::rechtwinklig))
    Z.push_back("Das Dreieck ist rechtwinklig (rechter Winkel bei " + F.RechterWinkel + ").");
  // Equilateral is tested first because such a triangle is isosceles too, and one sentence is
  // enough. GleicheSeiten must hold an entry when only gleichschenklig is set.
  if (Hat(F, TEigenschaft::gleichseitig))
    Z.push_back("Das Dreieck ist gleichseitig.");
  else if (Hat(F, TEigenschaft::gleichschenklig))
    Z.push_back("Das Dreieck ist gleichschenklig (" + F.GleicheSeiten.front() + ").");
  if (Hat(F, TEigenschaft::stumpfwinklig)) Z.push_back("Das Dreieck ist stumpfwinklig.");
  Z.push_back("Umfang: " + Zahl(F.Umfang->Wert) + " LE");
  Z.push_back("Flächeninhalt: " + Zahl(F.Flaeche->Wert) + " FE");
  Z.push_back("Ebene des Dreiecks: " + Koordinatenform(*F.Ebene));
  Z.push_back(Liste("Seitenmitten", Punkte(F.Mittelpunkte)));
  Z.push_back("Schwerpunkt: " + Punkt("S", *F.Schwerpunkt));
}

void Behauptungszeile(const TFigurergebnis& F, std::vector<std::string>& Z) {
  if (F.Behauptung == TFigurklasse::keine) return;
  Z.push_back(std::string("Behauptung ") + Behauptungswort(F.Behauptung) + ": " +
              (BehauptungGilt(F) ? "richtig" : "falsch") + " – " + F.Begruendung + ".");
}

// Unlike a triangle, four points need not share a plane, so the intersection of the diagonals, the
// area and the plane are written only where the analysis supplies them. The perimeter is required
// in each case.
void Viereckszeilen(const TFigurergebnis& F, std::vector<std::string>& Z) {
  const bool Eben = Hat(F, TEigenschaft::eben);
  Z.push_back(Eben ? "Die vier Punkte liegen in einer Ebene."
                   : "Die vier Punkte liegen nicht in einer Ebene: das Viereck ist nicht eben.");
  Z.push_back(Liste("Seiten", Strecken(F.Seiten)));
  Z.push_back(Liste("Diagonalen", Strecken(F.Diagonalen)));
  if (F.Diagonalenschnitt) Z.push_back("Schnittpunkt der Diagonalen: " + Punkt("M", *F.Diagonalenschnitt));
  Z.push_back(Liste("Innenwinkel", Winkel(F.Winkel)));
  // Kind and convexity are stated only for a plane quadrilateral whose sides do not cross. One
  // that is not plane gets neither sentence, as its first line has already said why.
  if (Eben && Hat(F, TEigenschaft::ueberschlagen)) {
    Z.push_back("Das Viereck ist überschlagen: zwei Seiten kreuzen sich.");
  } else if (Eben) {
    Z.push_back(std::string("Das Viereck ist ") + Klassenname(F.Klasse) + ".");
    Z.push_back(Hat(F, TEigenschaft::konvex) ? "Das Viereck ist konvex." : "Das Viereck ist nicht konvex.");
  }
  Behauptungszeile(F, Z);
  Z.push_back("Umfang: " + Zahl(F.Umfang->Wert) + " LE");
  if (F.Flaeche) Z.push_back("Flächeninhalt: " + Zahl(F.Flaeche->Wert) + " FE");
  if (F.Ebene) Z.push_back("Ebene des Vierecks: " + Koordinatenform(*F.Ebene));
  // Three fourth corners go to VierteEckenZeilen instead, so an entry found here is written as the
  // single completion.
  if (!F.VierteEcken.empty()) Z.push_back("Vierte Ecke: " + Punkt(F.VierteEcken[0].Name, F.VierteEcken[0].Punkt));
}

// Needs three corners and three completions, where completion i belongs to corner i. One area
// serves all three parallelograms, because each is twice the triangle of the given corners.
void VierteEckenZeilen(const TFigurergebnis& F, std::vector<std::string>& Z) {
  const auto& E = F.Ecken;
  std::vector<std::string> Teile;
  for (int i = 0; i < 3; ++i) {
    // j and k are the other two corners, taken cyclically. For i = 0 they are 1 and 2, so corners
    // A, B, C give "B + C - A", the point opposite A; for i = 1 they are 2 and 0, giving "C + A -
    // B".
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    Teile.push_back(Punkt(F.VierteEcken[i].Name, F.VierteEcken[i].Punkt) + " = " + E[j].Name + " + " + E[k].Name +
                    " - " + E[i].Name);
  }
  Z.push_back(Liste("Mögliche vierte Ecken", Teile));
  Z.push_back("Flächeninhalt jedes dieser Parallelogramme: " + Zahl(F.Flaeche->Wert) + " FE");
}

// Serves pyramid and tetrahedron alike. The general fields describe the base here: Seiten holds
// its edges, Flaeche its area and Ebene its plane, while Hoehe, Hoehenfusspunkt and Volumen must
// be set as well.
void Koerperzeilen(const TFigurergebnis& F, std::vector<std::string>& Z) {
  Z.push_back(Liste("Grundkanten", Strecken(F.Seiten)));
  Z.push_back(Liste("Seitenkanten", Strecken(F.Seitenkanten)));
  Z.push_back("Grundfläche: G = " + Zahl(F.Flaeche->Wert) + " FE");
  Z.push_back("Ebene der Grundfläche: " + Koordinatenform(*F.Ebene));
  Z.push_back("Höhe: h = " + Zahl(F.Hoehe->Wert) + " LE");
  Z.push_back("Höhenfußpunkt: " + Punkt("F", *F.Hoehenfusspunkt));
  Z.push_back("Volumen: V = " + Zahl(F.Volumen->Wert) + " VE");
  Z.push_back(Liste("Winkel der Seitenflächen mit der Grundfläche", Winkel(F.Flaechenwinkel)));
}

// The edges are vectors, so Punkt gets an empty name and only the bracket follows the equals sign,
// as in "a = (1, 0, 2)".
void Spatzeilen(const TFigurergebnis& F, std::vector<std::string>& Z) {
  std::vector<std::string> Kanten;
  for (const TBenannterPunkt& k : F.Kanten) Kanten.push_back(k.Name + " = " + Punkt("", k.Punkt));
  Z.push_back(Liste("Kanten", Kanten));
  Z.push_back(Liste("Kantenlängen", Strecken(F.Seiten, "|", "|")));
  Z.push_back("Volumen: V = " + Zahl(F.Volumen->Wert) + " VE");
  Z.push_back(F.Klasse == TFigurklasse::keine ? "Der Spat ist kein Quader."
                                              : std::string("Der Spat ist ") + Klassenname(F.Klasse) + ".");
  Behauptungszeile(F, Z);
}

// The phrases begin and end with a blank so that a subject can stand before them and a genitive
// after them. nicht_in_ebene leaves the switch for the last return, which also gives the function
// a value after the switch.
const char* Lagesatz(TFigurlage L) {
  switch (L) {
    case TFigurlage::innen:
      return " liegt im Innern ";
    case TFigurlage::rand:
      return " liegt auf dem Rand ";
    case TFigurlage::aussen:
      return " liegt außerhalb ";
    case TFigurlage::nicht_in_ebene:
      break;
  }
  return " liegt nicht in der Ebene ";
}

// Called only where F.Partner is set. For a solid the sentence speaks of a point without asking
// T.Art, so the partner must be one; a plane figure distinguishes point and line below.
void Partnerzeilen(const TFigurergebnis& F, std::vector<std::string>& Z) {
  const TFigurpartner& T = *F.Partner;
  const std::string Gen = Genitive[static_cast<int>(F.Art)];
  const bool Koerper = F.Art == TFigurart::Pyramide || F.Art == TFigurart::Tetraeder || F.Art == TFigurart::Spat;
  if (Koerper) {
    // A solid has a surface rather than an edge, so only the wording for rand is replaced.
    const char* Rand = *T.Lage == TFigurlage::rand ? " liegt auf der Oberfläche " : Lagesatz(*T.Lage);
    Z.push_back(std::string("Der Punkt") + Rand + Gen + ".");
    return;
  }
  if (T.Art == oaPunkt) {
    // In the plane, Lage places the point itself. Off the plane, the distance and the foot of the
    // perpendicular are given, and LageFuss places that foot relative to the figure.
    if (T.InEbene) {
      Z.push_back("Der Punkt liegt in der Ebene " + Gen + ".");
      Z.push_back(std::string("Der Punkt") + Lagesatz(*T.Lage) + Gen + ".");
      return;
    }
    Z.push_back("Der Punkt liegt nicht in der Ebene " + Gen + ".");
    Z.push_back(std::string(MarkeAbstand) + Zahl(T.Abstand->Wert) + " LE");
    Z.push_back("Lotfußpunkt: " + Punkt("F", *T.Lotfusspunkt));
    Z.push_back(std::string("Der Lotfußpunkt") + Lagesatz(*T.LageFuss) + Gen + ".");
    return;
  }
  // Parallel covers a line within the plane too, and InEbene tells the two apart. Both end here,
  // because Schnittpunkt is read only for a line that meets the plane in one point.
  if (T.Parallel) {
    Z.push_back(T.InEbene ? "Die Gerade liegt in der Ebene " + Gen + "."
                          : "Die Gerade ist parallel zur Ebene " + Gen + ".");
    return;
  }
  // With an empty name Punkt gives "(1, 2, 3)"; substr(1) drops the opening bracket, so "1, 2, 3)"
  // follows the marker.
  Z.push_back(std::string(MarkeDurchstosspunkt) + Punkt("", *T.Schnittpunkt).substr(1));
  Z.push_back(std::string("Der Durchstoßpunkt") + Lagesatz(*T.Lage) + Gen + ".");
}

}  // namespace

std::string FigurArtname(const TFigurergebnis& F) {
  return Artnamen[static_cast<int>(F.Art)];
}

// A partner decides the name before the fourth corners do, so the name for three corners is given
// only to a figure standing alone.
std::string FigurFall(const TFigurergebnis& F) {
  if (F.Partner) return FigurArtname(F) + "-" + (F.Partner->Art == oaPunkt ? "Punkt" : "Gerade");
  return F.VierteEcken.size() == 3 ? "Parallelogramm aus drei Ecken" : FigurArtname(F);
}

// Fehler takes precedence over NichtBerechnet: that the corners make no figure matters more than
// an unsuitable partner.
std::string FigurFehler(const TAnalyse& A) {
  if (!A.Figur) return {};
  return A.Figur->Fehler.empty() ? A.Figur->NichtBerechnet : A.Figur->Fehler;
}

std::vector<std::string> FigurZeilen(const TPaarLesung& Lesung, const TAnalyse& A) {
  // Must come before A.Figur is dereferenced, since FigurBerechnen calls this for a failed pair as
  // well.
  if (!A.Figur || !FigurFehler(A).empty()) return {};
  const TFigurergebnis& F = *A.Figur;
  // f is the field with the figure and p the other one. The header keeps the order typed, so a
  // point in the first field stands before the "***" even though the figure leads the case name.
  const int f = Lesung.Figur[0] ? 0 : 1, p = 1 - f;
  const bool Allein = !F.Partner;
  std::string Partner;
  if (!Allein) Partner = std::string(ObjektNamen[Lesung.Objekt[p].Art]) + " " + Lesung.Eingabe[p];
  std::vector<std::string> Z;
  if (Allein)
    Z.push_back(Lesung.Eingabe[f]);
  else
    Z.push_back(f == 0 ? Lesung.Eingabe[0] + " *** " + Partner : Partner + " *** " + Lesung.Eingabe[1]);
  Z.push_back(Fallmarke + FigurFall(F));
  // A parallelepiped is given by one corner and its edges, so only that corner is named here;
  // Spatzeilen lists the edges.
  if (F.Art == TFigurart::Spat)
    Z.push_back("Ecke: " + Punkt(F.Ecken[0].Name, F.Ecken[0].Punkt));
  else
    Z.push_back(Liste("Ecken", Punkte(F.Ecken)));
  // The three completions are tested before the kind, because they replace the kind's usual lines.
  // The last branch is left for pyramid and tetrahedron.
  if (F.VierteEcken.size() == 3)
    VierteEckenZeilen(F, Z);
  else if (F.Art == TFigurart::Dreieck)
    Dreieckszeilen(F, Z);
  else if (F.Art == TFigurart::Viereck)
    Viereckszeilen(F, Z);
  else if (F.Art == TFigurart::Spat)
    Spatzeilen(F, Z);
  else
    Koerperzeilen(F, Z);
  if (F.Partner) Partnerzeilen(F, Z);
  return Z;
}

// Arten follows the fields, not the roles, so each label matches its own input. A figure alone
// leaves the other name empty.
bool FigurBerechnen(TFensterSicht& Form, const TPaarLesung& Lesung, const TAnalyse& A) {
  const int f = Lesung.Figur[0] ? 0 : 1;
  std::string Arten[2];
  if (A.Figur) Arten[f] = FigurArtname(*A.Figur);
  if (A.Figur && A.Figur->Partner) Arten[1 - f] = ObjektNamen[Lesung.Objekt[1 - f].Art];
  return BlockZeigen(Form, FigurFehler(A), FigurZeilen(Lesung, A), Arten[0], Arten[1]);
}

}  // namespace zentavo::figur
