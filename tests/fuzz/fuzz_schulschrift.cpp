// The school notation on arbitrary bytes. A text it reads must not be one
// of the existing notation's characters alone, its kind must fit its form,
// and its values must be those the existing readers take from the same
// object written in the existing notation (each number with 17 digits), or
// its storing ends with the overflow fault. Its values and its overflow
// are also those of a plain conversion of the numbers as it found them.
// A text it does not read gets a message exactly where it is a candidate,
// and the message holds no control character of the text.
// The same bytes go to the figures' reader: it reads or refuses exactly
// the texts that start with a figure's keyword, which the school notation
// never reads as an object; a figure it reads has the corners, names and
// edges its kind promises, each number one term of number texts.
// And to the spheres' reader: a text it refuses gets a message; a sphere
// it reads is a text meant as a sphere, never a figure's, and holds the
// numbers its form promises, each part a number text. The pair's reading
// takes a sphere text as the sphere only, and one that starts with "Kugel"
// as a sphere or refused, never as another object.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "base/fehler.h"
#include "einfachwerte.h"
#include "fuzzhilfe.h"
#include "input/figurschrift.h"
#include "input/kugelschrift.h"
#include "input/leser.h"
#include "input/schulschrift.h"
#include "input/zerlegung.h"
#include "testfenster.h"

using namespace zentavo::base;
using namespace zentavo::input;

namespace {

std::string Zahl(double x) {
  char Puffer[40];
  std::snprintf(Puffer, sizeof Puffer, "%.17g", x);
  return Puffer;
}

std::string Tripel(const TVektor& V) {
  return "(" + Zahl(V.x) + "," + Zahl(V.y) + "," + Zahl(V.z) + ")";
}

bool Gleich(const TVektor& a, const TVektor& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

TObjektArt ArtDerForm(TSchreibform Form) {
  switch (Form) {
    case sfPunkt:
      return oaPunkt;
    case sfGerade:
    case sfZweiPunkte:
      return oaGerade;
    case sfParameterform:
    case sfDreiPunkte:
      return oaEbenePF;
    default:
      return oaEbeneNF;
  }
}

// The same object through the existing notation's reader.
void Vergleichen(const TObjektbau& O, const std::string& s) {
  TTestFenster Form;
  switch (O.Art) {
    case oaPunkt: {
      TVektor P, U, V, N;
      double D;
      ObjektAblegen(O, {P, U, V, N, D});
      TVektor Q;
      TripelLesen(Tripel(P), Q);
      if (!Gleich(P, Q)) Befund("Punkt weicht ab: " + Tripel(P), s);
      break;
    }
    case oaGerade: {
      TVektor A, U, V, N, B, W;
      double D;
      ObjektAblegen(O, {A, U, V, N, D});
      GeradeLesen(Tripel(A) + "+r" + Tripel(U), B, W);
      if (!Gleich(A, B) || !Gleich(U, W)) Befund("Gerade weicht ab", s);
      break;
    }
    case oaEbenePF: {
      TVektor A, U, V, N, B, X, Y;
      double D;
      ObjektAblegen(O, {A, U, V, N, D});
      EbenePFLesen(Tripel(A) + "+r" + Tripel(V) + "+s" + Tripel(U), B, X, Y);
      if (!Gleich(A, B) || !Gleich(U, X) || !Gleich(V, Y)) Befund("Parameterform weicht ab", s);
      break;
    }
    case oaEbeneNF: {
      TVektor P, U, V, N, M;
      double D, E;
      ObjektAblegen(O, {P, U, V, N, D});
      EbeneNFLesen(Tripel(N) + "x-" + Zahl(D), M, E);
      if (!Gleich(N, M) || D != E) Befund("Normalenform weicht ab", s);
      break;
    }
  }
  if (!Form.Fehler.empty()) Befund("die bisherige Schreibweise meldet " + Form.Fehler, s);
}

// The log's values of the object against the plain conversion.
void MitZerlegungVergleichen(const TObjektbau& O, const std::string& s) {
  const TEinfachObjekt Soll = EinfachUmwandeln(O);
  TEinfachObjekt Ist;
  try {
    // The places as the plain conversion numbers them: a normal form's
    // normal first.
    TVektor Frei;
    if (O.Art == oaEbeneNF)
      ObjektAblegen(O, {Frei, Frei, Frei, Ist.W[0], Ist.D});
    else
      ObjektAblegen(O, {Ist.W[0], Ist.W[1], Ist.W[2], Frei, Ist.D});
  } catch (const EUeberlauf&) {
    if (!Soll.Ueberlauf) Befund("läuft über, die Zerlegung nicht", s);
    return;
  }
  if (!GleicheWerte(Ist, Soll)) Befund("die Werte weichen von der Zerlegung ab", s);
}

void OhneSteuerzeichen(const std::string& Meldung, const std::string& s) {
  for (unsigned char c : Meldung)
    if (c < 0x20 || c == 0x7F) Befund("Steuerzeichen in der Meldung", s);
}

// How many corners a figure of its kind has as read.
bool EckenzahlPasst(const TFigurbau& F) {
  const std::size_t n = F.Ecken.size();
  switch (F.Art) {
    case TFigurart::Dreieck:
      return n == 3;
    case TFigurart::Viereck:
      return n == 4 || (n == 3 && F.VierteEcke && F.Gesucht == -1);
    case TFigurart::Pyramide:
      return n == 4 || n == 5;
    case TFigurart::Tetraeder:
      return n == 4;
    case TFigurart::Spat:
      return n == 1 && F.Kanten.size() == 3 && F.Kantennamen.size() == 3;
  }
  return false;
}

bool KlassePasst(const TFigurbau& F) {
  if (F.Behauptung == TFigurklasse::keine) return true;
  const bool Koerper = F.Behauptung == TFigurklasse::Quader || F.Behauptung == TFigurklasse::Wuerfel;
  return F.Art == (Koerper ? TFigurart::Spat : TFigurart::Viereck);
}

// Whether every part of every term is a number text or empty.
bool AusZahltexten(const TZahlbau& Zahl) {
  Erweitert Wert;
  for (const TZahlterm& t : Zahl.Terme)
    for (const Text* Teil : {&t.Faktor, &t.Wurzel, &t.Nenner, &t.Nennerwurzel})
      if (!Teil->empty() && !ZahlUmwandeln(*Teil, Wert)) return false;
  return true;
}

// A number of a point as the point reader builds it: one term whose parts
// are number texts or empty.
bool IstPunktzahl(const TZahlbau& Zahl) {
  return Zahl.Terme.size() == 1 && Zahl.Regel == lrSchulzahl && AusZahltexten(Zahl);
}

bool Eindeutig(const std::vector<std::string>& Namen) {
  const std::set<std::string> Menge(Namen.begin(), Namen.end());
  return Menge.size() == Namen.size() && Menge.count("") == 0;
}

void FigurPruefen(const std::string& s) {
  TFigurbau F;
  std::string Ablehnung;
  if (!FigurLesen(s, F, Ablehnung)) {
    if (Ablehnung.empty() == IstFigurtext(s)) Befund("Figur: Meldung passt nicht zum Text", s);
    OhneSteuerzeichen(Ablehnung, s);
    return;
  }
  if (!IstFigurtext(s)) Befund("liest eine Figur ohne Schlüsselwort", s);
  if (F.Namen.size() != F.Ecken.size() || !EckenzahlPasst(F)) Befund("Figur: Ecken passen nicht zur Art", s);
  if (!KlassePasst(F)) Befund("Figur: Behauptung passt nicht zur Art", s);
  if (!Eindeutig(F.Namen) || !Eindeutig(F.Kantennamen)) Befund("Figur: Namen fehlen oder doppelt", s);
  const bool Gesucht = F.Gesucht >= 0;
  if (F.Gesucht >= static_cast<int>(F.Ecken.size()) || F.Gesucht < -1 || (Gesucht && !F.VierteEcke) ||
      (F.VierteEcke && F.Behauptung != TFigurklasse::Parallelogramm))
    Befund("Figur: gesuchte Ecke passt nicht", s);
  for (std::size_t k = 0; k < F.Ecken.size(); ++k)
    for (const TZahlbau& Zahl : F.Ecken[k])
      if (Gesucht && k == static_cast<std::size_t>(F.Gesucht) ? !Zahl.Terme.empty() : !IstPunktzahl(Zahl))
        Befund("Figur: Zahl einer Ecke", s);
  for (const TZahlbauTripel& Kante : F.Kanten)
    for (const TZahlbau& Zahl : Kante)
      if (!IstPunktzahl(Zahl)) Befund("Figur: Zahl einer Kante", s);
}

bool IstPunkt(const TZahlbauTripel& T) {
  return IstPunktzahl(T[0]) && IstPunktzahl(T[1]) && IstPunktzahl(T[2]);
}

bool Leer(const TZahlbauTripel& T) {
  return T[0].Terme.empty() && T[1].Terme.empty() && T[2].Terme.empty();
}

// A sum of the expanded form: any number of terms under the rule of sums.
bool IstSumme(const TZahlbau& Zahl) {
  return Zahl.Regel == lrSchulsumme && AusZahltexten(Zahl);
}

// What each form promises: its numbers set, the others empty.
bool KugelzahlenPassen(const TKugelbau& K) {
  const bool OhneAllgemein = Leer(K.Quadrate) && Leer(K.Linear) && K.Konstante.Terme.empty();
  const bool OhnePunkte = Leer(K.Punkte[0]) && Leer(K.Punkte[1]);
  switch (K.Form) {
    case TKugelform::Mittelpunktsform:
      return IstPunkt(K.Mittelpunkt) && OhneAllgemein && OhnePunkte &&
             (K.RadiusGegeben ? IstPunktzahl(K.Radius)
                              : !K.RadiusQuadrat.Terme.empty() && AusZahltexten(K.RadiusQuadrat));
    case TKugelform::Allgemein:
      for (int k = 0; k < 3; ++k)
        if (K.Quadrate[k].Terme.empty() || !IstSumme(K.Quadrate[k]) || !IstSumme(K.Linear[k])) return false;
      return IstSumme(K.Konstante) && Leer(K.Mittelpunkt) && OhnePunkte;
    case TKugelform::DurchPunkt:
      return IstPunkt(K.Mittelpunkt) && IstPunkt(K.Punkte[0]) && Leer(K.Punkte[1]) && OhneAllgemein;
    case TKugelform::Durchmesser:
      return IstPunkt(K.Punkte[0]) && IstPunkt(K.Punkte[1]) && Leer(K.Mittelpunkt) && OhneAllgemein &&
             (K.Punktnamen[0].empty() || K.Punktnamen[0] != K.Punktnamen[1]);
  }
  return false;
}

void KugelPruefen(const std::string& s) {
  TKugelbau K;
  std::string Ablehnung;
  if (!KugelLesen(s, K, Ablehnung)) {
    if (Ablehnung.empty()) Befund("Kugel: abgelehnt ohne Meldung", s);
    OhneSteuerzeichen(Ablehnung, s);
    return;
  }
  if (!IstKugeltext(s)) Befund("liest eine Kugel aus einem Text, der keine meint", s);
  if (IstFigurtext(s)) Befund("liest den Text einer Figur als Kugel", s);
  if (!KugelzahlenPassen(K)) Befund("Kugel: Zahlen passen nicht zur Form", s);
}

void PaarPruefen(const std::string& s) {
  TPaarLesung Lesung;
  PaarLesen(s, "", Lesung);
  const bool Gelesen = Lesung.Kugel[0].has_value();
  TKugelbau K;
  std::string Ablehnung;
  if (Gelesen != (!IstFigurtext(s) && IstKugeltext(s) && KugelLesen(s, K, Ablehnung)))
    Befund("Paar: Kugel anders gelesen als vom Kugelleser", s);
  const bool OhneObjekt = Leer(Lesung.Objekt[0].T[0]) && Lesung.Objekt[0].Konstante.Terme.empty();
  if ((Gelesen || MitKugelwort(s)) && !OhneObjekt) Befund("Paar: Kugeltext als Objekt", s);
  if (MitKugelwort(s) && !Gelesen && Lesung.Ablehnung[0].empty()) Befund("Paar: Kugeltext ohne Meldung", s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  const std::string s(reinterpret_cast<const char*>(Daten), Groesse);
  FigurPruefen(s);
  KugelPruefen(s);
  PaarPruefen(s);
  TObjektbau O;
  std::string Ablehnung;
  if (!SchulschriftLesen(s, O, &Ablehnung)) {
    if (Ablehnung.empty() != NurBisherigeZeichen(s)) Befund("Meldung passt nicht zum Text", s);
    OhneSteuerzeichen(Ablehnung, s);
    return 0;
  }
  if (NurBisherigeZeichen(s)) Befund("liest einen Text der bisherigen Schreibweise", s);
  if (IstFigurtext(s)) Befund("liest den Text einer Figur als Objekt", s);
  if (O.Art != ArtDerForm(O.Form)) Befund("Art passt nicht zur Form", s);
  MitZerlegungVergleichen(O, s);
  try {
    Vergleichen(O, s);
  } catch (const EUeberlauf&) {
  }
  return 0;
}
