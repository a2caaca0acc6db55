// The school notation on arbitrary bytes. A text it reads must not be one
// of the existing notation's characters alone, its kind must fit its form,
// and its values must be those the existing readers take from the same
// object written in the existing notation (each number with 17 digits), or
// its storing ends with the overflow fault. Its values and its overflow
// are also those of a plain conversion of the numbers as it found them.
// A text it does not read gets a message exactly where it is a candidate,
// and the message holds no control character of the text.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/fehler.h"
#include "einfachwerte.h"
#include "fuzzhilfe.h"
#include "input/leser.h"
#include "input/schulschrift.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  const std::string s(reinterpret_cast<const char*>(Daten), Groesse);
  TObjektbau O;
  std::string Ablehnung;
  if (!SchulschriftLesen(s, O, &Ablehnung)) {
    if (Ablehnung.empty() != NurBisherigeZeichen(s)) Befund("Meldung passt nicht zum Text", s);
    for (unsigned char c : Ablehnung)
      if (c < 0x20 || c == 0x7F) Befund("Steuerzeichen in der Meldung", s);
    return 0;
  }
  if (NurBisherigeZeichen(s)) Befund("liest einen Text der bisherigen Schreibweise", s);
  if (O.Art != ArtDerForm(O.Form)) Befund("Art passt nicht zur Form", s);
  MitZerlegungVergleichen(O, s);
  try {
    Vergleichen(O, s);
  } catch (const EUeberlauf&) {
  }
  return 0;
}
