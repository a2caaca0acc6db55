/*
 * Turns the analysis's result for a sphere into the lines of its log block and shows them.
 * KugelZeilen starts with header and case name, then chooses the writer by the partner; these
 * writers append to one list, so the order of calls is the order in the log. Within a writer, Lage
 * selects the sentence and with it the optional values that are read, which the analysis must have
 * set for that position. An error from KugelFehler leaves the list empty, and KugelBerechnen
 * passes on the message instead.
 */
#include "figur/kugelblock.h"

#include "figur/blockteile.h"
#include "geometry/logtexte.h"
#include "input/erkennung.h"

namespace zentavo::figur {
using namespace zentavo::geometry;

namespace {

// The header's part of a sphere: its kind's name before the text, unless
// the text says it itself ("Kugel um M(…) …").
std::string Kugeltext(const std::string& Eingabe) {
  // Leading blanks are skipped for the test only; the text itself goes out as typed. The npos test
  // must come first, because compare throws for a start beyond the end. An empty or blank text
  // gets the prefix, and the match is case-sensitive.
  const std::size_t Anfang = Eingabe.find_first_not_of(' ');
  if (Anfang != std::string::npos && Eingabe.compare(Anfang, 5, "Kugel") == 0) return Eingabe;
  return "Kugel " + Eingabe;
}

// Both parts are built in the order of the fields. For a sphere alone only the part at K.Feld is
// used, and the other is dropped.
std::string Kopfzeile(const TPaarLesung& Lesung, const TKugelergebnis& K) {
  std::string Teile[2];
  for (int i = 0; i < 2; ++i)
    Teile[i] = Lesung.Kugel[i] ? Kugeltext(Lesung.Eingabe[i])
                               : std::string(ObjektNamen[Lesung.Objekt[i].Art]) + " " + Lesung.Eingabe[i];
  if (K.Partner == TKugelpartner::keiner) return Teile[K.Feld];
  return Teile[0] + " *** " + Teile[1];
}

// "(x1 - 1)² + x2² + (x3 + 3)² = 9": the centre–radius form.
std::string Kugelgleichung(const TKugel& k) {
  std::string s;
  for (int i = 0; i < 3; ++i) {
    const double m = k.Mittelpunkt.Wert[i];
    const std::string x = "x" + std::to_string(i + 1);
    s += i == 0 ? "" : " + ";
    // The sign turns over because the centre is subtracted: a coordinate of -3 gives "(x3 + 3)²".
    // A zero needs neither brackets nor number.
    if (m == 0)
      s += x + "²";
    else
      s += "(" + x + (m > 0 ? " - " : " + ") + Zahl(m > 0 ? m : -m) + ")²";
  }
  // The squared radius has its own field, so no rounded root is squared again for the text.
  return s + " = " + Zahl(k.RadiusQuadrat.Wert);
}

// "x1² + x2² + x3² - 2x1 + 4x2 - 6x3 + 5 = 0": the expanded form.
std::string AllgemeineForm(const TKugel& k) {
  std::string s = "x1² + x2² + x3²";
  // Appends one signed term and drops zeros. A factor of 1 is left out only before a variable: -1
  // with "x2" gives " - x2", while the constant 1 must still be written as " + 1".
  const auto Glied = [&s](double c, const std::string& Variable) {
    if (c == 0) return;
    const double b = c < 0 ? -c : c;
    s += c < 0 ? " - " : " + ";
    if (b != 1 || Variable.empty()) s += Zahl(b);
    s += Variable;
  };
  for (int i = 0; i < 3; ++i) Glied(k.Linear.Wert[i], "x" + std::to_string(i + 1));
  Glied(k.Konstante.Wert, "");
  return s + " = 0";
}

std::string Laenge(const std::string& Name, double x) {
  return Name + " = " + Zahl(x) + " LE";
}

// Opens the block of a single sphere, alone or with a point, line or plane; two spheres list their
// centres and radii together instead.
void Kugelzeilen(const TKugel& k, std::vector<std::string>& Z) {
  Z.push_back("Mittelpunkt: " + Punkt("M", k.Mittelpunkt));
  Z.push_back("Radius: " + Laenge("r", k.Radius.Wert));
}

void Alleinzeilen(const TKugel& k, std::vector<std::string>& Z) {
  Kugelzeilen(k, Z);
  Z.push_back("Kugelgleichung: " + Kugelgleichung(k));
  Z.push_back("Allgemeine Form: " + AllgemeineForm(k));
  Z.push_back("Oberfläche: O = " + Zahl(k.Oberflaeche.Wert) + " FE");
  Z.push_back("Volumen: V = " + Zahl(k.Volumen.Wert) + " VE");
}

// Shared by the plane and the second sphere, since both cut a sphere in a circle. Call it only
// where Schnittkreis is set.
void Kreiszeilen(const TSchnittkreis& C, std::vector<std::string>& Z) {
  Z.push_back("Mittelpunkt des Schnittkreises: " + Punkt("M'", C.Mittelpunkt));
  Z.push_back("Radius des Schnittkreises: " + Laenge("r'", C.Radius.Wert));
  Z.push_back("Ebene des Schnittkreises: " + Koordinatenform(C.Ebene));
}

// A missing Naechster marks the point as the centre, from which all points of the sphere are
// equally far, so no nearest or farthest one can be named. Fernster must be set whenever Naechster
// is.
void Punktzeilen(const TKugelergebnis& K, std::vector<std::string>& Z) {
  if (!K.Naechster) {
    Z.push_back("Der Punkt ist der Mittelpunkt der Kugel.");
  } else {
    const char* const Saetze[] = {"Der Punkt liegt innerhalb der Kugel.", "Der Punkt liegt auf der Kugel.",
                                  "Der Punkt liegt außerhalb der Kugel."};
    // The index counts from innen, which gives 0, so the values for on and outside must follow it
    // directly in TKugellage, in the order of the sentences.
    Z.push_back(Saetze[static_cast<int>(*K.Lage) - static_cast<int>(TKugellage::innen)]);
  }
  Z.push_back("Abstand von der Kugeloberfläche: " + Zahl(K.Abstand->Wert) + " LE");
  if (K.Naechster) {
    Z.push_back("Nächster Punkt der Kugel: " + Punkt("N", *K.Naechster));
    Z.push_back("Fernster Punkt der Kugel: " + Punkt("W", *K.Fernster));
  }
  // The tangent plane is written only where the analysis supplies one for the point.
  if (K.Tangentialebene) Z.push_back("Tangentialebene im Punkt: " + Koordinatenform(*K.Tangentialebene));
}

// The sentence depends on the position, while the distance and the foot of the perpendicular
// follow in each case, so Abstand and Lotfusspunkt must be set even for a line that misses the
// sphere.
void Geradenzeilen(const TKugelergebnis& K, std::vector<std::string>& Z) {
  switch (*K.Lage) {
    case TKugellage::passante:
      Z.push_back("Die Gerade ist eine Passante: sie hat keinen Punkt mit der Kugel gemeinsam.");
      break;
    case TKugellage::tangente:
      Z.push_back("Die Gerade ist eine Tangente: sie berührt die Kugel.");
      Z.push_back("Berührpunkt: " + Punkt("B", *K.Beruehrpunkt));
      break;
    // Any other position counts as a secant and needs two intersection points and the chord; at()
    // throws std::out_of_range if a point is missing.
    default:
      Z.push_back("Die Gerade ist eine Sekante: sie schneidet die Kugel in zwei Punkten.");
      Z.push_back(Liste("Schnittpunkte", {Punkt("S1", K.Schnittpunkte.at(0)), Punkt("S2", K.Schnittpunkte.at(1))}));
      Z.push_back("Länge der Sehne: " + Laenge("s", K.Sehne->Wert));
      break;
  }
  Z.push_back("Abstand des Mittelpunkts von der Geraden: " + Laenge("d", K.Abstand->Wert));
  Z.push_back("Lotfußpunkt: " + Punkt("F", *K.Lotfusspunkt));
}

// The distance comes first because it explains the sentence after it: compared with the radius, it
// decides whether the plane misses, touches or cuts the sphere.
void Ebenenzeilen(const TKugelergebnis& K, std::vector<std::string>& Z) {
  Z.push_back("Abstand des Mittelpunkts von der Ebene: " + Laenge("d", K.Abstand->Wert));
  switch (*K.Lage) {
    case TKugellage::getrennt:
      Z.push_back("Die Ebene hat keinen Punkt mit der Kugel gemeinsam.");
      break;
    case TKugellage::beruehrt:
      Z.push_back("Die Ebene berührt die Kugel: sie ist eine Tangentialebene.");
      Z.push_back("Berührpunkt: " + Punkt("B", *K.Beruehrpunkt));
      break;
    default:
      Z.push_back("Die Ebene schneidet die Kugel in einem Kreis.");
      Kreiszeilen(*K.Schnittkreis, Z);
      break;
  }
}

// "der ersten", "die zweite": the spheres by their place.
std::string Innere(const TKugelergebnis& K) {
  // Aussen is the index of the outer sphere, so 0 makes the second sphere the inner one. It must
  // be set, which the callers rely on for enthaelt and konzentrisch. The sentence has no full
  // stop, as they continue it differently.
  return *K.Aussen == 0 ? "Die zweite Kugel liegt im Innern der ersten" : "Die erste Kugel liegt im Innern der zweiten";
}

// Index 0 and 1 of Kugeln become M1, r1 and M2, r2, the numbering that "erste" and "zweite" in the
// sentences refer to.
void Kugelpaarzeilen(const TKugelergebnis& K, std::vector<std::string>& Z) {
  Z.push_back(Liste("Mittelpunkte", {Punkt("M1", K.Kugeln[0].Mittelpunkt), Punkt("M2", K.Kugeln[1].Mittelpunkt)}));
  Z.push_back(Liste("Radien", {Laenge("r1", K.Kugeln[0].Radius.Wert), Laenge("r2", K.Kugeln[1].Radius.Wert)}));
  Z.push_back("Abstand der Mittelpunkte: " + Laenge("d", K.Abstand->Wert));
  switch (*K.Lage) {
    case TKugellage::getrennt:
      Z.push_back("Die Kugeln haben keinen Punkt gemeinsam.");
      break;
    // Both kinds of contact have one common point and differ only in the word for the side.
    case TKugellage::beruehrt_aussen:
    case TKugellage::beruehrt_innen:
      Z.push_back(std::string("Die Kugeln berühren sich von ") +
                  (*K.Lage == TKugellage::beruehrt_aussen ? "außen." : "innen."));
      Z.push_back("Berührpunkt: " + Punkt("B", *K.Beruehrpunkt));
      break;
    case TKugellage::schneidet:
      Z.push_back("Die Kugeln schneiden sich in einem Kreis.");
      Kreiszeilen(*K.Schnittkreis, Z);
      break;
    case TKugellage::enthaelt:
      Z.push_back(Innere(K) + ", ohne sie zu berühren.");
      break;
    case TKugellage::konzentrisch:
      Z.push_back("Die Kugeln sind konzentrisch. " + Innere(K) + ".");
      break;
    // Reached by any position not named above and reported as identical, so a new value of
    // TKugellage needs a case of its own.
    default:
      Z.push_back("Die Kugeln sind identisch.");
      break;
  }
}

}  // namespace

// Indexed by the numeric value of TKugelpartner, so the names must keep the order of that enum.
std::string KugelFall(const TKugelergebnis& K) {
  const char* const Faelle[] = {"Kugel", "Kugel-Punkt", "Kugel-Gerade", "Kugel-Ebene", "Zwei Kugeln"};
  return Faelle[static_cast<int>(K.Partner)];
}

// A text that makes no sphere is reported before an unsuitable partner; with no sphere result
// there is no message.
std::string KugelFehler(const TAnalyse& A) {
  if (!A.Kugel) return {};
  return A.Kugel->Fehler.empty() ? A.Kugel->NichtBerechnet : A.Kugel->Fehler;
}

std::vector<std::string> KugelZeilen(const TPaarLesung& Lesung, const TAnalyse& A) {
  // Guards the dereference below and keeps a failed pair from reaching writers whose values may
  // not be set.
  if (!A.Kugel || !KugelFehler(A).empty()) return {};
  const TKugelergebnis& K = *A.Kugel;
  std::vector<std::string> Z{Kopfzeile(Lesung, K), Fallmarke + KugelFall(K)};
  // With a single sphere its data are read from Kugeln[0], whichever field it was typed in; only
  // the header follows the fields.
  switch (K.Partner) {
    case TKugelpartner::keiner:
      Alleinzeilen(K.Kugeln[0], Z);
      break;
    case TKugelpartner::Punkt:
      Kugelzeilen(K.Kugeln[0], Z);
      Punktzeilen(K, Z);
      break;
    case TKugelpartner::Gerade:
      Kugelzeilen(K.Kugeln[0], Z);
      Geradenzeilen(K, Z);
      break;
    case TKugelpartner::Ebene:
      Kugelzeilen(K.Kugeln[0], Z);
      Ebenenzeilen(K, Z);
      break;
    case TKugelpartner::Kugel:
      Kugelpaarzeilen(K, Z);
      break;
  }
  return Z;
}

bool KugelBerechnen(TFensterSicht& Form, const TPaarLesung& Lesung, const TAnalyse& A) {
  std::string Arten[2];
  // Without a sphere result the loop does not run and both names stay empty. A sphere alone leaves
  // the other field's name empty, and two spheres are both named "Kugel".
  for (int i = 0; A.Kugel && i < 2; ++i)
    if (Lesung.Kugel[i])
      Arten[i] = "Kugel";
    else if (A.Kugel->Partner != TKugelpartner::keiner)
      Arten[i] = ObjektNamen[Lesung.Objekt[i].Art];
  return BlockZeigen(Form, KugelFehler(A), KugelZeilen(Lesung, A), Arten[0], Arten[1]);
}

}  // namespace zentavo::figur
